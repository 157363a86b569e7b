// The one-second refresh and its decisions.
#include "app/PeriodicRefresh.h"

#include "winlist/CheckedRows.h"
#include "winlist/WindowWalk.h"

namespace wd {

namespace refresh {

bool CornerArrived(bool wasAtCorner, Point pointer) { return pointer == Point{0, 0} && !wasAtCorner; }

}  // namespace refresh

PeriodicRefresh::PeriodicRefresh(Platform& platform, WindowTable& t) : p(platform), table(t) {}

bool PeriodicRefresh::WatchCorner() {
    TimerCursorPos = p.win.cursorPos();
    const bool arrived = refresh::CornerArrived(atCorner_, TimerCursorPos);
    atCorner_ = TimerCursorPos == Point{0, 0};
    return arrived;
}

// Rows beyond the table are left out (their entry stays 0).
void PeriodicRefresh::ResolveRows(bool detectMoves, bool colourRows, int firstInView, int endOfView) {
    WindowTable& t = table;
    const int rows = t.RowCount();
    const bool detect = detectMoves && t.SelectionActive && winlist::TableComplete(t);
    const bool colour = colourRows && rows > 0 && t.WindowHandles;
    movedWindows_.assign(static_cast<std::size_t>(rows), 0);
    rowWindows_.assign(static_cast<std::size_t>(rows), 0);
    if (!detect && !colour) return;
    std::optional<WindowWalk> walk;
    if (t.Lookup == RowLookup::OneWalk) walk.emplace(p.win, &t.Owners);
    auto resolve = [&](Hwnd from, int row) {
        t.CurrentWindow = from;
        t.CurrentTitle = t.RowLabel(row);
        if (walk) t.CurrentWindow = walk->Resolve(t.CurrentWindow, t.CurrentTitle);
        else t.ResolveOwnedWindow();
        return t.CurrentWindow;
    };
    for (int row = 0; row < rows; ++row) {
        if (!winlist::RowInTable(t, row)) continue;
        const auto i = static_cast<std::size_t>(row);
        const Hwnd listed = (*t.WindowHandles)[i];
        if (detect && t.RowChecked(row) && i < t.SavedLeft->size() && i < t.SavedTop->size() &&
            i < t.SavedWidth->size() && i < t.SavedHeight->size()) {
            const Hwnd owner = walk ? walk->OwnerOf(listed) : p.win.owner(listed);
            movedWindows_[i] = resolve(owner ? owner : listed, row);
        }
        if (colour && row >= firstInView && row < endOfView) rowWindows_[i] = resolve(listed, row);
    }
}

bool PeriodicRefresh::AnyCheckedWindowMoved() const {
    const WindowTable& t = table;
    if (!t.SelectionActive || !winlist::TableComplete(t)) return false;
    bool moved = false;
    for (std::size_t i = 0; i < movedWindows_.size(); ++i) {
        if (!movedWindows_[i]) continue;
        const Rect r = p.win.windowRect(movedWindows_[i]);
        if (r.left != (*t.SavedLeft)[i] || r.top != (*t.SavedTop)[i] || r.width() != (*t.SavedWidth)[i] ||
            r.height() != (*t.SavedHeight)[i])
            moved = true;
    }
    return moved;
}

}  // namespace wd
