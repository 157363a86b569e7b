#pragma once
// The item states that the title menu and the per-window menu's "選択して"
// submenu derive from the checked rows, as plain functions: the handlers
// gather each checked row's facts, these fold them row by row.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Language.h"

namespace wd::winlist {

// --- Minimize of the checked windows ---

// A checked row's window after owner resolution.
struct MinimizeRow {
    std::uint32_t style = 0;
    bool minimized = false;  // the window or its owner
};
struct MinimizeTally {
    int seen = 0, minimized = 0;
};
// The item's enabled state after one more row. A minimized row disables it
// only while every row so far was minimized; otherwise it keeps its state.
bool MinimizeAfterRow(bool enabled, MinimizeTally& tally, const MinimizeRow& row);

// --- Undo, restore and maximize of the checked windows ---

// A checked row's window: whether it left its snapshot, its state, and the
// window whose maximize counts (its owner when it has one).
struct SelectionRow {
    bool moved = false;        // its rectangle differs from the snapshot
    bool outOfNormal = false;  // minimized (or its owner is) or maximized
    bool targetZoomed = false;
    std::uint32_t targetStyle = 0;
    std::string targetClass;
    // Only asked when NeedsResolvedStyle: the style of the window the
    // target resolves to (a class-library program's main window).
    std::uint32_t resolvedStyle = 0;
};
bool NeedsResolvedStyle(bool targetZoomed, std::uint32_t targetStyle, std::string_view targetClass);

struct SelectionItems {
    bool undoEnabled = false;
    bool restoreVisible = false;
    bool maximizeVisible = true;
};
struct SelectionTally {
    int seen = 0, plain = 0, unmaximizable = 0;
};
// One more row. A hide sticks only while every row so far met its
// condition; the last row decides otherwise.
void SelectionAfterRow(SelectionItems& items, SelectionTally& tally, const SelectionRow& row);

// --- The title menu ---

struct TitleMenuInputs {
    bool anyWindowShown = false;  // as the table's walk left it
    bool selectionActive = false;
    bool allMinimized = false;
    bool undoAvailable = false;
    // The table has rows, handles and its snapshot.
    bool tableComplete = false;
    std::vector<MinimizeRow> minimizeRows;    // checked rows, in order
    std::vector<SelectionRow> selectionRows;  // checked rows, in order
    lang::Language language = lang::Language::Japanese;  // of the captions
};
struct TitleMenuItems {
    bool cascade = false, horizontal = false, vertical = false, minimize = false;  // enabled
    bool restoreVisible = false, maximizeVisible = false, closeVisible = false;
    bool undoEnabled = false;
    std::string undoCaption;
};
TitleMenuItems TitleMenuItemsFor(const TitleMenuInputs& in);

// True when a listed window is shown; the walk stops at the first one.
// With nothing listed the previous value stays.
bool AnyWindowShownAfter(bool previous, const std::vector<bool>& entriesMinimized);

}  // namespace wd::winlist
