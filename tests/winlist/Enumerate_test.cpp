// The window table and the rules that decide which windows are listed.
#include "Fixture.h"

namespace wd::test {

namespace {

// A started, unfolded WinDeck.
struct Listed : SimApp {
    TaskMain& m;
    Listed() : m(start()) {}
    void unfold() { m.strip.LabelTitleDblClick(); }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& item : m.taskBar.listView1->items) out.push_back(item.label);
        return out;
    }
    void check(int row, bool on = true) {
        m.taskBar.listView1->items[static_cast<std::size_t>(row)].checked = on;
        m.taskBar.listView1->onClick();
    }
};

}  // namespace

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

TEST(WindowTable, ResolveOwnedWindowFollowsSameTitleChains) {
    Listed s;
    Hwnd app = s.addWindow("Tool");
    sim::SimWindow child;
    child.title = "Tool";
    child.className = "TForm";
    child.owner = app;
    child.pid = 3000;
    Hwnd first = s.desk.addWindow(child);
    child.owner = first;
    Hwnd second = s.desk.addWindow(child);
    child.owner = second;
    child.className = "TApplication";  // never taken
    s.desk.addWindow(child);
    child.owner = app;
    child.className = "TForm";
    child.title = "Other";  // another title
    s.desk.addWindow(child);

    s.m.table.CurrentWindow = app;
    s.m.table.CurrentTitle = "Tool";
    s.m.table.ResolveOwnedWindow();
    // Owned windows lie above their owners, so `second` is enumerated before
    // `first`: one pass takes one step of the chain.
    EXPECT_EQ(s.m.table.CurrentWindow, first);
    s.m.table.ResolveOwnedWindow();
    EXPECT_EQ(s.m.table.CurrentWindow, second);
}

TEST(WindowTable, LongTitleLabelDoesNotFindItsOwnedWindow) {
    Listed s;
    const std::string title(100, 'T');
    Hwnd owner = s.addWindow(title);
    sim::SimWindow owned;
    owned.title = title;
    owned.owner = owner;
    owned.className = "TForm";
    owned.pid = 3000;
    s.desk.addWindow(owned);
    s.unfold();
    ASSERT_EQ(s.m.taskBar.listView1->items.back().label.size(), 70u);
    s.m.table.SelectRowWindow(s.m.table.RowCount() - 1);
    EXPECT_EQ(s.m.table.CurrentWindow, owner);
}

TEST(WindowTable, SnapshotRecordsMinimizedWindowsAs160By24) {
    Listed s;
    s.addWindow("normal", rectXYWH(10, 20, 300, 200));
    Hwnd min = s.addWindow("min", rectXYWH(40, 50, 300, 200));
    s.desk.sysCommand(min, sc::Minimize);
    s.unfold();
    ASSERT_EQ(s.m.table.SavedLeft->size(), 2u);
    EXPECT_EQ((std::vector<int>{(*s.m.table.SavedLeft)[0], (*s.m.table.SavedTop)[0], (*s.m.table.SavedWidth)[0], (*s.m.table.SavedHeight)[0]}),
              (std::vector<int>{-32000, -32000, 160, 24}));
    EXPECT_EQ((std::vector<int>{(*s.m.table.SavedLeft)[1], (*s.m.table.SavedTop)[1], (*s.m.table.SavedWidth)[1], (*s.m.table.SavedHeight)[1]}),
              (std::vector<int>{10, 20, 300, 200}));
}

// The snapshot is of the window that commands act on: a visible owned
// window with the listed window's title, else the listed window itself.
TEST(WindowTable, SnapshotRecordsTheVisibleOwnedWindowOfTheSameTitle) {
    struct Case {
        const char* why;
        std::string ownedTitle;
        bool ownedVisible;
        bool recordsOwned;
    };
    const Rect ownerRect = rectXYWH(10, 20, 300, 200);
    const Rect ownedRect = rectXYWH(400, 300, 250, 150);
    for (const Case& c : std::vector<Case>{
             {"visible, same title", "Tool", true, true},
             {"hidden, same title", "Tool", false, false},
             {"visible, other title", "Other", true, false},
         }) {
        Listed s;
        Hwnd owner = s.addWindow("Tool", ownerRect);
        sim::SimWindow owned;
        owned.title = c.ownedTitle;
        owned.className = "TForm";
        owned.owner = owner;
        owned.pid = 3000;
        owned.rect = ownedRect;
        owned.visible = c.ownedVisible;
        s.desk.addWindow(owned);
        s.unfold();
        const auto& hs = *s.m.table.WindowHandles;
        const auto row = static_cast<std::size_t>(std::find(hs.begin(), hs.end(), owner) - hs.begin());
        ASSERT_LT(row, s.m.table.SavedLeft->size()) << c.why;
        const Rect& want = c.recordsOwned ? ownedRect : ownerRect;
        EXPECT_EQ((std::vector<int>{(*s.m.table.SavedLeft)[row], (*s.m.table.SavedTop)[row], (*s.m.table.SavedWidth)[row],
                                    (*s.m.table.SavedHeight)[row]}),
                  (std::vector<int>{want.left, want.top, want.width(), want.height()}))
            << c.why;
    }
}

TEST(WindowTable, RowAtPoint) {
    Listed s;
    for (int i = 0; i < 20; ++i) s.addWindow("w" + std::to_string(i));
    s.unfold();
    ASSERT_EQ(s.m.table.RowCount(), 20);
    struct Case {
        int x, y, scroll;
        std::optional<int> row;
    };
    for (const Case& c : std::vector<Case>{
             {30, 1, 0, 0}, {30, 16, 0, 0}, {30, 17, 0, std::nullopt}, {30, 18, 0, 1},
             {15, 5, 0, std::nullopt}, {16, 5, 0, 0}, {30, 0, 0, std::nullopt},
             {30, 17 * 20 + 5, 0, std::nullopt},
             {30, 5, 17, 1}, {30, 5, 20, 2}, {30, 5, 16, 0}, {30, 17 * 19 + 5, 17, 19},
         }) {
        s.m.taskBar.listView1->scrollY = c.scroll;
        EXPECT_EQ(s.m.table.RowAtPoint(c.x, c.y), c.row) << c.x << "," << c.y << " scroll " << c.scroll;
    }
}

TEST(WindowTable, RecountOnEmptyAndFullLists) {
    Listed s;
    s.unfold();
    EXPECT_EQ(s.m.table.CheckedCount, 0);
    EXPECT_FALSE(s.m.table.AllSelected);
    EXPECT_FALSE(s.m.table.SelectionActive);
    EXPECT_TRUE(s.m.table.SavedLeft->empty());

    Listed t;
    t.addWindow("a");
    Hwnd b = t.addWindow("b");
    t.desk.sysCommand(b, sc::Minimize);
    t.unfold();
    t.check(0);
    t.check(1);
    EXPECT_TRUE(t.m.table.AllSelected);
    EXPECT_TRUE(t.m.table.CheckedMinimized);
    t.check(0, false);
    EXPECT_FALSE(t.m.table.AllSelected);
    EXPECT_EQ(t.m.table.CheckedCount, 1);
}

TEST(WindowTable, ChecksSurviveARelistingInWhichRowsMoved) {
    Listed s;
    Hwnd a = s.addWindow("a");
    s.addWindow("b");
    Hwnd c = s.addWindow("c");
    s.unfold();  // rows: c, b, a
    s.check(0);
    s.check(2);
    s.desk.setForeground(a, kWindowWaitMs);  // a goes to the top
    s.addWindow("new");
    s.m.taskBar.ButtonListupClick();
    ASSERT_EQ(s.labels(), (std::vector<std::string>{"new", "a", "c", "b"}));
    std::vector<bool> checks;
    for (const auto& item : s.m.taskBar.listView1->items) checks.push_back(item.checked);
    EXPECT_EQ(checks, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ((*s.m.table.WindowHandles)[1], a);
    EXPECT_EQ((*s.m.table.WindowHandles)[2], c);
}

// Once every row is unchecked, the saved checks are stale: a re-listing
// must not bring them back.
TEST(WindowTable, RelistingAfterUncheckingEveryRowLeavesAllUnchecked) {
    Listed s;
    s.addWindow("a");
    s.addWindow("b");
    s.unfold();
    s.check(0);
    s.check(1);
    s.check(0, false);
    s.check(1, false);
    s.m.taskBar.ButtonListupClick();
    ASSERT_EQ(s.m.table.RowCount(), 2);
    EXPECT_FALSE(s.m.taskBar.listView1->items[0].checked);
    EXPECT_FALSE(s.m.taskBar.listView1->items[1].checked);
    EXPECT_FALSE(s.m.table.SelectionActive);
}

}  // namespace wd::test
