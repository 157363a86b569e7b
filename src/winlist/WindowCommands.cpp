/*
 * Decides how the window commands look on a surface at a given moment. CommandStatesFor picks one
 * builder by surface; the builder starts from an empty CommandStates, fills only the fields its
 * occasion settles, and takes wording and row rules from the mode texts and the tallies. Nothing
 * here is kept between calls, so the caller must have the mode, the toggle and the checked rows up
 * to date in the facts before it asks.
 */
#include "winlist/WindowCommands.h"

#include "lang/Texts.h"
#include "winlist/Modes.h"

namespace wd::winlist {

namespace {

using C = WindowCommand;

CommandStates taskBarButtons(CommandOccasion occasion, const CommandFacts& f) {
    CommandStates s;
    // A flip of the toggle rewrites minimize's caption and hint alone; the other seven commands
    // come back empty, so their buttons stay as they are.
    if (occasion == CommandOccasion::MinimizeAllToggled) {
        const MinimizeAllTexts all = MinimizeAllTextsFor(f.minimizeAllToggle, f.language);
        s[C::Minimize].caption = all.caption;
        s[C::Minimize].hint = all.hint;
        return s;
    }
    // An opening settles nothing for these buttons and gets the empty result.
    if (occasion != CommandOccasion::ModeChange) return s;
    const ModeTexts mode = ModeTextsFor(f.selectionActive, f.minimizeAllToggle, f.language);
    s[C::Minimize].caption = mode.minimizeCaption;
    s[C::Minimize].hint = mode.minimizeHint;
    s[C::Maximize].enabled = mode.maximizeEnabled;
    s[C::Restore].enabled = mode.restoreEnabled;
    s[C::TileHorizontal].hint = mode.horizontalHint;
    s[C::TileVertical].hint = mode.verticalHint;
    s[C::Cascade].hint = mode.cascadeHint;
    s[C::Cascade].menuOpens = mode.cascadeMenuOpens;
    s[C::Close].caption = mode.closeCaption;
    s[C::Close].hint = mode.closeHint;
    s[C::Undo].hint = mode.undoHint;
    return s;
}

CommandStates titleMenu(CommandOccasion occasion, const CommandFacts& f) {
    CommandStates s;
    switch (occasion) {
    case CommandOccasion::ModeChange: {
        const ModeTexts mode = ModeTextsFor(f.selectionActive, f.minimizeAllToggle, f.language);
        s[C::Minimize].caption = mode.popupMinimizeCaption;
        s[C::Cascade].caption = mode.popupCascadeCaption;
        s[C::TileHorizontal].caption = mode.popupHorizontalCaption;
        s[C::TileVertical].caption = mode.popupVerticalCaption;
        break;
    }
    case CommandOccasion::MinimizeAllToggled:
        // Once all is minimized, the item offers the undo of it.
        s[C::Minimize].caption = f.minimizeAllToggle ? *MinimizeAllTextsFor(true, f.language).popupCaption
                                                     : lang::Text(f.language, "Mode.RestoreAll:menu");
        break;
    case CommandOccasion::Opening: {
        TitleMenuInputs in;
        in.anyWindowShown = f.anyWindowShown;
        in.selectionActive = f.selectionActive;
        in.allMinimized = f.allMinimized;
        in.undoAvailable = f.undoAvailable;
        in.tableComplete = f.tableComplete;
        in.minimizeRows = f.minimizeRows;
        in.selectionRows = f.selectionRows;
        in.language = f.language;
        const TitleMenuItems out = TitleMenuItemsFor(in);
        // Arranging, minimize and undo stay in the menu and are only greyed, while restore,
        // maximize and close are shown or hidden.
        s[C::Cascade].enabled = out.cascade;
        s[C::TileHorizontal].enabled = out.horizontal;
        s[C::TileVertical].enabled = out.vertical;
        s[C::Minimize].enabled = out.minimize;
        s[C::Undo].enabled = out.undoEnabled;
        s[C::Undo].caption = out.undoCaption;
        s[C::Restore].visible = out.restoreVisible;
        s[C::Maximize].visible = out.maximizeVisible;
        s[C::Close].visible = out.closeVisible;
        break;
    }
    }
    return s;
}

// The submenu keeps what its last opening gave minimize and maximize when
// there is no checked row to decide them; a first row always decides them,
// whatever they were before.
CommandStates selectionMenu(CommandOccasion occasion, const CommandFacts& f) {
    CommandStates s;
    if (occasion != CommandOccasion::Opening) return s;
    if (f.selectionActive && f.hasRows && !f.minimizeRows.empty()) {
        bool enabled = true;
        MinimizeTally tally;
        // Each step takes the answer so far and the running tally, so the rows must come in order
        // and the value after the last one counts.
        for (const MinimizeRow& row : f.minimizeRows) enabled = MinimizeAfterRow(enabled, tally, row);
        s[C::Minimize].enabled = enabled;
    }
    // Undo is written up to three times and the last write wins. With undoAvailable true it stays
    // true without a selection, turns false with a selection while the table is incomplete, and
    // takes the rows' answer once the table is complete.
    s[C::Undo].enabled = f.undoAvailable;
    if (!f.selectionActive) return s;
    s[C::Restore].visible = false;
    s[C::Undo].enabled = false;
    if (!f.tableComplete) return s;
    SelectionItems items{false, false, true};
    SelectionTally tally;
    for (const SelectionRow& row : f.selectionRows) SelectionAfterRow(items, tally, row);
    s[C::Undo].enabled = items.undoEnabled;
    s[C::Restore].visible = items.restoreVisible;
    // With no checked row, maximize's field stays empty, whereas undo and restore above then take
    // the starting values of items.
    if (!f.selectionRows.empty()) s[C::Maximize].visible = items.maximizeVisible;
    return s;
}

CommandStates smallButton(CommandOccasion occasion, const CommandFacts& f) {
    CommandStates s;
    // Only minimize's hint is set for this button; an opening passes both tests by and returns
    // empty states.
    if (occasion == CommandOccasion::ModeChange)
        s[C::Minimize].hint = ModeTextsFor(f.selectionActive, f.minimizeAllToggle, f.language).smallHint;
    else if (occasion == CommandOccasion::MinimizeAllToggled)
        s[C::Minimize].hint = MinimizeAllTextsFor(f.minimizeAllToggle, f.language).hint;
    return s;
}

}  // namespace

CommandStates CommandStatesFor(CommandSurface surface, CommandOccasion occasion, const CommandFacts& facts) {
    switch (surface) {
    case CommandSurface::TaskBarButtons:
        return taskBarButtons(occasion, facts);
    case CommandSurface::TitleMenu:
        return titleMenu(occasion, facts);
    case CommandSurface::SelectionMenu:
        return selectionMenu(occasion, facts);
    case CommandSurface::SmallButton:
        return smallButton(occasion, facts);
    }
    // Reached only by a value outside the four surfaces; the empty states then change nothing.
    return {};
}

}  // namespace wd::winlist
