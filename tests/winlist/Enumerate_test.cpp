// The walk of the desktop's windows that fills the list: the rules that
// decide which windows are listed, the rows' order, titles and icons.
#include "Fixture.h"
#include "Worlds.h"
#include "winlist/ProcessPaths.h"

namespace wd::test {

TEST(Enumeration, EachFilterRule) {
    struct Case {
        const char* why;
        sim::SimWindow w;
        bool listed;
    };
    auto win = [](std::string cls, std::string title, std::uint32_t style = ws::MinimizeBox | ws::MaximizeBox,
                  ProcessId pid = 3000) {
        return Window(std::move(title)).ofClass(std::move(cls)).styled(style).ofProcess(pid).at(
            rectXYWH(10, 10, 300, 200));
    };
    std::vector<Case> cases = {
        {"ordinary", win("Notepad", "a.txt"), true},
        {"invisible", win("Notepad", "hidden").hidden(), false},
        {"cloaked", win("ApplicationFrameWindow", "Store").cloaked(), false},
        {"no minimize box", win("#32770", "dialog", ws::MaximizeBox), false},
        {"desktop", win("Progman", "Program Manager"), false},
        {"empty title", win("Notepad", ""), false},
        {"own process", win("TOther", "mine", ws::MinimizeBox, 1000), false},
        {"application window shown", win("TApplication", "app"), false},
        {"application window minimized without maximize box",
         win("TApplication", "app2", ws::MinimizeBox).minimized(), true},
        {"application window minimized without either box",
         win("TApplication", "app3", 0).minimized(), true},
        {"own application window minimized",
         win("TApplication", "own app", ws::MinimizeBox, 1000).minimized(), true},
        {"input bar 1", win("CiceroUIWndFrame", "ime"), false},
        {"input bar 2", win("msime98toolbar", "ime"), false},
        {"input bar 3", win("msime97mode", "ime"), false},
        {"minimized ordinary", win("Notepad", "min.txt").minimized(), true},
    };
    for (const Case& c : cases) {
        Started s;
        Hwnd h = s.desk.addWindow(c.w);
        s.user.unfold();
        const auto& handles = WindowHandles(s.m.table);
        const auto n = std::count(handles.begin(), handles.end(), h);
        EXPECT_EQ(n, c.listed ? 1 : 0) << c.why;  // never twice
        EXPECT_EQ(s.m.table.RowCount(), static_cast<int>(handles.size())) << c.why;
        EXPECT_EQ(s.m.table.Rows->size(), handles.size()) << c.why;
    }
}

TEST(Enumeration, RowsInOrderWithCutTitlesAndIcons) {
    Started s;
    std::string longTitle;
    for (int i = 0; i < 40; ++i) longTitle += "表";  // 80 bytes
    s.addWindow("bottom.txt");
    s.addWindow(longTitle + "x");
    s.addWindow("folder", rectXYWH(0, 0, 300, 300), "CabinetWClass");
    s.user.unfold();
    ASSERT_EQ(s.m.table.RowCount(), 3);
    EXPECT_EQ(s.user.labels()[0], "folder");
    EXPECT_EQ(s.user.labels()[1], longTitle.substr(0, 35 * 3));  // 70 bytes, whole characters
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->items[1].text, s.user.labels()[1]);
    EXPECT_EQ(s.user.labels()[2], "bottom.txt");
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->items[0].imageIndex, 4);  // the open folder
    EXPECT_FALSE(control<ui::ProgressBar>(s.m, "ProgressBar1")->visible);
    EXPECT_EQ(control<ui::ProgressBar>(s.m, "ProgressBar1")->max, s.m.taskBar.EnumerationCount);
}

TEST(Enumeration, FolderWindowsOfBothFileManagerClassesShowTheOpenFolder) {
    struct Case {
        const char* cls;
        int imageIndex;
    };
    for (const Case& c : std::vector<Case>{{"CabinetWClass", 4}, {"ExploreWClass", 4}, {"Notepad", 1}}) {
        Started s;
        s.addWindow("window", rectXYWH(0, 0, 300, 300), c.cls);
        s.user.unfold();
        ASSERT_EQ(s.m.table.RowCount(), 1) << c.cls;
        EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->items[0].imageIndex, c.imageIndex) << c.cls;
    }
}

TEST(Enumeration, IconPathAttemptsInOrder) {
    struct Case {
        const char* why;
        sim::SimProcess proc;
        bool psapi, fullImage;
        std::string expectedPath;
        bool otherFirst = false;  // another program whose path holds the name runs first
    };
    const std::string full = "C:\\Apps\\Edit.exe";
    const std::string other = "C:\\Tools\\MyEdit.exe";
    std::vector<Case> cases = {
        {"the process's own image", {0, "edit.exe", full}, true, true, full},
        {"module unreadable, full image name", {0, "edit.exe", full, false}, true, true, full},
        {"no psapi: the snapshot's name", {0, "edit.exe", full}, false, false, "edit.exe"},
        {"nothing at all", {0, "", full, false}, true, false, ""},
        {"no snapshot name: direct module query", {0, "", full}, true, false, full},
        {"no image: the snapshot's name found among module paths", {0, "edit.exe", full}, true, false, full},
        // Not the first path that holds the name, which is another program's.
        {"own image before another program's path", {0, "edit.exe", full}, true, true, full, true},
        {"no image: the first path that holds the name", {0, "edit.exe", full}, true, false, other, true},
    };
    for (const Case& c : cases) {
        Started s;
        s.desk.psapi = c.psapi;
        s.desk.fullImageNames = c.fullImage;
        if (c.otherFirst) s.desk.addProcess({0, "myedit.exe", other});
        ProcessId pid = s.desk.addProcess(c.proc);
        s.desk.iconIndices[c.expectedPath] = 42;
        s.addWindow("w", rectXYWH(0, 0, 100, 100), "Edit", pid);
        s.user.unfold();
        ASSERT_EQ(s.m.table.RowCount(), 1) << c.why;  // listed whatever the path
        EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->items[0].imageIndex, 42) << c.why;
    }
}

// A 64-bit program's window, listed by either program: its class, and the
// icon of its own image (a 32-bit WinDeck cannot read a 64-bit process's
// modules), not that of a 32-bit copy of the program that runs too.
TEST(Enumeration, A64BitProgramsWindowInEveryWorld) {
    for (const World world : kWorlds) {
        for (const bool fullImageNames : {true, false}) {
            Started s;
            MakeWorld(s.desk, world);
            s.desk.fullImageNames = fullImageNames;
            s.desk.iconIndices[kSystem32 + "notepad.exe"] = 42;
            s.desk.iconIndices[kSysWow64 + "notepad.exe"] = 43;
            // A 32-bit notepad first in the process list, where it is one.
            if (Is64BitWindows(world)) s.desk.addProcess({0, "notepad.exe", kSysWow64 + "notepad.exe"});
            sim::SimProcess notepad{0, "notepad.exe", kSystem32 + "notepad.exe"};
            notepad.bits64 = Is64BitWindows(world);
            s.addWindow("Untitled - Notepad", rectXYWH(0, 0, 300, 200), "Notepad", s.desk.addProcess(notepad));
            s.user.unfold();
            const std::string what = std::string(NameOf(world)) + (fullImageNames ? "" : ", no image names");
            ASSERT_EQ(s.m.table.RowCount(), 1) << what;
            EXPECT_EQ(s.m.table.RowAt(0).WindowClass, "Notepad") << what;
            // Without image names the module paths are all there is, matched
            // by the executable's name: the first that holds it is the 32-bit
            // notepad's (the only one a 32-bit WinDeck can read there).
            const bool own = fullImageNames || !Is64BitWindows(world);
            EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->items[0].imageIndex, own ? 42 : 43) << what;
        }
    }
}

// Listing again asks a window seen before only what may have changed:
// its title and style, not its class, process or image path; a window new
// to the list is asked everything.
TEST(Enumeration, AWindowSeenBeforeIsNotAskedWhatStaysTheSame) {
    Started s;
    const ProcessId edit = s.desk.addProcess({0, "edit.exe", "C:\\Apps\\Edit.exe"});
    const ProcessId view = s.desk.addProcess({0, "view.exe", "C:\\Apps\\View.exe"});
    s.desk.iconIndices["C:\\Apps\\Edit.exe"] = 42;
    s.desk.iconIndices["C:\\Apps\\View.exe"] = 43;
    const Hwnd seen = s.addWindow("one", rectXYWH(0, 0, 100, 100), "Edit", edit);
    s.user.unfold();
    s.user.unfold();  // folded again
    s.desk.window(seen)->title = "renamed";
    s.addWindow("two", rectXYWH(0, 0, 100, 100), "View", view);
    s.desk.ops.clear();
    s.user.unfold();
    EXPECT_EQ(s.desk.ops["className"], 1);
    EXPECT_EQ(s.desk.ops["processId"], 1);
    EXPECT_EQ(s.desk.ops["fullImageName"], 1);
    ASSERT_EQ(s.m.table.RowCount(), 2);
    EXPECT_EQ(s.user.labels(), (std::vector<std::string>{"two", "renamed"}));
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->items[0].imageIndex, 43);
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->items[1].imageIndex, 42);
    EXPECT_EQ(s.m.table.RowAt(1).WindowClass, "Edit");
}

// Only a path from the process's own full image name is kept for the next
// listing; any other is the best that could be had then, and the next
// listing asks again: the image name first, then the other ways.
TEST(Enumeration, APathNotFromTheImageNameIsAskedForAgain) {
    const std::string full = "C:\\Apps\\Edit.exe";
    struct Case {
        const char* why;
        bool psapiLater, fullImageLater;
        int icon;
    } cases[] = {
        {"the full image name readable now", false, true, 42},
        {"PSAPI there now: the module path", true, false, 42},
        {"still only the snapshot's name", false, false, 41},
    };
    for (const Case& c : cases) {
        Started s;
        s.desk.psapi = false;
        s.desk.fullImageNames = false;
        const ProcessId pid = s.desk.addProcess({0, "edit.exe", full});
        s.desk.iconIndices[full] = 42;
        s.desk.iconIndices["edit.exe"] = 41;
        s.addWindow("w", rectXYWH(0, 0, 100, 100), "Edit", pid);
        s.user.unfold();
        ASSERT_EQ(control<ui::ListView>(s.m, "ListView1")->items.at(0).imageIndex, 41) << c.why;
        s.user.unfold();  // folded
        s.desk.psapi = c.psapiLater;
        s.desk.fullImageNames = c.fullImageLater;
        s.desk.ops.clear();
        s.user.unfold();
        EXPECT_EQ(s.desk.ops["fullImageName"], 1) << c.why;
        EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->items.at(0).imageIndex, c.icon) << c.why;
    }
}

TEST(Enumeration, ProcessIdBufferGrowsUntilComplete) {
    Started s;
    for (int i = 0; i < 600; ++i) s.desk.addProcess({0, "p" + std::to_string(i) + ".exe", "C:\\p" + std::to_string(i) + ".exe"});
    winlist::ProcessPaths list;
    ASSERT_TRUE(winlist::ListProcessPaths(s.desk, list));
    EXPECT_EQ(list.paths.size(), 600u);
    EXPECT_EQ(s.desk.ops["enumProcesses"], 3);  // 256, 512, 1024
    EXPECT_EQ(winlist::FindProcessPath("P599.EXE", list), "C:\\p599.exe");
    EXPECT_EQ(winlist::FindProcessPath("", list), "");
}

}  // namespace wd::test
