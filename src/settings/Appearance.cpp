// The appearance groups of the "Setting" tab, built with their texts and
// places.
#include "settings/Appearance.h"

#include "app/TaskMain.h"
#include "ui/Build.h"

namespace wd {

namespace {

// Form colours by their place in the list: the first twenty of the title
// colour list.
const char* const kFormColourNames[] = {
    "Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red",
    "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White", "Money Green", "Sky Blue", "Cream", "Medium Gray",
};

}  // namespace

void Appearance::build(ui::Control& tab) {
    ui::Form& form = m.form;
    auto group = [&](const char* name, Rect r, const char* caption, const char* hint) {
        ui::Control& g = ui::place(form, name, &tab, r, caption, ui::Kind::GroupBox);
        g.hint = hint;
        return &g;
    };

    groupBoxColorSet = group("GroupBoxColorSet", rectXYWH(0, 0, 177, 118), "色の設定", "ﾀｲﾄﾙﾊﾞｰ色のｶｽﾀﾏｲｽﾞ");
    labelFormColor = &ui::place(form, "LabelFormColor", groupBoxColorSet, rectXYWH(6, 93, 30, 13), "背景：",
                                ui::Kind::Label);
    colorBoxForm = &ui::place<ui::ItemChoice>(form, "ColorBoxForm", groupBoxColorSet, rectXYWH(40, 89, 133, 22), {},
                                              ui::Kind::ColorBox);
    colorBoxForm->hint = "背景色";
    colorBoxForm->items.assign(std::begin(kFormColourNames), std::end(kFormColourNames));

    groupBoxTransmit = group("GroupBoxTransmit", rectXYWH(0, 120, 120, 60), "透過の設定", "Windows2000 以降のみの機能");
    trackBar1 = &ui::place<ui::Range>(form, "TrackBar1", groupBoxTransmit, rectXYWH(4, 14, 112, 26), {},
                                      ui::Kind::TrackBar);
    trackBar1->hint = "透明度調整ﾊﾞｰ";
    trackBar1->min = 10;
    trackBar1->max = 255;
    trackBar1->position = 255;
    labelClear = &ui::place(form, "LabelClear", groupBoxTransmit, rectXYWH(48, 42, 30, 13), "100%", ui::Kind::Label);
    labelClear->hint = "只今の透明度";

    groupBoxTime = group("GroupBoxTime", rectXYWH(122, 120, 55, 60), "時計表示", "ﾀｲﾄﾙﾊﾞｰに時計の表示をします");
    checkBoxTime = &ui::place<ui::CheckBox>(form, "CheckBoxTime", groupBoxTime, rectXYWH(10, 26, 40, 17), "する");
    checkBoxTime->hint = "ﾁｪｯｸすると時計を表示します";
}

}  // namespace wd
