// The title menu: its item states as a plain function of the modes and
// counters, then on a started WinDeck as the checks change row by row.
#include <gtest/gtest.h>

#include <string>

#include "groups/MenuFixture.h"
#include "winlist/SelectionRows.h"
#include "winlist/WindowCommands.h"

namespace wd::test {

namespace {
// Packs the title menu into one string so a single comparison covers all of it. The first group
// holds the enabled flags of cascade, horizontal, vertical, minimize and undo, the second the
// visible flags of restore, maximize and close, and the undo caption ends it. "11110 011 Undo(&U)"
// thus means that only undo is disabled and only restore is hidden.
std::string titleMenuStates(TaskMain& m) {
    auto t = [&](const char* name) { return control<ui::MenuItem>(m, name); };
    std::string s;
    for (const ui::MenuItem* i :
         {t("PopupCascade"), t("PopupHorizontal"), t("PopupVertical"), t("PopupMinimize"), t("PopupUndo")})
        s += i->enabled ? '1' : '0';
    s += ' ';
    for (const ui::MenuItem* i : {t("PopupRestore"), t("PopupMaximize"), t("PopupClose")}) s += i->visible ? '1' : '0';
    return s + ' ' + t("PopupUndo")->caption;
}
}  // namespace

// Calls TitleMenuItemsFor on hand-built inputs, without a desktop or a started program, so a
// failing row points at the rule itself and not at how its inputs were gathered.
TEST(TitleMenuRules, ModesAndCounters) {
    struct Case {
        const char* why;
        winlist::TitleMenuInputs in;
        // cascade and tiling, minimize, restore shown, maximize shown, undo enabled
        bool arrange, minimize, restore, maximize, undo;
        // In the table the caption goes with the mode: the Japanese text when nothing is selected,
        // "Undo(&U)" in selection mode.
        const char* undoCaption;
    };
    winlist::TitleMenuInputs allShown;
    allShown.anyWindowShown = true;
    winlist::TitleMenuInputs allMinimized;  // every listed window minimized
    winlist::TitleMenuInputs minimizeAllOn = allMinimized;
    // Keeps the minimize item enabled although no window is shown, because that item then takes
    // minimize-all back.
    minimizeAllOn.allMinimized = true;
    winlist::TitleMenuInputs shellUndo = allShown;
    shellUndo.undoAvailable = true;

    // Builds selection-mode inputs. Both lists describe the same checked windows, so each case
    // passes them with equal length and in the same order.
    auto selection = [](std::vector<winlist::MinimizeRow> m, std::vector<winlist::SelectionRow> s) {
        winlist::TitleMenuInputs in;
        in.anyWindowShown = true;
        in.selectionActive = true;
        in.undoAvailable = true;  // not offered in selection mode but for a moved window
        in.tableComplete = true;
        in.minimizeRows = std::move(m);
        in.selectionRows = std::move(s);
        return in;
    };
    // The checked window is maximized, yet the case expects maximize and not restore, the reverse
    // of "one maximized checked": without a complete table the row's zoomed state must not count.
    winlist::TitleMenuInputs noSnapshot = selection({plainRow()}, {zoomed()});
    noSnapshot.tableComplete = false;
    // With anyWindowShown off, cascade and tiling must still be enabled, since in selection mode
    // they depend on the checked rows. Minimize goes off because the one checked window is already
    // minimized.
    winlist::TitleMenuInputs checkedMinimizedOnly = selection({minimizedRow()}, {outOfNormal()});
    checkedMinimizedOnly.anyWindowShown = false;

    // Rows of a mixed selection add up. In "shown then minimized checked" the minimized row brings
    // restore, the normal one brings maximize and keeps minimize enabled.
    const Case cases[] = {
        {"all windows, some shown", allShown, true, true, false, false, false, "元に戻す(&U)"},
        {"all windows, all minimized", allMinimized, false, false, false, false, false, "元に戻す(&U)"},
        {"all windows minimized by minimize-all", minimizeAllOn, false, true, false, false, false, "元に戻す(&U)"},
        {"all windows after the shell's tiling", shellUndo, true, true, false, false, true, "元に戻す(&U)"},
        {"one normal checked", selection({plainRow()}, {shown()}), true, true, false, true, false, "Undo(&U)"},
        {"one moved checked", selection({plainRow()}, {shown(true)}), true, true, false, true, true, "Undo(&U)"},
        {"one maximized checked", selection({plainRow()}, {zoomed()}), true, true, true, false, false, "Undo(&U)"},
        {"one without maximize box checked", selection({plainRow()}, {withoutMaximizeBox()}), true, true, false,
         false, false, "Undo(&U)"},
        {"checked and minimized, nothing else shown", checkedMinimizedOnly, true, false, true, true, false,
         "Undo(&U)"},
        {"shown then minimized checked", selection({plainRow(), minimizedRow()}, {shown(), outOfNormal()}), true,
         true, true, true, false, "Undo(&U)"},
        {"no snapshot yet", noSnapshot, true, true, false, true, false, "Undo(&U)"},
    };
    for (const Case& c : cases) {
        const winlist::TitleMenuItems got = winlist::TitleMenuItemsFor(c.in);
        EXPECT_EQ(got.cascade, c.arrange) << c.why;
        EXPECT_EQ(got.horizontal, c.arrange) << c.why;
        EXPECT_EQ(got.vertical, c.arrange) << c.why;
        EXPECT_EQ(got.minimize, c.minimize) << c.why;
        EXPECT_EQ(got.restoreVisible, c.restore) << c.why;
        EXPECT_EQ(got.maximizeVisible, c.maximize) << c.why;
        // Close has no column of its own, as it is visible exactly when a selection is active.
        EXPECT_EQ(got.closeVisible, c.in.selectionActive) << c.why;
        EXPECT_EQ(got.undoEnabled, c.undo) << c.why;
        EXPECT_EQ(got.undoCaption, c.undoCaption) << c.why;
    }
}

// The list holds one minimized flag per window, so a single false means something is shown. The
// first two calls start from the opposite of the expected result, which proves that a filled list
// overrides the old value; the empty ones return it unchanged.
TEST(TitleMenuRules, AnyWindowShownKeepsItsValueWithNothingListed) {
    EXPECT_TRUE(winlist::AnyWindowShownAfter(false, {true, true, false}));
    EXPECT_FALSE(winlist::AnyWindowShownAfter(true, {true, true}));
    EXPECT_TRUE(winlist::AnyWindowShownAfter(true, {}));
    EXPECT_FALSE(winlist::AnyWindowShownAfter(false, {}));
}

TEST(TitleMenu, ItemsFollowTheSelectionRowByRow) {
    MenuFixture s;
    const Hwnd maximized = s.add(s.window("maximized").maximized());
    const Hwnd shown = s.add("shown");
    s.user.unfold();
    ui::PopupMenu& menu = *control<ui::PopupMenu>(s.m, "PopupMenuBtnSmall");
    // The menu is opened again before each reading, so the states compared are those it has when
    // it pops up.
    auto open = [&] { s.host.fire([&] { s.host.popup(menu, Point{150, 9}); }); };
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11110 000 元に戻す(&U)");

    s.user.check(shown);
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11110 011 Undo(&U)");
    s.user.check(maximized);  // the last checked row is maximized, the first shown
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11110 111 Undo(&U)");
    // The snapshot dates from the last check, so moving the window afterwards is what turns undo
    // on.
    s.desk.moveWindow(shown, 0, 0, 50, 50);
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11111 111 Undo(&U)") << "a checked window left its snapshot";

    s.m.taskBar.ButtonSelectAllClick();  // unchecks both
    // Outside selection mode the undo item follows this flag, so it is cleared to make the
    // expected 0 independent of the earlier steps.
    s.m.table.UndoAvailable = false;
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11110 000 元に戻す(&U)");
}

TEST(TitleMenu, EveryWindowMinimizedLeavesOnlyTheUndoOfMinimizeAll) {
    MenuFixture s;
    s.add(s.window("minimized").minimized());
    s.user.unfold();
    ui::PopupMenu& menu = *control<ui::PopupMenu>(s.m, "PopupMenuBtnSmall");
    auto open = [&] { s.host.fire([&] { s.host.popup(menu, Point{150, 9}); }); };
    open();
    EXPECT_EQ(titleMenuStates(s.m), "00000 000 元に戻す(&U)");
    // Nothing is checked, so the button acts on all windows. The only one is already minimized,
    // but the mode still switches on and the minimize item becomes its undo.
    s.m.arrangement.ButtonMinimizeClick();  // minimize-all
    open();
    EXPECT_EQ(titleMenuStates(s.m), "00010 000 元に戻す(&U)");
    EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMinimize")->caption, "元に戻す-すべて最小化(&U)");
}

TEST(TitleMenu, BothMenusLookAtTheOwnerOfACheckedOwnedWindow) {
    // The title menu and the "選択して" submenu alike.
    struct Case {
        const char* why;
        // Runs after the tool window is checked, so the snapshot still shows the owner as it was
        // before.
        std::function<void(sim::SimDesktop&, Hwnd owner)> then;
        const char* items;  // undo enabled, restore shown, minimize enabled
    };
    // Setting the minimized flag directly leaves the tool window visible and at its snapshot
    // rectangle, so undo stays off: "010" against "110" for the real minimize command.
    const Case cases[] = {
        {"owner shown", [](sim::SimDesktop&, Hwnd) {}, "001"},
        // The owned window hides with it: the undo check, which starts from
        // the owner, finds the owner's own rectangle away from the snapshot.
        {"owner minimized, the owned window hidden with it",
         [](sim::SimDesktop& d, Hwnd o) { d.sysCommand(o, sc::Minimize); }, "110"},
        // As a program may show it again.
        {"owner minimized, the owned window still shown",
         [](sim::SimDesktop& d, Hwnd o) { d.window(o)->minimized = true; }, "010"},
    };
    for (const Case& c : cases) {
        MenuFixture s;
        const Hwnd o = s.add("owner", rectXYWH(40, 40, 500, 400));
        const Hwnd w = s.add(s.window("tool").ownedBy(o).at(rectXYWH(100, 100, 200, 150)));
        s.user.unfold();
        s.user.check(w);
        c.then(s.desk, o);
        auto states = [](const ui::MenuItem* undo, const ui::MenuItem* restore, const ui::MenuItem* minimize) {
            return std::string{undo->enabled ? '1' : '0', restore->visible ? '1' : '0', minimize->enabled ? '1' : '0'};
        };
        s.host.fire([&] { s.host.popup(*control<ui::PopupMenu>(s.m, "PopupMenuBtnSmall"), Point{150, 9}); });
        auto t = [&](const char* name) { return control<ui::MenuItem>(s.m, name); };
        EXPECT_EQ(states(t("PopupUndo"), t("PopupRestore"), t("PopupMinimize")), c.items) << c.why;
        // Opens the per-window menu on the tool's row, whose submenu items must give the same
        // three flags as the title menu just read.
        s.user.openOn(w);
        EXPECT_EQ(states(t("MenuItemUndo"), t("MenuItemRestore"), t("MenuItemMinimize")), c.items) << c.why;
    }
}

}  // namespace wd::test
