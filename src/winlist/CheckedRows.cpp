/*
 * Turns the checked rows of the window table into plain facts about their windows, for rules that
 * then need no window calls. Both row functions start from the listed handle, resolve it through
 * one owner walk made for the call, and read the window system at that moment. The selection facts
 * also need the table's saved places.
 */
#include "winlist/CheckedRows.h"

#include <memory>

#include "platform/ClassName.h"
#include "winlist/WindowCatalog.h"

namespace wd::winlist {

bool RowInTable(const WindowTable& t, int row) { return row >= 0 && row < t.RowCount(); }

bool TableComplete(const WindowTable& t) { return t.RowCount() > 0 && t.SavedGeometry; }

CommandFacts TableFacts(const WindowTable& t) {
    CommandFacts f;
    f.selectionActive = t.SelectionActive;
    f.minimizeAllToggle = t.MinimizeAllToggle;
    f.allMinimized = t.AllMinimized;
    f.undoAvailable = t.UndoAvailable;
    f.hasRows = t.RowCount() > 0;
    f.tableComplete = TableComplete(t);
    return f;
}

std::vector<MinimizeRow> CheckedMinimizeRows(const WindowTable& t, WindowSystem& win) {
    std::vector<MinimizeRow> rows;
    const std::unique_ptr<OwnerWalk> walk = t.catalog().Walk(WindowCatalog::WalkUse::Once);
    for (int row : t.CheckedRows()) {
        const Hwnd w = walk->Resolve(t.RowWindow(row), t.RowLabel(row));
        // A window counts as minimized when its owner is, even if it is not iconic itself.
        rows.push_back(MinimizeRow{win.style(w), win.isIconic(w) || win.isIconic(win.owner(w))});
    }
    return rows;
}

std::vector<SelectionRow> CheckedSelectionRows(const WindowTable& t, WindowSystem& win) {
    std::vector<SelectionRow> rows;
    if (!TableComplete(t)) return rows;
    // One walk serves every resolution of every row.
    const std::unique_ptr<OwnerWalk> walk = t.catalog().Walk(WindowCatalog::WalkUse::Once);
    for (int row : t.CheckedRows()) {
        const SavedPlace* saved = t.SavedAt(row);
        // A row without a saved place is dropped, so the result can be shorter than the checked
        // rows and its indexes do not match theirs.
        if (!saved) continue;
        const std::string& label = t.RowLabel(row);
        SelectionRow facts;
        const Hwnd listed = t.RowWindow(row);
        const Hwnd listedOwner = win.owner(listed);
        // The comparison with the snapshot starts from the owner if there is one, not from the
        // listed window.
        const Hwnd from = walk->Resolve(listedOwner ? listedOwner : listed, label);
        facts.moved = saved->Differs(win.windowRect(from));

        // Resolved again from the first result, since the state belongs to the window reached
        // here, while zoom, style and class come from its owner if it has one.
        const Hwnd w = walk->Resolve(from, label);
        const Hwnd owner = win.owner(w);
        facts.outOfNormal = win.isIconic(w) || win.isIconic(owner) || win.isZoomed(w);
        const Hwnd target = owner ? owner : w;
        facts.targetZoomed = win.isZoomed(target);
        facts.targetStyle = win.style(target);
        facts.targetClass = ComparedClassName(win, target);
        // Another resolution is made only for the combinations that need it; otherwise
        // resolvedStyle keeps its default.
        if (NeedsResolvedStyle(facts.targetZoomed, facts.targetStyle, facts.targetClass))
            facts.resolvedStyle = win.style(walk->Resolve(target, label));
        rows.push_back(facts);
    }
    return rows;
}

}  // namespace wd::winlist
