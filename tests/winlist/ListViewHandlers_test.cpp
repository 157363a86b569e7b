// The window list's two modes, the selection buttons, closing the checked
// windows, and the mouse and keys on a row.
#include "Fixture.h"

namespace wd::test {

namespace {

struct ListFixture : SimApp {
    TaskMain& m;
    ListFixture(int windows = 3) : m(start()) {
        for (int i = windows - 1; i >= 0; --i) handles.insert(handles.begin(), addWindow("w" + std::to_string(i)));
        user.unfold();
    }
    std::vector<Hwnd> handles;  // in row order
    std::vector<bool> checks() const {
        std::vector<bool> out;
        for (const auto& i : control<ui::ListView>(m, "ListView1")->items) out.push_back(i.checked);
        return out;
    }
};

}  // namespace

TEST(ListView, CheckingSwitchesToSelectionModeAndBack) {
    ListFixture s;
    TaskMain& m = s.m;
    struct Expect {
        const char *close, *minimize, *horizontalHint, *popupCascade, *undoHint;
        bool maxEnabled;
    };
    auto verify = [&](const Expect& e) {
        EXPECT_EQ(control(m, "ButtonClose")->caption, e.close);
        EXPECT_EQ(control(m, "ButtonMinimize")->caption, e.minimize);
        EXPECT_EQ(control(m, "ButtonHorizontal")->hint, e.horizontalHint);
        EXPECT_EQ(control<ui::MenuItem>(m, "PopupCascade")->caption, e.popupCascade);
        EXPECT_EQ(control(m, "ButtonUndo")->hint, e.undoHint);
        EXPECT_EQ(control(m, "ButtonSmall")->hint, m.table.SelectionActive
                                                       ? "選択したｳｨﾝﾄﾞｳを左ｸﾘｯｸで最小化、中ｸﾘｯｸで切り替えます"
                                                       : control(m, "ButtonMinimize")->hint);
        EXPECT_EQ(control(m, "ButtonMaximize")->enabled, e.maxEnabled);
        EXPECT_EQ(control(m, "ButtonRestore")->enabled, e.maxEnabled);
    };
    const Expect all{"リストアップ", "全て最小化", "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを上下に並べて表示します", "重ねて表示(&S)",
                     "いわゆるｱﾝﾄﾞｩです(^^)", false};
    const Expect selected{"選択して閉じる", "選択して最小化", "選択したｳｨﾝﾄﾞｳを上下に並べて表示します",
                          "選択して重ねて表示(&S)", "選択したｳｨﾝﾄﾞｳをｱﾝﾄﾞｩします", true};
    verify(all);
    s.user.check(0);
    verify(selected);
    EXPECT_EQ(control<ui::MenuItem>(m, "PopupMinimize")->caption, "選択して最小化(&M)");
    s.user.check(0, false);
    verify(all);
}

TEST(ListView, MinimizeAllUndoneCaptionKeepsThePopupCaption) {
    ListFixture s;
    s.user.check(0);
    s.m.table.MinimizeAllToggle = false;
    s.user.check(0, false);
    EXPECT_EQ(control(s.m, "ButtonMinimize")->caption, "元のｻｲｽﾞに戻す");
    EXPECT_EQ(control(s.m, "ButtonMinimize")->hint, "最小化したｳｨﾝﾄﾞｳを元のｻｲｽﾞに戻します");
    EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMinimize")->caption, "選択して最小化(&M)");
}

TEST(ListView, SelectAllAndReverse) {
    ListFixture s;
    s.user.check(0);
    s.user.check(1);
    EXPECT_EQ(control(s.m, "ButtonSelectAll")->caption, "全て選択");
    s.user.check(2);
    EXPECT_EQ(control(s.m, "ButtonSelectAll")->caption, "全て解除");
    EXPECT_EQ(control(s.m, "ButtonSelectAll")->hint, "全てのｳｲﾝﾄﾞｳを解除します");
    EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMenuSelectAll")->caption, "全て解除(&A)");
    s.user.press(*control(s.m, "ButtonSelectAll"));
    EXPECT_EQ(s.checks(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(s.m.table.SelectionActive);
    s.user.press(*control(s.m, "ButtonSelectAll"));
    EXPECT_TRUE(s.m.table.AllSelected);
    s.user.check(1, false);
    s.user.press(*control(s.m, "BitBtnReverse"));
    EXPECT_EQ(s.checks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(s.m.table.CheckedCount, 1);
}

TEST(ListView, ClosingCheckedWindowsDropsExactlyTheirRows) {
    ListFixture s(6);
    s.user.check(0);
    s.user.check(2);
    s.user.check(3);
    s.user.check(5, false);
    // A window that refuses to close still leaves the list.
    s.desk.window(s.handles[3])->ignoresClose = true;
    s.user.press(*control(s.m, "ButtonClose"));
    EXPECT_EQ(s.desk.window(s.handles[0]), nullptr);
    EXPECT_EQ(s.desk.window(s.handles[2]), nullptr);
    ASSERT_EQ(s.m.table.RowCount(), 3);
    EXPECT_EQ(WindowHandles(s.m.table), (std::vector<Hwnd>{s.handles[1], s.handles[4], s.handles[5]}));
    EXPECT_EQ(s.m.table.SavedGeometry->size(), 3u);
    EXPECT_EQ(s.m.table.Rows->size(), 3u);
    EXPECT_FALSE(s.m.table.SelectionActive);
    EXPECT_EQ(control(s.m, "ButtonClose")->caption, "リストアップ");
}

TEST(ListView, ListUpInAllWindowsMode) {
    ListFixture s(2);
    s.addWindow("late");
    s.user.press(*control(s.m, "ButtonClose"));
    EXPECT_EQ(s.m.table.RowCount(), 3);
    EXPECT_EQ(control(s.m, "ButtonClose")->caption, "リストアップ");
}

TEST(ListView, DoubleClickMinimizesOrRestores) {
    ListFixture s(2);
    s.user.pressRow(0, ui::MouseButton::Left, true);
    EXPECT_TRUE(s.desk.window(s.handles[0])->minimized);
    EXPECT_TRUE(control<ui::ListView>(s.m, "ListView1")->items[0].selected &&
                control<ui::ListView>(s.m, "ListView1")->items[0].focused);
    s.user.pressRow(0, ui::MouseButton::Left, true);
    EXPECT_FALSE(s.desk.window(s.handles[0])->minimized);
    EXPECT_EQ(s.desk.foregroundWindow, s.handles[0]);
}

TEST(ListView, DoubleClickRestoresTheMinimizedOwner) {
    ListFixture s(0);
    Hwnd owner = s.addWindow("owner", rectXYWH(0, 0, 200, 200), "TApplication");
    s.desk.window(owner)->style = ws::MinimizeBox;
    s.desk.sysCommand(owner, sc::Minimize);
    sim::SimWindow form;
    form.title = "main";
    form.className = "TMainForm";
    form.owner = owner;
    form.pid = 3000;
    Hwnd main = s.desk.addWindow(form);
    s.m.taskBar.ButtonListupClick();
    ASSERT_EQ(WindowHandles(s.m.table), (std::vector<Hwnd>{main, owner}));
    s.user.pressRow(0, ui::MouseButton::Left, true);
    EXPECT_FALSE(s.desk.window(owner)->minimized);
    s.user.pressRow(0, ui::MouseButton::Left, true);
    EXPECT_TRUE(s.desk.window(owner)->minimized);
    EXPECT_TRUE(s.desk.window(main)->minimized);
}

TEST(ListView, DoubleClickOnAWindowWithoutMinimizeBoxExplains) {
    ListFixture s(1);
    s.desk.window(s.handles[0])->style = ws::ThickFrame;  // lost its box after listing
    s.user.pressRow(0, ui::MouseButton::Left, true);
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0], "w0 は最小化出来ません");
    EXPECT_FALSE(s.desk.window(s.handles[0])->minimized);
}

TEST(ListView, LeftPressBringsTheWindowForwardAndCheckColumnHitsNothing) {
    ListFixture s(2);
    s.user.pressRow(1);
    EXPECT_EQ(s.desk.foregroundWindow, s.handles[1]);
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->hint, "w1");
    s.desk.foregroundWindow = 0;
    s.user.pressRow(1, ui::MouseButton::Left, false, 10);  // the check-box column
    EXPECT_EQ(s.desk.foregroundWindow, 0u);
}

TEST(ListView, LeftPressOnAMinimizedRowLeavesItMinimizedAndBehind) {
    ListFixture s(2);
    s.desk.sysCommand(s.handles[1], sc::Minimize);
    s.desk.foregroundWindow = s.handles[0];
    s.user.pressRow(1);
    EXPECT_TRUE(control<ui::ListView>(s.m, "ListView1")->items[1].selected);
    EXPECT_EQ(s.desk.foregroundWindow, s.handles[0]);
    EXPECT_TRUE(s.desk.window(s.handles[1])->minimized);
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->hint, "");
}

// A press or a double click on the row of a hung window waits for nothing:
// the row is selected and named, the window itself is left alone.
TEST(ListView, PressesOnAHungWindowsRowLeaveTheWindowAlone) {
    ListFixture s(2);
    s.desk.window(s.handles[1])->hung = true;
    s.desk.foregroundWindow = s.handles[0];
    s.user.pressRow(1);                                // would bring it forward
    s.user.pressRow(1, ui::MouseButton::Left, true);  // would minimize it
    s.desk.window(s.handles[1])->minimized = true;
    s.user.pressRow(1, ui::MouseButton::Left, true);  // would restore it
    EXPECT_TRUE(control<ui::ListView>(s.m, "ListView1")->items[1].selected);
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->hint, "w1");
    EXPECT_EQ(s.desk.foregroundWindow, s.handles[0]);
    EXPECT_TRUE(s.desk.hungWaits.empty());
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(ListView, MiddleDoubleClickAnywhereRunsClose) {
    ListFixture s(2);
    s.user.check(1);
    ui::MouseEvent e;
    e.button = ui::MouseButton::Middle;
    e.doubleClick = true;
    e.x = 100;
    // Two rows of 17 pixels end at 34, so no row lies under 150; the middle double click works on
    // the checked rows and not on the pointer's.
    e.y = 150;  // below the rows
    ui::MouseDown(s.user.list(), e, s.user.run());
    EXPECT_EQ(s.m.table.RowCount(), 1);
    EXPECT_EQ(s.desk.window(s.handles[1]), nullptr);
}

TEST(ListView, F9OnlyWithAFocusedSelectedRow) {
    ListFixture s(3);
    control<ui::ListView>(s.m, "ListView1")->onKeyDown(120);
    EXPECT_TRUE(s.host.popups.empty());
    control<ui::ListView>(s.m, "ListView1")->items[2].selected =
        control<ui::ListView>(s.m, "ListView1")->items[2].focused = true;
    control<ui::ListView>(s.m, "ListView1")->onKeyDown(123);
    // Opened beside the row's label: list point (20, 34) plus (16, 8).
    const Point label = s.host.clientToScreen(*control<ui::ListView>(s.m, "ListView1"), Point{20, 34});
    ASSERT_EQ(s.host.popups.size(), 1u);
    EXPECT_EQ(s.host.popups[0].menu, "PopupMenuListView");
    EXPECT_EQ(s.host.popups[0].at, (Point{label.x + 16, label.y + 8}));
    EXPECT_FALSE(s.m.table.MenuOpenedByKey);  // the opening took it
    EXPECT_TRUE(s.m.table.MenuForSelectedRow);
    EXPECT_EQ(s.m.table.CurrentWindow, s.handles[2]);
    control<ui::ListView>(s.m, "ListView1")->onKeyUp(123);
    EXPECT_FALSE(s.m.table.MenuForSelectedRow);
}

TEST(ListView, MenuKeysNeedTheFocusedRowToBeSelected) {
    struct Case {
        const char* why;
        int focused, selected;
        unsigned key;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{
             {"F9, focused row not selected", 0, 2, 120, false},
             {"F12, focused row not selected", 1, 0, 123, false},
             {"F9, focused and selected", 1, 1, 120, true},
             {"another key, focused and selected", 1, 1, 121, false},
             {"the menu key, focused and selected", 1, 1, ui::key::Menu, true},
             {"the menu key, focused row not selected", 0, 1, ui::key::Menu, false},
         }) {
        ListFixture s(3);
        control<ui::ListView>(s.m, "ListView1")->items[static_cast<std::size_t>(c.focused)].focused = true;
        control<ui::ListView>(s.m, "ListView1")->items[static_cast<std::size_t>(c.selected)].selected = true;
        s.m.table.CurrentWindow = 0;
        control<ui::ListView>(s.m, "ListView1")->onKeyDown(c.key);
        EXPECT_EQ(s.host.popups.size(), c.opens ? 1u : 0u) << c.why;
        EXPECT_EQ(s.m.table.MenuForSelectedRow, c.opens) << c.why;
        EXPECT_EQ(s.m.table.CurrentWindow, c.opens ? s.handles[static_cast<std::size_t>(c.selected)] : 0u) << c.why;
    }
}

// Moving over a row's label names it in the hint and lets a right click open
// the per-window menu; below the last row a right click must not open it.
TEST(ListView, MouseMoveNamesTheRowAndArmsTheWindowMenu) {
    ListFixture s(3);
    ASSERT_FALSE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup);
    struct Step {
        int x, y;
        const char* hint;
        bool armed;
    };
    for (const Step& st : std::vector<Step>{
             {40, 17 + 5, "w1", true},
             {40, 17 * 3, "w1", true},      // the last row's bottom line: not below it
             {40, 17 * 3 + 1, "w1", false},  // below the last row
             {10, 5, "w1", false},           // the check-box column
             {40, 17, "w1", false},          // between two rows
             {40, 5, "w0", true},
             {40, 17 * 2 + 16, "w2", true},
             {40, 200, "w2", false},
         }) {
        control<ui::ListView>(s.m, "ListView1")->onMouseMove(st.x, st.y);
        EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->hint, st.hint) << st.x << "," << st.y;
        EXPECT_EQ(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup, st.armed) << st.x << "," << st.y;
    }
}

TEST(ListView, CloseButtonDisarmsTheWindowMenuInBothModes) {
    for (bool selection : {false, true}) {
        ListFixture s(2);
        if (selection) s.user.check(0);
        control<ui::ListView>(s.m, "ListView1")->onMouseMove(40, 17 + 5);
        ASSERT_TRUE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup);
        s.user.press(*control(s.m, "ButtonClose"));
        EXPECT_FALSE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup)
            << (selection ? "closing" : "listing up");
        EXPECT_EQ(s.m.table.RowCount(), selection ? 1 : 2);
    }
}

TEST(ListView, InfoTipIsTheLabelUnderThePointer) {
    ListFixture s(3);
    const Point origin = s.host.clientToScreen(*control<ui::ListView>(s.m, "ListView1"), Point{0, 0});
    s.desk.cursor = Point{origin.x + 50, origin.y + 17 + 3};
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->onInfoTip(), "w1");
    s.desk.cursor = Point{origin.x + 5, origin.y + 3};
    EXPECT_EQ(control<ui::ListView>(s.m, "ListView1")->onInfoTip(), "");
}

}  // namespace wd::test
