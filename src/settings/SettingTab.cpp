// The "Setting" tab: colours, opacity, clock, the special folders on offer
// and the number of launcher buttons. Built here with texts and places;
// what each control does belongs to its own area.
#include "app/TaskMain.h"

namespace wd {

namespace {

// Form colours by their place in the list: the first twenty of the title
// colour list.
const char* const kFormColourNames[] = {
    "Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red",
    "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White", "Money Green", "Sky Blue", "Cream", "Medium Gray",
};

// The sixteen special folders in their fixed order. These stand in for the
// display names until the folders themselves are resolved at start-up.
const char* const kFolderPlaceholders[16] = {
    "Desktop", "Programs", "Start Menu", "Personal", "Favorites", "Startup", "Recent", "SendTo",
    "NetHood", "Fonts", "Templates", "Application Data", "PrintHood", "Temporary Internet Files",
    "Cookies", "History",
};

}  // namespace

void TaskMain::buildSettingTab() {
    ui::Control* tab = tabSheet3;
    auto group = [&](const char* name, Rect r, const char* caption, const char* hint) {
        ui::Control& g = place(form, name, tab, r, caption, ui::Kind::GroupBox);
        g.hint = hint;
        return &g;
    };

    groupBoxColorSet = group("GroupBoxColorSet", rectXYWH(0, 0, 177, 118), "色の設定", "ﾀｲﾄﾙﾊﾞｰ色のｶｽﾀﾏｲｽﾞ");
    labelFormColor = &place(form, "LabelFormColor", groupBoxColorSet, rectXYWH(6, 93, 30, 13), "背景：",
                            ui::Kind::Label);
    colorBoxForm = &place<ui::ItemChoice>(form, "ColorBoxForm", groupBoxColorSet, rectXYWH(40, 89, 133, 22), {},
                                          ui::Kind::ColorBox);
    colorBoxForm->hint = "背景色";
    colorBoxForm->items.assign(std::begin(kFormColourNames), std::end(kFormColourNames));

    groupBoxTransmit = group("GroupBoxTransmit", rectXYWH(0, 120, 120, 60), "透過の設定", "Windows2000 以降のみの機能");
    trackBar1 = &place<ui::Range>(form, "TrackBar1", groupBoxTransmit, rectXYWH(4, 14, 112, 26), {},
                                  ui::Kind::TrackBar);
    trackBar1->hint = "透明度調整ﾊﾞｰ";
    trackBar1->min = 10;
    trackBar1->max = 255;
    trackBar1->position = 255;
    labelClear = &place(form, "LabelClear", groupBoxTransmit, rectXYWH(48, 42, 30, 13), "100%", ui::Kind::Label);
    labelClear->hint = "只今の透明度";

    groupBoxTime = group("GroupBoxTime", rectXYWH(122, 120, 55, 60), "時計表示", "ﾀｲﾄﾙﾊﾞｰに時計の表示をします");
    checkBoxTime = &place<ui::CheckBox>(form, "CheckBoxTime", groupBoxTime, rectXYWH(10, 26, 40, 17), "する");
    checkBoxTime->hint = "ﾁｪｯｸすると時計を表示します";

    groupBoxFolder = group("GroupBoxFolder", rectXYWH(0, 182, 177, 60), "特殊ﾌｫﾙﾀﾞｰの設定",
                           "特殊ﾌｫﾙﾀﾞｰの表示を設定します");
    listView3 = &place<ui::ListView>(form, "ListView3", groupBoxFolder, rectXYWH(2, 16, 172, 40));
    listView3->hint = "選択（ﾁｪｯｸ）して下さい";
    listView3->checkBoxes = true;
    for (const char* name : kFolderPlaceholders) {
        ui::ListItem row;
        row.text = name;
        listView3->items.push_back(row);
    }

    groupBoxLaunchBtn = group("GroupBoxLaunchBtn", rectXYWH(0, 245, 115, 32), "Launcherﾎﾞﾀﾝの設定",
                              "ﾗﾝﾁﾎﾞﾀﾝの数を設定します");
    memo1 = &place(form, "Memo1", groupBoxLaunchBtn, rectXYWH(30, 11, 33, 17), "1", ui::Kind::Edit);
    memo1->bold = true;
    upDown1 = &place<ui::Range>(form, "UpDown1", groupBoxLaunchBtn, rectXYWH(63, 11, 15, 17), {}, ui::Kind::UpDown);
    upDown1->hint = "ｱｯﾌﾟﾀﾞｳﾝで設定";
    upDown1->min = 1;
    upDown1->max = 100;
    upDown1->position = 1;
}

}  // namespace wd
