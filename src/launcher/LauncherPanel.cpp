#include "launcher/LauncherPanel.h"

#include "app/TaskMain.h"
#include "ui/Build.h"

namespace wd {

void LauncherPanel::build(ui::Control& tab) {
    ui::Form& form = m.form;
    groupBoxLaunchBtn = &ui::place(form, "GroupBoxLaunchBtn", &tab, rectXYWH(0, 245, 115, 32), "Launcherﾎﾞﾀﾝの設定",
                                   ui::Kind::GroupBox);
    groupBoxLaunchBtn->hint = "ﾗﾝﾁﾎﾞﾀﾝの数を設定します";
    memo1 = &ui::place(form, "Memo1", groupBoxLaunchBtn, rectXYWH(30, 11, 33, 17), "1", ui::Kind::Edit);
    memo1->bold = true;
    upDown1 = &ui::place<ui::Range>(form, "UpDown1", groupBoxLaunchBtn, rectXYWH(63, 11, 15, 17), {}, ui::Kind::UpDown);
    upDown1->hint = "ｱｯﾌﾟﾀﾞｳﾝで設定";
    upDown1->min = 1;
    upDown1->max = 100;
    upDown1->position = 1;
}

}  // namespace wd
