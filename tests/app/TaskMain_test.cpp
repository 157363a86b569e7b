// Start-up as one copy, the folded start, and the close request.
#include "Fixture.h"

namespace wd::test {

// The folded start leaves two heights in play: the form and Panel1 are 18 high, while
// SavedPanelHeight holds the 325 that a later unfold gives back.
TEST(Lifecycle, StartsFoldedTopmostAtTheTitleStrip) {
    SimApp s;
    TaskMain& m = s.start();
    EXPECT_TRUE(s.host.applicationWindowIsTool);
    EXPECT_FALSE(m.frame.Unfolded);
    EXPECT_EQ(m.form.bounds.height(), 18);
    EXPECT_EQ(m.form.bounds.width(), 185);
    EXPECT_EQ(control(m, "Panel1")->bounds.height(), 18);
    EXPECT_EQ(m.frame.SavedPanelHeight, 325);
    EXPECT_TRUE(m.form.topmost);
    // The region stays the full panel while folded.
    EXPECT_EQ(m.form.region, (Rect{0, 0, 185, 325}));
    EXPECT_EQ(control(m, "LabelTitle")->caption, "DAXO WinDeck");
    EXPECT_TRUE(s.host.hintStyle.bold && s.host.hintStyle.italic);
    EXPECT_EQ(s.host.hintStyle.fontColor, cl::Blue);
    const ui::ItemChoice& commands = *control<ui::ItemChoice>(m, "ComboBox1");
    EXPECT_EQ(commands.droppedWidth, commands.bounds.width() * 3 / 2);
    // rfind from position 0 can match only at the very front, so this is a starts-with test; the
    // lines between the first two and the last stay unchecked.
    EXPECT_EQ(commands.hint.rfind("スクリーンセーバーの起動\r\n最近使ったファイルの削除\r\n", 0), 0u);
    EXPECT_TRUE(commands.hint.ends_with("\r\nWindowsの終了ダイアログ"));
}

// The timing benchmark reads the start-up's steps by these names, in this
// order; the special folders are listed at the first unfold.
TEST(Lifecycle, StartTraceMarksEveryStepInOrder) {
    SimApp s;
    std::vector<std::string> marks;
    // StartProgram is called directly so that a StartTrace can be passed in; s.app keeps the
    // program for the unfold below.
    s.app = StartProgram(s.platform, s.host, StartTrace([&](const char* step) { marks.emplace_back(step); }));
    const std::vector<std::string> steps = {
        "single instance", "application window", "model built", "main window made", "folders.MakeFolderRows",
        "frame.FitToPanel", "frame.SetRegion", "frame.ProbeTransparency", "settings.LoadOpacity",
        "shell.WidenDropDown", "appearance.WidenColourLists", "LoadSettings", "frame.ShowLoadedPage",
        "launcher.CreateRows", "shell.ListCommandsInHint", "appearance.ApplyTitleColours",
        "appearance.ApplyFormColour", "folders.ListView3Click", "frame.SetHintStyle", "shell.ComboBox1Select",
        "tray.Add", "appearance.CheckBoxTimeClick", "filters.ShowBrowserChoice", "filters.ShowBrowserPictures",
        "filters.ShowFolderPicture", "windowGroups.WireGroupHandlers", "titleMenu.EnableTaskManagerOnNt",
        "frame.MakeTopmost", "strip.LabelTitleDblClick", "About box"};
    EXPECT_EQ(marks, steps);
    s.user.unfold();
    EXPECT_EQ(marks.back(), "folders listed");
}

TEST(Lifecycle, SecondCopyEndsBeforeAnyWindow) {
    SimApp s;
    s.start();
    // The second host shares the first one's desktop and platform, so StartProgram finds a copy
    // running and returns null before it makes a form.
    sim::SimHost second(s.desk);
    EXPECT_EQ(StartProgram(s.platform, second), nullptr);
    EXPECT_FALSE(second.applicationWindowIsTool);
    EXPECT_EQ(second.mainForm, nullptr);
    EXPECT_TRUE(second.messages.empty());
    EXPECT_FALSE(s.app->frame.closed);
}

TEST(Lifecycle, DoubleClickOnTheStripUnfoldsAndFoldsAgain) {
    SimApp s;
    TaskMain& m = s.start();
    s.user.unfold();
    EXPECT_TRUE(m.frame.Unfolded);
    EXPECT_EQ(m.form.bounds.height(), 325);
    s.user.unfold();
    EXPECT_FALSE(m.frame.Unfolded);
    EXPECT_EQ(m.form.bounds.height(), 18);
}

TEST(Lifecycle, NoKeepsRunning) {
    SimApp s;
    TaskMain& m = s.start();
    // The queued false is the answer No. One question, an open frame and one tray icon then show
    // that nothing was torn down.
    s.host.answers = {false};
    s.host.fire([&] { control(m, "ButtonExit")->onClick(); });
    ASSERT_EQ(s.host.questions.size(), 1u);
    EXPECT_EQ(s.host.questions[0], "WinDeckを終了して宜しいですか?");
    EXPECT_FALSE(m.frame.closed);
    EXPECT_FALSE(s.host.loopEnded);
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
}

TEST(Lifecycle, YesSaysGoodByeForATenthOfASecondAndEnds) {
    SimApp s;
    TaskMain& m = s.start();
    // Unfolded first, so the height of 18 checked below proves that closing folds the form.
    s.user.unfold();
    s.host.answers = {true};
    const std::uint32_t before = s.desk.now;
    s.host.fire([&] { control<ui::MenuItem>(m, "Exit")->onClick(); });
    EXPECT_GE(s.desk.now - before, 100u);
    ASSERT_FALSE(s.host.titlesSeen.empty());
    EXPECT_EQ(s.host.titlesSeen.front(), "Good-Bye");
    EXPECT_EQ(m.form.bounds.height(), 18);
    EXPECT_FALSE(m.form.shown);
    EXPECT_TRUE(m.frame.closed);
    EXPECT_TRUE(s.host.loopEnded);
    EXPECT_TRUE(s.desk.trayIcons.empty());  // the icon went with the form
    EXPECT_EQ(m.form.region, Rect{});
}

TEST(Lifecycle, ATimerTickRunsInsideWaitPumping) {
    SimApp s;
    TaskMain& m = s.start();
    int ticks = 0;
    std::uint32_t tickedAt = 0;
    control<ui::Timer>(m, "Timer1")->onTimer = [&] { ++ticks, tickedAt = s.desk.now; };
    // The timer period is 1000 ms, so 950 leaves the tick 50 ms away: none yet, but one due in the
    // middle of the 100 ms wait.
    s.desk.advance(950);
    EXPECT_EQ(ticks, 0);
    const std::uint32_t start = s.desk.now;
    m.pump.WaitPumping(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_GE(s.desk.now - start, 100u);
    // A tick time before the present one shows that the handler ran during the wait and not at its
    // end.
    EXPECT_LT(tickedAt, s.desk.now);
}

// The wait sleeps until the next tick or message instead of spinning; the
// ticks still run inside it at their times, and a message posted meanwhile
// is handled at once.
TEST(Lifecycle, WaitPumpingSleepsFromTickToTick) {
    SimApp s;
    TaskMain& m = s.start();
    const std::uint32_t firstDue = s.desk.now + 1000;  // the timer started with the form
    std::vector<std::uint32_t> ticks;
    std::uint32_t handled = 0;
    control<ui::Timer>(m, "Timer1")->onTimer = [&] {
        ticks.push_back(s.desk.now);
        // Posted from the first tick only, so a single message arrives during the wait; it must be
        // handled at firstDue + 1, not at the next tick.
        if (ticks.size() == 1) s.desk.post([&] { handled = s.desk.now; });
    };
    // Clears the counts from the start-up, so the checks on ops at the end see the wait alone.
    s.desk.ops.clear();
    // 3500 ms covers the ticks at 1000, 2000 and 3000; the fourth, at 4000, falls after the end.
    m.pump.WaitPumping(3500);
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>{firstDue, firstDue + 1000, firstDue + 2000}));
    EXPECT_EQ(handled, firstDue + 1);
    EXPECT_GE(s.desk.now, firstDue - 1000 + 3500);
    // It slept between the rounds, and went round once per event only.
    EXPECT_GT(s.desk.ops["waitForMessages"], 0);
    // Three ticks, one message and the end of the wait need a handful of rounds, while polling
    // through 3500 ms would soon pass ten.
    EXPECT_LT(s.desk.ops["processPendingMessages"], 10);
}

TEST(Lifecycle, TransparencyProbe) {
    for (auto support : {LayeredSupport::Available, LayeredSupport::Missing, LayeredSupport::NoLibrary}) {
        SimApp s;
        // Has to be set before start(), since the probe is a start-up step. Only Available turns
        // layering on; the alpha is 255, fully opaque, in all three cases.
        s.desk.layered = support;
        TaskMain& m = s.start();
        EXPECT_EQ(m.frame.transparencyAvailable, support == LayeredSupport::Available);
        EXPECT_EQ(m.form.layered, support == LayeredSupport::Available);
        EXPECT_EQ(m.form.alpha, 255);
    }
}

TEST(Lifecycle, TaskManagerItemIsOfferedOnlyOnNt) {
    for (bool nt : {true, false}) {
        SimApp s;
        s.desk.ntPlatform = nt;
        TaskMain& m = s.start();
        EXPECT_EQ(control<ui::MenuItem>(m, "PopupTaskmgr")->enabled, nt) << (nt ? "NT" : "not NT");
    }
}

TEST(Lifecycle, TrayTipIsCutTo63Bytes) {
    SimApp s;
    // A hint of 40 two-byte characters cannot fit with the program's name.
    TaskMain m(s.platform, s.host);
    // The item is changed between the constructor and FormCreate, because FormCreate puts up the
    // tray icon with its tip.
    std::string& command = control<ui::ItemChoice>(m, "ComboBox1")->items[0];  // the hint "△" takes in shell mode
    command.clear();
    for (int i = 0; i < 40; ++i) command += "あ";
    s.host.attach(m.form);
    m.FormCreate();
    ASSERT_EQ(s.desk.trayIcons.size(), 1u);
    const std::string tip = s.desk.trayIcons[1].tip;
    // The limit counts two bytes for each character, but the string here is UTF-8 with three, so
    // 31 characters measure 93 bytes and not 62.
    EXPECT_EQ(tip.size(), 31u * 3);  // 31 characters: 62 bytes, the 32nd would make 64
}

}  // namespace wd::test
