// The walk of the desktop's windows that fills the list: the rules that
// decide which windows are listed, the rows' order, titles and icons.
#include "winlist/Listed.h"

namespace wd::test {

TEST(Enumeration, EachFilterRule) {
    struct Case {
        const char* why;
        sim::SimWindow w;
        bool listed;
    };
    auto win = [](std::string cls, std::string title, std::uint32_t style = ws::MinimizeBox | ws::MaximizeBox,
                  ProcessId pid = 3000) {
        sim::SimWindow w;
        w.className = std::move(cls);
        w.title = std::move(title);
        w.style = style;
        w.pid = pid;
        w.rect = rectXYWH(10, 10, 300, 200);
        return w;
    };
    std::vector<Case> cases = {
        {"ordinary", win("Notepad", "a.txt"), true},
        {"invisible", [&] { auto w = win("Notepad", "hidden"); w.visible = false; return w; }(), false},
        {"cloaked", [&] { auto w = win("ApplicationFrameWindow", "Store"); w.cloaked = true; return w; }(), false},
        {"no minimize box", win("#32770", "dialog", ws::MaximizeBox), false},
        {"desktop", win("Progman", "Program Manager"), false},
        {"empty title", win("Notepad", ""), false},
        {"own process", win("TOther", "mine", ws::MinimizeBox, 1000), false},
        {"application window shown", win("TApplication", "app"), false},
        {"application window minimized without maximize box",
         [&] { auto w = win("TApplication", "app2", ws::MinimizeBox); w.minimized = true; return w; }(), true},
        {"application window minimized without either box",
         [&] { auto w = win("TApplication", "app3", 0); w.minimized = true; return w; }(), true},
        {"own application window minimized",
         [&] { auto w = win("TApplication", "own app", ws::MinimizeBox, 1000); w.minimized = true; return w; }(), true},
        {"input bar 1", win("CiceroUIWndFrame", "ime"), false},
        {"input bar 2", win("msime98toolbar", "ime"), false},
        {"input bar 3", win("msime97mode", "ime"), false},
        {"minimized ordinary", [&] { auto w = win("Notepad", "min.txt"); w.minimized = true; return w; }(), true},
    };
    for (const Case& c : cases) {
        Listed s;
        Hwnd h = s.desk.addWindow(c.w);
        s.unfold();
        const auto& handles = *s.m.table.WindowHandles;
        const auto n = std::count(handles.begin(), handles.end(), h);
        EXPECT_EQ(n, c.listed ? 1 : 0) << c.why;  // never twice
        EXPECT_EQ(s.m.table.RowCount(), static_cast<int>(handles.size())) << c.why;
        EXPECT_EQ(s.m.table.WindowClasses->size(), handles.size()) << c.why;
    }
}

TEST(Enumeration, RowsInOrderWithCutTitlesAndIcons) {
    Listed s;
    std::string longTitle;
    for (int i = 0; i < 40; ++i) longTitle += "表";  // 80 bytes
    s.addWindow("bottom.txt");
    s.addWindow(longTitle + "x");
    s.addWindow("folder", rectXYWH(0, 0, 300, 300), "CabinetWClass");
    s.unfold();
    ASSERT_EQ(s.m.table.RowCount(), 3);
    EXPECT_EQ(s.labels()[0], "folder");
    EXPECT_EQ(s.labels()[1], longTitle.substr(0, 35 * 3));  // 70 bytes, whole characters
    EXPECT_EQ(s.m.taskBar.listView1->items[1].text, s.labels()[1]);
    EXPECT_EQ(s.labels()[2], "bottom.txt");
    EXPECT_EQ(s.m.taskBar.listView1->items[0].imageIndex, 4);  // the open folder
    EXPECT_FALSE(s.m.frame.progressBar1->visible);
    EXPECT_EQ(s.m.frame.progressBar1->max, s.m.taskBar.EnumerationCount);
}

TEST(Enumeration, FolderWindowsOfBothFileManagerClassesShowTheOpenFolder) {
    struct Case {
        const char* cls;
        int imageIndex;
    };
    for (const Case& c : std::vector<Case>{{"CabinetWClass", 4}, {"ExploreWClass", 4}, {"Notepad", 1}}) {
        Listed s;
        s.addWindow("window", rectXYWH(0, 0, 300, 300), c.cls);
        s.unfold();
        ASSERT_EQ(s.m.table.RowCount(), 1) << c.cls;
        EXPECT_EQ(s.m.taskBar.listView1->items[0].imageIndex, c.imageIndex) << c.cls;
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
        Listed s;
        s.desk.psapi = c.psapi;
        s.desk.fullImageNames = c.fullImage;
        if (c.otherFirst) s.desk.addProcess({0, "myedit.exe", other});
        ProcessId pid = s.desk.addProcess(c.proc);
        s.desk.iconIndices[c.expectedPath] = 42;
        s.addWindow("w", rectXYWH(0, 0, 100, 100), "Edit", pid);
        s.unfold();
        ASSERT_EQ(s.m.table.RowCount(), 1) << c.why;  // listed whatever the path
        EXPECT_EQ(s.m.taskBar.listView1->items[0].imageIndex, 42) << c.why;
    }
}

TEST(Enumeration, ProcessIdBufferGrowsUntilComplete) {
    Listed s;
    for (int i = 0; i < 600; ++i) s.desk.addProcess({0, "p" + std::to_string(i) + ".exe", "C:\\p" + std::to_string(i) + ".exe"});
    TaskBarTab::ProcessPaths list;
    ASSERT_TRUE(s.m.taskBar.ListProcessPaths(list));
    EXPECT_EQ(list.paths.size(), 600u);
    EXPECT_EQ(s.desk.ops["enumProcesses"], 3);  // 256, 512, 1024
    EXPECT_EQ(TaskBarTab::FindProcessPath("P599.EXE", list), "C:\\p599.exe");
    EXPECT_EQ(TaskBarTab::FindProcessPath("", list), "");
}

}  // namespace wd::test
