// The decisions of the shell commands and the special folders, on fixed
// data: the command table, the system programs' paths, a folder's name and
// command line, its start state, and which new window is the folder's.
#include <gtest/gtest.h>

#include "shell/ShellRules.h"

namespace wd::test {

using namespace shell;

TEST(ShellRules, EachListItemRunsItsCommand) {
    const struct {
        int index;
        ShellAction action;
        std::string method;
    } cases[] = {
        {0, ShellAction::ScreenSaver, ""},        {1, ShellAction::ClearRecent, ""},
        {2, ShellAction::Automation, "SetTime"},  {3, ShellAction::Automation, "TrayProperties"},
        {4, ShellAction::Automation, "FindFiles"}, {5, ShellAction::Automation, "FindComputer"},
        {6, ShellAction::Automation, "Help"},     {7, ShellAction::Automation, "FileRun"},
        {8, ShellAction::ShutDownDialog, ""},     {-1, ShellAction::None, ""},
        {9, ShellAction::None, ""},
    };
    for (const auto& c : cases) {
        const ShellCommand got = ShellCommandFor(c.index);
        EXPECT_EQ(got.action, c.action) << c.index;
        EXPECT_EQ(got.method, c.method) << c.index;
    }
}

TEST(ShellRules, SystemProgramsComeFromTheSystemsFolders) {
    const SystemFolders native{"C:\\Windows\\system32", "C:\\Windows", false};
    const SystemFolders wow64{"C:\\Windows\\SysWOW64", "C:\\Windows\\", true};
    EXPECT_EQ(SystemProgramPath(native, ProgramHome::System, "rundll32.exe"), "C:\\Windows\\system32\\rundll32.exe");
    EXPECT_EQ(SystemProgramPath(native, ProgramHome::Native, "taskmgr.exe"), "C:\\Windows\\system32\\taskmgr.exe");
    EXPECT_EQ(SystemProgramPath(native, ProgramHome::Windows, "explorer.exe"), "C:\\Windows\\explorer.exe");
    // A 32-bit program on 64-bit Windows: the 64-bit task manager.
    EXPECT_EQ(SystemProgramPath(wow64, ProgramHome::Native, "taskmgr.exe"), "C:\\Windows\\Sysnative\\taskmgr.exe");
    EXPECT_EQ(SystemProgramPath(wow64, ProgramHome::System, "rundll32.exe"), "C:\\Windows\\SysWOW64\\rundll32.exe");
    EXPECT_EQ(SystemProgramPath(wow64, ProgramHome::Windows, "explorer.exe"), "C:\\Windows\\explorer.exe");
}

TEST(ShellRules, FolderNames) {
    const struct {
        std::string path, name;
    } cases[] = {
        {"C:\\users\\tester\\Desktop", "Desktop"},
        {"C:\\users\\tester\\Documents\\", "Documents"},  // one trailing backslash is ignored
        {"C:\\a\\b\\\\", ""},                            // only one
        {"C:\\", ""},                                    // a drive root has no name
        {"", ""},
        {"NoBackslash", ""},
        // "ソ" ends in the byte 0x5C in code page 932; not in UTF-8.
        {"C:\\データ\\ソフト表", "ソフト表"},
        {"C:\\ソフト\\表示", "表示"},
    };
    for (const auto& c : cases) EXPECT_EQ(LastPathComponent(c.path), c.name) << c.path;
}

TEST(ShellRules, FileManagerArgumentIsQuotedWithoutTheTrailingBackslash) {
    const struct {
        std::string path, argument;
    } cases[] = {
        {"C:\\users\\tester\\Documents\\", "\"C:\\users\\tester\\Documents\""},
        {"C:\\My Files\\a,b", "\"C:\\My Files\\a,b\""},
        {"C:\\Windows\\Fonts", "\"C:\\Windows\\Fonts\""},
        {"C:\\", "C:\\"},  // a quote after its backslash would be escaped
    };
    for (const auto& c : cases) EXPECT_EQ(FileManagerArgument(c.path), c.argument) << c.path;
}

TEST(ShellRules, StartStateOfTheFourOpenModes) {
    const struct {
        bool normal, maximized, minimized, favourite;
        int command;
    } cases[] = {
        {true, false, false, false, sw::ShowNormal},   {false, true, false, false, sw::ShowMaximized},
        {false, false, true, false, sw::ShowMinimized}, {false, false, false, true, sw::ShowNormal},
        {false, false, false, false, sw::ShowNormal},  // none checked: normal
        {true, true, false, false, sw::ShowMaximized}, // the later checked item wins
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderShowCommand(c.normal, c.maximized, c.minimized, c.favourite), c.command)
            << c.normal << c.maximized << c.minimized << c.favourite;
}

TEST(ShellRules, TheFolderWindowIsFoundAmongTheNewOnes) {
    const std::string path = "C:\\users\\tester\\Documents\\";
    const SeenWindow untitled{1, "ExplorerWClass", ""};
    const SeenWindow byName{2, "ExplorerWClass", "Documents"};
    const SeenWindow byPath{3, "ExplorerWClass", "C:\\users\\tester\\Documents"};
    const SeenWindow other{4, "Notepad", "Documents"};
    const SeenWindow shellNamed{5, "CabinetWClass", "ドキュメント"};
    // An empty title never matches, also not an empty name.
    EXPECT_EQ(PickFolderWindow({untitled}, "", "", false, 0), 0u);
    EXPECT_EQ(PickFolderWindow({untitled, byName}, "Documents", path, false, 0), 2u);
    EXPECT_EQ(PickFolderWindow({byName, byPath}, "Documents", path, false, 0), 2u);
    // With the full path in the title bar, the name alone is not the folder's.
    EXPECT_EQ(PickFolderWindow({byName, byPath}, "Documents", path, true, 0), 3u);
    // The foreground one of two candidates.
    EXPECT_EQ(PickFolderWindow({byName, other}, "Documents", path, false, 4), 4u);
    // A title the shell gave: the one new folder window, but not one of two.
    EXPECT_EQ(PickFolderWindow({shellNamed}, "Documents", path, false, 0), 5u);
    EXPECT_EQ(PickFolderWindow({shellNamed, {6, "CabinetWClass", "x"}}, "Documents", path, false, 0), 0u);
    EXPECT_EQ(PickFolderWindow({}, "Documents", path, false, 0), 0u);
}

}  // namespace wd::test
