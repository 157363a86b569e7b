// The title strip: unfolding, dragging, hiding and showing, the tray icon.
#include "Fixture.h"

namespace wd::test {

// The list is read when the strip unfolds, not at start-up: "one" exists before the program runs
// and is still missing from the table, and "two", opened later, is counted by the first unfold.
TEST(TitleStrip, FirstUnfoldListsTheWindows) {
    SimApp s;
    s.addWindow("one");
    TaskMain& m = s.start();
    EXPECT_EQ(m.table.RowCount(), 0);  // nothing listed before the first unfold
    s.addWindow("two");
    s.user.unfold();
    EXPECT_EQ(m.form.bounds.height(), 325);
    EXPECT_EQ(m.table.RowCount(), 2);
    s.user.unfold();
    EXPECT_EQ(m.form.bounds.height(), 18);
}

TEST(TitleStrip, MiddleDoubleClickRelistsWithoutUnfolding) {
    SimApp s;
    TaskMain& m = s.start();
    s.addWindow("late");
    ui::MouseEvent e;
    e.button = ui::MouseButton::Middle;
    e.doubleClick = true;
    // leftHeld stays unset, so the press relists without starting a drag.
    e.middleHeld = true;
    m.frame.labelTitle->onMouseDown(e);
    EXPECT_EQ(m.table.RowCount(), 1);
    EXPECT_FALSE(m.frame.Unfolded);
    EXPECT_EQ(s.host.drags, 0);
}

TEST(TitleStrip, LeftPressDragsTheForm) {
    SimApp s;
    TaskMain& m = s.start();
    ui::MouseEvent e;
    e.leftHeld = true;
    m.frame.panel1->onMouseDown(e);
    m.frame.labelTitle->onMouseDown(e);
    EXPECT_EQ(s.host.drags, 2);
    e = {};
    e.button = ui::MouseButton::Right;
    e.rightHeld = true;
    m.frame.labelTitle->onMouseDown(e);
    // The counter runs through the whole test: one drag each for the panel and the label gives 2,
    // and the right press must leave it there.
    EXPECT_EQ(s.host.drags, 2);
}

TEST(TitleStrip, HideAndShowPutsThePointerOnTheForm) {
    SimApp s;
    TaskMain& m = s.start();
    m.frame.buttonFormShow->onClick();
    EXPECT_FALSE(m.form.shown);
    EXPECT_FALSE(s.desk.window(m.form.handle)->visible);
    // The pointer is parked away from the form, so finding it 5 pixels inside the top left corner
    // shows that the tray click moved it.
    s.desk.cursor = Point{900, 700};
    m.form.onTrayMessage(wm::LButtonDown);
    EXPECT_TRUE(m.form.shown);
    EXPECT_EQ(s.desk.foregroundWindow, m.form.handle);
    EXPECT_EQ(s.desk.cursor, (Point{m.form.bounds.left + 5, m.form.bounds.top + 5}));
}

TEST(TitleStrip, TrayCallbackDispatch) {
    SimApp s;
    TaskMain& m = s.start();
    s.desk.cursor = Point{1000, 760};
    m.form.onTrayMessage(wm::RButtonDown);
    ASSERT_EQ(s.host.popups.size(), 1u);
    EXPECT_EQ(s.host.popups[0].menu, "PopupMenuBtnSmall");
    EXPECT_EQ(s.host.popups[0].at, (Point{1000, 760}));
    EXPECT_FALSE(m.titleMenu.popupMenuBtnSmall->trackRight);
    EXPECT_EQ(s.desk.ops["postNull"], 1);
    // Callbacks other than the left and right press change nothing: the form stays shown and the
    // popup count stays at 1.
    for (std::uint32_t other : {0x200u, 0x202u, 0x203u, wm::MButtonDown}) m.form.onTrayMessage(other);
    EXPECT_TRUE(m.form.shown);
    EXPECT_EQ(s.host.popups.size(), 1u);
}

TEST(TitleStrip, TrayIconSwitchAndShellRestart) {
    SimApp s;
    TaskMain& m = s.start();
    ASSERT_EQ(s.desk.trayIcons.size(), 1u);
    EXPECT_EQ(s.desk.trayIcons[1].callbackMessage, 0x401u);
    EXPECT_EQ(s.desk.trayIcons[1].window, m.form.handle);
    m.strip.trayIconShow->onClick();
    EXPECT_FALSE(m.strip.trayIconShow->checked);
    EXPECT_TRUE(s.desk.trayIcons.empty());
    // A restarted shell has lost its icons, so the program adds its own again, but just while the
    // menu switch is on. Here it is off, and the list must stay empty.
    m.form.onTaskbarCreated();  // nothing to bring back
    EXPECT_TRUE(s.desk.trayIcons.empty());
    m.strip.trayIconShow->onClick();
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
    s.desk.trayIcons.clear();  // the shell restarted
    m.form.onTaskbarCreated();
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
}

}  // namespace wd::test
