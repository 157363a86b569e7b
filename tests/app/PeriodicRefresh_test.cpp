// The one-second refresh: the decisions as tables, then the ticks on the
// sim's virtual clock.
#include <functional>
#include <tuple>

#include "app/Ticking.h"
#include "settings/IniFile.h"
#include "ui/Build.h"
#include "winlist/ListTickRules.h"
#include "winlist/WindowWalk.h"

namespace wd::test {

// --- The decisions ---

TEST(RefreshRules, BlinkSequence) {
    using appearance::TitleLook;
    const std::vector<TitleLook> withRows = {TitleLook::ActivePair, TitleLook::Blank, TitleLook::ActivePair,
                                             TitleLook::Blank, TitleLook::ActivePair, TitleLook::Unchanged,
                                             TitleLook::Unchanged};
    std::vector<TitleLook> got, empty;
    for (int count = 5; count >= -1; --count) {
        got.push_back(appearance::FlashLook(count, true));
        empty.push_back(appearance::FlashLook(count, false));
    }
    EXPECT_EQ(got, withRows);
    auto emptyWant = withRows;
    // Entry 4 is count 1, the last look that changes anything: without rows the blink ends in the
    // inactive pair instead of the active one.
    emptyWant[4] = TitleLook::InactivePair;
    EXPECT_EQ(empty, emptyWant);
}

// The first argument says whether the pointer was in the corner already, so resting there does not
// count as arriving. Only 0, 0 itself is the corner; a point beyond it, as on a monitor to the
// left, is not.
TEST(RefreshRules, CornerOnlyOnArrival) {
    EXPECT_TRUE(refresh::CornerArrived(false, {0, 0}));
    EXPECT_FALSE(refresh::CornerArrived(true, {0, 0}));
    EXPECT_FALSE(refresh::CornerArrived(false, {0, 1}));
    EXPECT_FALSE(refresh::CornerArrived(false, {-1, 0}));
}

TEST(RefreshRules, PointerOnFormIncludesTheEdgeLines) {
    // The right and bottom edges lie at 100 + 185 = 285 and 50 + 325 = 375, and both still count
    // as on the form; 286 and 376 are the first points off it.
    const Rect form = rectXYWH(100, 50, 185, 325);
    for (Point p : {Point{100, 50}, Point{285, 375}, Point{285, 50}, Point{150, 200}})
        EXPECT_TRUE(appearance::PointerOnForm(form, p)) << p.x << "," << p.y;
    for (Point p : {Point{99, 50}, Point{286, 200}, Point{150, 376}, Point{150, 49}})
        EXPECT_FALSE(appearance::PointerOnForm(form, p)) << p.x << "," << p.y;
}

TEST(RefreshRules, OpacityTextsAndHints) {
    for (auto [alpha, text] : {std::pair{255, "100%"}, {128, "50%"}, {25, "9%"}, {10, "3%"}})
        EXPECT_EQ(appearance::OpacityText(alpha), text);
    EXPECT_STREQ(*winlist::ListHint(0, 17, 5, false), "ｳｨﾝﾄﾞｳがありません");
    EXPECT_FALSE(winlist::ListHint(2, 17, 34, false));  // on the last row
    EXPECT_STREQ(*winlist::ListHint(2, 17, 35, false), "選択(ﾁｪｯｸ)して下さい");
    EXPECT_STREQ(*winlist::ListHint(2, 17, 35, true), "ｳｨﾝﾄﾞｳは全て選択(ﾁｪｯｸ)されています");
}

// --- The ticks ---

TEST(Refresh, BlinkOverFiveTicksEndsInThePairOfTheListsState) {
    for (int windows : {2, 0}) {
        SCOPED_TRACE(windows ? "rows" : "no rows");
        Ticking s(windows);
        ui::ItemChoice& target = *control<ui::ItemChoice>(s.m, "RadioGroupColorTarget");
        const std::pair active{target.itemColors[1], target.itemFontColors[1]};
        const std::pair inactive{target.itemColors[0], target.itemFontColors[0]};
        const std::pair blank{active.first, active.first};
        EXPECT_EQ(s.strip(), inactive);
        s.m.form.onActivate(true);
        std::vector<std::pair<Color, Color>> seen;
        for (int i = 0; i < 7; ++i) {
            s.tick();
            seen.push_back(s.strip());
        }
        const auto last = windows ? active : inactive;
        EXPECT_EQ(seen, (std::vector{active, blank, active, blank, last, last, last}));
        // Becoming inactive changes no colour and puts the form on top again.
        const unsigned stated = s.m.form.topmostStated;
        s.m.form.onActivate(false);
        EXPECT_EQ(s.strip(), last);
        EXPECT_EQ(s.m.form.topmostStated, stated + 1);
    }
}

TEST(Refresh, DeactivatedTheBlinkStopsWhereItWas) {
    Ticking s(2);
    ui::ItemChoice& target = *control<ui::ItemChoice>(s.m, "RadioGroupColorTarget");
    const std::pair active{target.itemColors[1], target.itemFontColors[1]};
    s.m.form.onActivate(true);
    s.tick();
    ASSERT_EQ(s.strip(), active);
    s.m.form.onActivate(false);
    EXPECT_FALSE(s.m.appearance.AppActive);
    for (int i = 0; i < 5; ++i) {
        s.tick();
        EXPECT_EQ(s.strip(), active) << "tick " << i + 2 << " while inactive";
    }
}

TEST(Refresh, ClockFollowsTheCheckBox) {
    Ticking s(0);
    ui::CheckBox& time = *control<ui::CheckBox>(s.m, "CheckBoxTime");
    EXPECT_EQ(time.hint, "ﾁｪｯｸすると時計表示");
    s.host.toggle(time);  // on
    EXPECT_EQ(time.hint, "ﾁｪｯｸを外すと時計表示解除");
    s.tick();
    EXPECT_EQ(control(s.m, "LabelTitle")->caption, " 12:34:57 Time ");
    s.tick(2);
    EXPECT_EQ(control(s.m, "LabelTitle")->caption, " 12:34:59 Time ");
    s.host.toggle(time);  // off
    s.tick();
    EXPECT_EQ(control(s.m, "LabelTitle")->caption, "DAXO WinDeck");
}

TEST(Refresh, CornerShowsAndHidesOnceOnArrival) {
    Ticking s(0);
    s.m.strip.MainFormShowClick();  // hidden
    ASSERT_FALSE(s.m.form.shown);
    s.desk.cursor = {0, 0};
    s.tick();
    EXPECT_TRUE(s.m.form.shown);
    // The pointer is moved 5 pixels inside the form that has just appeared, away from the corner.
    EXPECT_EQ(s.desk.cursor, (Point{s.m.form.bounds.left + 5, s.m.form.bounds.top + 5}));
    // A form at the screen's corner puts the pointer back on it: it stays shown.
    s.m.form.bounds = rectXYWH(-5, -5, 185, 18);
    s.desk.cursor = {0, 0};
    s.tick();
    EXPECT_TRUE(s.m.form.shown);
    s.desk.cursor = {0, 0};  // still there
    s.tick(3);
    EXPECT_TRUE(s.m.form.shown);
    // A tick with the pointer elsewhere is needed here: without it the corner would count as still
    // occupied, and the return would not be an arrival.
    s.desk.cursor = {300, 300};
    s.tick();
    s.desk.cursor = {0, 0};  // arrives again: hides
    s.tick();
    EXPECT_FALSE(s.m.form.shown);
}

TEST(Refresh, OpacityFollowsThePointer) {
    Ticking s(0);
    control<ui::Range>(s.m, "TrackBar1")->setPosition(128);
    EXPECT_EQ(s.m.form.alpha, 128);
    EXPECT_EQ(control(s.m, "LabelClear")->caption, "50%");
    const Rect f = s.m.form.bounds;
    s.m.form.onMouseEnter();
    EXPECT_EQ(s.m.form.alpha, 255);
    s.desk.cursor = {f.left + 185, f.top + 18};  // the right and bottom edge lines
    s.tick();
    EXPECT_EQ(s.m.form.alpha, 255);
    s.desk.cursor = {f.left + 186, f.top};
    s.tick();
    EXPECT_EQ(s.m.form.alpha, 128);
}

TEST(Refresh, NoTransparencyLeavesTheFormOpaque) {
    SimApp s;
    s.desk.layered = LayeredSupport::Missing;
    TaskMain& m = s.start();
    EXPECT_FALSE(control<ui::Range>(m, "TrackBar1")->enabled);
    control<ui::Range>(m, "TrackBar1")->setPosition(100);
    m.form.onMouseEnter();
    s.desk.advance(1000);
    EXPECT_EQ(m.form.alpha, 255);
}

TEST(Refresh, UndoAfterACheckedWindowMoved) {
    Ticking s(3);
    s.tick();
    EXPECT_FALSE(control(s.m, "ButtonUndo")->enabled);
    s.desk.moveWindow(s.rows[1], 10, 10, 400, 300);  // nothing checked: never
    s.tick();
    EXPECT_FALSE(control(s.m, "ButtonUndo")->enabled);
    s.user.check(0);
    s.tick();
    EXPECT_FALSE(control(s.m, "ButtonUndo")->enabled);
    s.desk.moveWindow(s.rows[0], 70, 80, 400, 300);
    s.tick();
    EXPECT_TRUE(control(s.m, "ButtonUndo")->enabled);
    // Rows beyond the table are left alone.
    s.m.table.Rows->resize(1);
    s.m.table.SavedGeometry->clear();
    s.tick();
    EXPECT_FALSE(control(s.m, "ButtonUndo")->enabled);
}

TEST(Refresh, UndoAfterAHeightChangeOrAMoveFromTheCheckedRowsOwner) {
    // A checked owned window: the check starts from its owner and resolves
    // to the owned window again while that one shows.
    struct Case {
        const char* why;
        std::function<void(sim::SimDesktop&, Hwnd owner, Hwnd owned)> change;
        bool undo;
    };
    const Case cases[] = {
        {"only the height", [](sim::SimDesktop& d, Hwnd, Hwnd w) { d.moveWindow(w, 100, 100, 200, 151); }, true},
        {"the owner minimized, its owned window hidden with it",
         [](sim::SimDesktop& d, Hwnd o, Hwnd) { d.sysCommand(o, sc::Minimize); }, true},
        {"the owner moved, its owned window still shown",
         [](sim::SimDesktop& d, Hwnd o, Hwnd) { d.moveWindow(o, 0, 0, 500, 400); }, false},
    };
    for (const Case& c : cases) {
        Ticking s(0);
        const Hwnd o = s.addWindow("owner", rectXYWH(40, 40, 500, 400));
        sim::SimWindow owned;
        owned.title = "tool";
        owned.owner = o;
        owned.rect = rectXYWH(100, 100, 200, 150);
        const Hwnd w = s.desk.addWindow(owned);
        s.user.unfold();
        ASSERT_EQ(s.m.table.RowWindow(0), w);
        s.user.check(0);
        s.tick();
        ASSERT_FALSE(control(s.m, "ButtonUndo")->enabled) << c.why;
        c.change(s.desk, o, w);
        s.tick();
        EXPECT_EQ(control(s.m, "ButtonUndo")->enabled, c.undo) << c.why;
    }
}

TEST(Refresh, ATickWalksTheWindowsOnce) {
    // checked rows, unfolded: one walk serves the moved test and the colours.
    for (auto [checked, unfolded, walks] : {std::tuple{true, true, 1}, {true, false, 1}, {false, true, 1},
                                            {false, false, 0}}) {
        Ticking s(4);
        if (checked) s.user.check(0), s.user.check(2);
        // unfold() is a double click that turns the state over, and Ticking(4) starts unfolded, so
        // here it folds the form.
        if (!unfolded) s.user.unfold();
        s.tick();
        // The count is taken after one tick, so that only the second tick's walks are measured.
        const long before = s.desk.ops["enumWindows"];
        s.tick();
        EXPECT_EQ(s.desk.ops["enumWindows"] - before, walks) << checked << unfolded;
    }
}

TEST(Refresh, RowColoursByState) {
    Ticking s(4);
    s.desk.sysCommand(s.rows[1], sc::Minimize);
    s.desk.sysCommand(s.rows[2], sc::Maximize);
    s.desk.foregroundWindow = s.rows[3];
    // This window is maximized and in front at once, so fuchsia on row 3 shows that the foreground
    // wins over black.
    s.desk.sysCommand(s.rows[3], sc::Maximize);
    s.tick();
    EXPECT_EQ(s.rowColour(0), cl::Blue);
    EXPECT_EQ(s.rowColour(1), cl::GrayText);
    EXPECT_EQ(s.rowColour(2), cl::Black);
    EXPECT_EQ(s.rowColour(3), cl::Fuchsia);
    // Folded: the colours stay as they were.
    s.desk.sysCommand(s.rows[1], sc::Restore);
    s.user.unfold();
    s.tick();
    EXPECT_EQ(s.rowColour(1), cl::GrayText);
}

// A tick asks about the rows the list shows, not about every row; rows
// scrolled into view take their colours at once, without a tick.
TEST(Refresh, ColoursTheRowsInViewAndRowsScrolledIntoViewAtOnce) {
    Ticking s(60);
    ui::ListView& list = *control<ui::ListView>(s.m, "ListView1");
    ASSERT_EQ(list.items.size(), 60u);
    const int first = list.firstRowInView(), shown = list.rowsInView();
    ASSERT_EQ(first, 0);
    ASSERT_LT(shown, 30);
    s.desk.ops.clear();
    s.tick();
    EXPECT_LE(s.desk.ops["isIconic"], shown);
    for (int row = 0; row < 60; ++row)
        EXPECT_EQ(s.rowColour(row) == cl::Blue, row < shown) << "row " << row;

    list.scrollY = 40 * list.rowHeight();
    s.desk.sysCommand(s.rows[45], sc::Minimize);
    list.onScroll();
    EXPECT_EQ(s.rowColour(41), cl::Blue);
    EXPECT_EQ(s.rowColour(45), cl::GrayText);
    EXPECT_EQ(s.rowColour(30), cl::WindowText);  // never in view
}

// Ticks after the first ask the system about the owners of new windows
// only; an owned window that appears is new, and its row follows it at the
// next tick. Every tenth tick reads all owners again.
TEST(Refresh, TicksReadTheOwnersOfNewWindowsOnly) {
    Ticking s(30);
    // The first tick fills the owner memory; the counts that follow are cleared after it.
    s.tick();
    s.desk.ops.clear();
    s.tick();
    EXPECT_EQ(s.desk.ops["owner"], 0);
    EXPECT_EQ(s.rowColour(0), cl::Blue);

    sim::SimWindow owned;
    // The title repeats row 0's own, because a window is resolved by its title as well as by its
    // owner.
    owned.title = "w0";
    owned.className = "Notepad";
    owned.owner = s.rows[0];
    // Row 0's own window is not minimized, so grey on its row can only come from this new window.
    owned.minimized = true;
    s.desk.addWindow(owned);
    s.desk.ops.clear();
    s.tick();
    EXPECT_EQ(s.desk.ops["owner"], 1);
    EXPECT_EQ(s.rowColour(0), cl::GrayText);

    long most = 0;
    // As many ticks in a row as the reread interval include one that reads all owners, wherever
    // the count of walks stands now. The largest single tick is kept rather than the sum, as one
    // tick has to ask about the 30 windows and the owned one, 31 in all.
    for (int i = 0; i < OwnerMemory::kRereadEvery; ++i) {
        s.desk.ops.clear();
        s.tick();
        most = std::max(most, s.desk.ops["owner"]);
    }
    EXPECT_GE(most, 31);
}

// Between two rereads no tick asks about an owner, also not about the
// checked rows' own; a reread asks about every window once, exactly every
// kRereadEvery ticks, and only a reread sees an owner given to a window
// that was already there, or taken from it: row 0 follows the minimized
// window that "w0" owns from the first reread after it was given, and
// until the first reread after it was taken.
TEST(Refresh, OwnersAreReadAgainExactlyEveryPeriodAndOnlyThen) {
    constexpr int period = OwnerMemory::kRereadEvery;
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked ? "rows 0 and 2 checked" : "nothing checked");
        Ticking s(4);
        // Visible, of w0's title, but no minimize box: not listed itself.
        sim::SimWindow later;
        later.title = "w0";
        later.className = "Notepad";
        later.style = 0;
        later.minimized = true;
        const Hwnd laterOwned = s.desk.addWindow(later);
        if (checked) s.user.check(0), s.user.check(2);
        s.tick();  // the new window asked about
        long windows = 0;
        s.desk.enumWindows([&](Hwnd) { ++windows; });
        std::vector<int> rereads;
        bool seenOwned = false;
        for (int tick = 0; tick < 3 * period; ++tick) {
            // Given after the first reread, taken after the second.
            if (!rereads.empty() && tick == rereads.back() + 1)
                s.desk.window(laterOwned)->owner = rereads.size() == 1 ? s.rows[0] : 0;
            s.desk.ops.clear();
            s.tick();
            const long asked = s.desk.ops["owner"];
            if (asked) {
                EXPECT_EQ(asked, windows) << "tick " << tick;
                if (!rereads.empty()) {
                    EXPECT_EQ(tick - rereads.back(), period);
                }
                rereads.push_back(tick);
                seenOwned = s.desk.window(laterOwned)->owner != 0;
            }
            EXPECT_EQ(s.rowColour(0), seenOwned ? cl::GrayText : cl::Blue) << "tick " << tick;
        }
        EXPECT_EQ(rereads.size(), 3u);
    }
}

namespace {
const OwnerMemory& OwnersOf(TaskMain& m) { return dynamic_cast<OneWalkCatalog&>(m.table.catalog()).owners(); }
}  // namespace


// The unfold's snapshot passes hidden windows by unasked, and keeps what
// was known of their owners for the ticks after it.
TEST(Refresh, HiddenWindowsTheUnfoldPassedByAreNotAskedAtTheNextTick) {
    Ticking s(3);
    for (int i = 0; i < 4; ++i) {
        sim::SimWindow hidden;
        hidden.title = "hidden";
        hidden.visible = false;
        s.desk.addWindow(hidden);
    }
    s.tick();  // new: asked once
    s.user.unfold();
    s.user.unfold();  // listed anew
    ASSERT_NE(OwnersOf(s.m).walks % OwnerMemory::kRereadEvery, 0) << "the next tick rereads all";
    s.desk.ops.clear();
    s.tick();
    EXPECT_EQ(s.desk.ops["owner"], 0);
}

// A window that went is dropped from what the ticks remember, also on ticks
// that recall the others.
TEST(Refresh, WindowsThatWentAreForgotten) {
    Ticking s(3);
    s.tick();
    ASSERT_EQ(OwnersOf(s.m).owners.count(s.rows[1]), 1u);
    ASSERT_NE(OwnersOf(s.m).walks % OwnerMemory::kRereadEvery, 0) << "the next tick rereads all";
    s.desk.sysCommand(s.rows[1], sc::Close);
    s.tick();
    EXPECT_EQ(OwnersOf(s.m).owners.count(s.rows[1]), 0u);
    EXPECT_EQ(OwnersOf(s.m).owners.count(s.rows[0]), 1u);
}

TEST(Refresh, HintsAndTheEmptyListForgetsThePersonalGroup) {
    Ticking s(2);
    ui::ListView& list = *control<ui::ListView>(s.m, "ListView1");
    const Point origin = s.host.clientToScreen(list, {0, 0});
    s.desk.cursor = {origin.x + 30, origin.y + 2 * list.rowHeight() + 5};
    s.tick();
    EXPECT_EQ(list.hint, "選択(ﾁｪｯｸ)して下さい");
    s.user.check(0);
    s.user.check(1);
    s.tick();
    EXPECT_EQ(list.hint, "ｳｨﾝﾄﾞｳは全て選択(ﾁｪｯｸ)されています");

    s.m.windowGroups.MyGroupHandles.emplace(std::vector<Hwnd>{s.rows[0]});
    ui::addMenuItem(s.m.form, *control<ui::MenuItem>(s.m, "MenuItemMyGroup0"), "", "w0");
    for (Hwnd h : s.rows) s.desk.window(h)->visible = false;
    s.m.taskBar.EnumerateWindows();
    s.m.taskBar.FillWindowList();
    s.tick();
    EXPECT_EQ(list.hint, "ｳｨﾝﾄﾞｳがありません");
    EXPECT_TRUE(s.m.windowGroups.MyGroupHandles->empty());
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemMyGroup0")->items.empty());
}

TEST(Refresh, ScrollSnapsUpToAWholeRow) {
    Ticking s(3);
    ui::ListView& list = *control<ui::ListView>(s.m, "ListView1");
    list.scrollY = list.rowHeight() + 5;
    s.tick();
    EXPECT_EQ(list.scrollY, list.rowHeight());
}

// --- Colours and their keys ---

}  // namespace wd::test
