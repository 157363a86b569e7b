// The window table's operations: owner resolution, the geometry snapshot,
// the row hit test and the recount that every change of checks ends in.
#include "winlist/WindowTable.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace wd {

void WindowTable::ResolveOwnedWindow() { CurrentWindow = ResolveOwnedWindow(CurrentWindow, CurrentTitle); }

Hwnd WindowTable::ResolveOwnedWindow(Hwnd window, const std::string& title) const {
    return wd::ResolveOwnedWindow(win_, window, title);
}

void WindowTable::SelectRowWindow(int row) {
    CurrentWindow = (*WindowHandles)[static_cast<std::size_t>(row)];
    CurrentTitle = RowLabel(row);
    ResolveOwnedWindow();
}

void WindowTable::SelectRowWindow(int row, CommandRows& rows) {
    CurrentWindow = rows.Select(row);
    CurrentTitle = RowLabel(row);
}

std::vector<int> WindowTable::CheckedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < RowCount(); ++row)
        if (RowChecked(row)) rows.push_back(row);
    return rows;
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
    std::vector<OwnerQuery> rows;
    for (std::size_t i = 0; i < WindowHandles->size(); ++i)
        rows.push_back({(*WindowHandles)[i], i < rows_->items.size() ? rows_->items[i].label : std::string()});
    const std::vector<SavedPlace> places = catalog_->Snapshot(rows);
    for (const SavedPlace& place : places) {
        SavedLeft->push_back(place.left);
        SavedTop->push_back(place.top);
        SavedWidth->push_back(place.width);
        SavedHeight->push_back(place.height);
    }
    // As each row's resolution left them, the last row's.
    if (!places.empty()) {
        CurrentWindow = places.back().resolved;
        CurrentTitle = rows.back().title;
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
