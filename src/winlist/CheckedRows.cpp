#include "winlist/CheckedRows.h"

#include <optional>

#include "platform/ClassName.h"
#include "winlist/WindowCatalog.h"

namespace wd::winlist {

bool RowInTable(const WindowTable& t, int row) {
    return t.WindowHandles && row >= 0 && row < t.RowCount() &&
           static_cast<std::size_t>(row) < t.WindowHandles->size();
}

bool TableComplete(const WindowTable& t) {
    return t.RowCount() > 0 && t.WindowHandles && t.SavedLeft && t.SavedTop && t.SavedWidth && t.SavedHeight;
}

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

std::vector<MinimizeRow> CheckedMinimizeRows(WindowTable& t, WindowSystem& win) {
    std::vector<MinimizeRow> rows;
    const std::unique_ptr<OwnerWalk> walk = t.catalog().Walk(WindowCatalog::WalkUse::Once);
    for (int row = 0; row < t.RowCount(); ++row) {
        if (!t.RowChecked(row) || !RowInTable(t, row)) continue;
        t.CurrentTitle = t.RowLabel(row);
        t.CurrentWindow = walk->Resolve((*t.WindowHandles)[static_cast<std::size_t>(row)], t.CurrentTitle);
        const Hwnd w = t.CurrentWindow;
        rows.push_back(MinimizeRow{win.style(w), win.isIconic(w) || win.isIconic(win.owner(w))});
    }
    return rows;
}

std::vector<SelectionRow> CheckedSelectionRows(WindowTable& t, WindowSystem& win) {
    std::vector<SelectionRow> rows;
    if (!TableComplete(t)) return rows;
    // One walk serves every resolution of every row.
    const std::unique_ptr<OwnerWalk> walk = t.catalog().Walk(WindowCatalog::WalkUse::Once);
    auto resolve = [&] { t.CurrentWindow = walk->Resolve(t.CurrentWindow, t.CurrentTitle); };
    for (int row = 0; row < t.RowCount(); ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (!t.RowChecked(row) || !RowInTable(t, row) || i >= t.SavedLeft->size() || i >= t.SavedTop->size() ||
            i >= t.SavedWidth->size() || i >= t.SavedHeight->size())
            continue;
        SelectionRow facts;
        const Hwnd listed = (*t.WindowHandles)[i];
        const Hwnd listedOwner = win.owner(listed);
        t.CurrentWindow = listedOwner ? listedOwner : listed;
        t.CurrentTitle = t.RowLabel(row);
        resolve();
        const Rect r = win.windowRect(t.CurrentWindow);
        facts.moved = r.left != (*t.SavedLeft)[i] || r.top != (*t.SavedTop)[i] || r.width() != (*t.SavedWidth)[i] ||
                      r.height() != (*t.SavedHeight)[i];

        resolve();
        const Hwnd w = t.CurrentWindow;
        const Hwnd owner = win.owner(w);
        facts.outOfNormal = win.isIconic(w) || win.isIconic(owner) || win.isZoomed(w);
        const Hwnd target = owner ? owner : w;
        facts.targetZoomed = win.isZoomed(target);
        facts.targetStyle = win.style(target);
        facts.targetClass = ComparedClassName(win, target);
        if (NeedsResolvedStyle(facts.targetZoomed, facts.targetStyle, facts.targetClass)) {
            t.CurrentWindow = target;
            resolve();
            facts.resolvedStyle = win.style(t.CurrentWindow);
        }
        rows.push_back(facts);
    }
    return rows;
}

}  // namespace wd::winlist
