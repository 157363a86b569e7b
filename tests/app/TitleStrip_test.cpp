// The title strip, hiding and showing, the tray icon, About and help.
#include "Fixture.h"

namespace wd::test {

TEST(TitleStrip, FirstUnfoldListsTheWindows) {
    SimApp s;
    s.addWindow("one");
    TaskMain& m = s.start();
    EXPECT_EQ(m.table.RowCount(), 0);  // nothing listed before the first unfold
    s.addWindow("two");
    m.frame.labelTitle->onDblClick();
    EXPECT_EQ(m.form.bounds.height(), 325);
    EXPECT_EQ(m.table.RowCount(), 2);
    m.frame.labelTitle->onDblClick();
    EXPECT_EQ(m.form.bounds.height(), 18);
}

TEST(TitleStrip, MiddleDoubleClickRelistsWithoutUnfolding) {
    SimApp s;
    TaskMain& m = s.start();
    s.addWindow("late");
    ui::MouseEvent e;
    e.button = ui::MouseButton::Middle;
    e.doubleClick = true;
    e.middleHeld = true;
    m.frame.labelTitle->onMouseDown(e);
    EXPECT_EQ(m.table.RowCount(), 1);
    EXPECT_FALSE(m.strip.Unfolded);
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
    EXPECT_EQ(s.host.drags, 2);
}

TEST(TitleStrip, HideAndShowPutsThePointerOnTheForm) {
    SimApp s;
    TaskMain& m = s.start();
    m.frame.buttonFormShow->onClick();
    EXPECT_FALSE(m.form.shown);
    EXPECT_FALSE(s.desk.window(m.form.handle)->visible);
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
    m.form.onTaskbarCreated();  // nothing to bring back
    EXPECT_TRUE(s.desk.trayIcons.empty());
    m.strip.trayIconShow->onClick();
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
    s.desk.trayIcons.clear();  // the shell restarted
    m.form.onTaskbarCreated();
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
}

TEST(About, GreetingAndLinks) {
    for (const std::string user : {"山田", ""}) {
        SimApp s;
        s.desk.user = user;
        TaskMain& m = s.start();
        EXPECT_EQ(m.strip.aboutBox->label1->caption, user + " 様\r\nご使用有難うございます m(__)m");
        m.strip.version->onClick();
        EXPECT_EQ(s.host.modals, std::vector<std::string>{"AboutBox"});
        m.strip.aboutBox->mail->onClick();
        m.strip.aboutBox->url->onClick();
        ASSERT_EQ(s.desk.shellLog.size(), 2u);
        EXPECT_EQ(s.desk.shellLog[0].rfind("execute open mailto:", 0), 0u);
        EXPECT_EQ(s.desk.shellLog[1].rfind("execute open https://", 0), 0u);
    }
}

TEST(About, GradientRunsFromBlackToTheMainFormsColour) {
    SimApp s;
    TaskMain& m = s.start();
    m.form.color = 0x30C8FF;  // changed after start-up
    m.strip.aboutBox->form.onShow();
    std::vector<ui::Form::Line> lines;
    m.strip.aboutBox->form.onPaint(lines);
    ASSERT_EQ(lines.size(), 168u);
    EXPECT_EQ(lines.front().from, (Point{0, 1}));
    EXPECT_EQ(lines.front().to, (Point{226, 1}));
    EXPECT_EQ(lines.front().color, TAboutBox::GradientColor(0x30C8FF, 1, 168));
    EXPECT_EQ(lines.back().color, 0x30C8FFu);
    // Each channel scaled on its own, with integer division: row 84 is half.
    EXPECT_EQ(lines[83].color, 0x18647Fu);
}

TEST(About, HelpOpensTheFileBesideTheProgram) {
    SimApp s;
    s.desk.exe = "D:\\Tools\\WinDeck\\windeck.exe";
    TaskMain& m = s.start();
    m.strip.help1->onClick();
    ASSERT_EQ(s.desk.shellLog.size(), 1u);
    EXPECT_EQ(s.desk.shellLog[0], "execute open D:\\Tools\\WinDeck\\help.htm show 1");
}

}  // namespace wd::test
