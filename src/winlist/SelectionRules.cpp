#include "winlist/SelectionRules.h"

#include <algorithm>

#include "lang/Texts.h"
#include "platform/Types.h"

namespace wd::winlist {

bool MinimizeAfterRow(bool enabled, MinimizeTally& tally, const MinimizeRow& row) {
    ++tally.seen;
    // Such a row counts as seen but not as minimized, so later minimized rows can no longer make
    // the tallies equal; a later normal row can still enable the item.
    if (!(row.style & ws::MinimizeBox)) return false;
    if (!row.minimized) return true;
    ++tally.minimized;
    // Two minimized rows give 2 of 2 and disable; a normal third enables, and a minimized fourth
    // gives 3 of 4 and keeps it enabled.
    return tally.minimized == tally.seen ? false : enabled;
}

bool NeedsResolvedStyle(bool targetZoomed, std::uint32_t targetStyle, std::string_view targetClass) {
    // Mirrors the one path through SelectionAfterRow that reads resolvedStyle, so the two must
    // change together.
    return !targetZoomed && !(targetStyle & ws::MaximizeBox) && targetClass == "TApplication";
}

void SelectionAfterRow(SelectionItems& items, SelectionTally& tally, const SelectionRow& row) {
    ++tally.seen;
    if (row.moved) items.undoEnabled = true;
    if (row.outOfNormal) {
        items.restoreVisible = true;
    } else if (++tally.plain == tally.seen) {
        items.restoreVisible = false;
    }
    if (row.targetZoomed) {
        if (++tally.unmaximizable == tally.seen) items.maximizeVisible = false;
        return;
    }
    items.maximizeVisible = true;
    if (row.targetStyle & ws::MaximizeBox) return;
    if (row.targetClass != "TApplication") {
        items.maximizeVisible = false;
        return;
    }
    // A class-library program's hidden window: its main window decides.
    if (++tally.unmaximizable == tally.seen && (row.resolvedStyle & ws::Maximize)) items.maximizeVisible = false;
}

bool AnyWindowShownAfter(bool previous, const std::vector<bool>& entriesMinimized) {
    if (entriesMinimized.empty()) return previous;
    return std::any_of(entriesMinimized.begin(), entriesMinimized.end(), [](bool minimized) { return !minimized; });
}

TitleMenuItems TitleMenuItemsFor(const TitleMenuInputs& in) {
    TitleMenuItems out;
    if (in.anyWindowShown || in.selectionActive) {
        out.cascade = out.horizontal = out.vertical = out.minimize = true;
        MinimizeTally tally;
        for (const MinimizeRow& row : in.minimizeRows) out.minimize = MinimizeAfterRow(out.minimize, tally, row);
    } else {
        // With every window minimized only the undo of minimize-all is
        // left to offer, and then it must be reachable.
        out.minimize = in.allMinimized;
    }
    out.undoEnabled = in.undoAvailable;
    if (!in.selectionActive) {
        out.undoCaption = lang::Text(in.language, "Mode.Undo:menu");
        return out;
    }
    out.maximizeVisible = out.closeVisible = true;
    out.undoEnabled = false;
    out.undoCaption = lang::Text(in.language, "Mode.UndoSelected:menu");
    if (!in.tableComplete) return out;
    SelectionItems items{false, false, true};
    SelectionTally tally;
    for (const SelectionRow& row : in.selectionRows) SelectionAfterRow(items, tally, row);
    out.undoEnabled = items.undoEnabled;
    out.restoreVisible = items.restoreVisible;
    out.maximizeVisible = items.maximizeVisible;
    return out;
}

}  // namespace wd::winlist
