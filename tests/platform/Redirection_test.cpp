// The path each call is given for a path the user chose, by the program's
// width, on fixed folders and files.
#include <gtest/gtest.h>

#include <set>

#include "platform/Redirection.h"

namespace wd::test {

namespace {

const SystemFolders kNative{"C:\\Windows\\System32", "C:\\Windows", false};
const SystemFolders kWow64{"C:\\Windows\\System32", "C:\\Windows\\", true};

// What the program sees: under WOW64, the 64-bit System32 as Sysnative
// and the 32-bit one as System32; natively, System32 alone.
PathExists seenBy(bool wow64) {
    return [wow64](const std::string& path) {
        static const std::set<std::string> wow64View = {
            "C:\\Windows\\Sysnative\\notepad.exe", "C:\\Windows\\Sysnative\\only64.exe",
            "c:\\windows\\Sysnative\\NOTEPAD.EXE", "C:\\Windows\\Sysnative",
            "C:\\Windows\\Sysnative\\drivers\\etc\\hosts", "C:\\Windows\\Sysnative/notepad.exe",
            "C:\\Windows\\Sysnative\\readme.txt",
        };
        static const std::set<std::string> nativeView = {
            "C:\\Windows\\System32\\notepad.exe", "C:\\Windows\\System32\\only64.exe", "C:\\Windows\\System32",
        };
        return (wow64 ? wow64View : nativeView).count(path) > 0;
    };
}

}  // namespace

TEST(Redirection, OpenedPathByWidth) {
    const struct {
        bool wow64;
        std::string chosen, opened;
    } cases[] = {
        // Under WOW64 the 64-bit system's file, where it has one...
        {true, "C:\\Windows\\System32\\notepad.exe", "C:\\Windows\\Sysnative\\notepad.exe"},
        {true, "C:\\Windows\\System32\\only64.exe", "C:\\Windows\\Sysnative\\only64.exe"},
        {true, "c:\\windows\\SYSTEM32\\NOTEPAD.EXE", "c:\\windows\\Sysnative\\NOTEPAD.EXE"},
        {true, "C:\\Windows\\System32/notepad.exe", "C:\\Windows\\Sysnative/notepad.exe"},
        {true, "C:\\Windows\\System32", "C:\\Windows\\Sysnative"},
        {true, "C:\\Windows\\System32\\drivers\\etc\\hosts", "C:\\Windows\\Sysnative\\drivers\\etc\\hosts"},
        // ...and where it has none, the 32-bit one the redirection gives.
        {true, "C:\\Windows\\System32\\only32.exe", "C:\\Windows\\System32\\only32.exe"},
        // Not the system folder, or only a name like it.
        {true, "C:\\Windows\\System32x\\notepad.exe", "C:\\Windows\\System32x\\notepad.exe"},
        {true, "C:\\Tools\\System32\\notepad.exe", "C:\\Tools\\System32\\notepad.exe"},
        {true, "C:\\Windows\\SysWOW64\\notepad.exe", "C:\\Windows\\SysWOW64\\notepad.exe"},
        {true, "C:\\Windows\\Sysnative\\notepad.exe", "C:\\Windows\\Sysnative\\notepad.exe"},
        {true, "", ""},
        // A 64-bit program (or 32-bit Windows) has no Sysnative: a path a
        // 32-bit program on 64-bit Windows chose names System32.
        {false, "C:\\Windows\\Sysnative\\notepad.exe", "C:\\Windows\\System32\\notepad.exe"},
        {false, "C:\\Windows\\Sysnative", "C:\\Windows\\System32"},
        {false, "C:\\Windows\\Sysnative\\gone.exe", "C:\\Windows\\Sysnative\\gone.exe"},
        {false, "C:\\Windows\\System32\\notepad.exe", "C:\\Windows\\System32\\notepad.exe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenedPath(c.chosen, c.wow64 ? kWow64 : kNative, seenBy(c.wow64)), c.opened)
            << c.chosen << (c.wow64 ? " under WOW64" : " natively");
}

TEST(Redirection, StartsTranslateProgramsAndLeaveWhatTheShellHandsOn) {
    const struct {
        std::string chosen, started;
    } cases[] = {
        {"C:\\Windows\\System32\\notepad.exe", "C:\\Windows\\Sysnative\\notepad.exe"},
        {"C:\\Windows\\System32\\only64.exe", "C:\\Windows\\Sysnative\\only64.exe"},
        // The program that opens a document or folder is given it by the
        // name the system knows.
        {"C:\\Windows\\System32\\readme.txt", "C:\\Windows\\System32\\readme.txt"},
        {"C:\\Windows\\System32", "C:\\Windows\\System32"},
    };
    for (const auto& c : cases) EXPECT_EQ(StartedPath(c.chosen, kWow64, seenBy(true)), c.started) << c.chosen;
    EXPECT_EQ(StartedPath("C:\\Windows\\Sysnative\\notepad.exe", kNative, seenBy(false)),
              "C:\\Windows\\System32\\notepad.exe");
}

TEST(Redirection, AnswersAboutSysnativeAreNamedAsTheSystemNamesThem) {
    EXPECT_EQ(SystemNamedPath("C:\\Windows\\Sysnative\\notepad.exe", kWow64), "C:\\Windows\\System32\\notepad.exe");
    EXPECT_EQ(SystemNamedPath("C:\\WINDOWS\\SYSNATIVE", kWow64), "C:\\WINDOWS\\System32");
    EXPECT_EQ(SystemNamedPath("C:\\Windows\\SysWOW64\\notepad.exe", kWow64), "C:\\Windows\\SysWOW64\\notepad.exe");
    EXPECT_EQ(SystemNamedPath("C:\\Windows\\Sysnative\\notepad.exe", kNative), "C:\\Windows\\Sysnative\\notepad.exe");
}

TEST(Redirection, ExpandableTextsNameThe32BitProgramFolders) {
    const struct {
        std::string text, wanted;
    } cases[] = {
        {"%ProgramFiles%\\Internet Explorer\\iexplore.exe", "%ProgramFiles(x86)%\\Internet Explorer\\iexplore.exe"},
        {"%PROGRAMFILES%\\a;%commonprogramfiles%\\b", "%ProgramFiles(x86)%\\a;%CommonProgramFiles(x86)%\\b"},
        {"%ProgramFiles(x86)%\\a", "%ProgramFiles(x86)%\\a"},
        {"%ProgramW6432%\\a %SystemRoot% %ProgramFiles", "%ProgramW6432%\\a %SystemRoot% %ProgramFiles"},
        {"C:\\Program Files\\a", "C:\\Program Files\\a"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithThe32BitProgramFolders(c.text), c.wanted) << c.text;
}

TEST(Redirection, ProgramFiles) {
    for (const char* program : {"a.exe", "C:\\x\\A.EXE", "b.Com", "C:\\x.y\\c.exe"})
        EXPECT_TRUE(IsProgramFile(program)) << program;
    for (const char* other : {"a.txt", "C:\\x.exe\\readme", "C:\\x.exe\\", "exe", "C:\\tools\\a.exe.lnk", ""})
        EXPECT_FALSE(IsProgramFile(other)) << other;
}

}  // namespace wd::test
