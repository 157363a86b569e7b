// The window table's operations: owner resolution, the geometry snapshot,
// the row hit test and the recount that every change of checks ends in.
#include "winlist/WindowTable.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace wd {

namespace {
// GetClassNameA and GetWindowTextA into 260-character buffers.
std::string cut259(std::string s) {
    // Such a buffer holds 259 characters and the terminator, so a title of 300 is compared by its
    // first 259.
    if (s.size() > 259) s.resize(259);
    return s;
}
}  // namespace

// Follows the owned windows within a single walk: each match becomes CurrentWindow at once, and
// the rest of the walk is compared with that one. If A owns B and B owns C, all with the title, C
// is reached only when the walk meets B before C; the other way round it ends at B.
void WindowTable::ResolveOwnedWindow() {
    win_.enumWindows([this](Hwnd w) {
        if (!win_.isVisible(w)) return;
        const std::string cls = cut259(win_.className(w));
        const std::string title = cut259(win_.windowText(w));
        if (cls == "TApplication") return;
        if (title == CurrentTitle && win_.owner(w) == CurrentWindow) CurrentWindow = w;
    });
}

namespace {
std::optional<std::uint32_t> StyleIfKnown(const KnownStyles* known, Hwnd w) {
    // Unknown is kept apart from zero: an empty answer makes the caller ask the system, whereas a
    // style of 0 would pass for a hidden window.
    if (!known) return std::nullopt;
    const auto it = known->find(w);
    return it == known->end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
}
}  // namespace

std::vector<OwnerChain> ResolveOwnedWindows(WindowSystem& win, const std::vector<OwnerQuery>& queries,
                                            const KnownStyles* known, OwnerMemory* memory) {
    // Results stand in the order of the queries, and a query that nothing moves returns its own
    // window with a chain of one.
    std::vector<OwnerChain> out(queries.size());
    if (queries.empty()) return out;
    // The queries that are at each window: a window owned by it that bears
    // a query's title moves that query on.
    std::unordered_map<Hwnd, std::vector<std::size_t>> at;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        out[i].window = queries[i].window;
        out[i].chain.push_back(queries[i].window);
        at[queries[i].window].push_back(i);
    }
    OwnerReader ownerOf(win, memory);
    win.enumWindows([&](Hwnd w) {
        // For a top-level window IsWindowVisible is its style's bit.
        const std::optional<std::uint32_t> style = StyleIfKnown(known, w);
        // Pass carries the hidden window's remembered owner over to the next walk without asking
        // for it.
        if (style && !(*style & ws::Visible)) return ownerOf.Pass(w);
        // The owner is read ahead of the exits below, so that with a memory it is recorded even
        // for windows no query is at.
        const auto here = at.find(ownerOf(w));
        if (here == at.end() || !(style || win.isVisible(w))) return;
        const std::string title = cut259(win.windowText(w));
        auto bearsTitle = [&](std::size_t i) { return queries[i].title == title; };
        if (std::none_of(here->second.begin(), here->second.end(), bearsTitle)) return;
        if (cut259(win.className(w)) == "TApplication") return;
        // Say two queries titled "Doc" are at windows 5 and 7, and the walk meets window 9, owned
        // by 5, with that title. Only the first moves, its chain becomes {5, 9}, and from then on
        // it is matched against windows owned by 9.
        std::vector<std::size_t> moving;
        std::copy_if(here->second.begin(), here->second.end(), std::back_inserter(moving), bearsTitle);
        std::erase_if(here->second, bearsTitle);
        if (here->second.empty()) at.erase(here);
        // This may insert and rehash the map, which invalidates the iterator `here`; the moving
        // queries were copied out before for that reason.
        std::vector<std::size_t>& there = at[w];
        for (std::size_t i : moving) {
            out[i].window = w;
            out[i].chain.push_back(w);
            there.push_back(i);
        }
    });
    ownerOf.Done();
    return out;
}

// Needs WindowHandles to exist and the row to lie inside both it and the list; neither is tested.
// The title has to be set before resolving, which compares against it.
void WindowTable::SelectRowWindow(int row) {
    CurrentWindow = (*WindowHandles)[static_cast<std::size_t>(row)];
    CurrentTitle = RowLabel(row);
    ResolveOwnedWindow();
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

// Stores the place and size of each row's resolved window in four lists that share the row's
// index. OneWalk resolves all rows in one walk, PerRow walks again for each.
void WindowTable::SnapshotGeometry() {
    // Styles from the enumeration serve this snapshot alone.
    const std::optional<KnownStyles> known = std::exchange(justRead_, std::nullopt);
    const KnownStyles* styles = known && Lookup == RowLookup::OneWalk ? &*known : nullptr;
    std::vector<OwnerQuery> queries;
    // The handles set the number of rows; one beyond the list's last item gets an empty label.
    for (std::size_t i = 0; WindowHandles && i < WindowHandles->size(); ++i)
        queries.push_back({(*WindowHandles)[i], i < rows_->items.size() ? rows_->items[i].label : std::string()});
    // The exchange stands first, so the permission of SnapshotStandsOnce is used up by this call
    // even when a later condition fails. The rows count as the same only if handles and labels
    // agree in the same order.
    const bool stands = std::exchange(snapshotStands_, false) && Lookup == RowLookup::OneWalk && WindowHandles &&
                        SavedLeft && queries.size() == snapshotOf_.size() &&
                        std::equal(queries.begin(), queries.end(), snapshotOf_.begin(), [](const auto& a, const auto& b) {
                            return a.window == b.window && a.title == b.title;
                        });
    if (stands) {
        // A full reading ends with these two at the last row's resolved window, so they are put
        // back to leave the same state behind.
        CurrentWindow = snapshotLeft_.window;
        CurrentTitle = snapshotLeft_.title;
        return;
    }
    // Done before the handles are tested: without handles the snapshot is four empty lists, not
    // four absent ones.
    for (auto* list : {&SavedLeft, &SavedTop, &SavedWidth, &SavedHeight}) {
        if (*list) (*list)->clear();
        else list->emplace();
    }
    snapshotOf_ = queries;
    if (!WindowHandles) return;
    std::vector<OwnerChain> resolved;
    if (Lookup == RowLookup::OneWalk) resolved = ResolveOwnedWindows(win_, queries, styles, &Owners);
    for (std::size_t i = 0; i < queries.size(); ++i) {
        CurrentWindow = queries[i].window;
        CurrentTitle = queries[i].title;
        if (Lookup == RowLookup::OneWalk) CurrentWindow = resolved[i].window;
        else ResolveOwnedWindow();
        // The styles are looked up for the resolved window, not the listed one, and the system is
        // asked for any the map does not hold.
        const std::optional<std::uint32_t> knownStyle = StyleIfKnown(styles, CurrentWindow);
        const std::uint32_t style = knownStyle ? *knownStyle : win_.style(CurrentWindow);
        const Rect r = win_.windowRect(CurrentWindow);
        int width = r.width();
        int height = r.height();
        // A minimized window gets this fixed size in place of the one read; its left and top are
        // stored as read.
        if (style & ws::Minimize) width = 160, height = 24;
        SavedLeft->push_back(r.left);
        SavedTop->push_back(r.top);
        SavedWidth->push_back(width);
        SavedHeight->push_back(height);
    }
    snapshotLeft_ = {CurrentWindow, CurrentTitle};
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
    CheckedMinimized = false;
    int count = 0;
    for (std::size_t i = 0; i < rows_->items.size(); ++i) {
        if (!rows_->items[i].checked) continue;
        ++count;
        if (WindowHandles && i < WindowHandles->size()) {
            // CurrentWindow is left at the last checked row that has a handle, unresolved, once
            // the recount is over.
            CurrentWindow = (*WindowHandles)[i];
            if (win_.isIconic(CurrentWindow)) CheckedMinimized = true;
        }
    }
    CheckedCount = count;
    // Without the test for zero an empty list would count as fully selected, since 0 equals its
    // row count.
    AllSelected = count != 0 && count == RowCount();
    if (count > 0) {
        SelectionActive = true;
        // Both lists are rebuilt together, one entry per row, because RestoreChecks pairs them by
        // index. A row without a handle saves 0.
        SavedCheckStates.emplace();
        SavedCheckHandles.emplace();
        for (std::size_t i = 0; i < rows_->items.size(); ++i) {
            SavedCheckStates->push_back(rows_->items[i].checked);
            SavedCheckHandles->push_back(WindowHandles && i < WindowHandles->size() ? (*WindowHandles)[i] : 0);
        }
    } else {
        // The saved lists keep their old content here; the zero in CheckedCount is what stops
        // RestoreChecks from using them.
        SelectionActive = false;
    }
}

// Matches by handle and not by row, so a check follows a window that moved: saved handles {5, 7}
// with {true, false} give a new list {7, 5} its check on row 1. Windows not among the saved ones
// keep the check they have, and the counters are not updated.
void WindowTable::RestoreChecks() {
    if (CheckedCount == 0 || !SavedCheckStates || !WindowHandles || !SavedCheckHandles) return;
    for (std::size_t i = 0; i < rows_->items.size() && i < WindowHandles->size(); ++i)
        for (std::size_t j = 0; j < SavedCheckHandles->size(); ++j)
            if ((*WindowHandles)[i] == (*SavedCheckHandles)[j]) rows_->items[i].checked = (*SavedCheckStates)[j];
}

// Compacts each existing list in place: {5, 7, 9} with marks {false, true} becomes {5, 9}, as rows
// past the end of the marks are kept. The list's items are not touched, so the same rows have to
// leave them for the indexes to go on matching.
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

RowResolver::RowResolver(WindowTable& table, std::vector<int> rows) : t_(table), rows_(std::move(rows)) {}

void RowResolver::Select(int row) {
    if (t_.Lookup == RowLookup::PerRow) {
        t_.SelectRowWindow(row);
        return;
    }
    const Hwnd listed = (*t_.WindowHandles)[static_cast<std::size_t>(row)];
    const std::string& label = t_.RowLabel(row);
    // An entry serves only while the table still holds the same handle and label at that row; a
    // refilled or shifted list therefore leads to a new walk.
    auto fresh = [&](const Entry& e) { return e.valid && e.row == row && e.listed == listed && e.label == label; };
    auto it = std::find_if(entries_.begin(), entries_.end(), fresh);
    if (it == entries_.end()) {
        walkFrom(row);
        // This search succeeds, because walkFrom puts the asked row in first, with the handle and
        // label just compared.
        it = std::find_if(entries_.begin(), entries_.end(), fresh);
    }
    t_.CurrentWindow = it->resolved.window;
    t_.CurrentTitle = label;
}

// The row and every row of the command after it, in one walk.
void RowResolver::walkFrom(int row) {
    const auto handles = t_.WindowHandles->size();
    const auto limit = static_cast<int>(std::min<std::size_t>(handles, static_cast<std::size_t>(t_.RowCount())));
    // The asked row is included even if the command did not name it. For row 3 of {1, 3, 6} the
    // walk covers 3 and 6, and the limit leaves out later rows that lack a handle or an item.
    std::vector<int> rows{row};
    for (int r : rows_)
        if (r > row && r < limit) rows.push_back(r);
    std::vector<OwnerQuery> queries;
    for (int r : rows) queries.push_back({(*t_.WindowHandles)[static_cast<std::size_t>(r)], t_.RowLabel(r)});
    std::vector<OwnerChain> resolved = ResolveOwnedWindows(t_.windows(), queries);
    entries_.clear();
    for (std::size_t i = 0; i < rows.size(); ++i)
        entries_.push_back({rows[i], queries[i].window, queries[i].title, std::move(resolved[i]), true});
}

// Only marks entries; the new walk waits until one of those rows is selected.
void RowResolver::Changed(Hwnd w) {
    std::optional<Hwnd> owner;
    for (Entry& e : entries_) {
        if (!e.valid) continue;
        const auto& chain = e.resolved.chain;
        if (std::find(chain.begin(), chain.end(), w) != chain.end()) {
            e.valid = false;
            continue;
        }
        // Asked at most once per call, and not at all when every valid chain holds the window
        // itself.
        if (!owner) owner = t_.windows().owner(w);
        if (std::find(chain.begin(), chain.end(), *owner) != chain.end()) e.valid = false;
    }
}

void RowResolver::ChangedAll() {
    for (Entry& e : entries_) e.valid = false;
}

}  // namespace wd
