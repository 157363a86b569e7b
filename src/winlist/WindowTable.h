#pragma once
// The window table: the listed windows, one row each, with the counters
// that summarise the checks, the saved checks, the geometry snapshot, the
// window the running operation works on as the list's handlers and the
// launch paths record it, and the flags the arrangement shares with the
// menus. Every area that acts on listed windows uses this one table; what
// the system says about the windows it asks of its catalog.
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

// One row of the window list: the listed window, its class, and what the
// row shows of it (the title as read when the row was added, at most 70
// bytes, and the icon), and its check.
struct Row {
    Hwnd WindowHandle = 0;
    std::string WindowClass;
    std::string Label;
    int ImageIndex = 0;
    bool Checked = false;
};

// A row's window and check as the last recount with a check found them.
struct SavedCheck {
    Hwnd SavedCheckHandle = 0;
    bool SavedCheckState = false;
};

class WindowTable {
public:
    explicit WindowTable(Platform& p) : win_(p.win), catalog_(std::make_unique<OneWalkCatalog>(p)) {}
    WindowTable(const WindowTable&) = delete;
    WindowTable& operator=(const WindowTable&) = delete;

    // The list the rows are drawn in. Its check boxes are also the user's:
    // the list turns a check over itself, and the recount takes it in.
    void attach(ui::ListView& list) { rows_ = &list; }
    ui::ListView& rows() const { return *rows_; }

    // What does not exist before the first enumeration is an empty optional.
    // The rows (WindowHandles and WindowClasses, in the enumeration's order)
    // are made by the enumeration; the fill gives them their labels.
    std::optional<std::vector<Row>> Rows;
    int NextRow = 0;
    int CheckedCount = 0;
    bool AllSelected = false;
    bool SelectionActive = false;
    bool CheckedMinimized = false;
    // The saved checks and the geometry snapshot: rows of their own, as of
    // the last recount (with a check) and the last snapshot.
    std::optional<std::vector<SavedCheck>> SavedChecks;
    std::optional<std::vector<SavedPlace>> SavedGeometry;
    // The window an operation last worked on and its row's label, as the
    // recount, the snapshot, the list's mouse and keys and the launch and
    // folder paths leave them. Commands keep the window they act on in
    // their own variables and the tick writes none of it, so a tick inside
    // a wait (WaitPumping, a message box) changes nothing a handler uses.
    Hwnd CurrentWindow = 0;
    std::string CurrentTitle;
    Point MenuCursorPos;
    bool MenuForSelectedRow = false;
    bool MenuOpenedByKey = false;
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

    // Appends the row the fill made to the list; draws the rows' checks.
    void DrawRow(const Row& row);
    void DrawChecks();
    // A check given by a command, on the row and on the list alike.
    void SetRowChecked(int row, bool checked);

    int RowCount() const { return Rows ? static_cast<int>(Rows->size()) : 0; }
    const Row& RowAt(int row) const { return (*Rows)[static_cast<std::size_t>(row)]; }
    Hwnd RowWindow(int row) const { return RowAt(row).WindowHandle; }
    bool RowChecked(int row) const { return RowAt(row).Checked; }
    const std::string& RowLabel(int row) const { return RowAt(row).Label; }
    // The snapshot of a row, when it has one.
    const SavedPlace* SavedAt(int row) const;
    int CheckedRowCount() const;
    // Sets CurrentWindow and CurrentTitle for a row, then resolves.
    void SelectRowWindow(int row);
    // The checked rows, in order.
    std::vector<int> CheckedRows() const;
    WindowSystem& windows() const { return win_; }

private:
    WindowSystem& win_;
    std::unique_ptr<WindowCatalog> catalog_;
    ui::ListView* rows_ = nullptr;
};

}  // namespace wd
