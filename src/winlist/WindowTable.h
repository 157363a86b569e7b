#pragma once
// The window table: the listed windows, one row each, with the counters
// that summarise the checks, the saved checks, the geometry snapshot, the
// scratch variables through which every command addresses one listed
// window, and the flags the arrangement shares with the menus. Every area
// that acts on listed windows uses this one table.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "ui/Model.h"
#include "winlist/WindowWalk.h"

namespace wd {

// A window to resolve, and the label it is resolved with.
struct OwnerQuery {
    Hwnd window = 0;
    std::string title;
};

// What one resolution gave: the window to act on, and every window that
// was the current one on the way (the listed window first).
struct OwnerChain {
    Hwnd window = 0;
    std::vector<Hwnd> chain;
};

// For every query, what one ResolveOwnedWindow gives with CurrentWindow :=
// its window and CurrentTitle := its title, all from one walk of the
// windows. Each query follows its own chain in the walk's order, so they
// can be followed side by side; a window is read further than its owner
// only when some query is at that owner.
// The style of windows a walk has just read, by window, when nothing was
// dispatched since: a window known to be hidden can be no query's next
// window, so it is passed by unasked.
using KnownStyles = std::unordered_map<Hwnd, std::uint32_t>;
// With a memory, owners are recalled as a repeated walk recalls them.
std::vector<OwnerChain> ResolveOwnedWindows(WindowSystem& win, const std::vector<OwnerQuery>& queries,
                                            const KnownStyles* known = nullptr, OwnerMemory* memory = nullptr);

// How an operation finds its rows' windows and processes: one walk of the
// windows and one process snapshot serve all its rows, or (the plain form,
// kept for the benchmarks and for the tests that compare the two) one of
// each per row. Both give the same results.
enum class RowLookup { OneWalk, PerRow };

class WindowTable {
public:
    explicit WindowTable(WindowSystem& win) : win_(win) {}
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

    RowLookup Lookup = RowLookup::OneWalk;
    // The owners that the refresh's walks and the snapshots' read, so that
    // each asks the system only about windows new to them (and about all
    // again now and then).
    OwnerMemory Owners;

    void ResolveOwnedWindow();
    void SnapshotGeometry();
    // The next snapshot, taken right after the last one with nothing run
    // between them, keeps what that one read when the rows are the same.
    void SnapshotStandsOnce() { snapshotStands_ = true; }
    // The styles the enumeration has just read of every window, for the
    // snapshot that follows its fill with nothing dispatched between.
    void StylesJustRead(KnownStyles styles) { justRead_ = std::move(styles); }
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
    // The checked rows, in order.
    std::vector<int> CheckedRows() const;
    WindowSystem& windows() const { return win_; }

private:
    WindowSystem& win_;
    ui::ListView* rows_ = nullptr;
    bool snapshotStands_ = false;
    std::optional<KnownStyles> justRead_;
    std::vector<OwnerQuery> snapshotOf_;  // the rows the last snapshot was of
    OwnerQuery snapshotLeft_;             // CurrentWindow and CurrentTitle after it
};

// The windows of the rows a command visits one after the other, resolved
// together in one walk when the first of them is selected. A command that
// sends a window a show-state command reports it (Changed); the rows whose
// resolution that can alter, and all rows after messages were dispatched
// (ChangedAll), are walked again, together, when next selected. So every
// row gets what its own walk would have given at that moment.
class RowResolver {
public:
    // `rows`: the rows the command is to visit, in ascending order.
    RowResolver(WindowTable& table, std::vector<int> rows);
    // As SelectRowWindow: CurrentWindow and CurrentTitle for the row.
    void Select(int row);
    // `w` got a show-state command: its visibility, its place in the
    // z-order and the visibility of the windows it owns may have changed.
    // That matters to a row whose chain holds `w` or `w`'s owner.
    void Changed(Hwnd w);
    void ChangedAll();

private:
    struct Entry {
        int row = 0;
        Hwnd listed = 0;
        std::string label;
        OwnerChain resolved;
        bool valid = false;
    };
    WindowTable& t_;
    std::vector<int> rows_;
    std::vector<Entry> entries_;
    void walkFrom(int row);
};

}  // namespace wd
