// The one-second refresh and its decisions.
#include "app/PeriodicRefresh.h"

#include "winlist/CheckedRows.h"
#include "winlist/WindowCatalog.h"

namespace wd {

namespace refresh {

Color RowColour(Color was, bool iconic, bool visible, bool zoomed, bool foreground) {
    Color c = was;
    if (iconic) c = cl::GrayText;
    else if (visible) c = cl::Blue;
    if (zoomed) c = cl::Black;
    if (foreground) c = cl::Fuchsia;
    return c;
}

bool CornerArrived(bool wasAtCorner, Point pointer) { return pointer == Point{0, 0} && !wasAtCorner; }

std::optional<const char*> ListHint(int rows, int rowHeight, int y, bool allSelected) {
    if (rows <= 0) return kNoWindows;
    if (y <= rowHeight * rows) return std::nullopt;
    return allSelected ? "ｳｨﾝﾄﾞｳは全て選択(ﾁｪｯｸ)されています" : "選択(ﾁｪｯｸ)して下さい";
}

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
    const std::unique_ptr<OwnerWalk> walk = t.catalog().Walk(WindowCatalog::WalkUse::Repeated);
    auto resolve = [&](Hwnd from, int row) {
        t.CurrentWindow = from;
        t.CurrentTitle = t.RowLabel(row);
        t.CurrentWindow = walk->Resolve(t.CurrentWindow, t.CurrentTitle);
        return t.CurrentWindow;
    };
    for (int row = 0; row < rows; ++row) {
        if (!winlist::RowInTable(t, row)) continue;
        const auto i = static_cast<std::size_t>(row);
        const Hwnd listed = (*t.WindowHandles)[i];
        if (detect && t.RowChecked(row) && i < t.SavedLeft->size() && i < t.SavedTop->size() &&
            i < t.SavedWidth->size() && i < t.SavedHeight->size()) {
            const Hwnd owner = walk->OwnerOf(listed);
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
