// The title strip: unfolding, dragging, hiding and showing, the tray icon.
#include <functional>

#include "Fixture.h"
#include "settings/IniFile.h"

namespace wd::test {

// The list is read when the strip unfolds, not at start-up: "one" exists before the program runs
// and is still missing from the table, and "two", opened later, is counted by the first unfold.
TEST(TitleStrip, FirstUnfoldListsTheWindows) {
    SimApp s;
    s.addWindow("one");
    TaskMain& m = s.start();
    EXPECT_EQ(m.table.RowCount(), 0);  // nothing listed before the first unfold
    s.addWindow("two");
    s.user.unfold();
    EXPECT_EQ(m.form.bounds.height(), 325);
    EXPECT_EQ(m.table.RowCount(), 2);
    s.user.unfold();
    EXPECT_EQ(m.form.bounds.height(), 18);
}

TEST(TitleStrip, MiddleDoubleClickRelistsWithoutUnfolding) {
    SimApp s;
    TaskMain& m = s.start();
    s.addWindow("late");
    ui::MouseEvent e;
    e.button = ui::MouseButton::Middle;
    e.doubleClick = true;
    e.middleHeld = true;
    control(m, "LabelTitle")->onMouseDown(e);
    EXPECT_EQ(m.table.RowCount(), 1);
    EXPECT_FALSE(m.frame.Unfolded);
    EXPECT_EQ(s.host.drags, 0);
}

TEST(TitleStrip, LeftPressDragsTheForm) {
    SimApp s;
    TaskMain& m = s.start();
    ui::MouseEvent e;
    e.leftHeld = true;
    control(m, "Panel1")->onMouseDown(e);
    control(m, "LabelTitle")->onMouseDown(e);
    EXPECT_EQ(s.host.drags, 2);
    e = {};
    e.button = ui::MouseButton::Right;
    e.rightHeld = true;
    control(m, "LabelTitle")->onMouseDown(e);
    EXPECT_EQ(s.host.drags, 2);
}

TEST(TitleStrip, HideAndShowPutsThePointerOnTheForm) {
    SimApp s;
    TaskMain& m = s.start();
    control(m, "ButtonFormShow")->onClick();
    EXPECT_FALSE(m.form.shown);
    EXPECT_FALSE(s.desk.window(m.form.handle)->visible);
    s.desk.cursor = Point{900, 700};
    m.form.onTrayMessage(wm::LButtonDown);
    EXPECT_TRUE(m.form.shown);
    EXPECT_EQ(s.desk.foregroundWindow, m.form.handle);
    EXPECT_EQ(s.desk.cursor, (Point{m.form.bounds.left + 5, m.form.bounds.top + 5}));
}

TEST(TitleStrip, TrayCallbackDispatch) {
    SimApp s;
    TaskMain& m = s.start();
    s.desk.cursor = Point{1000, 760};
    m.form.onTrayMessage(wm::RButtonDown);
    ASSERT_EQ(s.host.popups.size(), 1u);
    EXPECT_EQ(s.host.popups[0].menu, "PopupMenuBtnSmall");
    EXPECT_EQ(s.host.popups[0].at, (Point{1000, 760}));
    EXPECT_FALSE(control<ui::PopupMenu>(m, "PopupMenuBtnSmall")->trackRight);
    EXPECT_EQ(s.desk.ops["postNull"], 1);
    for (std::uint32_t other : {0x200u, 0x202u, 0x203u, wm::MButtonDown}) m.form.onTrayMessage(other);
    EXPECT_TRUE(m.form.shown);
    EXPECT_EQ(s.host.popups.size(), 1u);
}

TEST(TitleStrip, TrayIconSwitchAndShellRestart) {
    SimApp s;
    TaskMain& m = s.start();
    ASSERT_EQ(s.desk.trayIcons.size(), 1u);
    EXPECT_EQ(s.desk.trayIcons[1].callbackMessage, 0x401u);
    EXPECT_EQ(s.desk.trayIcons[1].window, m.form.handle);
    control<ui::MenuItem>(m, "TrayIconShow")->onClick();
    EXPECT_FALSE(control<ui::MenuItem>(m, "TrayIconShow")->checked);
    EXPECT_TRUE(s.desk.trayIcons.empty());
    m.form.onTaskbarCreated();  // nothing to bring back
    EXPECT_TRUE(s.desk.trayIcons.empty());
    control<ui::MenuItem>(m, "TrayIconShow")->onClick();
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
    s.desk.trayIcons.clear();  // the shell restarted
    m.form.onTaskbarCreated();
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
}

namespace {

// Started at a stored place, on the one monitor of 1024 × 768 with its
// 30-pixel taskbar; what the settings file held once the start was done.
struct PlacedApp : SimApp {
    std::string settingsAfterStart;
    TaskMain& startAt(int left, int top) {
        desk.files[settings::IniPathFor(desk.exe)] =
            "[Setting]\r\nLeft=" + std::to_string(left) + "\r\nTop=" + std::to_string(top) + "\r\n";
        TaskMain& m = start();
        settingsAfterStart = settingsFile();
        return m;
    }
    std::string settingsFile() { return desk.files[settings::IniPathFor(desk.exe)]; }
    Point saved() {
        app->SaveSettings();
        settings::IniFile after(desk);
        return Point{after.readInt("Setting", "Left", 0), after.readInt("Setting", "Top", 0)};
    }
    // The way the user asks to see it: the tray icon, the corner, the hotkey.
    void trayClick() { host.fire([this] { app->form.onTrayMessage(wm::LButtonDown); }); }
    void corner() {
        desk.cursor = Point{0, 0};
        desk.advance(1001);  // a tick
    }
    void hotKey() { host.fire([this] { app->form.onHotKey(TitleStrip::kHotKeyId); }); }
};

struct ShowPath {
    const char* what;
    std::function<void(PlacedApp&)> ask;
    bool unfolds;
};
const std::vector<ShowPath> kShowPaths{
    {"the tray icon", &PlacedApp::trayClick, false},
    {"the corner", &PlacedApp::corner, false},
    {"the hotkey", &PlacedApp::hotKey, true},
};

}  // namespace

// Stored on another desktop, the form lies wholly off this one: asked to
// show, it comes shown onto the work area, moved the least, folded or
// unfolded as it shows; the place is written with the next save only.
TEST(TitleStrip, EachShowBringsALostFormBack) {
    for (const ShowPath& path : kShowPaths) {
        PlacedApp s;
        TaskMain& m = s.startAt(1500, 900);
        ASSERT_EQ(m.form.bounds, rectXYWH(1500, 900, 185, 18)) << "the start keeps the stored place";
        path.ask(s);
        EXPECT_TRUE(m.form.shown) << path.what;
        const Rect want = path.unfolds ? rectXYWH(839, 413, 185, 325) : rectXYWH(839, 720, 185, 18);
        EXPECT_EQ(m.form.bounds, want) << path.what;
        EXPECT_EQ(s.desk.window(m.form.handle)->rect, want) << path.what;
        EXPECT_EQ(s.desk.foregroundWindow, m.form.handle) << path.what;
        if (!path.unfolds) {
            EXPECT_EQ(s.desk.cursor, (Point{844, 725})) << path.what;
        }
        EXPECT_EQ(s.settingsFile(), s.settingsAfterStart) << path.what;
        EXPECT_EQ(s.saved(), (Point{839, path.unfolds ? 413 : 720})) << path.what;
    }
}

// Half off the screen with its strip in reach, the form is where the user
// put it: each way of asking shows it there, the toggles hide it as ever.
TEST(TitleStrip, AFormInReachIsNotMoved) {
    for (const ShowPath& path : kShowPaths) {
        PlacedApp s;
        TaskMain& m = s.startAt(900, 600);
        path.ask(s);
        EXPECT_EQ(m.form.bounds.left, 900) << path.what;
        EXPECT_EQ(m.form.bounds.top, 600) << path.what;
        EXPECT_EQ(m.form.shown, path.unfolds) << path.what << ": shown (the hotkey) or hidden (the toggles)";
        s.desk.cursor = Point{300, 300};
        s.desk.advance(1001);  // off the corner for a tick
        path.ask(s);
        EXPECT_TRUE(m.form.shown) << path.what << ": shown again (the toggles) or folded (the hotkey)";
        EXPECT_EQ(m.form.bounds.left, 900) << path.what;
        EXPECT_EQ(m.form.bounds.top, 600) << path.what;
        EXPECT_EQ(s.settingsFile(), s.settingsAfterStart) << path.what;
    }
}

// Unfolded in front but where no one sees it, the form is not folded by
// the hotkey: it comes back onto the screen, unfolded.
TEST(TitleStrip, TheHotKeyBringsALostFormInFrontBackUnfolded) {
    PlacedApp s;
    TaskMain& m = s.startAt(100, 100);
    s.hotKey();
    ASSERT_TRUE(m.frame.Unfolded);
    ASSERT_EQ(s.desk.foregroundWindow, m.form.handle);
    m.form.bounds = rectXYWH(-400, 100, 185, 325);
    s.hotKey();
    EXPECT_TRUE(m.frame.Unfolded);
    EXPECT_EQ(m.form.bounds, rectXYWH(0, 100, 185, 325));
}

// The displays change under the form: once its strip is out of reach it
// comes onto the nearest work area; in reach, it stays.
TEST(TitleStrip, ADisplayChangeBringsItBack) {
    struct Case {
        const char* what;
        Point at;
        std::vector<sim::SimMonitor> before;
        std::function<void(sim::SimDesktop&)> change;
        Point after;
    };
    const sim::SimMonitor primary{Rect{0, 0, 1024, 768}, std::nullopt};
    const sim::SimMonitor second{Rect{1024, 0, 2304, 1024}, std::nullopt};
    for (const Case& c : std::vector<Case>{
             {"the desktop made 800 × 600 under a form at 830", Point{830, 100}, {},
              [](sim::SimDesktop& d) {
                  d.screen = Point{800, 600};
                  d.setTaskbar(Rect{0, 570, 800, 600});
              },
              Point{615, 100}},
             {"its monitor removed", Point{1500, 300}, {primary, second},
              [&](sim::SimDesktop& d) { d.monitors = {primary}; }, Point{839, 300}},
             {"a monitor removed, the form's stays", Point{100, 100}, {primary, second},
              [&](sim::SimDesktop& d) { d.monitors = {primary}; }, Point{100, 100}},
             {"made 800 × 600, its strip still in reach", Point{700, 100}, {},
              [](sim::SimDesktop& d) {
                  d.screen = Point{800, 600};
                  d.setTaskbar(Rect{0, 570, 800, 600});
              },
              Point{700, 100}},
         }) {
        PlacedApp s;
        s.desk.monitors = c.before;
        TaskMain& m = s.startAt(c.at.x, c.at.y);
        c.change(s.desk);
        s.host.displayChanged();
        EXPECT_EQ(m.form.bounds, rectXYWH(c.after.x, c.after.y, 185, 18)) << c.what;
        if (c.after != c.at) {
            EXPECT_EQ(s.desk.window(m.form.handle)->rect, rectXYWH(c.after.x, c.after.y, 185, 18)) << c.what;
        }
        EXPECT_TRUE(m.form.shown) << c.what;
        EXPECT_EQ(s.settingsFile(), s.settingsAfterStart) << c.what << ": nothing written until the next save";
        EXPECT_EQ(s.saved(), c.after) << c.what;
    }
}

}  // namespace wd::test
