// Windows whose programs answer late: every call into another program's
// thread is given a short limit, a window that does not answer within it
// is left, and the command goes on with the next one.
#include <functional>
#include <ostream>

#include "Fixture.h"
#include "settings/IniFile.h"

namespace wd::sim {
static void PrintTo(const SimDesktop::LimitedCall& c, std::ostream* os) {
    *os << std::hex << "0x" << c.window << std::dec << " " << c.call << " " << c.limitMs;
}
}  // namespace wd::sim

namespace wd::test {

namespace {

using Call = sim::SimDesktop::LimitedCall;

// The first `late` rows answer after half a second.
struct Late : Arranged {
    explicit Late(int windows, int late = 1) : Arranged(windows) {
        for (int i = 0; i < late; ++i) row(i)->answersAfterMs = 500;
    }
    sim::SimWindow* row(int i) { return desk.window(rows[static_cast<std::size_t>(i)]); }
    std::vector<std::uint32_t> limits() const {
        std::vector<std::uint32_t> all;
        for (const Call& c : desk.limitedCalls) all.push_back(c.limitMs);
        return all;
    }
};

// A program of the class library: its hidden application window owns
// `forms` main forms, which are the listed rows, above `others` windows
// of other programs. When it answers late, all of it does: one thread.
struct OneApplication : SimApp {
    Hwnd app;
    std::vector<Hwnd> forms;
    std::vector<Hwnd> rows;
    TaskMain* m = nullptr;
    OneApplication(int formCount, std::uint32_t answersAfterMs, int others = 0, std::uint32_t othersAfterMs = 0) {
        app = add(Window("Tool").ofClass("TApplication").styled(ws::MinimizeBox).ofProcess(3100).at(Rect{}));
        for (int i = 0; i < formCount; ++i)
            forms.push_back(add(Window("Tool " + std::to_string(i)).ofClass("TForm").ownedBy(app).ofProcess(3100)
                                    .at(rectXYWH(100 + 10 * i, 100 + 10 * i, 400, 300))));
        desk.window(app)->answersAfterMs = answersAfterMs;
        for (Hwnd f : forms) desk.window(f)->answersAfterMs = answersAfterMs;
        // Added later, so listed first.
        for (int i = 0; i < others; ++i)
            desk.window(addWindow("other" + std::to_string(i)))->answersAfterMs = othersAfterMs;
        m = &start();
        user.unfold();
        rows = WindowHandles(m->table);
    }
    sim::SimWindow& at(Hwnd h) { return *desk.window(h); }
};

// The late window's state and places are what they were before the command.
void ExpectLeftAsItWas(const sim::SimWindow* late, const sim::SimWindow& before, const char* what) {
    ASSERT_NE(late, nullptr) << what;
    EXPECT_EQ(late->minimized, before.minimized) << what;
    EXPECT_EQ(late->maximized, before.maximized) << what;
    EXPECT_EQ(late->rect, before.rect) << what;
    EXPECT_EQ(late->restoreRect, before.restoreRect) << what;
}

}  // namespace

// The late window is the first checked row; the two after it are carried
// out as usual. Each call waits at most the window's share, and the late
// window is asked once only.
TEST(LateWindow, EveryCommandLeavesItAndGoesOnWithTheOthers) {
    struct Case {
        const char* what;
        std::function<void(Late&)> prepare;  // after the rows were checked
        std::function<void(Late&)> run;
        std::function<bool(Late&, int)> done;  // of row 1 and 2: carried out
    };
    auto minimizeLate = [](Late& s) { s.desk.sysCommand(s.rows[0], sc::Minimize); };
    const Case cases[] = {
        {"minimize",
         {},
         [](Late& s) { control(s.m, "ButtonMinimize")->onClick(); },
         [](Late& s, int r) { return s.row(r)->minimized; }},
        {"maximize",
         {},
         [](Late& s) { control(s.m, "ButtonMaximize")->onClick(); },
         [](Late& s, int r) { return s.row(r)->maximized; }},
        {"restore",
         [](Late& s) {
             for (Hwnd h : s.rows) s.desk.sysCommand(h, sc::Minimize);
         },
         [](Late& s) { control(s.m, "ButtonRestore")->onClick(); },
         [](Late& s, int r) { return !s.row(r)->minimized; }},
        {"tile, the late window minimized", minimizeLate, [](Late& s) { control(s.m, "ButtonHorizontal")->onClick(); },
         [](Late& s, int r) { return s.row(r)->rect == rectXYWH(0, 246 * r, 1024, 246); }},
        {"cascade, the late window minimized", minimizeLate, [](Late& s) { control(s.m, "ButtonCascade")->onClick(); },
         [](Late& s, int r) { return s.row(r)->rect == rectXYWH(22 * r, 22 * r, 757, 499); }},
        {"undo, the late window minimized since the rows were checked",
         [](Late& s) {
             s.desk.sysCommand(s.rows[0], sc::Minimize);
             for (int r = 1; r < 3; ++r) s.desk.moveWindow(s.rows[static_cast<std::size_t>(r)], 0, 0, 100, 100);
         },
         [](Late& s) { control(s.m, "ButtonUndo")->onClick(); },
         [](Late& s, int r) { return s.row(r)->rect == rectXYWH(30 + 2 - r, 40 + 2 - r, 500, 400); }},
        {"close",
         {},
         [](Late& s) { control(s.m, "ButtonClose")->onClick(); },
         [](Late& s, int r) { return s.desk.window(s.rows[static_cast<std::size_t>(r)]) == nullptr; }},
    };
    for (const Case& c : cases) {
        Late s(3);
        s.user.checkAll();
        if (c.prepare) c.prepare(s);
        const sim::SimWindow before = *s.row(0);
        s.desk.limitedCalls.clear();
        s.host.fire([&] { c.run(s); });
        EXPECT_TRUE(s.host.messages.empty()) << c.what;
        EXPECT_TRUE(c.done(s, 1)) << c.what;
        EXPECT_TRUE(c.done(s, 2)) << c.what;
        // Left as it was, and nothing it was asked lands later.
        s.desk.advance(10);
        ExpectLeftAsItWas(s.row(0), before, c.what);
        int askedLate = 0;
        for (const Call& call : s.desk.limitedCalls) {
            EXPECT_EQ(call.limitMs, kWindowWaitMs) << c.what << ": " << call.call;
            askedLate += call.window == s.rows[0];
        }
        EXPECT_EQ(askedLate, 1) << c.what;
    }
}

// The per-window menu's commands on a late window: it is asked once, and
// left as it was; nothing is placed or posted after the call it did not
// answer (no move loop starts when its program wakes up).
TEST(LateWindow, EveryPerWindowCommandLeavesIt) {
    struct Case {
        const char* what;
        std::function<void(Late&)> prepare;
        const char* item;  // the item chosen, by its name; none: the favourite
    };
    auto maximize = [](Late& s) { s.desk.sysCommand(s.rows[0], sc::Maximize); };
    auto minimize = [](Late& s) { s.desk.sysCommand(s.rows[0], sc::Minimize); };
    const Case cases[] = {
        {"restore, maximized", maximize, "ListViewRestore"},
        {"minimize", {}, "ListViewMinimize"},
        {"maximize", {}, "ListViewMaximize"},
        {"close", {}, "ListViewClose"},
        {"move", {}, "ListViewGoTo"},
        {"size", {}, "ListViewSize"},
        {"favourite, maximized", maximize, nullptr},
        {"favourite, minimized", minimize, nullptr},
    };
    for (const Case& c : cases) {
        Late s(2);
        s.desk.files[settings::IniPathFor(s.desk.exe)] =
            "[ListViewE1]\r\nLeft=50\r\nTop=60\r\nWidth=400\r\nHeight=300\r\n";
        if (c.prepare) c.prepare(s);
        const sim::SimWindow before = *s.row(0);
        s.desk.limitedCalls.clear();
        s.user.openOn(s.rows[0]);
        PerWindowMenu& menu = s.m.perWindowMenu;
        s.user.choose(c.item ? control<ui::MenuItem>(s.m, c.item) : menu.FavouriteChoice(1));
        s.desk.processPendingMessages();
        EXPECT_EQ(s.desk.limitedCalls.size(), 1u) << c.what;
        for (const Call& call : s.desk.limitedCalls)
            EXPECT_EQ(call, (Call{s.rows[0], call.call, kWindowWaitMs})) << c.what;
        EXPECT_TRUE(s.desk.postedSysCommands.empty()) << c.what;
        ExpectLeftAsItWas(s.row(0), before, c.what);
        EXPECT_NE(s.desk.foregroundWindow, s.rows[0]) << c.what;
    }
}

// Two rows that share one late owner: the owner is asked once, for the
// first row; the second row's form is then left too, as its owner is (the
// calls for it would go to a thread already found not answering).
TEST(LateWindow, TwoFormsOfOneLateApplicationAskItOnce) {
    struct Case {
        const char* what;
        std::function<void(OneApplication&)> prepare;  // after the rows were checked
        std::function<void(TaskMain&)> run;
    };
    auto minimizeApp = [](OneApplication& s) { s.desk.sysCommand(s.app, sc::Minimize); };
    const Case cases[] = {
        {"minimize", {}, [](TaskMain& m) { control(m, "ButtonMinimize")->onClick(); }},
        {"maximize", {}, [](TaskMain& m) { control(m, "ButtonMaximize")->onClick(); }},
        {"tile, the application minimized", minimizeApp,
         [](TaskMain& m) { control(m, "ButtonHorizontal")->onClick(); }},
        {"cascade, the application minimized", minimizeApp,
         [](TaskMain& m) { control(m, "ButtonCascade")->onClick(); }},
        {"undo, the application minimized since the rows were checked", minimizeApp,
         [](TaskMain& m) { control(m, "ButtonUndo")->onClick(); }},
    };
    for (const Case& c : cases) {
        OneApplication s(2, 500);
        ASSERT_EQ(s.rows.size(), 2u) << c.what;
        s.user.checkAll();
        if (c.prepare) c.prepare(s);
        const sim::SimWindow app = s.at(s.app), form0 = s.at(s.forms[0]), form1 = s.at(s.forms[1]);
        s.desk.limitedCalls.clear();
        s.host.fire([&] { c.run(*s.m); });
        s.desk.processPendingMessages();
        EXPECT_EQ(s.desk.limitedCalls, (std::vector<Call>{{s.app, "sysCommand", kWindowWaitMs}})) << c.what;
        for (const auto& [before, h] : {std::pair{app, s.app}, {form0, s.forms[0]}, {form1, s.forms[1]}}) {
            EXPECT_EQ(s.at(h).minimized, before.minimized) << c.what << " " << before.title;
            EXPECT_EQ(s.at(h).maximized, before.maximized) << c.what << " " << before.title;
            EXPECT_EQ(s.at(h).rect, before.rect) << c.what << " " << before.title;
        }
    }
}

// A late window does not use up the share of the minimized window after
// it: that one is waited for as usual, restored and placed in its cell.
TEST(LateWindow, TheMinimizedWindowAfterALateOneIsRestoredAndPlaced) {
    struct Case {
        const char* what;
        std::function<void(TaskMain&)> run;
        Rect placed;  // row 1's
    };
    const Case cases[] = {
        {"tile", [](TaskMain& m) { control(m, "ButtonHorizontal")->onClick(); }, rectXYWH(0, 370, 1024, 370)},
        {"tile side by side", [](TaskMain& m) { control(m, "ButtonVertical")->onClick(); }, rectXYWH(512, 0, 512, 740)},
        {"cascade", [](TaskMain& m) { control(m, "ButtonCascade")->onClick(); }, rectXYWH(22, 22, 757, 499)},
        {"undo", [](TaskMain& m) { control(m, "ButtonUndo")->onClick(); }, rectXYWH(30, 40, 500, 400)},
    };
    for (const Case& c : cases) {
        Late s(2);
        s.user.checkAll();
        s.desk.moveWindow(s.rows[1], 0, 0, 100, 100);
        for (Hwnd h : s.rows) s.desk.sysCommand(h, sc::Minimize);
        s.desk.limitedCalls.clear();
        s.host.fire([&] { c.run(s.m); });
        EXPECT_EQ(s.desk.limitedCalls, (std::vector<Call>{{s.rows[0], "openIcon", kWindowWaitMs},
                                                          {s.rows[1], "openIcon", kWindowWaitMs}}))
            << c.what;
        EXPECT_TRUE(s.row(0)->minimized) << c.what;
        EXPECT_FALSE(s.row(1)->minimized) << c.what;
        EXPECT_EQ(s.row(1)->rect, c.placed) << c.what;
    }
}

// Five late windows use up the second a command may wait in all: the
// sixth late window and the responsive one after it are not waited for
// but posted, and they are carried out once their threads take them.
TEST(LateWindow, ACommandWaitsASecondInAllThenPostsTheRest) {
    Late s(7, 6);
    s.user.checkAll();
    control(s.m, "ButtonMinimize")->onClick();
    EXPECT_EQ(s.limits(), (std::vector<std::uint32_t>{200, 200, 200, 200, 200, 0, 0}));
    for (int r = 0; r < 7; ++r) EXPECT_FALSE(s.row(r)->minimized) << r;
    s.desk.processPendingMessages();
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(s.row(r)->minimized) << r;
    EXPECT_TRUE(s.row(5)->minimized);
    EXPECT_TRUE(s.row(6)->minimized);
}

// After the second is spent, a row with two calls has both posted: a call
// that was not waited for does not leave the window (nor the one beside it
// that the row's calls serve), and both land once their thread takes them.
TEST(LateWindow, ARowWithTwoCallsAfterTheSecondIsSpentHasBothPosted) {
    struct Case {
        const char* what;
        std::function<void(OneApplication&)> prepare;
        std::function<void(TaskMain&)> run;
        std::vector<std::pair<bool, std::uint32_t>> posted;  // to the application window, the command
        bool minimized, maximized;                           // the form's, once they landed
    };
    const Case cases[] = {
        {"minimize",
         {},
         [](TaskMain& m) { control(m, "ButtonMinimize")->onClick(); },
         {{true, sc::Minimize}, {false, sc::Minimize}},
         true,
         false},
        {"maximize",
         {},
         [](TaskMain& m) { control(m, "ButtonMaximize")->onClick(); },
         {{true, sc::Restore}, {false, sc::Maximize}},
         false,
         true},
        {"restore, the form maximized",
         [](OneApplication& s) { s.desk.sysCommand(s.forms[0], sc::Maximize); },
         [](TaskMain& m) { control(m, "ButtonRestore")->onClick(); },
         {{false, sc::Restore}, {true, sc::Restore}},
         false,
         false},
    };
    for (const Case& c : cases) {
        // Five late windows of other programs above the application's form.
        OneApplication s(1, 0, 5, 500);
        ASSERT_EQ(s.rows.size(), 6u) << c.what;
        ASSERT_EQ(s.rows[5], s.forms[0]) << c.what;
        s.user.checkAll();
        if (c.prepare) c.prepare(s);
        s.desk.limitedCalls.clear();
        s.desk.sysCommands.clear();
        s.host.fire([&] { c.run(*s.m); });
        std::vector<Call> wanted;
        for (int r = 0; r < 5; ++r)
            wanted.push_back({s.rows[static_cast<std::size_t>(r)], "sysCommand", kWindowWaitMs});
        std::vector<std::pair<Hwnd, std::uint32_t>> posted;
        for (const auto& [toApp, command] : c.posted) {
            wanted.push_back({toApp ? s.app : s.forms[0], "sysCommand", 0});
            posted.emplace_back(toApp ? s.app : s.forms[0], command);
        }
        EXPECT_EQ(s.desk.limitedCalls, wanted) << c.what;
        ASSERT_GE(s.desk.sysCommands.size(), 2u) << c.what;
        EXPECT_EQ(std::vector(s.desk.sysCommands.end() - 2, s.desk.sysCommands.end()), posted) << c.what;
        s.desk.processPendingMessages();
        EXPECT_EQ(s.at(s.forms[0]).minimized, c.minimized) << c.what;
        EXPECT_EQ(s.at(s.forms[0]).maximized, c.maximized) << c.what;
    }
}

// The small button's switch is one command: when the windows it hides
// first use up the second, the checked one it hides next is posted.
TEST(LateWindow, TheSwitchBetweenCheckedAndUncheckedWindowsIsOneCommand) {
    Late s(6, 5);
    s.user.check(5);
    ui::MouseEvent middle;
    middle.middleHeld = true;
    control(s.m, "ButtonSmall")->onMouseDown(middle);
    EXPECT_EQ(s.limits(), (std::vector<std::uint32_t>{200, 200, 200, 200, 200, 0}));
    s.desk.processPendingMessages();
    EXPECT_TRUE(s.row(5)->minimized);
}

// The calls for one window share its limit: an owner that answers after
// 150 ms leaves 50 for the window it owns; an owner that does not answer
// in time leaves the window alone.
TEST(LateWindow, TheCallsForOneWindowShareItsLimit) {
    struct Case {
        std::uint32_t ownerAnswersAfter;
        std::vector<std::uint32_t> limits;
        bool maximized;
    };
    for (const Case& c : std::vector<Case>{{150, {200, 50}, true}, {300, {200}, false}}) {
        SimApp s;
        const Hwnd owner = s.addWindow("Tool", rectXYWH(0, 0, 0, 0), "TApplication");
        s.desk.window(owner)->style = ws::MinimizeBox;
        s.desk.window(owner)->answersAfterMs = c.ownerAnswersAfter;
        sim::SimWindow form;
        form.title = "Tool";
        form.className = "TMainForm";
        form.owner = owner;
        form.pid = 3000;
        form.rect = rectXYWH(100, 100, 400, 300);
        const Hwnd main = s.desk.addWindow(form);
        TaskMain& m = s.start();
        s.user.unfold();
        ASSERT_EQ(WindowHandles(m.table), std::vector<Hwnd>{main});
        s.user.check(0);
        control(m, "ButtonMaximize")->onClick();
        std::vector<std::uint32_t> limits;
        for (const Call& call : s.desk.limitedCalls) limits.push_back(call.limitMs);
        EXPECT_EQ(limits, c.limits) << c.ownerAnswersAfter;
        EXPECT_EQ(s.desk.window(main)->maximized, c.maximized) << c.ownerAnswersAfter;
    }
}

// A press on a late window's row does not bring it forward; a double click
// on its minimized row sends the restore once, and does not activate it.
TEST(LateWindow, ARowPressLeavesIt) {
    Late s(2);
    const Hwnd late = s.rows[0];
    ui::MouseEvent press;
    press.leftHeld = true;
    press.x = 40;
    press.y = 5;
    control<ui::ListView>(s.m, "ListView1")->onMouseDown(press);
    EXPECT_EQ(s.desk.limitedCalls, (std::vector<Call>{{late, "setForeground", 200}}));
    EXPECT_NE(s.desk.foregroundWindow, late);

    s.desk.sysCommand(late, sc::Minimize);
    s.desk.limitedCalls.clear();
    press.doubleClick = true;
    control<ui::ListView>(s.m, "ListView1")->onMouseDown(press);
    EXPECT_EQ(s.desk.limitedCalls, (std::vector<Call>{{late, "sysCommand", 200}}));
    EXPECT_TRUE(s.row(0)->minimized);
}

}  // namespace wd::test
