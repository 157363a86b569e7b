// The launch button's rules as plain functions: path parts, caption and
// tooltip, the image of a registration, show commands, failed starts and
// where the settings dialog opens.
#include <gtest/gtest.h>

#include "launcher/LaunchRules.h"
#include "sim/SimDesktop.h"
#include "text/Cp932.h"

namespace wd::test {

using namespace launcher;

TEST(LaunchRules, PathParts) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* folder;
        const char* withoutExtension;
    };
    // The folder loses its trailing delimiter unless that makes it a root: "C:\\Tools\\edit.exe"
    // gives "C:\\Tools", but "C:\\edit.exe" keeps "C:\\". A drive's colon ends the folder as well,
    // so "D:notes.txt" splits into "D:" and "notes.txt"; a backslash put between those two would
    // name another file.
    const Case cases[] = {
        {"C:\\Tools\\edit.exe", "edit.exe", "C:\\Tools", "C:\\Tools\\edit"},
        {"C:\\edit.exe", "edit.exe", "C:\\", "C:\\edit"},
        {"edit.exe", "edit.exe", "", "edit"},
        {"D:notes.txt", "notes.txt", "D:", "D:notes"},
        {"C:\\Tools\\", "", "C:\\Tools", "C:\\Tools\\"},
        {"\\boot.ini", "boot.ini", "\\", "\\boot"},
        {"\\\\server\\share\\a.b.c", "a.b.c", "\\\\server\\share", "\\\\server\\share\\a.b"},
        // A dot before the last delimiter is no extension.
        {"C:\\My.Folder\\readme", "readme", "C:\\My.Folder", "C:\\My.Folder\\readme"},
        // Code page 932 holds ソ as 0x83 0x5C and 表 as 0x95 0x5C: their
        // second bytes are no delimiters.
        {"C:\\ソフト\\エディタ.exe", "エディタ.exe", "C:\\ソフト", "C:\\ソフト\\エディタ"},
        {"C:\\Tools\\ソ", "ソ", "C:\\Tools", "C:\\Tools\\ソ"},
        {"C:\\ソ\\表", "表", "C:\\ソ", "C:\\ソ\\表"},
        {"C:\\表.txt", "表.txt", "C:\\", "C:\\表"},
    };
    // The Japanese rows rest on these bytes: if neither character ended in 0x5C, a bytewise search
    // for the backslash would pass the table too.
    ASSERT_EQ(text::toCp932("ソ"), "\x83\x5C");
    ASSERT_EQ(text::toCp932("表"), "\x95\x5C");
    for (const Case& c : cases) {
        EXPECT_EQ(FileNamePart(c.path), c.fileName) << c.path;
        EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(WithoutExtension(c.path), c.withoutExtension) << c.path;
    }
    EXPECT_EQ(WithoutExtension(FileNamePart("C:\\ソフト\\表.txt")), "表");
}

TEST(LaunchRules, TitleAndPathGiveCaptionAndTooltip) {
    struct Case {
        const char* why;
        ButtonFace before;
        const char* title;
        const char* path;
        ButtonFace after;
    };
    // Whether the old caption is empty decides if there is one afterwards; its text, like the old
    // tooltip, is replaced. An unassigned button that had a caption gets a blank, since an empty
    // one would make the next call take it for a button without a caption.
    const Case titles[] = {
        {"no caption: the tooltip is the title", {"", "old"}, "エディタ", "C:\\e.exe", {"", "エディタ"}},
        {"no caption, empty title: the file name", {"", "old"}, "", "C:\\e.exe", {"", "e.exe"}},
        {"no caption, empty title, no path: no tooltip", {"", "old"}, "", "", {"", ""}},
        {"caption and title", {"x", "old"}, "エディタ", "", {"エディタ", "エディタ"}},
        {"caption, empty title, no path", {"x", "old"}, "", "", {" ", kUnregistered}},
        {"caption, empty title: the file name", {"x", "old"}, "", "C:\\ソフト\\表.exe", {"表.exe", "表.exe"}},
    };
    for (const Case& c : titles) EXPECT_EQ(TitleRule(c.before, c.title, c.path), c.after) << c.why;
    const Case paths[] = {
        {"no title: the file name", {"", kUnregistered}, "", "C:\\ソフト\\表.exe", {"", "表.exe"}},
        {"a title wins", {"", "old"}, "エディタ", "C:\\e.exe", {"", "エディタ"}},
        {"a caption follows", {"x", "old"}, "", "C:\\e.exe", {"e.exe", "e.exe"}},
    };
    for (const Case& c : paths) EXPECT_EQ(PathRule(c.before, c.title, c.path), c.after) << c.why;
}

TEST(LaunchRules, IconSelection) {
    struct Case {
        const char* iconPath;
        int iconNo;
        bool small;
        ui::FileIcon image;
    };
    // An empty icon path falls back to the program, and the flag is true just for number 0, with
    // or without an icon file. Number 3 without an icon file is thus icon 3 of edit.exe. The size
    // is 16 when small, else 32.
    const Case cases[] = {
        {"C:\\icons.dll", 3, false, {"C:\\icons.dll", false, 3, 32}},
        {"C:\\icons.dll", 0, true, {"C:\\icons.dll", true, 0, 16}},
        {"", 3, true, {"C:\\Tools\\edit.exe", false, 3, 16}},
        {"", 0, false, {"C:\\Tools\\edit.exe", true, 0, 32}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IconSelection("C:\\Tools\\edit.exe", c.iconPath, c.iconNo, c.small), c.image)
            << c.iconPath << " " << c.iconNo;
}

TEST(LaunchRules, ShowCommandsAreTheSystemsNotTheStates) {
    EXPECT_EQ(ShowCommandOf(TProgState::psNormal), 1);
    EXPECT_EQ(ShowCommandOf(TProgState::psMinimized), 2);
    EXPECT_EQ(ShowCommandOf(TProgState::psMaximized), 3);
}

TEST(LaunchRules, ShellErrorsBecomeSystemCodes) {
    // The shell's result comes first, then the system code. Results up to 32 mean failure; low
    // ones such as 2 and 5 are system codes already and pass through, while 0 and those from 26 on
    // are translated.
    const std::pair<int, std::uint32_t> cases[] = {
        {2, 2}, {3, 3}, {5, 5}, {8, 8}, {11, 11}, {0, 8}, {26, 32},
        {27, 1155}, {31, 1155}, {28, 1156}, {29, 1156}, {30, 1156}, {32, 1157},
    };
    for (auto [shell, system] : cases) EXPECT_EQ(SystemCodeOfShellResult(shell), system) << shell;
    sim::SimDesktop desk;
    EXPECT_EQ(StartErrorText(desk, 1155, lang::Language::Japanese), "Error 1155 : system error 1155");
}

TEST(LaunchRules, DialogOpensBesideTheButton) {
    struct Case {
        Rect button;
        Point at;
    };
    // The left edge is the smaller of the button's left and 1024 - 420 = 604; the top is the
    // button's bottom plus one, 200 + 20 + 1 = 221. Nothing limits the top here, as 721 in the
    // last row shows.
    const Case cases[] = {
        {rectXYWH(100, 200, 20, 20), {100, 221}},
        {rectXYWH(603, 200, 20, 20), {603, 221}},  // its right edge just short of the screen's
        {rectXYWH(605, 200, 20, 20), {604, 221}},  // reaching it: flush with the edge
        {rectXYWH(900, 700, 20, 20), {604, 721}},
    };
    for (const Case& c : cases) EXPECT_EQ(DialogPlace(c.button, 1024, 420), c.at) << c.button.left;
}

}  // namespace wd::test
