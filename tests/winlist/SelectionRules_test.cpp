// The menus' item states as plain functions: the per-window menu's
// one-window items, the checked rows' items of both menus, the title menu,
// and the favourites' captions.
#include <gtest/gtest.h>

#include "groups/FavouriteSlots.h"
#include "groups/WindowItems.h"
#include "platform/Types.h"
#include "winlist/SelectionRules.h"
#include "winlist/WindowCommands.h"

namespace wd::test {

namespace {
constexpr std::uint32_t kBoxes = ws::MinimizeBox | ws::MaximizeBox;
constexpr std::uint32_t kNormal = kBoxes | ws::ThickFrame;
}  // namespace

TEST(WindowItems, EachKindOfWindow) {
    // restore, move, size, minimize, maximize, favourites
    using groups::WindowFacts;
    using groups::WindowItems;
    struct Case {
        const char* why;
        WindowFacts w;
        WindowItems items;
    };
    WindowFacts normal{kNormal, false, false, false, false, kNormal, "Notepad", 0};
    WindowFacts minimized = normal;
    minimized.minimized = true;
    WindowFacts maximized = normal;
    maximized.zoomed = maximized.targetZoomed = true;
    WindowFacts fixed = normal;
    fixed.style = fixed.targetStyle = kBoxes;
    WindowFacts noMaximize = normal;
    noMaximize.style = noMaximize.targetStyle = ws::MinimizeBox | ws::ThickFrame;
    WindowFacts noMinimize = normal;
    noMinimize.style = noMinimize.targetStyle = ws::MaximizeBox | ws::ThickFrame;
    // An owned window whose owner is minimized: the owner's facts decide maximize.
    WindowFacts ownerMinimized = normal;
    ownerMinimized.ownerMinimized = true;
    ownerMinimized.targetStyle = ws::MinimizeBox;
    ownerMinimized.targetClass = "TApplication";
    WindowFacts ownerMaximized = normal;
    ownerMaximized.targetZoomed = true;
    // A class-library program's hidden window, minimized.
    WindowFacts application{ws::MinimizeBox | ws::Minimize, true, false, false, false,
                            ws::MinimizeBox | ws::Minimize, "TApplication", ws::MinimizeBox | ws::Minimize};
    WindowFacts applicationMainMaximized = application;
    applicationMainMaximized.resolvedStyle = kNormal | ws::Maximize;
    WindowFacts otherWithoutMaximize = noMaximize;
    otherWithoutMaximize.targetClass = "TForm";

    const Case cases[] = {
        {"normal", normal, {false, true, true, true, true, true}},
        {"minimized", minimized, {true, false, false, false, true, true}},
        {"maximized", maximized, {true, false, false, true, false, true}},
        {"no sizing border", fixed, {false, true, false, true, true, false}},
        {"no maximize box", noMaximize, {false, true, true, true, false, true}},
        {"no minimize box", noMinimize, {false, true, true, false, true, true}},
        {"owner minimized", ownerMinimized, {true, false, false, false, true, true}},
        {"owner maximized", ownerMaximized, {false, true, true, true, false, true}},
        {"application minimized", application, {true, false, false, false, true, true}},
        {"application whose main window is maximized", applicationMainMaximized,
         {true, false, false, false, false, true}},
        {"another class without maximize box", otherWithoutMaximize, {false, true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        const WindowItems got = groups::WindowItemsFor(c.w);
        EXPECT_EQ(got.restore, c.items.restore) << c.why;
        EXPECT_EQ(got.goTo, c.items.goTo) << c.why;
        EXPECT_EQ(got.size, c.items.size) << c.why;
        EXPECT_EQ(got.minimize, c.items.minimize) << c.why;
        EXPECT_EQ(got.maximize, c.items.maximize) << c.why;
        EXPECT_EQ(got.favorite, c.items.favorite) << c.why;
    }
}

namespace {
winlist::MinimizeRow plainRow() { return {kNormal, false}; }
winlist::MinimizeRow minimizedRow() { return {kNormal, true}; }
winlist::MinimizeRow boxlessRow() { return {ws::MaximizeBox | ws::ThickFrame, false}; }

bool minimizeAfter(bool before, const std::vector<winlist::MinimizeRow>& rows) {
    winlist::MinimizeTally tally;
    for (const auto& r : rows) before = winlist::MinimizeAfterRow(before, tally, r);
    return before;
}

winlist::SelectionRow shown(bool moved = false) { return {moved, false, false, kNormal, "Notepad", 0}; }
winlist::SelectionRow outOfNormal() { return {false, true, false, kNormal, "Notepad", 0}; }
winlist::SelectionRow zoomed() { return {false, true, true, kNormal, "Notepad", 0}; }
winlist::SelectionRow withoutMaximizeBox() { return {false, false, false, ws::MinimizeBox | ws::ThickFrame, "TForm", 0}; }
winlist::SelectionRow application(std::uint32_t mainStyle) {
    return {false, true, false, ws::MinimizeBox, "TApplication", mainStyle};
}

winlist::SelectionItems selectionAfter(const std::vector<winlist::SelectionRow>& rows, bool maximizeBefore = true) {
    winlist::SelectionItems items{false, false, maximizeBefore};
    winlist::SelectionTally tally;
    for (const auto& r : rows) winlist::SelectionAfterRow(items, tally, r);
    return items;
}
}  // namespace

TEST(SelectionRules, MinimizeCountsTheCheckedRows) {
    struct Case {
        const char* why;
        std::vector<winlist::MinimizeRow> rows;
        bool before, after;
    };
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
        const winlist::SelectionItems got = selectionAfter(c.rows);
        EXPECT_EQ(got.undoEnabled, c.undo) << c.why;
        EXPECT_EQ(got.restoreVisible, c.restore) << c.why;
        EXPECT_EQ(got.maximizeVisible, c.maximize) << c.why;
    }
    // Without rows the maximize item keeps what the last opening gave it.
    EXPECT_FALSE(selectionAfter({}, false).maximizeVisible);
    EXPECT_TRUE(winlist::NeedsResolvedStyle(false, ws::MinimizeBox, "TApplication"));
    EXPECT_FALSE(winlist::NeedsResolvedStyle(true, ws::MinimizeBox, "TApplication"));
    EXPECT_FALSE(winlist::NeedsResolvedStyle(false, kBoxes, "TApplication"));
}

TEST(TitleMenuRules, ModesAndCounters) {
    struct Case {
        const char* why;
        winlist::TitleMenuInputs in;
        // cascade and tiling, minimize, restore shown, maximize shown, undo enabled
        bool arrange, minimize, restore, maximize, undo;
        const char* undoCaption;
    };
    winlist::TitleMenuInputs allShown;
    allShown.anyWindowShown = true;
    winlist::TitleMenuInputs allMinimized;  // every listed window minimized
    winlist::TitleMenuInputs minimizeAllOn = allMinimized;
    minimizeAllOn.allMinimized = true;
    winlist::TitleMenuInputs shellUndo = allShown;
    shellUndo.undoAvailable = true;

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
    winlist::TitleMenuInputs noSnapshot = selection({plainRow()}, {zoomed()});
    noSnapshot.tableComplete = false;
    winlist::TitleMenuInputs checkedMinimizedOnly = selection({minimizedRow()}, {outOfNormal()});
    checkedMinimizedOnly.anyWindowShown = false;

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
        EXPECT_EQ(got.closeVisible, c.in.selectionActive) << c.why;
        EXPECT_EQ(got.undoEnabled, c.undo) << c.why;
        EXPECT_EQ(got.undoCaption, c.undoCaption) << c.why;
    }
}

TEST(TitleMenuRules, AnyWindowShownKeepsItsValueWithNothingListed) {
    EXPECT_TRUE(winlist::AnyWindowShownAfter(false, {true, true, false}));
    EXPECT_FALSE(winlist::AnyWindowShownAfter(true, {true, true}));
    EXPECT_TRUE(winlist::AnyWindowShownAfter(true, {}));
    EXPECT_FALSE(winlist::AnyWindowShownAfter(false, {}));
}

namespace {
// The states a surface is given, in command order: "+e"/"-e" enabled,
// "+v"/"-v" visible, the caption in quotes, "h" for a hint, "+m"/"-m" for
// the right-button menu; commands left as they are do not appear.
std::string described(const winlist::CommandStates& states) {
    static const char* const kNames[] = {"Minimize", "Maximize", "Restore", "TileHorizontal",
                                         "TileVertical", "Cascade", "Close", "Undo"};
    std::string out;
    for (std::size_t i = 0; i < winlist::kWindowCommands; ++i) {
        const winlist::CommandState& s = states.of[i];
        std::string d;
        if (s.enabled) d += *s.enabled ? " +e" : " -e";
        if (s.visible) d += *s.visible ? " +v" : " -v";
        if (s.caption) d += " \"" + *s.caption + "\"";
        if (s.hint) d += " h";
        if (s.menuOpens) d += *s.menuOpens ? " +m" : " -m";
        if (!d.empty()) out += std::string(out.empty() ? "" : "; ") + kNames[i] + d;
    }
    return out;
}
}  // namespace

TEST(CommandStates, EachSurfaceFromTheTallies) {
    using S = winlist::CommandSurface;
    using O = winlist::CommandOccasion;
    winlist::CommandFacts allWindows;
    allWindows.minimizeAllToggle = true;
    allWindows.hasRows = allWindows.tableComplete = true;
    winlist::CommandFacts everyWindowMinimized = allWindows;
    everyWindowMinimized.minimizeAllToggle = false;
    everyWindowMinimized.allMinimized = true;
    everyWindowMinimized.undoAvailable = true;
    auto selection = [&](std::vector<winlist::MinimizeRow> m, std::vector<winlist::SelectionRow> s) {
        winlist::CommandFacts f = allWindows;
        f.selectionActive = true;
        f.anyWindowShown = true;
        f.undoAvailable = true;  // offered in selection mode only for a moved window
        f.minimizeRows = std::move(m);
        f.selectionRows = std::move(s);
        return f;
    };
    winlist::CommandFacts noSnapshot = selection({plainRow()}, {});
    noSnapshot.tableComplete = false;

    struct Case {
        const char* why;
        S surface;
        O occasion;
        winlist::CommandFacts facts;
        const char* states;
    };
    const Case cases[] = {
        {"tab, selection mode", S::TaskBarButtons, O::ModeChange, selection({}, {}),
         "Minimize \"選択して最小化\" h; Maximize +e; Restore +e; TileHorizontal h; TileVertical h; "
         "Cascade h +m; Close \"選択して閉じる\" h; Undo h"},
        {"tab, all windows", S::TaskBarButtons, O::ModeChange, allWindows,
         "Minimize \"全て最小化\" h; Maximize -e; Restore -e; TileHorizontal h; TileVertical h; "
         "Cascade h -m; Close \"リストアップ\" h; Undo h"},
        {"tab, after minimize-all", S::TaskBarButtons, O::MinimizeAllToggled, everyWindowMinimized,
         "Minimize \"元のｻｲｽﾞに戻す\" h"},
        {"tab has no opening", S::TaskBarButtons, O::Opening, selection({minimizedRow()}, {zoomed()}), ""},
        {"title menu, selection mode", S::TitleMenu, O::ModeChange, selection({}, {}),
         "Minimize \"選択して最小化(&M)\"; TileHorizontal \"選択して上下に並べて表示(&H)\"; "
         "TileVertical \"選択して左右に並べて表示(&E)\"; Cascade \"選択して重ねて表示(&S)\""},
        {"title menu, all windows after minimize-all: minimize keeps its caption", S::TitleMenu, O::ModeChange,
         everyWindowMinimized,
         "TileHorizontal \"上下に並べて表示(&H)\"; TileVertical \"左右に並べて表示(&E)\"; "
         "Cascade \"重ねて表示(&S)\""},
        {"title menu, minimize-all done", S::TitleMenu, O::MinimizeAllToggled, everyWindowMinimized,
         "Minimize \"元に戻す-すべて最小化(&U)\""},
        {"title menu, minimize-all undone", S::TitleMenu, O::MinimizeAllToggled, allWindows,
         "Minimize \"全ｳｨﾝﾄﾞｳを最小化(&M)\""},
        {"title menu opens on every window minimized by minimize-all", S::TitleMenu, O::Opening,
         everyWindowMinimized,
         "Minimize +e; Maximize -v; Restore -v; TileHorizontal -e; TileVertical -e; Cascade -e; Close -v; "
         "Undo +e \"元に戻す(&U)\""},
        {"title menu opens on one maximized checked", S::TitleMenu, O::Opening,
         selection({plainRow()}, {zoomed()}),
         "Minimize +e; Maximize -v; Restore +v; TileHorizontal +e; TileVertical +e; Cascade +e; Close +v; "
         "Undo -e \"Undo(&U)\""},
        {"submenu, one minimized checked", S::SelectionMenu, O::Opening,
         selection({minimizedRow()}, {outOfNormal()}), "Minimize -e; Maximize +v; Restore +v; Undo -e"},
        {"submenu, a moved one among others", S::SelectionMenu, O::Opening,
         selection({minimizedRow(), plainRow()}, {shown(), shown(true)}),
         "Minimize +e; Maximize +v; Restore -v; Undo +e"},
        {"submenu without checked rows' facts keeps minimize and maximize", S::SelectionMenu, O::Opening,
         selection({}, {}), "Restore -v; Undo -e"},
        {"submenu without a snapshot", S::SelectionMenu, O::Opening, noSnapshot, "Minimize +e; Restore -v; Undo -e"},
        {"submenu, all windows: only undo, from the flag", S::SelectionMenu, O::Opening, everyWindowMinimized,
         "Undo +e"},
        {"submenu has no mode texts", S::SelectionMenu, O::ModeChange, selection({}, {}), ""},
        {"small button, selection mode", S::SmallButton, O::ModeChange, selection({}, {}), "Minimize h"},
        {"small button has no opening", S::SmallButton, O::Opening, allWindows, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(described(winlist::CommandStatesFor(c.surface, c.occasion, c.facts)), c.states) << c.why;

    // The small button's hint is the minimize button's, but in selection mode.
    const auto tab = winlist::CommandStatesFor(S::TaskBarButtons, O::ModeChange, allWindows);
    const auto small = winlist::CommandStatesFor(S::SmallButton, O::ModeChange, allWindows);
    EXPECT_EQ(small[winlist::WindowCommand::Minimize].hint, tab[winlist::WindowCommand::Minimize].hint);
    const auto smallSel = winlist::CommandStatesFor(S::SmallButton, O::ModeChange, selection({}, {}));
    EXPECT_EQ(smallSel[winlist::WindowCommand::Minimize].hint, "選択したｳｨﾝﾄﾞｳを左ｸﾘｯｸで最小化、中ｸﾘｯｸで切り替えます");
}

TEST(FavouriteSlots, DefaultsAndCaptions) {
    EXPECT_EQ(groups::DefaultFavourite(Point{1024, 768}), (groups::FavouritePlace{10, 10, 768, 537}));
    EXPECT_EQ(groups::DefaultFavourite(Point{1366, 767}), (groups::FavouritePlace{10, 10, 1024, 536}));
    EXPECT_EQ(groups::FavouriteCaption(2, {0, 0, 800, 600}), "位置：0×0　大きさ：800×600(&X)");
    EXPECT_EQ(groups::FavouriteCaption(1, {50, 60, 400, 300}), "位置：50×60　大きさ：400×300(&W)");
    EXPECT_EQ(groups::FavouriteCaption(0, {-4, -4, 1032, 756}), "位置：-4×-4　大きさ：1032×756(&V)");
    EXPECT_EQ(groups::FavouriteCaption(4, {10, 10, 768, 537}), "位置：10×10　大きさ：768×537(&Z)");
    EXPECT_EQ(groups::FavouriteSection(3), "ListViewE3");
}

}  // namespace wd::test
