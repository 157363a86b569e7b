// The one-second refresh and its decisions.
#include "app/PeriodicRefresh.h"

#include <string>
#include <utility>

#include "app/TaskMain.h"
#include "winlist/CheckedRows.h"
#include "winlist/WindowWalk.h"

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

PeriodicRefresh::PeriodicRefresh(TaskMain& main) : Area(main), p(main.p), host(main.host) {}

void PeriodicRefresh::build() {
    m.frame.timer1->onTimer = [this] { Timer1Timer(); };
    m.taskBar.listView1->onScroll = [this] { ColourRowsInView(); };
}

void PeriodicRefresh::ColourRowsInView() {
    if (m.table.RowCount() == 0 || !m.strip.Unfolded) return;
    resolveRows(false);
    ColourRows(p.win.foreground());
}

void PeriodicRefresh::Timer1Timer() {
    m.appearance.FlashTitle();                       // the blink
    ShowClock();                                     // the clock
    WatchCorner();                                   // the top-left corner
    m.appearance.RestoreOpacity(TimerCursorPos);     // the opacity
    m.taskBar.buttonUndo->enabled = m.table.UndoAvailable;  // "Undo"
    resolveRows(true);
    DetectMoves();                                   // the checked windows moved
    SetListHint();                                   // the hint, the personal group
    if (m.table.RowCount() > 0 && m.strip.Unfolded) ColourRows(p.win.foreground());
    SnapScroll();                                    // whole rows
}

void PeriodicRefresh::ShowClock() {
    if (!m.appearance.checkBoxTime->checked) {
        m.frame.labelTitle->caption = "DAXO WinDeck";
        return;
    }
    std::string text(" ");
    text += p.sys.longTimeText();
    text += " Time ";
    m.frame.labelTitle->caption = std::move(text);
}

void PeriodicRefresh::WatchCorner() {
    TimerCursorPos = p.win.cursorPos();
    const bool arrived = refresh::CornerArrived(atCorner_, TimerCursorPos);
    atCorner_ = TimerCursorPos == Point{0, 0};
    if (arrived) m.strip.MainFormShowClick();
}

// Which windows the moved test and the row colours look at: the checked
// rows' and the rows' in view, resolved from one walk of the windows for
// all of them. Rows beyond the table are left out (their entry stays 0).
void PeriodicRefresh::resolveRows(bool detectMoves) {
    WindowTable& t = m.table;
    const int rows = t.RowCount();
    const bool detect = detectMoves && t.SelectionActive && winlist::TableComplete(t);
    const bool colour = rows > 0 && m.strip.Unfolded && t.WindowHandles;
    const ui::ListView& list = *m.taskBar.listView1;
    const int firstInView = list.firstRowInView(), endOfView = firstInView + list.rowsInView();
    movedWindows_.assign(static_cast<std::size_t>(rows), 0);
    rowWindows_.assign(static_cast<std::size_t>(rows), 0);
    if (!detect && !colour) return;
    std::optional<WindowWalk> walk;
    if (t.Lookup == RowLookup::OneWalk) walk.emplace(p.win, &owners_);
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
            const Hwnd owner = p.win.owner(listed);
            movedWindows_[i] = resolve(owner ? owner : listed, row);
        }
        if (colour && row >= firstInView && row < endOfView) rowWindows_[i] = resolve(listed, row);
    }
}

void PeriodicRefresh::DetectMoves() {
    WindowTable& t = m.table;
    if (!t.SelectionActive || !winlist::TableComplete(t)) return;
    for (std::size_t i = 0; i < movedWindows_.size(); ++i) {
        if (!movedWindows_[i]) continue;
        const Rect r = p.win.windowRect(movedWindows_[i]);
        if (r.left != (*t.SavedLeft)[i] || r.top != (*t.SavedTop)[i] || r.width() != (*t.SavedWidth)[i] ||
            r.height() != (*t.SavedHeight)[i])
            m.taskBar.buttonUndo->enabled = true;
    }
}

void PeriodicRefresh::SetListHint() {
    ui::ListView& list = *m.taskBar.listView1;
    const int rows = m.table.RowCount();
    const int y = rows > 0 ? host.screenToClient(list, TimerCursorPos).y : 0;
    if (const auto hint = refresh::ListHint(rows, list.rowHeight(), y, m.table.AllSelected)) list.hint = *hint;
    // An empty list forgets the personal group.
    if (rows == 0 && m.windowGroups.MyGroupHandles) m.windowGroups.ClearPersonalGroup();
}

void PeriodicRefresh::ColourRows(Hwnd foreground) {
    ui::ListView& list = *m.taskBar.listView1;
    for (std::size_t i = 0; i < rowWindows_.size() && i < list.items.size(); ++i) {
        const Hwnd w = rowWindows_[i];
        if (!w) continue;
        ui::ListItem& item = list.items[i];
        const bool iconic = p.win.isIconic(w);
        const bool visible = !iconic && p.win.isVisible(w);
        item.labelColor = refresh::RowColour(item.labelColor, iconic, visible, p.win.isZoomed(w), foreground == w);
    }
}

void PeriodicRefresh::SnapScroll() {
    ui::ListView& list = *m.taskBar.listView1;
    list.scrollY = refresh::SnapToWholeRow(list.scrollY, list.rowHeight(),
                                           [](int origin) { return origin > 0 ? origin - 1 : origin; });
}

}  // namespace wd
