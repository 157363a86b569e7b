// The checked rows' items of the window list's menus as plain functions:
// minimize by the count of rows, undo, restore and maximize.
#include <gtest/gtest.h>

#include "winlist/SelectionRows.h"

namespace wd::test {

// Runs rows of checked windows one after another through the rules for the menu items and compares
// the final states. The helpers start a new tally for each run and pass the item's state from row
// to row, so the result depends on the rows, their order and the state before the first one. The
// minimize item is tested by itself; undo, restore and maximize are worked out together.
TEST(SelectionRules, MinimizeCountsTheCheckedRows) {
    struct Case {
        const char* why;
        std::vector<winlist::MinimizeRow> rows;
        bool before, after;
    };
    // Most cases start from the opposite of the expected state, so the rows must have changed it.
    // One shown row that can be minimized is enough to turn the item on, wherever it stands; a row
    // without a minimize box counts no more than a minimized one.
    const Case cases[] = {
        {"one shown", {plainRow()}, false, true},
        {"one minimized", {minimizedRow()}, true, false},
        {"all minimized", {minimizedRow(), minimizedRow(), minimizedRow()}, true, false},
        {"shown, then minimized: the shown one keeps it", {plainRow(), minimizedRow()}, false, true},
        {"minimized, then shown", {minimizedRow(), plainRow()}, true, true},
        {"no minimize box, then minimized: stays off", {boxlessRow(), minimizedRow()}, true, false},
        {"minimized, then no minimize box", {minimizedRow(), boxlessRow()}, true, false},
        {"no minimize box, then shown", {boxlessRow(), plainRow()}, false, true},
        {"no rows keep the state", {}, true, true},
    };
    for (const Case& c : cases) EXPECT_EQ(minimizeAfter(c.before, c.rows), c.after) << c.why;
}

TEST(SelectionRules, UndoRestoreAndMaximizeCountTheCheckedRows) {
    struct Case {
        const char* why;
        std::vector<winlist::SelectionRow> rows;
        bool undo, restore, maximize;
    };
    // Undo and restore, once turned on by a row, stay on. Maximize goes off for a maximized row
    // only if no earlier row could be maximized, and a later shown row brings it back: zoomed then
    // shown and shown then zoomed both end with it on. An application row is judged by its main
    // window's style, as its own has no maximize box.
    const Case cases[] = {
        {"one shown in place", {shown()}, false, false, true},
        {"one moved", {shown(true)}, true, false, true},
        {"a moved one among others", {shown(), shown(true), shown()}, true, false, true},
        {"one maximized", {zoomed()}, false, true, false},
        {"maximized, then shown: restore stays, maximize back", {zoomed(), shown()}, false, true, true},
        {"shown, then maximized: maximize stays", {shown(), zoomed()}, false, true, true},
        {"all maximized", {zoomed(), zoomed()}, false, true, false},
        {"minimized, then shown", {outOfNormal(), shown()}, false, true, true},
        {"all shown", {shown(), shown()}, false, false, true},
        {"no maximize box of another class", {withoutMaximizeBox()}, false, false, false},
        {"no maximize box, then shown", {withoutMaximizeBox(), shown()}, false, false, true},
        {"application with a normal main window", {application(kNormal)}, false, true, true},
        {"application with a maximized main window", {application(kNormal | ws::Maximize)}, false, true, false},
        {"shown, then application with a maximized main window",
         {shown(), application(kNormal | ws::Maximize)}, false, true, true},
    };
    for (const Case& c : cases) {
        // The maximize item starts as true here, so a false in the table means that the rows
        // turned it off.
        const winlist::SelectionItems got = selectionAfter(c.rows);
        EXPECT_EQ(got.undoEnabled, c.undo) << c.why;
        EXPECT_EQ(got.restoreVisible, c.restore) << c.why;
        EXPECT_EQ(got.maximizeVisible, c.maximize) << c.why;
    }
    // Without rows the maximize item keeps what the last opening gave it.
    EXPECT_FALSE(selectionAfter({}, false).maximizeVisible);
    // Only the first call needs another window's style: with both boxes the window's own style is
    // enough, and with the first flag set the style is not looked up.
    EXPECT_TRUE(winlist::NeedsResolvedStyle(false, ws::MinimizeBox, "TApplication"));
    EXPECT_FALSE(winlist::NeedsResolvedStyle(true, ws::MinimizeBox, "TApplication"));
    EXPECT_FALSE(winlist::NeedsResolvedStyle(false, kBoxes, "TApplication"));
}

}  // namespace wd::test
