// Tiling, cascade and undo of the checked windows; without a selection the
// shell's own commands, when its level allows them.
#include "app/TaskMain.h"
#include "arrange/Cascade.h"
#include "arrange/Placement.h"
#include "arrange/ShellGate.h"
#include "arrange/Tiling.h"

namespace wd {

void TaskMain::wireArrange() {
    buttonHorizontal->onClick = [this] { ButtonHorizontalClick(); };
    buttonVertical->onClick = [this] { ButtonVerticalClick(); };
    buttonCascade->onClick = [this] { ButtonCascadeClick(); };
    buttonUndo->onClick = [this] { ButtonUndoClick(); };
    popupHorizontal->onClick = [this] { PopupHorizontalClick(); };
    popupVertical->onClick = [this] { PopupVerticalClick(); };
    popupCascade->onClick = [this] { PopupCascadeClick(); };
    popupUndo->onClick = [this] { PopupUndoClick(); };

    popupMenuLeftCascade->onClick = [this] { PopupMenuLeftCascadeClick(); };
    popupMenuRightCascade->onClick = [this] { PopupMenuLeftCascadeClick(); };
}

int TaskMain::GetShellLevel() {
    arrange::ShellGate gate = arrange::GetShellLevel(p.shell);
    if (!gate.message.empty()) host.message(gate.message);
    return gate.level;
}

bool TaskMain::RunShellAutomation(const std::string& method) {
    if (GetShellLevel() < arrange::kAutomationLevel) return false;
    p.shell.shellAutomation(method);
    return true;
}

int TaskMain::checkedRowCount() const {
    int n = 0;
    for (const auto& item : listView1->items) n += item.checked ? 1 : 0;
    return n;
}

void TaskMain::restoreBeforePlacing() {
    const Hwnd owner = p.win.owner(CurrentWindow);
    switch (arrange::RestoreBeforePlacing(p.win.isIconic(CurrentWindow), p.win.isIconic(owner), owner != 0,
                                          p.win.style(CurrentWindow), p.win.className(CurrentWindow).substr(0, 256))) {
    case arrange::RestoreStep::None:
        break;
    case arrange::RestoreStep::RestoreOwner:
        p.win.sysCommand(owner, sc::Restore);
        break;
    case arrange::RestoreStep::RestoreAndResolve:
        p.win.sysCommand(CurrentWindow, sc::Restore);
        ResolveOwnedWindow();
        break;
    case arrange::RestoreStep::OpenIcon:
        p.win.openIcon(CurrentWindow);
        break;
    }
}

void TaskMain::placeCurrentWindow(const Rect& place) {
    restoreBeforePlacing();
    const arrange::MoveArgs m =
        arrange::FitWindow(place, p.win.windowRect(CurrentWindow), p.win.style(CurrentWindow));
    p.win.moveWindow(CurrentWindow, m.x, m.y, m.width, m.height);
}

void TaskMain::showNotice(const std::string& text) {
    bitBtnMessage->caption = text;
    bitBtnMessage->visible = true;
    host.refresh();
    WaitPumping(1000);
    bitBtnMessage->visible = false;
    host.refresh();
}

void TaskMain::ButtonHorizontalClick() {
    const int n = checkedRowCount();
    const Rect bar = arrange::FindTaskbar(p.win);
    if (!SelectionActive) {
        if (RunShellAutomation(TileVertical ? "TileVertically" : "TileHorizontally")) UndoAvailable = true;
        return;
    }
    const arrange::TilePlan plan = arrange::PlanTiling(p.win.screenSize(), bar, TileVertical, n);
    if (plan.kind == arrange::TileKind::Nothing || !WindowHandles) return;
    if (plan.kind == arrange::TileKind::Single) {
        for (int row = 0; row < RowCount(); ++row)
            if (listView1->items[static_cast<std::size_t>(row)].checked) SelectRowWindow(row);
        if (arrange::SingleTileAction(p.win.style(CurrentWindow)) == arrange::SingleTile::Maximize)
            ButtonMaximizeClick();
        else
            ButtonCascadeClick();
        return;
    }
    std::size_t k = 0;
    for (int row = 0; row < RowCount(); ++row) {
        if (!listView1->items[static_cast<std::size_t>(row)].checked) continue;
        const Rect cell = plan.cells[k++];
        SelectRowWindow(row);
        if (!p.win.isWindow(CurrentWindow)) continue;  // its cell stays empty
        placeCurrentWindow(cell);
    }
    if (!plan.notice.empty()) showNotice(plan.notice);
}

void TaskMain::ButtonVerticalClick() {
    // Back to false on every way out, also when the shell's tiling fails:
    // the next top-to-bottom tiling must not run side by side.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{TileVertical};
    TileVertical = true;
    ButtonHorizontalClick();
}

void TaskMain::ButtonCascadeClick() {
    if (!SelectionActive) {
        if (RunShellAutomation("CascadeWindows")) UndoAvailable = true;
        return;
    }
    const arrange::CascadePlan plan =
        arrange::PlanCascade(p.win.screenSize(), arrange::FindTaskbar(p.win),
                             {popupMenuLeftCascade->checked, popupMenuRightCascade->checked}, checkedRowCount());
    std::size_t m = 0;
    for (int row = 0; WindowHandles && row < RowCount() && m < plan.cells.size(); ++row) {
        if (!listView1->items[static_cast<std::size_t>(row)].checked) continue;
        SelectRowWindow(row);
        placeCurrentWindow(plan.cells[m++]);  // a vanished window still takes its step
    }
    if (!plan.notice.empty()) showNotice(plan.notice);
}

void TaskMain::PopupMenuLeftCascadeClick() {
    popupMenuLeftCascade->checked = !popupMenuLeftCascade->checked;
    popupMenuRightCascade->checked = !popupMenuRightCascade->checked;
    SaveSettings();
}

void TaskMain::ButtonUndoClick() {
    if (!SelectionActive) {
        if (RunShellAutomation("UndoMinimizeALL")) UndoAvailable = !UndoAvailable;
        return;
    }
    if (!WindowHandles || !SavedLeft || !SavedTop || !SavedWidth || !SavedHeight) return;
    for (int row = 0; row < RowCount(); ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (!listView1->items[i].checked || i >= SavedLeft->size()) continue;
        SelectRowWindow(row);
        const int left = (*SavedLeft)[i], top = (*SavedTop)[i];
        const int width = (*SavedWidth)[i], height = (*SavedHeight)[i];
        if (width == 160 && height == 24) {  // it was minimized
            if (Hwnd owner = p.win.owner(CurrentWindow)) p.win.sysCommand(owner, sc::Minimize);
            p.win.sysCommand(CurrentWindow, sc::Minimize);
            continue;
        }
        restoreBeforePlacing();
        // Windows that cannot be resized get their saved size too.
        p.win.moveWindow(CurrentWindow, left, top, width, height);
    }
}

}  // namespace wd
