// Minimize, maximize and restore of the checked windows and minimize-all.
#include "Fixture.h"

namespace wd::test {

namespace {

// Drives the show-state commands through the program's buttons and handlers on a simulated
// desktop, then compares the recorded system commands, keys, messages and window states. Windows
// are added before list(), which unfolds the list and then empties the command record, so commands
// sent during setup do not count. Tests then check rows, issue a command and look at the result.
// Where one test compares a record twice, it clears that record in between.
struct Desk : Started {
    void list() {
        user.unfold();
        desk.sysCommands.clear();
    }
    // An application window that owns a main form with the same title.
    std::pair<Hwnd, Hwnd> application(const std::string& title) {
        // The application window has no size of its own.
        const Hwnd a = add(Window(title).ofClass("TApplication").styled(ws::MinimizeBox).ofProcess(3100).at(Rect{}));
        // Owner and form share title and process, so a test has to tell them apart by handle,
        // class or ownership.
        const Hwnd main =
            add(Window(title).ofClass("TMainForm").ownedBy(a).ofProcess(3100).at(rectXYWH(100, 100, 300, 200)));
        // The owner comes first and the form second; the tests unpack the pair in that order.
        return {a, main};
    }
};

}  // namespace

TEST(ShowState, MinimizeAllToggleSendsTheShellChords) {
    Desk s;
    s.list();
    s.user.press(*control(s.m, "ButtonMinimize"));
    using K = std::pair<std::uint8_t, bool>;
    EXPECT_EQ(s.desk.keys, (std::vector<K>{{0x5B, false}, {0x4D, false}, {0x4D, true}, {0x5B, true}}));
    EXPECT_EQ(control(s.m, "ButtonMinimize")->caption, "元のｻｲｽﾞに戻す");
    EXPECT_EQ(control(s.m, "ButtonSmall")->hint, "最小化したｳｨﾝﾄﾞｳを元のｻｲｽﾞに戻します");
    EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMinimize")->caption, "元に戻す-すべて最小化(&U)");
    EXPECT_TRUE(s.m.table.AllMinimized);
    s.desk.keys.clear();
    s.user.press(*control(s.m, "ButtonMinimize"));
    EXPECT_EQ(s.desk.keys, (std::vector<K>{{0x5B, false}, {0x10, false}, {0x4D, false}, {0x4D, true}, {0x10, true},
                                           {0x5B, true}}));
    EXPECT_EQ(control(s.m, "ButtonMinimize")->caption, "全て最小化");
    EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMinimize")->caption, "全ｳｨﾝﾄﾞｳを最小化(&M)");
    EXPECT_FALSE(s.m.table.AllMinimized);
    EXPECT_TRUE(s.desk.sysCommands.empty());
}

// A window is listed but not checked, so the commands have no target. They must also stay silent,
// without a message to the user.
TEST(ShowState, WithoutSelectionMaximizeAndRestoreDoNothing) {
    Desk s;
    s.addWindow("a");
    s.list();
    s.m.arrangement.ButtonMaximizeClick();
    s.m.arrangement.ButtonRestoreClick();
    EXPECT_TRUE(s.desk.sysCommands.empty());
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(ShowState, RefusedWindowsAreNamedInRowOrderAndSkipped) {
    Desk s;
    Hwnd fixed = s.addWindow("fixed");
    Hwnd normal = s.addWindow("normal");
    Hwnd fixed2 = s.addWindow("fixed2");
    s.list();
    s.desk.window(fixed)->style = ws::ThickFrame;  // lost both boxes
    s.desk.window(fixed2)->style = ws::ThickFrame;
    s.user.checkAll();
    s.user.press(*control(s.m, "ButtonMinimize"));
    EXPECT_EQ(s.host.messages, (std::vector<std::string>{"fixed2 は最小化出来ません", "fixed は最小化出来ません"}));
    EXPECT_TRUE(s.desk.window(normal)->minimized);
    EXPECT_FALSE(s.desk.window(fixed)->minimized);
    s.host.messages.clear();
    s.user.press(*control(s.m, "ButtonMaximize"));
    EXPECT_EQ(s.host.messages, (std::vector<std::string>{"fixed2 は最大化出来ません", "fixed は最大化出来ません"}));
    EXPECT_TRUE(s.desk.window(normal)->maximized);
}

TEST(ShowState, UnownedApplicationWindowIsRestoredThenItsFormMaximized) {
    Desk s;
    auto [app, main] = s.application("Tool");
    s.desk.sysCommand(app, sc::Minimize);  // hides its form
    s.list();
    ASSERT_EQ(WindowHandles(s.m.table), std::vector<Hwnd>{app});
    s.user.checkAll();
    s.user.press(*control(s.m, "ButtonMaximize"));
    EXPECT_TRUE(s.host.messages.empty());
    using C = std::pair<Hwnd, std::uint32_t>;
    EXPECT_EQ(s.desk.sysCommands, (std::vector<C>{{app, sc::Restore}, {main, sc::Maximize}}));
    EXPECT_TRUE(s.desk.window(main)->maximized);
}

TEST(ShowState, OwnedWindowCommandsReachTheOwnerToo) {
    using C = std::pair<Hwnd, std::uint32_t>;
    struct Case {
        std::uint32_t command;
        bool maximizedFirst;
        std::vector<int> expected;  // 0 = owner, 1 = window, with the command
        std::vector<std::uint32_t> commands;
    };
    for (const Case& c : std::vector<Case>{
             {sc::Minimize, false, {0, 1}, {sc::Minimize, sc::Minimize}},
             {sc::Maximize, false, {0, 1}, {sc::Restore, sc::Maximize}},
             {sc::Restore, true, {1, 0}, {sc::Restore, sc::Restore}},
             {sc::Restore, false, {0}, {sc::Restore}},
         }) {
        Desk s;
        auto [app, main] = s.application("Editor");
        if (c.maximizedFirst) s.desk.sysCommand(main, sc::Maximize);
        s.list();
        s.user.checkOnly(main);
        s.m.arrangement.ApplyShowCommand(c.command);
        std::vector<C> expected;
        for (std::size_t i = 0; i < c.expected.size(); ++i) expected.emplace_back(c.expected[i] ? main : app, c.commands[i]);
        EXPECT_EQ(s.desk.sysCommands, expected) << std::hex << c.command;
    }
}

TEST(ShowState, MiddlePressOnTheSmallButtonSwapsCheckedAndUnchecked) {
    Desk s;
    Hwnd a = s.addWindow("a");
    Hwnd b = s.addWindow("b");
    s.list();
    s.user.checkOnly(a);
    ui::MouseEvent middle;
    middle.button = ui::MouseButton::Middle;
    middle.middleHeld = true;
    control(s.m, "ButtonSmall")->onMouseDown(middle);
    // The unchecked one is minimized first, then the checked one too: all
    // windows shown, so both presses minimize.
    EXPECT_TRUE(s.desk.window(a)->minimized);
    EXPECT_TRUE(s.desk.window(b)->minimized);
    EXPECT_TRUE(control<ui::ListView>(s.m, "ListView1")->items[static_cast<std::size_t>(s.user.rowOf(a))].checked);
    // Checked minimized, the other shown: one press swaps them.
    s.desk.sysCommand(b, sc::Restore);
    control(s.m, "ButtonSmall")->onMouseDown(middle);
    EXPECT_FALSE(s.desk.window(a)->minimized);
    EXPECT_TRUE(s.desk.window(b)->minimized);
    control(s.m, "ButtonSmall")->onMouseDown(middle);
    EXPECT_TRUE(s.desk.window(a)->minimized);
    EXPECT_FALSE(s.desk.window(b)->minimized);
}

// Every show-state command leaves the per-window menu closed to a right
// click until the pointer passes over a row again.
TEST(ShowState, CommandsDisarmTheWindowMenu) {
    struct Case {
        const char* why;
        bool selection;
        void (Arrangement::*command)();
    };
    for (const Case& c : std::vector<Case>{
             {"minimize checked", true, &Arrangement::ButtonMinimizeClick},
             {"maximize checked", true, &Arrangement::ButtonMaximizeClick},
             {"restore checked", true, &Arrangement::ButtonRestoreClick},
             {"maximize, nothing checked", false, &Arrangement::ButtonMaximizeClick},
             {"restore, nothing checked", false, &Arrangement::ButtonRestoreClick},
         }) {
        Desk s;
        s.addWindow("a");
        s.list();
        if (c.selection) s.user.checkAll();
        control<ui::ListView>(s.m, "ListView1")->onMouseMove(40, 5);
        ASSERT_TRUE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup) << c.why;
        (s.m.arrangement.*c.command)();
        EXPECT_FALSE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup) << c.why;
    }
}

}  // namespace wd::test

namespace wd::test {

// A message box dispatches messages, so the one-second tick can run inside
// the command while it tells of a refused window; the tick resolves rows
// too. The rows after the box still act on their own windows, as when no
// tick ran.
TEST(ShowState, ATickInsideARefusalBoxLeavesTheRowsAfterItTheirOwnWindows) {
    using C = std::pair<Hwnd, std::uint32_t>;
    for (bool tickDue : {false, true}) {
        Desk s;
        const Hwnd editor = s.addWindow("Editor");
        const Hwnd form =
            s.add(Window("Editor").ofClass("TForm").ownedBy(editor).ofProcess(3000).at(rectXYWH(90, 90, 200, 100)));
        const Hwnd fixed = s.addWindow("fixed");
        const Hwnd plain = s.addWindow("plain");
        s.list();
        s.desk.window(fixed)->style = ws::ThickFrame;  // no boxes: refused
        s.user.checkAll();
        s.desk.sysCommands.clear();
        s.desk.ops.clear();
        if (tickDue) s.desk.now += 1000;  // falls due inside the box
        control(s.m, "ButtonMinimize")->onClick();
        EXPECT_EQ(s.host.messages, std::vector<std::string>{"fixed は最小化出来ません"});
        EXPECT_EQ(s.desk.ops["cursorPos"] > 0, tickDue) << "the tick ran inside the box";
        // In row order: the plain window; the form's owner, then the form;
        // the editor, whose form went down with it.
        EXPECT_EQ(s.desk.sysCommands, (std::vector<C>{{plain, sc::Minimize}, {editor, sc::Minimize},
                                                      {form, sc::Minimize}, {editor, sc::Minimize}}))
            << tickDue;
    }
}

}  // namespace wd::test
