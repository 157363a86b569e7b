// Arranging on WinDeck's own monitor ("[Setting] ArrangeOnOwnMonitor=1"):
// tiling, cascade, the favourites' defaults and the launch's fallback on
// the work area of the monitor that holds WinDeck; off, the primary screen
// as always.
#include "Fixture.h"
#include "arrange/OwnMonitor.h"
#include "settings/IniFile.h"
#include "text/Cp932.h"

namespace wd::test {

namespace {

const Rect kPrimary{0, 0, 1920, 1080};
const Rect kPrimaryBar{0, 1040, 1920, 1080};
const Rect kRight{1920, 0, 3200, 1024};
const Rect kLeft{-1280, -200, 0, 824};

// A primary 1920 × 1080 with its taskbar along the bottom, a 1280 × 1024
// to its right (with a taskbar of its own on the left when `rightBar`),
// and a 1280 × 1024 to its left, higher up, with a bar of 30 at its top.
struct Monitors : SimApp {
    std::vector<Hwnd> rows;
    TaskMain* m = nullptr;

    explicit Monitors(bool rightBar) {
        desk.screen = {1920, 1080};
        desk.setTaskbar(kPrimaryBar);
        desk.monitors = {{kPrimary, std::nullopt},
                         {kRight, rightBar ? std::optional<Rect>(Rect{1980, 0, 3200, 1024}) : std::nullopt},
                         {kLeft, Rect{-1280, -170, 0, 824}}};
    }
    TaskMain& run(const std::string& settings, int windows) {
        if (!settings.empty()) desk.files[settings::IniPathFor(desk.exe)] = text::toCp932(settings);
        for (int i = 0; i < windows; ++i) addWindow("w" + std::to_string(i), rectXYWH(30 + i, 40 + i, 500, 400));
        m = &start();
        user.unfold();
        rows = WindowHandles(m->table);
        user.checkAll();
        return *m;
    }
    // WinDeck dragged there.
    void moveTo(int left, int top) {
        ui::Form& f = m->form;
        f.bounds = rectXYWH(left, top, f.bounds.width(), f.bounds.height());
        host.refresh();
    }
    Rect rectOf(int row) { return desk.windowRect(rows[static_cast<std::size_t>(row)]); }
};

const char* const kOn = "[Setting]\r\nArrangeOnOwnMonitor=1\r\n";

}  // namespace

TEST(OwnMonitor, AMonitorsWorkAreaBecomesAScreenWithItsOwnTaskbar) {
    struct Case {
        MonitorInfo monitor;
        arrange::ArrangeScreen screen;
    } cases[] = {
        // The primary: the bar that the work area leaves out.
        {{kPrimary, {0, 0, 1920, 1040}}, {{1920, 1080}, kPrimaryBar, {0, 0}}},
        // No bar of its own: none, along the bottom as an absent taskbar.
        {{kRight, kRight}, {{1280, 1024}, {0, 1024, 0, 1024}, {1920, 0}}},
        {{kRight, {1980, 0, 3200, 1024}}, {{1280, 1024}, {0, 0, 60, 1024}, {1920, 0}}},
        {{kRight, {1920, 0, 3120, 1024}}, {{1280, 1024}, {1200, 0, 1280, 1024}, {1920, 0}}},
        // Negative coordinates, a bar at the top.
        {{kLeft, {-1280, -170, 0, 824}}, {{1280, 1024}, {0, 0, 1280, 30}, {-1280, -200}}},
        // Short on two sides: the widest strip counts.
        {{kRight, {1920, 0, 3100, 984}}, {{1280, 1024}, {1180, 0, 1280, 1024}, {1920, 0}}},
        // A work area wider than its monitor leaves nothing out there.
        {{kRight, {1900, -10, 3220, 1034}}, {{1280, 1024}, {0, 1024, 0, 1024}, {1920, 0}}},
    };
    for (const Case& c : cases) {
        const arrange::ArrangeScreen got = arrange::MonitorScreen(c.monitor);
        EXPECT_EQ(got, c.screen) << c.monitor.work.left << "," << c.monitor.work.top;
    }
}

// With a single monitor and the taskbar window beside the work area, the
// option changes nothing.
TEST(OwnMonitor, OnOneMonitorItArrangesAsWithout) {
    for (const bool on : {false, true}) {
        SimApp s;
        s.desk.setTaskbar(Rect{0, 738, 1024, 768});
        for (int i = 0; i < 3; ++i) s.addWindow("w" + std::to_string(i));
        if (on) s.desk.files[settings::IniPathFor(s.desk.exe)] = kOn;
        TaskMain& m = s.start();
        EXPECT_EQ(control<ui::MenuItem>(m, "ArrangeOnOwnMonitor")->checked, on);
        s.user.unfold();
        s.user.checkAll();
        control(m, "ButtonHorizontal")->onClick();
        EXPECT_EQ(s.desk.windowRect((WindowHandles(m.table))[2]), rectXYWH(0, 492, 1024, 246)) << on;
        control(m, "ButtonCascade")->onClick();
        EXPECT_EQ(s.desk.windowRect((WindowHandles(m.table))[2]), rectXYWH(44, 44, 757, 499)) << on;
    }
}

TEST(OwnMonitor, OffTheWindowsGoToThePrimaryScreenWhereverWinDeckIs) {
    Monitors s(true);
    TaskMain& m = s.run("", 2);
    s.moveTo(2500, 300);
    control(m, "ButtonHorizontal")->onClick();
    EXPECT_EQ(s.rectOf(0), rectXYWH(0, 0, 1920, 521));
    EXPECT_EQ(s.rectOf(1), rectXYWH(0, 521, 1920, 521));
}

TEST(OwnMonitor, TilingTakesTheMonitorThatHoldsWinDeck) {
    struct Case {
        bool rightBar;
        Point at;
        Rect first, second;
    } cases[] = {
        // The right monitor without a bar: all of its height, and the 2
        // pixels of the absent bar's edge, as on a primary screen without one.
        {false, {2500, 300}, rectXYWH(1920, 0, 1280, 513), rectXYWH(1920, 513, 1280, 513)},
        // With its bar on the left, 60 wide: beside it, over its inner 2 pixels.
        {true, {2500, 300}, rectXYWH(1978, 0, 1222, 512), rectXYWH(1978, 512, 1222, 512)},
        // The left one, at negative coordinates, below its top bar.
        {true, {-900, 100}, rectXYWH(-1280, -172, 1280, 498), rectXYWH(-1280, 326, 1280, 498)},
        // The primary.
        {true, {300, 300}, rectXYWH(0, 0, 1920, 521), rectXYWH(0, 521, 1920, 521)},
    };
    for (const Case& c : cases) {
        Monitors s(c.rightBar);
        TaskMain& m = s.run(kOn, 2);
        s.moveTo(c.at.x, c.at.y);
        control(m, "ButtonHorizontal")->onClick();
        EXPECT_EQ(s.rectOf(0), c.first) << c.at.x;
        EXPECT_EQ(s.rectOf(1), c.second) << c.at.x;
    }
}

TEST(OwnMonitor, TheCascadesLimitsAndNoticeFollowTheMonitor) {
    Monitors s(true);
    TaskMain& m = s.run(kOn, 14);
    s.moveTo(2500, 300);
    const Rect last = s.rectOf(13);
    control(m, "ButtonCascade")->onClick();
    // 947 × 665 from beside the bar at x = 1978; (1280 − 58 − 947) / 22 = 12
    // steps across, so thirteen windows are placed.
    EXPECT_EQ(s.rectOf(0), rectXYWH(1978, 0, 947, 665));
    EXPECT_EQ(s.rectOf(12), rectXYWH(1978 + 12 * 22, 12 * 22, 947, 665));
    EXPECT_EQ(s.rectOf(13), last);  // left where it was
    EXPECT_EQ(control(m, "BitBtnMessage")->caption, "14以上のｳｨﾝﾄﾞｳは\r\n表示出来ませんでした");

    // From the right, on the monitor to the left.
    m.arrangement.PopupMenuLeftCascadeClick();
    s.moveTo(-900, 100);
    control(m, "ButtonCascade")->onClick();
    EXPECT_EQ(s.rectOf(0), rectXYWH(-1280 + 1280 - 947, -200 + 28, 947, 665));
}

// The form at 144 DPI is half as wide again: the monitor that holds most
// of its real window is WinDeck's, and the windows are placed in that
// monitor's pixels, unscaled.
TEST(OwnMonitor, TheRealWindowDecidesAtAnyDpi) {
    for (const int dpi : {96, 144}) {
        Monitors s(false);
        s.host.dpi = dpi;
        TaskMain& m = s.run(kOn, 2);
        s.moveTo(1800, 300);  // 185 design pixels wide: 120 on the primary
        control(m, "ButtonHorizontal")->onClick();
        EXPECT_EQ(s.rectOf(0).left, dpi == 96 ? 0 : 1920) << dpi;
        EXPECT_EQ(s.rectOf(0).width(), dpi == 96 ? 1920 : 1280) << dpi;
    }
}

TEST(OwnMonitor, FavouriteDefaultsAndTheLaunchFallbackOnTheMonitor) {
    for (const bool on : {false, true}) {
        Monitors s(true);
        s.desk.programs["C:\\Tools\\edit.exe"] = sim::SimProgram{"TEdit", "Edit"};
        s.desk.folders.insert("C:\\Tools");
        std::string file = std::string(on ? kOn : "[Setting]\r\n") + "\r\n";
        for (int n = 0; n < 5; ++n) file += "[ListViewE" + std::to_string(n) + "]\r\nChecked=0\r\n";
        file += "[Button1]\r\nProgPath=C:\\Tools\\edit.exe\r\n";
        TaskMain& m = s.run(file, 1);
        s.moveTo(2500, 300);
        // No current favourite: 640 × 480 at the work area's corner.
        s.host.doubleClick(*m.launcher.Label(1));
        ASSERT_EQ(s.desk.started.size(), 1u);
        EXPECT_EQ(s.desk.started[0].placement, on ? rectXYWH(1980, 0, 640, 480) : rectXYWH(0, 0, 640, 480));
        // A slot without keys: 10 in, 75 % × 70 % of the work area.
        m.perWindowMenu.PopupMenuListViewPopup();
        EXPECT_EQ(m.perWindowMenu.FavouriteChoice(1)->caption,
                  on ? "位置：1990×10　大きさ：915×716(&W)" : "位置：10×10　大きさ：1440×756(&W)");
    }
}

TEST(OwnMonitor, TheMenuItemSwitchesItAndTheFileKeepsIt) {
    Monitors s(false);
    TaskMain& m = s.run("", 0);
    ui::MenuItem& item = *control<ui::MenuItem>(m, "ArrangeOnOwnMonitor");
    EXPECT_EQ(item.caption, "WinDeckのﾓﾆﾀｰに並べる(&M)");
    EXPECT_FALSE(item.checked);
    const std::string path = settings::IniPathFor(s.desk.exe);
    item.onClick();
    EXPECT_TRUE(item.checked);
    EXPECT_NE(s.desk.files[path].find("ArrangeOnOwnMonitor=1\r\n"), std::string::npos);
    item.onClick();
    EXPECT_FALSE(item.checked);
    EXPECT_EQ(s.desk.files[path].find("ArrangeOnOwnMonitor"), std::string::npos);
}

}  // namespace wd::test
