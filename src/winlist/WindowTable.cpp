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
    CurrentWindow = RowWindow(row);
    CurrentTitle = RowLabel(row);
    ResolveOwnedWindow();
}

std::vector<int> WindowTable::CheckedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < RowCount(); ++row)
        if (RowChecked(row)) rows.push_back(row);
    return rows;
}

int WindowTable::CheckedRowCount() const { return static_cast<int>(CheckedRows().size()); }

const SavedPlace* WindowTable::SavedAt(int row) const {
    const auto i = static_cast<std::size_t>(row);
    return SavedGeometry && row >= 0 && i < SavedGeometry->size() ? &(*SavedGeometry)[i] : nullptr;
}

void WindowTable::DrawRow(const Row& row) {
    ui::ListItem item;
    item.imageIndex = row.ImageIndex;
    item.text = row.Label;  // read by screen readers
    item.label = row.Label;
    item.checked = row.Checked;
    rows_->items.push_back(item);
}

void WindowTable::SetRowChecked(int row, bool checked) {
    (*Rows)[static_cast<std::size_t>(row)].Checked = checked;
    if (static_cast<std::size_t>(row) < rows_->items.size()) rows_->items[static_cast<std::size_t>(row)].checked = checked;
}

void WindowTable::DrawChecks() {
    for (std::size_t i = 0; Rows && i < rows_->items.size() && i < Rows->size(); ++i)
        rows_->items[i].checked = (*Rows)[i].Checked;
}

void WindowTable::SnapshotGeometry() {
    if (SavedGeometry) SavedGeometry->clear();
    else SavedGeometry.emplace();
    if (!Rows) return;
    std::vector<OwnerQuery> rows;
    for (const Row& row : *Rows) rows.push_back({row.WindowHandle, row.Label});
    *SavedGeometry = catalog_->Snapshot(rows);
    // As each row's resolution left them, the last row's.
    if (!rows.empty()) {
        CurrentWindow = SavedGeometry->back().resolved;
        CurrentTitle = rows.back().title;
    }
}

std::optional<int> WindowTable::RowAtPoint(int x, int y) const {
    // The list's rows at its DPI: 17 pixels apart and the check-box band
    // x <= 15 at 96 DPI, scaled with the form.
    const int row = rows_->rowHeight();
    // The test of the row height also protects the divisions by it further down.
    if (row <= 0 || x <= rows_->checkBand()) return std::nullopt;
    const int rows = RowCount();
    std::optional<int> hit;
    // Finds the row as if the list were not scrolled. Both comparisons are strict, so a point on a
    // boundary hits nothing: at 17 pixels, y = 20 gives 1, but y = 17 gives no row.
    for (int k = 0; k < rows; ++k)
        if (row * k < y && y < row * k + row) hit = k;
    if (!hit) return std::nullopt;
    const int s = rows_->scrollY;
    int at = *hit;
    // From one full row of scrolling on, the offset is rounded up to whole rows. With 17 pixels,
    // scrollY 40 and hit 1, (40 + 16) / 17 is 3 and the row is 4; in a list of 4 rows that is one
    // too far and steps back to 3.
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
    // The checks the list turned over itself since.
    for (std::size_t i = 0; Rows && i < rows_->items.size() && i < Rows->size(); ++i)
        (*Rows)[i].Checked = rows_->items[i].checked;
    CheckedMinimized = false;
    int count = 0;
    for (int row = 0; row < RowCount(); ++row) {
        if (!RowChecked(row)) continue;
        ++count;
        CurrentWindow = RowWindow(row);
        if (win_.isIconic(CurrentWindow)) CheckedMinimized = true;
    }
    CheckedCount = count;
    AllSelected = count != 0 && count == RowCount();
    if (count > 0) {
        SelectionActive = true;
        SavedChecks.emplace();
        for (const Row& row : *Rows) SavedChecks->push_back({row.WindowHandle, row.Checked});
    } else {
        SelectionActive = false;
    }
}

void WindowTable::RestoreChecks() {
    if (CheckedCount == 0 || !SavedChecks || !Rows) return;
    for (Row& row : *Rows)
        for (const SavedCheck& saved : *SavedChecks)
            if (row.WindowHandle == saved.SavedCheckHandle) row.Checked = saved.SavedCheckState;
    DrawChecks();
}

void WindowTable::RemoveTableRows(const std::vector<bool>& marked) {
    auto drop = [&marked](auto& list) {
        if (!list) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list->size(); ++i)
            if (i >= marked.size() || !marked[i]) (*list)[kept++] = (*list)[i];
        list->resize(kept);
    };
    drop(Rows);
    drop(SavedGeometry);
}

}  // namespace wd
