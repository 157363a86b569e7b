// The launch button on the sim desktop: launching, file drops and clearing.
#include <gtest/gtest.h>

#include "ArgvSplit.h"
#include "Worlds.h"
#include "launcher/ButtonHost.h"
#include "launcher/LaunchRules.h"

namespace wd::test {

TEST(LaunchButton, ClickLaunchesInTheStartState) {
    ButtonHost h;
    h.host.click(*h.button);  // unassigned: starts nothing
    EXPECT_TRUE(h.desk.shellLog.empty());
    EXPECT_EQ(h.button->ShowCommand, 1);

    h.button->ProgramOption = "-n";
    h.button->ProgramDir = "C:\\Tools";
    h.button->ProgramState = TProgState::psMinimized;
    h.button->SetProgramPath(kEdit);
    h.host.click(*h.button);
    ASSERT_EQ(h.desk.shellLog.size(), 1u);
    EXPECT_EQ(h.desk.shellLog[0], "execute open " + kEdit + " -n in C:\\Tools show 2");
    ASSERT_EQ(h.windows("TEdit"), 1);
    h.button->ProgramState = TProgState::psMaximized;
    h.host.click(*h.button);
    EXPECT_EQ(h.button->ShowCommand, 3);
    EXPECT_TRUE(h.desk.isZoomed(h.desk.foreground()));
    EXPECT_TRUE(h.host.messages.empty());
}

TEST(LaunchButton, FailedLaunchShowsTheSystemsError) {
    ButtonHost h;
    h.button->SetProgramPath("C:\\gone.exe");
    h.host.click(*h.button);
    h.desk.files["C:\\data.xyz"] = "";
    h.button->SetProgramPath("C:\\data.xyz");  // a type without a program
    h.host.click(*h.button);
    EXPECT_EQ(h.host.messages,
              (std::vector<std::string>{"Error 2 : system error 2", "Error 1155 : system error 1155"}));
}

TEST(LaunchButton, DropOnAnEmptyButtonRegistersTheFile) {
    ButtonHost h;
    h.host.dropFiles(*h.button, {kEdit});
    EXPECT_EQ(h.button->ProgramPath(), kEdit);
    EXPECT_EQ(h.button->hint, "edit.exe");
    EXPECT_EQ(h.button->caption, "");
    EXPECT_EQ(h.button->fileIcon, (ui::FileIcon{kEdit, true, 0, 16, h.button->fileIcon.serial}));
    EXPECT_EQ(h.updates, std::vector<std::string>{kEdit});
    EXPECT_TRUE(h.desk.shellLog.empty());
}

TEST(LaunchButton, DropOnAnAssignedButtonOpensTheFileWithIt) {
    ButtonHost h;
    h.button->ProgramOption = "-n";
    h.button->ProgramState = TProgState::psMaximized;
    h.button->SetProgramPath(kEdit);
    h.host.dropFiles(*h.button, {kReadMe});
    // One argument, quoted: blanks and "&" stay inside it.
    ASSERT_EQ(h.desk.launches, std::vector<std::string>{kEdit + " \"" + kReadMe + "\""});
    EXPECT_EQ(h.desk.shellLog[0], "execute open " + kEdit + " \"" + kReadMe + "\" show 1");
    EXPECT_TRUE(h.updates.empty());
    EXPECT_EQ(h.button->ProgramPath(), kEdit);

    // The program gets each dropped name back whole from its command line:
    // a drive root and a folder keep their last backslash.
    for (const std::string dropped : {"D:\\", "C:\\My Docs\\", "C:\\100% & more\\表.txt"}) {
        h.host.dropFiles(*h.button, {dropped});
        const std::string& started = h.desk.launches.back();
        ASSERT_EQ(started.rfind(kEdit + " ", 0), 0u) << started;
        EXPECT_EQ(SplitCommandLine(started.substr(kEdit.size() + 1), false), std::vector<std::string>{dropped})
            << started;
    }
}

// A program in System32, chosen or dropped as the 64-bit system names it,
// starts and shows its icon from either program: the 64-bit one on 64-bit
// Windows, also one only the 64-bit System32 holds. The registration
// stays as it was chosen.
TEST(LaunchButton, SystemProgramsStartAndShowTheirIconInEveryWorld) {
    for (const World world : kWorlds) {
        ButtonHost h;
        MakeWorld(h.desk, world);
        std::vector<std::string> programs{kSystem32 + "notepad.exe"};
        if (Is64BitWindows(world)) programs.push_back(kOnly64);
        for (const std::string& program : programs) {
            const std::string what = program + ", " + NameOf(world);
            h.button->SetProgramPath("");
            h.updates.clear();
            h.host.dropFiles(*h.button, {program});
            EXPECT_EQ(h.updates, std::vector<std::string>{program}) << what;
            EXPECT_EQ(h.button->ProgramPath(), program) << what;
            EXPECT_EQ(h.button->hint, launcher::FileNamePart(program)) << what;
            EXPECT_EQ(h.desk.seen(h.button->fileIcon.file), program) << what;
            h.desk.launches.clear();
            h.host.click(*h.button);
            // A document dropped on it goes to it by the system's name.
            h.host.dropFiles(*h.button, {kSystem32 + "readme.txt"});
            const std::string readMe = kSystem32 + "readme.txt";
            EXPECT_EQ(h.desk.launches, (std::vector<std::string>{program + " ", program + " \"" + readMe + "\""}))
                << what;
            EXPECT_TRUE(h.host.messages.empty()) << what;
        }
    }
}

TEST(LaunchButton, RefusedDrops) {
    ButtonHost h;
    h.host.dropFiles(*h.button, {kEdit, kReadMe});
    EXPECT_EQ(h.host.messages,
              std::vector<std::string>{"同時に２個以上のファイルのドラッグ＆ドロップはサポートしていません。"});
    // A name the settings file cannot hold (Hangul has no code page 932 form).
    h.host.dropFiles(*h.button, {"C:\\한글.txt"});
    ASSERT_EQ(h.host.messages.size(), 2u);
    EXPECT_EQ(h.host.messages[1], "設定ファイルに保存できない文字がファイル名に含まれています！！");
    EXPECT_EQ(h.button->ProgramPath(), "");
    EXPECT_TRUE(h.updates.empty());
    // A control that is no drop target hears nothing.
    h.button->SetAcceptDragFile(false);
    h.host.dropFiles(*h.button, {kEdit});
    EXPECT_EQ(h.button->ProgramPath(), "");
}

TEST(LaunchButton, PathWritesRenderAndClearingUnassigns) {
    ButtonHost h;
    h.button->SetProgramTitle("エディタ");
    h.button->SetProgramPath(kEdit);
    EXPECT_EQ(h.button->hint, "エディタ");
    const unsigned serial = h.button->fileIcon.serial;
    // The same path again renders the image from the icon settings now.
    h.button->ProgramIconPath = "C:\\icons.dll";
    h.button->SetProgramIconNo(4);
    EXPECT_TRUE(h.button->fileIcon.shellIcon);
    h.button->SetProgramPath(kEdit);
    EXPECT_EQ(h.button->fileIcon, (ui::FileIcon{"C:\\icons.dll", false, 4, 16, serial + 1}));

    h.button->ProgramDir = "C:\\Tools";
    h.button->ProgramState = TProgState::psMaximized;
    h.button->ClearProgram();
    EXPECT_EQ(h.button->caption, "");  // no caption stays without one
    EXPECT_EQ(h.button->hint, "未登録");
    EXPECT_TRUE(h.button->fileIcon.empty());
    EXPECT_EQ(h.button->ProgramTitle(), "");
    EXPECT_EQ(h.button->ProgramDir, "");
    EXPECT_EQ(h.button->ProgramIconPath, "");
    EXPECT_EQ(h.button->ProgramIconNo(), 0);
    EXPECT_EQ(h.button->ProgramState, TProgState::psNormal);
    EXPECT_TRUE(h.updates.empty());

    h.button->caption = "Go";
    h.button->SetProgramPath("");
    EXPECT_EQ(h.button->caption, "　");
}

}  // namespace wd::test
