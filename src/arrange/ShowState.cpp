// Minimize, maximize and restore of the checked windows, and minimize-all
// through the shell's own chords when nothing is checked.
#include "app/TaskMain.h"

namespace wd {

namespace {
constexpr std::uint8_t kLWin = 0x5B;
constexpr std::uint8_t kShift = 0x10;
constexpr std::uint8_t kM = 0x4D;
}  // namespace

void TaskMain::wireShowState() {
    buttonMinimize->onClick = [this] { ButtonMinimizeClick(); };
    buttonMaximize->onClick = [this] { ButtonMaximizeClick(); };
    buttonRestore->onClick = [this] { ButtonRestoreClick(); };
    popupMinimize->onClick = [this] { PopupMinimizeClick(); };
    popupMaximize->onClick = [this] { ButtonMaximizeClick(); };
    popupRestore->onClick = [this] { ButtonRestoreClick(); };
    buttonSmall->hint = "左ｸﾘｯｸで最小化、中ｸﾘｯｸでｳｨﾝﾄﾞｳを切り替えます";
    buttonSmall->onMouseDown = [this](const ui::MouseEvent& e) { ButtonSmallMouseDown(e); };
}

void TaskMain::ButtonMinimizeClick() {
    if (SelectionActive) {
        PendingSysCommand = sc::Minimize;
        ApplyShowCommand();
        return;
    }
    const bool minimizes = MinimizeAllToggle;
    MinimizeAllToggle = !MinimizeAllToggle;
    minimizeAllChord(!minimizes);
    showMinimizeAllTexts();
    if (minimizes) popupMinimize->caption = "元に戻す-すべて最小化(&U)";
    AllMinimized = minimizes;
}

// The minimize button's texts without a selection: what its next press does.
void TaskMain::showMinimizeAllTexts() {
    if (MinimizeAllToggle) {
        buttonMinimize->caption = "全て最小化";
        buttonMinimize->hint = "全てのｳｨﾝﾄﾞｳを最小化します";
        popupMinimize->caption = "全ｳｨﾝﾄﾞｳを最小化(&M)";
    } else {
        buttonMinimize->caption = "元のｻｲｽﾞに戻す";
        buttonMinimize->hint = "最小化したｳｨﾝﾄﾞｳを元のｻｲｽﾞに戻します";
    }
    buttonSmall->hint = buttonMinimize->hint;
}

// Win+M minimizes all; Shift+Win+M undoes it.
void TaskMain::minimizeAllChord(bool undo) {
    p.win.keyEvent(kLWin, false);
    if (undo) p.win.keyEvent(kShift, false);
    p.win.keyEvent(kM, false);
    p.win.keyEvent(kM, true);
    if (undo) p.win.keyEvent(kShift, true);
    p.win.keyEvent(kLWin, true);
}

void TaskMain::ButtonMaximizeClick() {
    PendingSysCommand = sc::Maximize;
    ApplyShowCommand();
}

void TaskMain::ButtonRestoreClick() {
    PendingSysCommand = sc::Restore;
    ApplyShowCommand();
}

void TaskMain::ApplyShowCommand() {
    const std::uint32_t command = PendingSysCommand;
    for (int row = 0; WindowHandles && row < RowCount(); ++row) {
        if (!listView1->items[static_cast<std::size_t>(row)].checked) continue;
        SelectRowWindow(row);
        const std::string label = listView1->items[static_cast<std::size_t>(row)].label;
        std::string cls = p.win.className(CurrentWindow).substr(0, 256);
        std::uint32_t style = p.win.style(CurrentWindow);
        const bool unowned = p.win.owner(CurrentWindow) == 0;
        if (command == sc::Minimize && !(style & ws::MinimizeBox)) {
            host.message(label + " は最小化出来ません");
            continue;
        }
        if (command == sc::Maximize && !(style & ws::MaximizeBox) && !(unowned && cls == "TApplication")) {
            host.message(label + " は最大化出来ません");
            continue;
        }
        if (unowned) {
            style = p.win.style(CurrentWindow);
            cls = p.win.className(CurrentWindow).substr(0, 256);
            if (!(style & ws::MaximizeBox) && cls == "TApplication" && command == sc::Maximize) {
                // The restored application shows its main window, which is
                // the one to maximize.
                p.win.sysCommand(CurrentWindow, sc::Restore);
                ResolveOwnedWindow();
            }
            p.win.sysCommand(CurrentWindow, command);
            continue;
        }
        switch (command) {
        case sc::Minimize:
            p.win.sysCommand(p.win.owner(CurrentWindow), sc::Minimize);
            p.win.sysCommand(CurrentWindow, sc::Minimize);
            break;
        case sc::Maximize:
            p.win.sysCommand(p.win.owner(CurrentWindow), sc::Restore);
            p.win.sysCommand(CurrentWindow, sc::Maximize);
            break;
        case sc::Restore:
            if (p.win.style(CurrentWindow) & ws::Maximize) p.win.sysCommand(CurrentWindow, sc::Restore);
            p.win.sysCommand(p.win.owner(CurrentWindow), sc::Restore);
            break;
        default:
            p.win.sysCommand(CurrentWindow, command);
            break;
        }
    }
    setListMenuAutoPopup(false);
}

void TaskMain::ButtonSmallMouseDown(const ui::MouseEvent& e) {
    if (e.middleHeld) {
        auto showOrHide = [this] {
            if (CheckedMinimized) ButtonRestoreClick();
            else ButtonMinimizeClick();
        };
        BitBtnReverseClick();
        showOrHide();
        BitBtnReverseClick();
        showOrHide();
    } else if (e.leftHeld) {
        ButtonMinimizeClick();
    }
}

}  // namespace wd
