// The title strip and the form's visibility: dragging, folding, hiding,
// the tray icon and the "x" button's menu.
#include "app/TaskMain.h"

namespace wd {

void TaskMain::wireTitleStrip() {
    panel1->onMouseDown = [this](const ui::MouseEvent& e) { Panel1MouseDown(e); };
    labelTitle->onMouseDown = [this](const ui::MouseEvent& e) { Panel1MouseDown(e); };
    buttonFormShow->hint = "非表示にします";
    buttonFormShow->onClick = [this] { MainFormShowClick(); };
    version->onClick = [this] { VersionClick(); };
    trayIconShow->onClick = [this] { TrayIconShowClick(); };
    help1->onClick = [this] { Help1Click(); };
    form.onTrayMessage = [this](std::uint32_t message) { TrayMessage(message); };
    form.onTaskbarCreated = [this] { TaskbarCreated(); };
}

void TaskMain::Panel1MouseDown(const ui::MouseEvent& e) {
    if (e.leftHeld && !e.doubleClick) host.beginFormDrag(form);
    if (e.button == ui::MouseButton::Middle && e.doubleClick) {
        EnumerateWindows();
        FillWindowList();
    }
    // A held middle button applies the current favourite once favourites exist.
}

void TaskMain::LabelTitleDblClick() {
    Unfolded = !Unfolded;
    if (!Unfolded) {
        SavedPanelHeight = panel1->bounds.height();
        setPanelHeight(18);
    } else {
        setPanelHeight(SavedPanelHeight);
        if (RowCount() > 0) listView1->items[0].selected = false;
        EnumerateWindows();
        FillWindowList();
    }
    ListView1Click();
}

void TaskMain::MainFormShowClick() {
    FormShown = !FormShown;
    form.shown = FormShown;
    host.refresh();
    if (FormShown) {
        p.win.setForeground(form.handle);
        p.win.setCursorPos(Point{form.bounds.left + 5, form.bounds.top + 5});
    }
}

void TaskMain::TrayIconShowClick() {
    p.shell.notifyIcon(trayIconShow->checked ? TrayOp::Delete : TrayOp::Add, trayIcon);
    trayIconShow->checked = !trayIconShow->checked;
}

void TaskMain::TrayMessage(std::uint32_t mouseMessage) {
    switch (mouseMessage) {
    case wm::LButtonDown:
        MainFormShowClick();
        break;
    case wm::RButtonDown: {
        popupMenuBtnSmall->trackRight = false;
        const Point at = p.win.cursorPos();
        p.sys.processPendingMessages();
        host.popup(*popupMenuBtnSmall, at);
        // Without it the menu stays open when the user clicks elsewhere.
        p.win.postNull(form.handle);
        break;
    }
    case wm::MButtonDown:
        // Runs the chosen shell command once shell commands exist.
        break;
    default:
        break;
    }
}

// A restarted shell forgets the icons of the notification area.
void TaskMain::TaskbarCreated() {
    if (trayIconShow->checked) p.shell.notifyIcon(TrayOp::Add, trayIcon);
}

void TaskMain::VersionClick() { host.showModal(aboutBox->form); }

std::string TaskMain::ProgramFolder() {
    const std::string exe = p.files.exePath();
    const auto slash = exe.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

void TaskMain::Help1Click() {
    p.shell.shellExecute(form.handle, "open", ProgramFolder() + "help.htm", "", "", sw::ShowNormal);
}

}  // namespace wd
