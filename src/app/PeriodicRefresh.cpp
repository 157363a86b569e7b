// The one-second refresh and its decisions.
#include "app/PeriodicRefresh.h"

#include "winlist/CheckedRows.h"
#include "winlist/WindowCatalog.h"

namespace wd {

namespace refresh {

bool CornerArrived(bool wasAtCorner, Point pointer) { return pointer == Point{0, 0} && !wasAtCorner; }

}  // namespace refresh

PeriodicRefresh::PeriodicRefresh(Platform& platform, WindowTable& t) : p(platform), table(t) {}

bool PeriodicRefresh::WatchCorner() {
    TimerCursorPos = p.win.cursorPos();
    const bool arrived = refresh::CornerArrived(atCorner_, TimerCursorPos);
    // Stored only after the comparison above; set earlier, it would hide every arrival.
    atCorner_ = TimerCursorPos == Point{0, 0};
    return arrived;
}

void PeriodicRefresh::ResolveRows(bool detectMoves, bool colourRows, int firstInView, int endOfView) {
    const WindowTable& t = table;
    const int rows = t.RowCount();
    const bool detect = detectMoves && t.SelectionActive && winlist::TableComplete(t);
    const bool colour = colourRows && rows > 0;
    // Both lists are sized and zeroed before the early return, so no handle of an earlier call
    // lingers. A call without detectMoves therefore wipes the moved windows, and
    // AnyCheckedWindowMoved has to follow a call that asked for them.
    movedWindows_.assign(static_cast<std::size_t>(rows), 0);
    rowWindows_.assign(static_cast<std::size_t>(rows), 0);
    if (!detect && !colour) return;
    const std::unique_ptr<OwnerWalk> walk = t.catalog().Walk(WindowCatalog::WalkUse::Repeated);
    for (int row = 0; row < rows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        const Hwnd listed = t.RowWindow(row);
        // A checked window is compared from its owner, when it has one.
        if (detect && t.RowChecked(row) && t.SavedAt(row)) {
            const Hwnd owner = walk->OwnerOf(listed);
            movedWindows_[i] = walk->Resolve(owner ? owner : listed, t.RowLabel(row));
        }
        // The end is exclusive: with 2 and 5, rows 2, 3 and 4 are resolved and the others keep 0.
        if (colour && row >= firstInView && row < endOfView) rowWindows_[i] = walk->Resolve(listed, t.RowLabel(row));
    }
}

bool PeriodicRefresh::AnyCheckedWindowMoved() const {
    const WindowTable& t = table;
    // Tests the table as it is now, which may differ from when the rows were resolved.
    if (!t.SelectionActive || !winlist::TableComplete(t)) return false;
    bool moved = false;
    for (std::size_t i = 0; i < movedWindows_.size(); ++i) {
        const SavedPlace* saved = t.SavedAt(static_cast<int>(i));
        // Rows left at 0 or without a saved place are passed over before the window's rectangle is
        // asked for.
        if (movedWindows_[i] && saved && saved->Differs(p.win.windowRect(movedWindows_[i]))) moved = true;
    }
    return moved;
}

}  // namespace wd
