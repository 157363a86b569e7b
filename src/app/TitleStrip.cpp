// The title strip and the form's visibility: dragging, folding, hiding,
// the tray icon and the "x" button's menu.
#include "app/TitleStrip.h"

#include "app/HotKey.h"
#include "app/TaskMain.h"
#include "ui/Build.h"

namespace wd {

TitleStrip::TitleStrip(TaskMain& main) : Area(main), p(main.p), host(main.host) {}

void TitleStrip::build() {
    ui::Form& form = m.form;
    Frame& f = m.frame;
    popupMenuForm = &form.add<ui::PopupMenu>("PopupMenuForm", &form);
    version = &ui::addMenuItem(form, *popupMenuForm, "Version", "ﾊﾞｰｼﾞｮﾝ情報(&A)...");
    trayIconShow = &ui::addMenuItem(form, *popupMenuForm, "TrayIconShow", "ﾄﾚｲｱｲｺﾝ表示(&S)");
    trayIconShow->checked = true;
    arrangeOnOwnMonitor =
        &ui::addMenuItem(form, *popupMenuForm, "ArrangeOnOwnMonitor", "WinDeckのﾓﾆﾀｰに並べる(&M)");
    help1 = &ui::addMenuItem(form, *popupMenuForm, "Help1", "ヘルプ(&H)");
    exitItem = &ui::addMenuItem(form, *popupMenuForm, "Exit", "終了(&X)");
    f.buttonExit->popupMenu = popupMenuForm;

    exitItem->onClick = [this] { ExitClick(); };
    version->onClick = [this] { VersionClick(); };
    trayIconShow->onClick = [this] { TrayIconShowClick(); };
    arrangeOnOwnMonitor->onClick = [this] { ArrangeOnOwnMonitorClick(); };
    help1->onClick = [this] { Help1Click(); };
    f.labelTitle->onDblClick = [this] { LabelTitleDblClick(); };
    f.panel1->onMouseDown = [this](const ui::MouseEvent& e) { Panel1MouseDown(e); };
    f.labelTitle->onMouseDown = [this](const ui::MouseEvent& e) { Panel1MouseDown(e); };
    f.buttonFormShow->hint = "非表示にします";
    f.buttonFormShow->onClick = [this] { MainFormShowClick(); };
    form.onTrayMessage = [this](std::uint32_t message) { TrayMessage(message); };
    form.onTaskbarCreated = [this] { TaskbarCreated(); };
    form.onHotKey = [this](int id) {
        if (id == kHotKeyId) HotKeyPressed();
    };
}

void TitleStrip::Panel1MouseDown(const ui::MouseEvent& e) {
    if (e.leftHeld && !e.doubleClick) host.beginFormDrag(m.form);
    if (e.button == ui::MouseButton::Middle && e.doubleClick) {
        m.taskBar.EnumerateWindows();
        m.taskBar.FillWindowList();
    }
    if (e.middleHeld) m.perWindowMenu.FavouriteMiddleClick();
}

void TitleStrip::LabelTitleDblClick() {
    TaskBarTab& tab = m.taskBar;
    Unfolded = !Unfolded;
    if (!Unfolded) {
        SavedPanelHeight = m.frame.panel1->bounds.height();
        m.frame.SetPanelHeight(18);
    } else {
        m.folders.ListWhenNeeded();
        m.frame.SetPanelHeight(SavedPanelHeight);
        if (m.table.RowCount() > 0) tab.listView1->items[0].selected = false;
        tab.EnumerateWindows();
        tab.FillWindowList();
        // The fill has just recounted: nothing has run since.
        m.table.SnapshotStandsOnce();
    }
    tab.ListView1Click();
}

void TitleStrip::MainFormShowClick() {
    FormShown = !FormShown;
    m.form.shown = FormShown;
    host.refresh();
    if (FormShown) {
        p.win.setForeground(m.form.handle, kWindowWaitMs);
        p.win.setCursorPos(Point{m.form.bounds.left + 5, m.form.bounds.top + 5});
    }
}

void TitleStrip::TrayIconShowClick() {
    p.shell.notifyIcon(trayIconShow->checked ? TrayOp::Delete : TrayOp::Add, m.frame.trayIcon);
    trayIconShow->checked = !trayIconShow->checked;
}

void TitleStrip::TrayMessage(std::uint32_t mouseMessage) {
    switch (mouseMessage) {
    case wm::LButtonDown:
        MainFormShowClick();
        break;
    case wm::RButtonDown: {
        ui::PopupMenu& menu = *m.titleMenu.popupMenuBtnSmall;
        menu.trackRight = false;
        const Point at = p.win.cursorPos();
        p.sys.processPendingMessages();
        host.popup(menu, at);
        // Without it the menu stays open when the user clicks elsewhere.
        p.win.postNull(m.form.handle);
        break;
    }
    case wm::MButtonDown:
        m.shell.ButtonOpenClick();
        break;
    default:
        break;
    }
}

void TitleStrip::ArrangeOnOwnMonitorClick() {
    arrangeOnOwnMonitor->checked = !arrangeOnOwnMonitor->checked;
    m.settings.SaveSettings();
}

// A restarted shell forgets the icons of the notification area.
void TitleStrip::TaskbarCreated() {
    if (trayIconShow->checked) p.shell.notifyIcon(TrayOp::Add, m.frame.trayIcon);
}

void TitleStrip::RegisterHotKey() {
    const ParsedHotKey parsed = ParseHotKey(HotKeyText);
    if (parsed.kind == ParsedHotKey::None) return;
    if (parsed.kind == ParsedHotKey::Bad) {
        host.message("設定ファイルの HotKey=" + HotKeyText +
                     " はキーの組み合わせとして読めません。\r\nホットキーなしで動きます。");
        return;
    }
    if (!p.win.registerHotKey(m.form.handle, kHotKeyId, parsed.chord.modifiers, parsed.chord.key))
        host.message("ホットキー " + HotKeyText + " は他のプログラムが使っています。\r\nホットキーなしで動きます。");
}

void TitleStrip::HotKeyPressed() {
    const bool inFront = p.win.foreground() == m.form.handle;
    if (HotKeyPressAction(FormShown, Unfolded, inFront) == HotKeyAction::Fold) {
        LabelTitleDblClick();
        return;
    }
    if (!FormShown) {
        FormShown = true;
        m.form.shown = true;
    }
    if (!Unfolded) LabelTitleDblClick();
    m.frame.pageControl1->activePage = 0;  // the "Task Bar" tab, where the list is
    host.refresh();
    p.win.setForeground(m.form.handle, kWindowWaitMs);
    host.focus(*m.taskBar.listView1);
}

void TitleStrip::VersionClick() { host.showModal(aboutBox->form); }

void TitleStrip::ExitClick() { m.RequestClose(); }

std::string TitleStrip::ProgramFolder() {
    const std::string exe = p.files.exePath();
    const auto slash = exe.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

void TitleStrip::Help1Click() {
    p.shell.shellExecute(m.form.handle, "open", ProgramFolder() + "help.htm", "", "", sw::ShowNormal);
}

}  // namespace wd
