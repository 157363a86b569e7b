// The shell commands on the sim desktop: what each command asks of the
// system, the shell gate and the two modes of "△".
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "Worlds.h"
#include "settings/IniFile.h"

namespace wd::test {

namespace {

// The program is already running when a test body begins. The SimApp base is built before m, so
// startAt can set up the desktop and start the form from the initializer list. A test that needs
// settings in place before the start must use SimApp directly.
struct Shell : SimApp {
    TaskMain& m;
    explicit Shell(int level = 5) : m(startAt(level)) {}
    // The browser version is set before start(). Level 5 becomes 9.0 and level 3 becomes 4.71;
    // another level leaves the fixture's own version.
    TaskMain& startAt(int level) {
        if (level == 5) browserVersion(9, 0);
        if (level == 3) browserVersion(4, 71);
        return start();
    }
    // Writes the index straight into the box and then clicks the button. Tests of the hint go
    // through host.choose instead, as a user's choice would.
    void run(int index) {
        control<ui::ItemChoice>(m, "ComboBox1")->itemIndex = index;
        host.click(*control(m, "ButtonShell"));
    }
    // Searches the whole log, so an entry from an earlier step also counts. Where the latest
    // request matters, the tests read shellLog.back().
    bool logged(const std::string& line) const {
        return std::find(desk.shellLog.begin(), desk.shellLog.end(), line) != desk.shellLog.end();
    }
};

}  // namespace

TEST(ShellCommands, EachCommandAsksTheSystem) {
    Shell s;
    s.run(0);
    // Stops here on an empty list, since back() on one is undefined.
    ASSERT_FALSE(s.desk.sysCommands.empty());
    EXPECT_EQ(s.desk.sysCommands.back(), std::make_pair(s.m.form.handle, sc::ScreenSave));

    s.run(1);
    EXPECT_TRUE(s.logged("clear recent"));
    // Compares the whole list, so this also shows that command 0 gave no message.
    EXPECT_EQ(s.host.messages, std::vector<std::string>{"削除完了しました。"});

    const char* methods[] = {"SetTime", "TrayProperties", "FindFiles", "FindComputer", "Help", "FileRun"};
    for (int i = 2; i <= 7; ++i) {
        s.run(i);
        // The names start at command 2: i = 2 reads methods[0], "SetTime", and i = 7 reads
        // methods[5], "FileRun".
        EXPECT_EQ(s.desk.shellLog.back(), std::string("automation ") + methods[i - 2]);
    }

    // The shut-down dialog is asked for without waiting on the taskbar.
    s.run(8);
    const Hwnd taskbar = s.desk.findWindow("Shell_TrayWnd", "");
    EXPECT_EQ(s.m.table.CurrentWindow, taskbar);
    EXPECT_FALSE(s.logged("shutdown dialog"));
    // The request stays queued until the messages are processed here. A command that waited for
    // the taskbar would have logged the dialog before the check above.
    s.desk.processPendingMessages();
    EXPECT_TRUE(s.logged("shutdown dialog"));
}

TEST(ShellCommands, NoTaskbarNoShutDownDialog) {
    Shell s;
    s.desk.removeTaskbar();
    s.run(8);
    // Without this step a request still in the queue would go unnoticed and the last check would
    // pass for the wrong reason.
    s.desk.processPendingMessages();
    EXPECT_EQ(s.m.table.CurrentWindow, 0u);
    EXPECT_FALSE(s.logged("shutdown dialog"));
}

TEST(ShellCommands, AutomationGoesThroughTheShellGate) {
    Shell low(3);
    // Command 3 and the menu item both ask for TrayProperties, so one check covers both ways in.
    low.run(3);
    low.host.click(*control<ui::MenuItem>(low.m, "PopupProperty"));
    EXPECT_FALSE(low.logged("automation TrayProperties"));

    Shell high(5);
    high.host.click(*control<ui::MenuItem>(high.m, "PopupProperty"));
    EXPECT_TRUE(high.logged("automation TrayProperties"));
    // A method the shell does not offer ends with the shell's error.
    high.desk.automationFails = true;
    high.run(5);
    // Guards messages[0], and shows that the successful menu click before it gave no message.
    ASSERT_EQ(high.host.messages.size(), 1u);
    EXPECT_NE(high.host.messages[0].find("FindComputer"), std::string::npos);
}

TEST(ShellCommands, TitleMenuStartsSystemProgramsByTheirFullPath) {
    Shell s;
    s.host.click(*control<ui::MenuItem>(s.m, "PopupMenuTimeDate"));
    EXPECT_EQ(s.desk.shellLog.back(),
              "winexec \"C:\\Windows\\system32\\rundll32.exe\" shell32.dll,Control_RunDLL timedate.cpl");

    s.desk.files["C:\\Windows\\system32\\taskmgr.exe"] = "";
    s.host.click(*control<ui::MenuItem>(s.m, "PopupTaskmgr"));
    // Two clicks but one entry: the date and time command went through winexec and is found in
    // shellLog.
    ASSERT_EQ(s.desk.started.size(), 1u);
    EXPECT_EQ(s.desk.started[0].application, "C:\\Windows\\system32\\taskmgr.exe");
    EXPECT_EQ(s.desk.started[0].commandLine, "\"C:\\Windows\\system32\\taskmgr.exe\"");
    EXPECT_EQ(s.desk.heldProcesses, 0);  // nothing waits for it: let go at once
    EXPECT_TRUE(s.desk.idleWaits.empty());

    s.desk.startError = 2;
    s.host.click(*control<ui::MenuItem>(s.m, "PopupTaskmgr"));
    EXPECT_EQ(s.host.messages, std::vector<std::string>{"Error 2 : system error 2"});
}

// The date and time command and the task manager are the system's own:
// 64-bit ones on 64-bit Windows, from either program.
TEST(ShellCommands, TitleMenuStartsTheSystemsOwnProgramsInEveryWorld) {
    for (const World world : kWorlds) {
        Shell s;
        // The world is set after the program has started, so the paths checked below must suit the
        // world as it is at the click.
        MakeWorld(s.desk, world);
        s.host.click(*control<ui::MenuItem>(s.m, "PopupMenuTimeDate"));
        s.host.click(*control<ui::MenuItem>(s.m, "PopupTaskmgr"));
        EXPECT_TRUE(s.host.messages.empty()) << NameOf(world);
        const std::string taskmgr = kSystem32 + "taskmgr.exe";
        // An entry is the application's path, a space and the command line. Comparing the whole
        // list also fixes the order and rules out further starts.
        EXPECT_EQ(s.desk.launches,
                  (std::vector<std::string>{kSystem32 + "rundll32.exe shell32.dll,Control_RunDLL timedate.cpl",
                                            taskmgr + " \"" + taskmgr + "\""}))
            << NameOf(world);
    }
}

TEST(ShellCommands, OpenButtonFollowsItsMode) {
    Shell s;
    ui::Control& open = *control(s.m, "ButtonOpen");
    // Shell mode from the start: the chosen command is the hint and the tip.
    EXPECT_EQ(open.hint, "スクリーンセーバーの起動");
    EXPECT_EQ(s.desk.trayIcons[1].tip, "スクリーンセーバーの起動\r\n DAXO WinDeck");

    s.host.choose(*control<ui::ItemChoice>(s.m, "ComboBox1"), 1);
    EXPECT_EQ(open.hint, "最近使ったファイルの削除");
    EXPECT_EQ(s.desk.trayIcons[1].tip, "最近使ったファイルの削除\r\n DAXO WinDeck");
    s.host.click(open);
    EXPECT_TRUE(s.logged("clear recent"));
    // The tray icon's middle button does the same.
    s.host.messages.clear();
    // "clear recent" is already in the log from the click above, so only the message, cleared just
    // before, can prove a second run.
    s.host.fire([&] { s.m.form.onTrayMessage(wm::MButtonDown); });
    EXPECT_EQ(s.host.messages, std::vector<std::string>{"削除完了しました。"});

    // Launcher mode: the checked launcher rows, not the shell command.
    s.host.click(*control<ui::MenuItem>(s.m, "BtnSelectOpen"));
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "BtnSelectOpen")->checked);
    EXPECT_FALSE(control<ui::MenuItem>(s.m, "BtnSelectShell")->checked);
    EXPECT_EQ(open.hint, "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します");
    EXPECT_EQ(s.desk.trayIcons[1].tip, "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します\r\n DAXO WinDeck");
    s.host.messages.clear();
    s.host.click(open);
    // Command 1 is still chosen and would have reported its completion, so an empty list shows
    // that it did not run.
    EXPECT_TRUE(s.host.messages.empty());

    // Both the mode and the command are kept for the next start.
    s.host.fire([&] { s.m.FormCloseQuery(); });
    SimApp next;
    // The saved settings live in the desktop's files. Copying them before start() makes this a
    // restart with a new desktop.
    next.desk.files = s.desk.files;
    TaskMain& again = next.start();
    EXPECT_TRUE(control<ui::MenuItem>(again, "BtnSelectOpen")->checked);
    EXPECT_EQ(control<ui::ItemChoice>(again, "ComboBox1")->itemIndex, 1);
    EXPECT_EQ(control(again, "ButtonOpen")->hint, "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します");
}

TEST(ShellCommands, WithNeitherModeCheckedTheOpenButtonStartsTheLauncherRows) {
    SimApp s;
    const std::string edit = "C:\\Tools\\edit.exe";
    s.desk.programs[edit] = sim::SimProgram{"TEdit", "Edit"};
    // ActiveCombo=1 picks the command that clears the recent files, whose log entry and message
    // would give it away. Button1 is the checked row that should start instead.
    s.desk.files[settings::IniPathFor(s.desk.exe)] =
        "[Setting]\r\nBtnSelectShellChecked=0\r\nBtnSelectOpenChecked=0\r\nActiveCombo=1\r\n"
        "[Button1]\r\nProgPath=C:\\Tools\\edit.exe\r\nCheckBox=1\r\n";
    TaskMain& m = s.start();
    ASSERT_FALSE(control<ui::MenuItem>(m, "BtnSelectShell")->checked ||
                 control<ui::MenuItem>(m, "BtnSelectOpen")->checked);
    ui::Control& open = *control(m, "ButtonOpen");
    EXPECT_EQ(open.hint, "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します");
    EXPECT_EQ(s.desk.trayIcons[1].tip, "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します\r\n DAXO WinDeck");
    s.host.click(open);
    // The exact list leaves no room for a "clear recent" beside the launch.
    EXPECT_EQ(s.desk.shellLog, std::vector<std::string>{"execute open " + edit + " show 1"});
    EXPECT_TRUE(s.host.messages.empty()) << "the chosen shell command did not run";
}

TEST(ShellCommands, TheTipOfAHiddenTrayIconIsKeptForItsReturn) {
    Shell s;
    s.host.click(*control<ui::MenuItem>(s.m, "TrayIconShow"));
    ASSERT_TRUE(s.desk.trayIcons.empty());
    // Drops the entries from the start and the hiding, so what follows is logged by the later
    // steps alone.
    s.desk.trayLog.clear();
    s.host.choose(*control<ui::ItemChoice>(s.m, "ComboBox1"), 3);
    // The command and then the mode are set while the icon is hidden; either could prompt a new
    // tip.
    s.host.click(*control<ui::MenuItem>(s.m, "BtnSelectShell"));
    EXPECT_TRUE(s.desk.trayLog.empty()) << "nothing asked of a tray icon that is not there";
    s.host.click(*control<ui::MenuItem>(s.m, "TrayIconShow"));
    // One entry only: the icon returns with the tip of command 3 already in it, not with an old
    // tip that is changed afterwards.
    EXPECT_EQ(s.desk.trayLog, std::vector<std::string>{"add タスクバーのプロパティ\r\n DAXO WinDeck"});
}

}  // namespace wd::test
