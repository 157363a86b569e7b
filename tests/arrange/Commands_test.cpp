// Tiling, cascade and undo as the buttons run them on the checked windows,
// and the shell's own commands without a selection.
#include "Fixture.h"

namespace wd::test {

// The rows start at 0, 246 and 492, each 246 high, so the last ends at 738, exactly where the
// 30-pixel taskbar begins on the 768-pixel screen.
TEST(Tiling, ThreeTopToBottomFillTheAreaAboveTheTaskbar) {
    Arranged s(3);
    s.user.checkAll();
    control(s.m, "ButtonHorizontal")->onClick();
    EXPECT_EQ(s.rectOf(0), rectXYWH(0, 0, 1024, 246));
    EXPECT_EQ(s.rectOf(1), rectXYWH(0, 246, 1024, 246));
    EXPECT_EQ(s.rectOf(2), rectXYWH(0, 492, 1024, 246));
    EXPECT_FALSE(s.m.table.UndoAvailable);
}

TEST(Tiling, SeventeenShareTheGridAndShowTheNoticeForASecond) {
    Arranged s(17);
    s.user.checkAll();
    bool shownDuringWait = false;
    // The notice is gone again once the click returns, so its visibility has to be sampled from a
    // timer tick inside the one-second wait.
    control<ui::Timer>(s.m, "Timer1")->onTimer = [&] { shownDuringWait = control(s.m, "BitBtnMessage")->visible; };
    s.desk.advance(500);  // the next tick falls inside the wait
    const std::uint32_t before = s.desk.now;
    control(s.m, "ButtonVertical")->onClick();
    EXPECT_GE(s.desk.now - before, 1000u);
    EXPECT_TRUE(shownDuringWait);
    EXPECT_FALSE(control(s.m, "BitBtnMessage")->visible);
    EXPECT_EQ(control(s.m, "BitBtnMessage")->caption, "17以上のｳｨﾝﾄﾞｳは\r\n表示出来ません(^^ゞ");
    EXPECT_EQ(s.rectOf(16), s.rectOf(15));  // the last one over the sixteenth
    // Sixteen cells make a 4 by 4 grid; the last lies at 3 × 256 = 768 across and 3 × 185 = 555
    // down, and the seventeenth window gets the same cell.
    EXPECT_EQ(s.rectOf(15), rectXYWH(768, 555, 256, 185));
    EXPECT_FALSE(s.m.arrangement.TileVertical);
}

TEST(Tiling, MinimizedAndFixedSizeWindows) {
    Arranged s(2);
    s.desk.sysCommand(s.rows[0], sc::Minimize);
    s.desk.window(s.rows[1])->style = ws::MinimizeBox;  // cannot be resized
    s.user.checkAll();
    control(s.m, "ButtonHorizontal")->onClick();
    // The minimized window is restored before it is placed and fills its cell; the fixed-size one
    // only moves to its cell's corner and keeps its own 500 by 400.
    EXPECT_FALSE(s.desk.window(s.rows[0])->minimized);
    EXPECT_EQ(s.rectOf(0), rectXYWH(0, 0, 1024, 370));
    EXPECT_EQ(s.rectOf(1), rectXYWH(0, 370, 500, 400));
}

TEST(Tiling, VanishedWindowLeavesItsCellEmpty) {
    Arranged s(3);
    s.user.checkAll();
    s.desk.sysCommand(s.rows[1], sc::Close);
    control(s.m, "ButtonHorizontal")->onClick();
    // Row 2 still gets the third cell at 492: the cells are counted from the three checked rows,
    // not from the windows that remain. Two cells would have been 370 high.
    EXPECT_EQ(s.rectOf(2), rectXYWH(0, 492, 1024, 246));
}

// A lone window gets no cell: a normal one is maximized, and one with only a minimize box goes to
// the top left corner in its own size.
TEST(Tiling, OneWindowIsMaximizedOrCascaded) {
    Arranged s(2);
    s.user.check(0);
    control(s.m, "ButtonHorizontal")->onClick();
    EXPECT_TRUE(s.desk.window(s.rows[0])->maximized);

    Arranged f(1);
    f.desk.window(f.rows[0])->style = ws::MinimizeBox;
    f.user.checkAll();
    control(f.m, "ButtonVertical")->onClick();
    EXPECT_EQ(f.rectOf(0), rectXYWH(0, 0, 500, 400));  // the start corner, own size
}

TEST(Cascade, FromTheLeftElevenFitThenTheNotice) {
    Arranged s(13);
    s.user.checkAll();
    const Rect untouched = s.rectOf(11);
    control(s.m, "ButtonCascade")->onClick();
    // Each step is 22 pixels both ways, so the eleventh window starts at 220. A twelfth at 242
    // would reach down to 242 + 499 = 741, past the taskbar's top edge at 738.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(s.rectOf(i), rectXYWH(22 * i, 22 * i, 757, 499)) << i;
    EXPECT_EQ(s.rectOf(11), untouched);
    EXPECT_EQ(control(s.m, "BitBtnMessage")->caption, "12以上のｳｨﾝﾄﾞｳは\r\n表示出来ませんでした");
}

TEST(Cascade, FromTheRightAndTheDirectionSwitch) {
    Arranged s(2);
    control<ui::MenuItem>(s.m, "PopupMenuRightCascade")->onClick();  // flips both marks
    EXPECT_FALSE(control<ui::MenuItem>(s.m, "PopupMenuLeftCascade")->checked);
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "PopupMenuRightCascade")->checked);
    const std::string ini = s.desk.files["C:\\WinDeck\\windeck.ini"];
    EXPECT_NE(ini.find("LeftCascade=0\r\nRightCascade=1\r\n"), std::string::npos);  // saved at once
    s.user.checkAll();
    control(s.m, "ButtonCascade")->onClick();
    // The first window ends flush with the right edge, 267 + 757 = 1024, and the next one starts
    // 22 pixels further left.
    EXPECT_EQ(s.rectOf(0).left, 267);
    EXPECT_EQ(s.rectOf(1).left, 245);
    EXPECT_TRUE(control(s.m, "BitBtnMessage")->caption.empty());
    // The same item again: a click inverts both marks and does not just select its own direction.
    control<ui::MenuItem>(s.m, "PopupMenuRightCascade")->onClick();
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "PopupMenuLeftCascade")->checked);
}

TEST(Cascade, MenuOpensOnTheButtonOnlyWithASelection) {
    Arranged s(1);
    EXPECT_FALSE(control<ui::PopupMenu>(s.m, "PopupMenuCascade")->autoPopup);
    s.user.checkAll();
    EXPECT_TRUE(control<ui::PopupMenu>(s.m, "PopupMenuCascade")->autoPopup);
    EXPECT_EQ(control(s.m, "ButtonCascade")->popupMenu, control<ui::PopupMenu>(s.m, "PopupMenuCascade"));
}

TEST(Undo, ReturnsTiledWindowsAndMinimizesAgain) {
    Arranged s(3);
    // Minimized before the check, because checking takes the snapshot; tiling then restores the
    // window and undo has to minimize it again.
    s.desk.sysCommand(s.rows[2], sc::Minimize);
    const Rect r0 = s.rectOf(0), r1 = s.rectOf(1);
    s.user.checkAll();  // the snapshot
    control(s.m, "ButtonHorizontal")->onClick();
    EXPECT_FALSE(s.desk.window(s.rows[2])->minimized);
    control(s.m, "ButtonUndo")->onClick();
    EXPECT_EQ(s.rectOf(0), r0);
    EXPECT_EQ(s.rectOf(1), r1);
    EXPECT_TRUE(s.desk.window(s.rows[2])->minimized);
    control(s.m, "ButtonUndo")->onClick();  // repeatable: the same snapshot
    EXPECT_EQ(s.rectOf(0), r0);
}

// A window saved as 160 × 24 is minimized again, its owner first, whether it
// was minimized when checked or simply has that size.
TEST(Undo, WindowSavedAsMinimizedIsMinimizedAfterItsOwner) {
    struct Case {
        const char* why;
        Rect rect;
        // True when the window is really minimized at the time of the check; false when only its
        // saved size of 160 by 24 makes undo treat it so.
        bool minimizedWhenChecked;
    };
    for (const Case& c : std::vector<Case>{
             {"minimized when checked", rectXYWH(100, 100, 300, 200), true},
             {"exactly 160 x 24", rectXYWH(100, 100, 160, 24), false},
         }) {
        Arranged s(0);
        // The owner has no size and is not listed itself, so undo can reach it only through the
        // form's owner handle.
        Hwnd owner = s.addWindow("Tool", rectXYWH(0, 0, 0, 0), "TApplication");
        s.desk.window(owner)->style = ws::MinimizeBox;
        sim::SimWindow form;
        form.title = "Tool";
        form.className = "TMainForm";
        form.owner = owner;
        form.pid = 3000;
        form.rect = c.rect;
        Hwnd main = s.desk.addWindow(form);
        if (c.minimizedWhenChecked) s.desk.sysCommand(main, sc::Minimize);
        s.m.taskBar.ButtonListupClick();
        ASSERT_EQ(WindowHandles(s.m.table), std::vector<Hwnd>{main}) << c.why;
        s.user.checkAll();
        // Restoring here separates the snapshot from the present state: an undo that looked at the
        // window now would find it open.
        if (c.minimizedWhenChecked) s.desk.sysCommand(main, sc::Restore);  // as an arrangement would
        s.desk.sysCommands.clear();
        control(s.m, "ButtonUndo")->onClick();
        using C = std::pair<Hwnd, std::uint32_t>;
        EXPECT_EQ(s.desk.sysCommands, (std::vector<C>{{owner, sc::Minimize}, {main, sc::Minimize}})) << c.why;
        EXPECT_TRUE(s.desk.window(main)->minimized) << c.why;
    }
}

TEST(Undo, CheckingOneMoreRowRetakesTheSnapshot) {
    Arranged s(3);
    s.user.check(0);
    s.user.check(1);
    control(s.m, "ButtonHorizontal")->onClick();
    const Rect tiled = s.rectOf(0);
    // Checking row 2 saves the rows already checked afresh, so undo takes row 0 back to its tiled
    // place, not to the one it had at first.
    s.user.check(2);
    control(s.m, "ButtonUndo")->onClick();
    EXPECT_EQ(s.rectOf(0), tiled);
}

// With the invisible borders of Windows 10, tiled and cascaded windows show
// their frames edge to edge; a window without a reported frame lands on
// its cell as before, and undo gives every rectangle back exactly.
TEST(VisibleFrames, FillTheCellsAndUndoReturnsTheRectangles) {
    Arranged s(3);
    const Rect borders{7, 0, 7, 7};
    s.desk.window(s.rows[0])->invisibleBorders = borders;
    // Row 2 is left without borders and covers the case where the rectangle itself has to equal
    // the cell.
    s.desk.window(s.rows[1])->invisibleBorders = borders;
    s.desk.sysCommand(s.rows[1], sc::Minimize);  // its frame is read once it is restored
    const Rect home0 = s.rectOf(0), home2 = s.rectOf(2);
    s.user.checkAll();
    auto frameOf = [&](int row) { return *s.desk.visibleFrame(s.rows[static_cast<std::size_t>(row)]); };

    control(s.m, "ButtonHorizontal")->onClick();
    EXPECT_EQ(frameOf(0), rectXYWH(0, 0, 1024, 246));
    // The rectangle is the cell grown by the borders: left 0 - 7 = -7, width 1024 + 7 + 7 = 1038,
    // height 246 + 0 + 7 = 253.
    EXPECT_EQ(s.rectOf(0), rectXYWH(-7, 0, 1038, 253));
    EXPECT_EQ(frameOf(1), rectXYWH(0, 246, 1024, 246));
    EXPECT_EQ(s.rectOf(2), rectXYWH(0, 492, 1024, 246));

    control(s.m, "ButtonCascade")->onClick();
    EXPECT_EQ(frameOf(0), rectXYWH(0, 0, 757, 499));
    EXPECT_EQ(frameOf(1), rectXYWH(22, 22, 757, 499));
    EXPECT_EQ(s.rectOf(2), rectXYWH(44, 44, 757, 499));

    // Two arrangements ran since the check, yet one undo goes back to the snapshot, not to the
    // tiled places in between.
    control(s.m, "ButtonUndo")->onClick();
    EXPECT_EQ(s.rectOf(0), home0);
    EXPECT_TRUE(s.desk.window(s.rows[1])->minimized);
    EXPECT_EQ(s.rectOf(2), home2);
}

// A checked window whose program stopped answering is skipped by every
// arrangement as quietly as a command that timed out (even one it would
// refuse); the other checked windows are arranged as usual.
TEST(HungWindow, ArrangementsLeaveItAloneAndTheOthersGoOn) {
    Arranged s(3);
    sim::SimWindow& hung = *s.desk.window(s.rows[1]);
    hung.hung = true;
    hung.style = ws::ThickFrame;  // no minimize or maximize box: no refusal shown either
    const Rect home0 = s.rectOf(0), stays = s.rectOf(1), home2 = s.rectOf(2);
    s.user.checkAll();

    control(s.m, "ButtonMinimize")->onClick();
    EXPECT_TRUE(s.desk.window(s.rows[0])->minimized);
    EXPECT_TRUE(s.desk.window(s.rows[2])->minimized);
    control(s.m, "ButtonRestore")->onClick();
    EXPECT_FALSE(s.desk.window(s.rows[2])->minimized);
    control(s.m, "ButtonMaximize")->onClick();
    EXPECT_TRUE(s.desk.window(s.rows[2])->maximized);
    control(s.m, "ButtonRestore")->onClick();

    control(s.m, "ButtonHorizontal")->onClick();  // its cell stays empty
    EXPECT_EQ(s.rectOf(0), rectXYWH(0, 0, 1024, 246));
    EXPECT_EQ(s.rectOf(2), rectXYWH(0, 492, 1024, 246));
    control(s.m, "ButtonCascade")->onClick();  // it still takes its step
    EXPECT_EQ(s.rectOf(2), rectXYWH(44, 44, 757, 499));
    control(s.m, "ButtonUndo")->onClick();
    EXPECT_EQ(s.rectOf(0), home0);
    EXPECT_EQ(s.rectOf(2), home2);

    EXPECT_EQ(s.rectOf(1), stays);
    EXPECT_FALSE(hung.minimized || hung.maximized);
    // Being skipped must leave no trace: no entry in hungWaits and no message, although this
    // window lacks the minimize and maximize boxes.
    EXPECT_TRUE(s.desk.hungWaits.empty());
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(ShellPath, LevelDecidesAndUndoFlips) {
    struct Case {
        std::uint16_t major, minor;
        bool runs;
        // The message one click shows; empty where the command runs or is passed over silently, as
        // for 4.71.
        std::vector<std::string> messages;
    };
    for (const Case& c : std::vector<Case>{{6, 0, true, {}}, {4, 72, true, {}}, {4, 71, false, {}},
                                           {4, 39, false, {"IEのバージョンは不明です。"}}}) {
        Arranged s(2);
        s.browserVersion(c.major, c.minor);
        control(s.m, "ButtonHorizontal")->onClick();
        control(s.m, "ButtonVertical")->onClick();
        control(s.m, "ButtonCascade")->onClick();
        // The three arrangement commands set the flag only if they ran; the undo then inverts it,
        // and where nothing ran it stays false.
        EXPECT_EQ(s.m.table.UndoAvailable, c.runs);
        control(s.m, "ButtonUndo")->onClick();
        EXPECT_FALSE(s.m.table.UndoAvailable);
        std::vector<std::string> expected;
        if (c.runs)
            expected = {"automation TileHorizontally", "automation TileVertically", "automation CascadeWindows",
                        "automation UndoMinimizeALL"};
        EXPECT_EQ(s.desk.shellLog, expected) << c.major << "." << c.minor;
        std::vector<std::string> messages;
        for (int i = 0; i < 4 && !c.messages.empty(); ++i) messages.push_back(c.messages[0]);
        EXPECT_EQ(s.host.messages, messages);
    }
}

// Without a selection each undo hands over to the shell and flips the flag,
// whatever set it before.
TEST(ShellPath, EachShellUndoInvertsTheUndoFlag) {
    Arranged s(2);
    s.browserVersion(4, 72);
    ASSERT_FALSE(s.m.table.UndoAvailable);
    // With no arrangement before it the flag goes false, true, false: it records an inversion, not
    // whether something can be undone, and the shell gets the same call both times.
    control(s.m, "ButtonUndo")->onClick();
    EXPECT_TRUE(s.m.table.UndoAvailable);
    control(s.m, "ButtonUndo")->onClick();
    EXPECT_FALSE(s.m.table.UndoAvailable);
    EXPECT_EQ(s.desk.shellLog, (std::vector<std::string>{"automation UndoMinimizeALL", "automation UndoMinimizeALL"}));
}

TEST(ShellPath, FailureReachesTheErrorHandler) {
    Arranged s(1);
    s.browserVersion(6, 0);
    s.desk.automationFails = true;
    // Fired through the host rather than called directly, so the failure ends up as an entry in
    // host.messages, which names the failed command.
    s.host.fire([&] { control(s.m, "ButtonCascade")->onClick(); });
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].find("CascadeWindows"), std::string::npos);
    EXPECT_FALSE(s.m.table.UndoAvailable);
}

TEST(ShellPath, AFailedSideBySideLeavesTheNextTilingTopToBottom) {
    Arranged s(2);
    s.browserVersion(6, 0);
    s.desk.automationFails = true;
    s.host.fire([&] { control(s.m, "ButtonVertical")->onClick(); });
    ASSERT_EQ(s.host.messages.size(), 1u);
    // The side-by-side button steers the tiling through this flag, so it has to be cleared even
    // when the shell call fails.
    EXPECT_FALSE(s.m.arrangement.TileVertical);
    // A selection now leads past the failing shell to the program's own tiling, where a flag left
    // set would put the windows side by side.
    s.user.checkAll();
    control(s.m, "ButtonHorizontal")->onClick();
    EXPECT_EQ(s.rectOf(0), rectXYWH(0, 0, 1024, 370));
    EXPECT_EQ(s.rectOf(1), rectXYWH(0, 370, 1024, 370));
}

TEST(ShellPath, NoBrowserRegisteredSaysSo) {
    Arranged s(1);
    // No browserVersion call came first, so no browser is registered; this message differs from
    // the one shown for version 4.39.
    control(s.m, "ButtonHorizontal")->onClick();
    EXPECT_EQ(s.host.messages, std::vector<std::string>{"Internet Explorerのインストール先が不明です。"});
}

}  // namespace wd::test
