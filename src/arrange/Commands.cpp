// Tiling, cascade and undo of the checked windows; without a selection the
// shell's own commands, when its level allows them.
#include "arrange/Arrangement.h"
#include "arrange/Cascade.h"
#include "arrange/Placement.h"
#include "arrange/ShellGate.h"
#include "arrange/Tiling.h"
#include "form/MainOperations.h"
#include "form/MessagePump.h"
#include "platform/ClassName.h"
#include "ui/Build.h"
#include "winlist/CommandSurfaces.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

Arrangement::Arrangement(Platform& p_, ui::Host& host_, ui::Form& form_, WindowTable& table_, MessagePump& pump_,
                         MainOperations& ops_, TaskBarTab& taskBar_)
    : p(p_), host(host_), form(form_), table(table_), pump(pump_), ops(ops_), taskBar(taskBar_) {}

void Arrangement::build() {
    // The captions, hints and lists: the texts table, by the controls' names.
    // The cascade's direction: two independent marks.
    popupMenuCascade = &form.add<ui::PopupMenu>("PopupMenuCascade", &form);
    popupMenuCascade->autoPopup = false;
    popupMenuLeftCascade = &ui::addMenuItem(form, *popupMenuCascade, "PopupMenuLeftCascade", {});
    popupMenuRightCascade = &ui::addMenuItem(form, *popupMenuCascade, "PopupMenuRightCascade", {});
    popupMenuLeftCascade->checked = true;
    taskBar.SetCascadeMenu(*popupMenuCascade);
    popupMenuLeftCascade->onClick = [this] { PopupMenuLeftCascadeClick(); };
    popupMenuRightCascade->onClick = [this] { PopupMenuLeftCascadeClick(); };

    const auto run = [this](winlist::WindowCommand command) { Run(command); };
    winlist::BindCommands(form, winlist::CommandSurface::TaskBarButtons, run);
    winlist::BindCommands(form, winlist::CommandSurface::TitleMenu, run);
}

void Arrangement::Apply(const GeneralSettings& s) {
    popupMenuLeftCascade->checked = s.leftCascade;
    popupMenuRightCascade->checked = s.rightCascade;
    OwnMonitor = s.arrangeOnOwnMonitor;
}

void Arrangement::Collect(GeneralSettings& s) const {
    s.leftCascade = popupMenuLeftCascade->checked;
    s.rightCascade = popupMenuRightCascade->checked;
    s.arrangeOnOwnMonitor = OwnMonitor;
}

void Arrangement::Run(winlist::WindowCommand command) {
    using C = winlist::WindowCommand;
    switch (command) {
    case C::Minimize:
        ButtonMinimizeClick();
        break;
    case C::Maximize:
        ButtonMaximizeClick();
        break;
    case C::Restore:
        ButtonRestoreClick();
        break;
    case C::TileHorizontal:
        ButtonHorizontalClick();
        break;
    case C::TileVertical:
        ButtonVerticalClick();
        break;
    case C::Cascade:
        ButtonCascadeClick();
        break;
    case C::Close:
        taskBar.ButtonCloseClick();
        break;
    case C::Undo:
        ButtonUndoClick();
        break;
    }
}

int Arrangement::GetShellLevel() {
    arrange::ShellGate gate = arrange::GetShellLevel(p.shell, form.language);
    if (!gate.message.empty()) host.message(gate.message);
    return gate.level;
}

// True means that the level allowed the call and it was made, not that the shell carried it out.
// The callers change UndoAvailable on that answer alone.
bool Arrangement::RunShellAutomation(const std::string& method) {
    if (GetShellLevel() < arrange::kAutomationLevel) return false;
    p.shell.shellAutomation(method);
    return true;
}

std::optional<Hwnd> Arrangement::RestoreBeforePlacing(Hwnd w, const std::string& title, WindowWaits& waits,
                                                      CommandRows* rows) {
    Hwnd target = w;
    const Hwnd owner = p.win.owner(w);
    bool answered = true;
    switch (arrange::RestoreBeforePlacing(p.win.isIconic(w), p.win.isIconic(owner), owner != 0, p.win.style(w),
                                          ComparedClassName(p.win, w))) {
    case arrange::RestoreStep::None:
        break;
    case arrange::RestoreStep::RestoreOwner:
        answered = waits.sysCommand(owner, sc::Restore);
        if (rows) rows->Changed(owner);
        break;
    case arrange::RestoreStep::RestoreAndResolve:
        answered = waits.sysCommand(w, sc::Restore);
        if (rows) rows->Changed(w);
        if (answered) target = table.ResolveOwnedWindow(w, title);
        break;
    case arrange::RestoreStep::OpenIcon:
        answered = waits.openIcon(w);
        if (rows) rows->Changed(w);
        break;
    }
    if (!answered) return std::nullopt;
    return target;
}

void Arrangement::placeWindow(Hwnd window, const std::string& title, const Rect& place, WindowWaits& waits,
                              CommandRows& rows) {
    // Still minimized, it has no size of its own to keep or frame to fit.
    const std::optional<Hwnd> placed = RestoreBeforePlacing(window, title, waits, &rows);
    if (!placed) return;
    const Hwnd w = *placed;
    // The visible frame fills the place, so that neighbours meet without
    // the gaps of invisible borders.
    const Rect now = p.win.windowRect(w);
    const arrange::MoveArgs to =
        arrange::FitWindow(place, now, p.win.style(w), arrange::InvisibleBorders(now, p.win.visibleFrame(w)));
    p.win.moveWindow(w, to.x, to.y, to.width, to.height);
}

void Arrangement::showNotice(const std::string& text) {
    taskBar.ShowNotice(text);
    host.refresh();
    pump.WaitPumping(1000);
    taskBar.HideNotice();
    host.refresh();
}

void Arrangement::ButtonHorizontalClick() {
    WindowTable& t = table;
    const int n = t.CheckedRowCount();
    const arrange::ArrangeScreen screen = ArrangeScreen();
    if (!t.SelectionActive) {
        if (RunShellAutomation(TileVertical ? "TileVertically" : "TileHorizontally")) t.UndoAvailable = true;
        return;
    }
    const arrange::TilePlan plan =
        arrange::OnDesktop(arrange::PlanTiling(screen.size, screen.taskbar, TileVertical, n, form.language), screen.origin);
    if (plan.kind == arrange::TileKind::Nothing || !t.Rows) return;
    if (plan.kind == arrange::TileKind::Single) {
        const int row = t.CheckedRows().back();
        const Hwnd w = t.ResolveOwnedWindow(t.RowWindow(row), t.RowLabel(row));
        if (arrange::SingleTileAction(p.win.style(w)) == arrange::SingleTile::Maximize)
            ButtonMaximizeClick();
        else
            ButtonCascadeClick();
        return;
    }
    std::size_t k = 0;
    const std::unique_ptr<CommandRows> rows = t.catalog().RowsOf(t, t.CheckedRows());
    WindowWaits waits(p.win, p.sys);
    for (int row = 0; row < t.RowCount(); ++row) {
        if (!t.RowChecked(row)) continue;
        const Rect cell = plan.cells[k++];
        const Hwnd w = rows->Select(row);
        waits.nextWindow();
        // A vanished or hung window leaves its cell empty, as does one that
        // does not answer in time.
        if (!p.win.isWindow(w) || p.win.isHung(w)) continue;
        placeWindow(w, t.RowLabel(row), cell, waits, *rows);
    }
    if (!plan.notice.empty()) showNotice(plan.notice);
}

void Arrangement::ButtonVerticalClick() {
    // Back to false on every way out, also when the shell's tiling fails:
    // the next top-to-bottom tiling must not run side by side.
    struct Reset {
        bool& flag;
        // The reference reaches the member itself, so the flag is cleared only after
        // ButtonHorizontalClick has returned, its notice included.
        ~Reset() { flag = false; }
    } reset{TileVertical};
    TileVertical = true;
    ButtonHorizontalClick();
}

void Arrangement::ButtonCascadeClick() {
    WindowTable& t = table;
    if (!t.SelectionActive) {
        if (RunShellAutomation("CascadeWindows")) t.UndoAvailable = true;
        return;
    }
    const arrange::ArrangeScreen screen = ArrangeScreen();
    const arrange::CascadePlan plan = arrange::OnDesktop(
        arrange::PlanCascade(screen.size, screen.taskbar,
                             {popupMenuLeftCascade->checked, popupMenuRightCascade->checked}, t.CheckedRowCount(),
                             form.language),
        screen.origin);
    std::size_t step = 0;
    const std::unique_ptr<CommandRows> rows = t.catalog().RowsOf(t, t.CheckedRows());
    WindowWaits waits(p.win, p.sys);
    for (int row = 0; row < t.RowCount() && step < plan.cells.size(); ++row) {
        if (!t.RowChecked(row)) continue;
        const Hwnd w = rows->Select(row);
        waits.nextWindow();
        // A vanished, hung or late window still takes its step.
        const Rect cell = plan.cells[step++];
        if (!p.win.isHung(w)) placeWindow(w, t.RowLabel(row), cell, waits, *rows);
    }
    if (!plan.notice.empty()) showNotice(plan.notice);
}

// Flips each mark on its own instead of setting one and clearing the other. Left alone becomes
// right alone, but if the settings loaded both as checked, a click leaves neither checked. The new
// state is saved at once.
void Arrangement::PopupMenuLeftCascadeClick() {
    popupMenuLeftCascade->checked = !popupMenuLeftCascade->checked;
    popupMenuRightCascade->checked = !popupMenuRightCascade->checked;
    ops.SaveSettings();
}

void Arrangement::ButtonUndoClick() {
    WindowTable& t = table;
    if (!t.SelectionActive) {
        if (RunShellAutomation("UndoMinimizeALL")) t.UndoAvailable = !t.UndoAvailable;
        return;
    }
    if (!t.Rows || !t.SavedGeometry) return;
    const std::unique_ptr<CommandRows> rows = t.catalog().RowsOf(t, t.CheckedRows());
    WindowWaits waits(p.win, p.sys);
    for (int row = 0; row < t.RowCount(); ++row) {
        const SavedPlace* saved = t.SavedAt(row);
        if (!t.RowChecked(row) || !saved) continue;
        const Hwnd w = rows->Select(row);
        waits.nextWindow();
        if (p.win.isHung(w)) continue;
        const int left = saved->SavedLeft, top = saved->SavedTop;
        const int width = saved->SavedWidth, height = saved->SavedHeight;
        if (width == 160 && height == 24) {  // it was minimized
            if (Hwnd owner = p.win.owner(w)) {
                waits.sysCommand(owner, sc::Minimize);
                rows->Changed(owner);
            }
            waits.sysCommand(w, sc::Minimize);
            rows->Changed(w);
            continue;
        }
        const std::optional<Hwnd> placed = RestoreBeforePlacing(w, t.RowLabel(row), waits, rows.get());
        if (!placed) continue;
        // Windows that cannot be resized get their saved size too; the
        // snapshot is the window's own rectangle, borders and all.
        p.win.moveWindow(*placed, left, top, width, height);
    }
}

}  // namespace wd
