#include "shell/SpecialFolders.h"

#include "app/TaskMain.h"
#include "ui/Build.h"

namespace wd {

namespace {

// The sixteen special folders in their fixed order. These stand in for the
// display names until the folders themselves are resolved at start-up.
const char* const kFolderPlaceholders[SpecialFolders::kCount] = {
    "Desktop", "Programs", "Start Menu", "Personal", "Favorites", "Startup", "Recent", "SendTo",
    "NetHood", "Fonts", "Templates", "Application Data", "PrintHood", "Temporary Internet Files",
    "Cookies", "History",
};

}  // namespace

void SpecialFolders::build(ui::Control& tab) {
    ui::Form& form = m.form;
    groupBoxFolder = &ui::place(form, "GroupBoxFolder", &tab, rectXYWH(0, 182, 177, 60), "特殊ﾌｫﾙﾀﾞｰの設定",
                                ui::Kind::GroupBox);
    groupBoxFolder->hint = "特殊ﾌｫﾙﾀﾞｰの表示を設定します";
    listView3 = &ui::place<ui::ListView>(form, "ListView3", groupBoxFolder, rectXYWH(2, 16, 172, 40));
    listView3->hint = "選択（ﾁｪｯｸ）して下さい";
    listView3->checkBoxes = true;
    for (const char* name : kFolderPlaceholders) {
        ui::ListItem row;
        row.text = name;
        listView3->items.push_back(row);
    }
}

}  // namespace wd
