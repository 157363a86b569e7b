// The main form's frame: title strip, its five buttons and the tab body.
#include "app/TaskMain.h"

namespace wd {

// Runs the builders in sequence, buildFrame first: panel1, the strip's buttons and the tab sheets
// are unset until it returns. The handlers installed here capture `this`, so the object must stay
// at its address for as long as the form can raise events.
TaskMain::TaskMain(Platform& platform, ui::Host& h) : p(platform), host(h) {
    buildFrame();
    buildTaskBarTab();
    buildTitleMenu();
    buildSettingTab();
    buildKeyedControls();
    wireTitleStrip();
    wireShowState();
    wireArrange();
}

void TaskMain::buildFrame() {
    form.caption = "DAXO TaskMain";
    form.color = cl::Aqua;
    form.fontName = "ＭＳ Ｐゴシック";
    form.fontHeight = 11;
    form.bounds = rectXYWH(100, 100, 185, 325);
    form.iconResource = "ICON1";
    // RequestClose saves the settings before FormClose asks its question, so answering no leaves
    // the form open with the settings already written.
    form.onCloseRequest = [this] { RequestClose(); };

    panel1 = &place(form, "Panel1", &form, rectXYWH(0, 0, 185, 325), {}, ui::Kind::Panel);
    panel1->color = cl::Aqua;

    labelTitle = &place(form, "LabelTitle", panel1, rectXYWH(0, 0, 185, 18), "DAXO WinDeck",
                        ui::Kind::Label);
    labelTitle->color = cl::Maroon;
    labelTitle->fontColor = cl::Yellow;
    labelTitle->bold = true;
    // FormCreate calls the same handler as its last step, which is how the form starts folded.
    labelTitle->onDblClick = [this] { LabelTitleDblClick(); };

    // Shares the title label's rectangle, so it has to stay hidden while the title is to be read.
    progressBar1 = &place<ui::ProgressBar>(form, "ProgressBar1", panel1, rectXYWH(0, 0, 185, 18));
    progressBar1->visible = false;

    // Each 14-pixel button starts where the one before it ends (113, 127, 141, 155), except "x" at
    // 170, which leaves a one-pixel gap and ends at 184 of the strip's 185.
    buttonListup = &place(form, "ButtonListup", panel1, rectXYWH(113, 2, 14, 14), "L");
    buttonFormShow = &place(form, "ButtonFormShow", panel1, rectXYWH(127, 2, 14, 14), "H");
    buttonSmall = &place(form, "ButtonSmall", panel1, rectXYWH(141, 2, 14, 14), "▼");
    buttonOpen = &place(form, "ButtonOpen", panel1, rectXYWH(155, 2, 14, 14), "△");
    buttonExit = &place(form, "ButtonExit", panel1, rectXYWH(170, 2, 14, 14), "x");
    buttonExit->hint = "DAXO WinDeckを終了します";
    buttonExit->onClick = [this] { ButtonExitClick(); };

    popupMenuForm = &form.add<ui::PopupMenu>("PopupMenuForm", &form);
    version = &addMenuItem(form, *popupMenuForm, "Version", "ﾊﾞｰｼﾞｮﾝ情報(&A)...");
    trayIconShow = &addMenuItem(form, *popupMenuForm, "TrayIconShow", "ﾄﾚｲｱｲｺﾝ表示(&S)");
    // FormCreate adds the tray icon, and FormDestroy removes it, by reading this check.
    trayIconShow->checked = true;
    help1 = &addMenuItem(form, *popupMenuForm, "Help1", "ヘルプ(&H)");
    exitItem = &addMenuItem(form, *popupMenuForm, "Exit", "終了(&X)");
    exitItem->onClick = [this] { ExitClick(); };
    buttonExit->popupMenu = popupMenuForm;

    pageControl1 = &place<ui::PageControl>(form, "PageControl1", panel1, rectXYWH(0, 18, 185, 307));
    tabSheet1 = &place(form, "TabSheet1", pageControl1, {}, "Task Bar", ui::Kind::TabSheet);
    tabSheet2 = &place(form, "TabSheet2", pageControl1, {}, "Launcher", ui::Kind::TabSheet);
    tabSheet3 = &place(form, "TabSheet3", pageControl1, {}, "Setting", ui::Kind::TabSheet);
    // The order here gives activePage its meaning: 0 Task Bar, 1 Launcher, 2 Setting. FormCreate
    // turns an index outside 0 to 2 into 0.
    pageControl1->pages = {tabSheet1, tabSheet2, tabSheet3};

    timer1 = &form.add<ui::Timer>("Timer1", &form);
}

}  // namespace wd
