// Each command's enabled, visible and caption state on each surface (the
// tab's buttons, the title menu, the per-window submenu), as a plain
// function of the selection tallies; and the keyboard on the tab's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Fixture.h"

#include "winlist/SelectionRows.h"
#include "winlist/WindowCommands.h"

namespace wd::test {

namespace {
// The states a surface is given, in command order: "+e"/"-e" enabled,
// "+v"/"-v" visible, the caption in quotes, "h" for a hint, "+m"/"-m" for
// the right-button menu; commands left as they are do not appear.
std::string described(const winlist::CommandStates& states) {
    // The loop below uses one index for this table and for states.of, so the names must stand in
    // the commands' own order, with at least kWindowCommands of them.
    static const char* const kNames[] = {"Minimize", "Maximize", "Restore", "TileHorizontal",
                                         "TileVertical", "Cascade", "Close", "Undo"};
    std::string out;
    for (std::size_t i = 0; i < winlist::kWindowCommands; ++i) {
        // Every state is optional. An unset one adds nothing, which keeps "left alone" apart from
        // "switched off": enabled = false gives " -e", while no value gives no text at all.
        const winlist::CommandState& s = states.of[i];
        std::string d;
        if (s.enabled) d += *s.enabled ? " +e" : " -e";
        if (s.visible) d += *s.visible ? " +v" : " -v";
        if (s.caption) d += " \"" + *s.caption + "\"";
        // A hint is reduced to its presence here; its wording is compared separately, at the end
        // of the surface test.
        if (s.hint) d += " h";
        if (s.menuOpens) d += *s.menuOpens ? " +m" : " -m";
        // Each piece in d starts with a space, so the name joins it directly: enabled = true on
        // Undo gives "Undo +e". The separator goes in front only once something is written, and a
        // surface that sets nothing yields "".
        if (!d.empty()) out += std::string(out.empty() ? "" : "; ") + kNames[i] + d;
    }
    return out;
}
}  // namespace

// Each case compares the whole description, so a state set without need fails it just as a missing
// one does.
TEST(CommandStates, EachSurfaceFromTheTallies) {
    using S = winlist::CommandSurface;
    using O = winlist::CommandOccasion;
    // The facts before any minimize-all. The other sets of facts are copies of these with a few
    // fields changed, so a change here reaches nearly every case.
    winlist::CommandFacts allWindows;
    allWindows.minimizeAllToggle = true;
    allWindows.hasRows = allWindows.tableComplete = true;
    // The same windows after minimize-all: the toggle is off, and the captions checked below offer
    // the way back instead of minimizing.
    winlist::CommandFacts everyWindowMinimized = allWindows;
    everyWindowMinimized.minimizeAllToggle = false;
    everyWindowMinimized.allMinimized = true;
    everyWindowMinimized.undoAvailable = true;
    // Builds selection-mode facts from the checked rows' tallies. Undo is set as available on
    // purpose: the submenu must still give "-e" for {outOfNormal()} and "+e" once shown(true) is
    // among the rows, so the flag alone does not decide. Each call returns its own copy, and
    // allWindows stays unchanged.
    auto selection = [&](std::vector<winlist::MinimizeRow> m, std::vector<winlist::SelectionRow> s) {
        winlist::CommandFacts f = allWindows;
        f.selectionActive = true;
        f.anyWindowShown = true;
        f.undoAvailable = true;  // offered in selection mode only for a moved window
        f.minimizeRows = std::move(m);
        f.selectionRows = std::move(s);
        return f;
    };
    // One row to minimize but no selection rows and an incomplete table. Minimize is still decided
    // from that row ("+e"), whereas with both lists empty it is left alone.
    winlist::CommandFacts noSnapshot = selection({plainRow()}, {});
    noSnapshot.tableComplete = false;

    // The expected states are written as described() prints them; "" means the surface is given
    // nothing on that occasion.
    struct Case {
        const char* why;
        S surface;
        O occasion;
        winlist::CommandFacts facts;
        const char* states;
    };
    // Several cases share facts and differ only in the occasion. With everyWindowMinimized, the
    // title menu's mode change sets the three arranging captions and leaves Minimize alone, while
    // the minimize-all toggle sets Minimize's caption and nothing else.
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
    // The table shows only that both hints are set; this compares their text.
    EXPECT_EQ(small[winlist::WindowCommand::Minimize].hint, tab[winlist::WindowCommand::Minimize].hint);
    const auto smallSel = winlist::CommandStatesFor(S::SmallButton, O::ModeChange, selection({}, {}));
    EXPECT_EQ(smallSel[winlist::WindowCommand::Minimize].hint, "選択したｳｨﾝﾄﾞｳを左ｸﾘｯｸで最小化、中ｸﾘｯｸで切り替えます");
}

// Enter on the tab's focused button runs its command only while the button
// is enabled: a disabled one takes the key as nothing (the form has no
// default button to press instead).
TEST(CommandKeys, EnterRunsTheFocusedButtonsCommandOnlyWhileItIsEnabled) {
    // The field enabled serves twice: as the button's expected state before the key, and as
    // whether the command's effect must show after it.
    struct Case {
        const char* what;
        std::function<void(Arranged&)> prepare;
        const char* button;  // by its name
        bool enabled;
        std::function<bool(Arranged&)> ran;
    };
    // Undo is recognized by the call in the shell's log, not by a window's state.
    auto undid = [](Arranged& s) {
        return std::count(s.desk.shellLog.begin(), s.desk.shellLog.end(), "automation UndoMinimizeALL") > 0;
    };
    auto maximized = [](Arranged& s) { return s.desk.isZoomed(s.rows[0]); };
    // This holds for any window that is not minimized, so both restore cases must minimize theirs
    // first; otherwise it would be true without the command having run.
    auto restored = [](Arranged& s) { return !s.desk.isIconic(s.rows[0]); };
    // The cases come in pairs for one button, first disabled and then enabled, with the same check
    // of the effect.
    const Case cases[] = {
        {"undo, nothing to undo", {}, "ButtonUndo", false, undid},
        {"undo after the shell's tiling", [](Arranged& s) { s.user.press(*control(s.m, "ButtonHorizontal")); },
         "ButtonUndo", true, undid},
        {"maximize, nothing checked", {}, "ButtonMaximize", false, maximized},
        {"maximize, the row checked", [](Arranged& s) { s.user.check(0); }, "ButtonMaximize", true, maximized},
        {"restore, nothing checked", [](Arranged& s) { s.desk.sysCommand(s.rows[0], sc::Minimize); }, "ButtonRestore",
         false, restored},
        {"restore, the row checked",
         [](Arranged& s) {
             // Minimized through the desktop, as in the unchecked case, so the check mark is the
             // only difference between the two.
             s.desk.sysCommand(s.rows[0], sc::Minimize);
             s.user.check(0);
         },
         "ButtonRestore", true, restored},
    };
    for (const Case& c : cases) {
        // A new arrangement for each case, so no log entry, check mark or window state carries
        // over.
        Arranged s(1);
        s.browserVersion(9, 0);
        // Cases without preparation hold an empty function, and calling one would throw.
        if (c.prepare) c.prepare(s);
        s.desk.advance(1001);  // a tick: "Undo" follows what there is to undo
        ui::Control& button = *control(s.m, c.button);
        // Stops the test on a mismatch, since the route and effect expected below rest on this
        // state.
        ASSERT_EQ(button.enabled, c.enabled) << c.what;
        s.host.focus(button);
        const ui::KeyRoute route = s.host.pressKey(button, ui::key::Enter);
        EXPECT_EQ(route.to, c.enabled ? ui::KeyRoute::To::Press : ui::KeyRoute::To::Control) << c.what;
        // The target is the focused button either way: a disabled one still receives the key, and
        // no other button is pressed in its place.
        EXPECT_EQ(route.target, &button) << c.what;
        EXPECT_EQ(c.ran(s), c.enabled) << c.what;
    }
}

}  // namespace wd::test
