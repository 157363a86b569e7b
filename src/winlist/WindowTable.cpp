// The window table's operations: owner resolution, the geometry snapshot,
// the row hit test and the recount that every change of checks ends in.
#include "winlist/WindowTable.h"

namespace wd {

namespace {
// GetClassNameA and GetWindowTextA into 260-character buffers.
std::string cut259(std::string s) {
    if (s.size() > 259) s.resize(259);
    return s;
}
}  // namespace

void WindowTable::ResolveOwnedWindow() {
    win_.enumWindows([this](Hwnd w) {
        if (!win_.isVisible(w)) return;
        const std::string cls = cut259(win_.className(w));
        const std::string title = cut259(win_.windowText(w));
        if (cls == "TApplication") return;
        if (title == CurrentTitle && win_.owner(w) == CurrentWindow) CurrentWindow = w;
    });
}

void WindowTable::SelectRowWindow(int row) {
    CurrentWindow = (*WindowHandles)[static_cast<std::size_t>(row)];
    CurrentTitle = RowLabel(row);
    ResolveOwnedWindow();
}

int WindowTable::CheckedRowCount() const {
    int n = 0;
    for (const auto& item : rows_->items) n += item.checked ? 1 : 0;
    return n;
}

void WindowTable::SnapshotGeometry() {
    for (auto* list : {&SavedLeft, &SavedTop, &SavedWidth, &SavedHeight}) {
        if (*list) (*list)->clear();
        else list->emplace();
    }
    if (!WindowHandles) return;
    for (std::size_t i = 0; i < WindowHandles->size(); ++i) {
        CurrentWindow = (*WindowHandles)[i];
        CurrentTitle = i < rows_->items.size() ? rows_->items[i].label : std::string();
        ResolveOwnedWindow();
        const std::uint32_t style = win_.style(CurrentWindow);
        const Rect r = win_.windowRect(CurrentWindow);
        int width = r.width();
        int height = r.height();
        if (style & ws::Minimize) width = 160, height = 24;
        SavedLeft->push_back(r.left);
        SavedTop->push_back(r.top);
        SavedWidth->push_back(width);
        SavedHeight->push_back(height);
    }
}

std::optional<int> WindowTable::RowAtPoint(int x, int y) const {
    // The list's rows at its DPI: 17 pixels apart and the check-box band
    // x <= 15 at 96 DPI, scaled with the form.
    const int row = rows_->rowHeight();
    if (row <= 0 || x <= rows_->checkBand()) return std::nullopt;
    const int rows = RowCount();
    std::optional<int> hit;
    for (int k = 0; k < rows; ++k)
        if (row * k < y && y < row * k + row) hit = k;
    if (!hit) return std::nullopt;
    const int s = rows_->scrollY;
    int at = *hit;
    if (s / row > 0) {
        at += (s + row - 1) / row;
        if (at > rows - 1) at -= 1;
    }
    // Scrolled far down, a point below the last row still lands past it:
    // that is no row at all, not an index out of the list.
    if (at < 0 || at > rows - 1) return std::nullopt;
    return at;
}

void WindowTable::Recount() {
    CheckedMinimized = false;
    int count = 0;
    for (std::size_t i = 0; i < rows_->items.size(); ++i) {
        if (!rows_->items[i].checked) continue;
        ++count;
        if (WindowHandles && i < WindowHandles->size()) {
            CurrentWindow = (*WindowHandles)[i];
            if (win_.isIconic(CurrentWindow)) CheckedMinimized = true;
        }
    }
    CheckedCount = count;
    AllSelected = count != 0 && count == RowCount();
    if (count > 0) {
        SelectionActive = true;
        SavedCheckStates.emplace();
        SavedCheckHandles.emplace();
        for (std::size_t i = 0; i < rows_->items.size(); ++i) {
            SavedCheckStates->push_back(rows_->items[i].checked);
            SavedCheckHandles->push_back(WindowHandles && i < WindowHandles->size() ? (*WindowHandles)[i] : 0);
        }
    } else {
        SelectionActive = false;
    }
}

void WindowTable::RestoreChecks() {
    if (CheckedCount == 0 || !SavedCheckStates || !WindowHandles || !SavedCheckHandles) return;
    for (std::size_t i = 0; i < rows_->items.size() && i < WindowHandles->size(); ++i)
        for (std::size_t j = 0; j < SavedCheckHandles->size(); ++j)
            if ((*WindowHandles)[i] == (*SavedCheckHandles)[j]) rows_->items[i].checked = (*SavedCheckStates)[j];
}

void WindowTable::RemoveTableRows(const std::vector<bool>& marked) {
    auto drop = [&marked](auto& list) {
        if (!list) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list->size(); ++i)
            if (i >= marked.size() || !marked[i]) (*list)[kept++] = (*list)[i];
        list->resize(kept);
    };
    drop(WindowHandles);
    drop(WindowClasses);
    drop(SavedLeft);
    drop(SavedTop);
    drop(SavedWidth);
    drop(SavedHeight);
}

}  // namespace wd
