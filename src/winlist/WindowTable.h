#pragma once
// The window table: the listed windows, one row each, with the counters
// that summarise the checks, the saved checks, the geometry snapshot, the
// scratch variables through which every command addresses one listed
// window, and the flags the arrangement shares with the menus. Every area
// that acts on listed windows uses this one table.
#include <cstdint>
#include <optional>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "ui/Model.h"
#include "winlist/WindowCatalog.h"

namespace wd {

class WindowTable {
public:
    explicit WindowTable(Platform& p) : win_(p.win), catalog_(std::make_unique<OneWalkCatalog>(p)) {}
    WindowTable(const WindowTable&) = delete;
    WindowTable& operator=(const WindowTable&) = delete;

    // The rows: the window list's items (check, label) are the table's rows.
    void attach(ui::ListView& rows) { rows_ = &rows; }
    ui::ListView& rows() const { return *rows_; }

    // Lists that do not exist before the first enumeration are empty optionals.
    std::optional<std::vector<Hwnd>> WindowHandles;
    std::optional<std::vector<std::string>> WindowClasses;
    int NextRow = 0;
    int CheckedCount = 0;
    bool AllSelected = false;
    bool SelectionActive = false;
    bool CheckedMinimized = false;
    std::optional<std::vector<Hwnd>> SavedCheckHandles;
    std::optional<std::vector<bool>> SavedCheckStates;
    std::optional<std::vector<int>> SavedLeft, SavedTop, SavedWidth, SavedHeight;
    Hwnd CurrentWindow = 0;
    std::string CurrentTitle;
    Point MenuCursorPos;
    bool MenuForSelectedRow = false;
    bool MenuOpenedByKey = false;
    std::uint32_t PendingSysCommand = 0;
    bool UndoAvailable = false;
    bool MinimizeAllToggle = true;
    bool AllMinimized = false;

    // What the system says about the windows: every area asks it.
    WindowCatalog& catalog() const { return *catalog_; }
    // Another catalog in its place (the tests' and benchmarks' plain form).
    void UseCatalog(std::unique_ptr<WindowCatalog> catalog) { catalog_ = std::move(catalog); }

    // CurrentWindow := the window to act on for CurrentWindow and CurrentTitle.
    void ResolveOwnedWindow();
    // The window to act on for a listed window and its label.
    Hwnd ResolveOwnedWindow(Hwnd window, const std::string& title) const;
    void SnapshotGeometry();
    // The row under a point of the list's client area, if any.
    std::optional<int> RowAtPoint(int x, int y) const;
    // The counting half of the list's click: counters and saved checks.
    void Recount();
    // After a fill: the saved checks come back to the windows still listed.
    void RestoreChecks();
    // Drops the given rows from the table and its snapshot, keeping order.
    void RemoveTableRows(const std::vector<bool>& marked);

    int RowCount() const { return static_cast<int>(rows_->items.size()); }
    bool RowChecked(int row) const { return rows_->items[static_cast<std::size_t>(row)].checked; }
    const std::string& RowLabel(int row) const { return rows_->items[static_cast<std::size_t>(row)].label; }
    int CheckedRowCount() const;
    // Sets CurrentWindow and CurrentTitle for a row, then resolves.
    void SelectRowWindow(int row);
    // The same, with the window a command's rows give for it.
    void SelectRowWindow(int row, CommandRows& rows);
    // The checked rows, in order.
    std::vector<int> CheckedRows() const;
    WindowSystem& windows() const { return win_; }

private:
    WindowSystem& win_;
    std::unique_ptr<WindowCatalog> catalog_;
    ui::ListView* rows_ = nullptr;
};

}  // namespace wd
