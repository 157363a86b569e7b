// Display scaling: the form designed at 96 DPI shown at the monitor's DPI,
// the window list's pixel rules (hit tests, menu points, the boundary
// below the last row, the scroll snap) at the rows' real height, and boxes
// placed by their rules in screen pixels, kept inside the work area.
#include "Fixture.h"
#include "launcher/LaunchSettingsDialog.h"
#include "settings/IniFile.h"
#include "ui/KeepInside.h"

namespace wd::test {

namespace {

constexpr int kDpis[] = {96, 120, 144};

// A started, unfolded WinDeck on a monitor of `dpi`, listing `windows`
// windows "w0", "w1", ... in row order.
struct ScaledApp : SimApp {
    TaskMain& m;
    std::vector<Hwnd> handles;
    ui::ListView& list;
    ScaledApp(int dpi, int windows) : m(startAt(dpi)), list(*m.taskBar.listView1) {
        for (int i = windows - 1; i >= 0; --i) handles.insert(handles.begin(), addWindow("w" + std::to_string(i)));
        m.strip.LabelTitleDblClick();
    }
    TaskMain& startAt(int dpi) {
        host.dpi = dpi;
        return start();
    }
    int row() const { return list.rowHeight(); }
    // A left press on the middle of a row's label.
    ui::MouseEvent pressOnRow(int r) const {
        ui::MouseEvent e;
        e.leftHeld = true;
        e.x = list.labelLeft() + 10;
        e.y = row() * r + row() / 2;
        return e;
    }
};

}  // namespace

TEST(DisplayScaling, DesignPixelsScaleAsMulDivRounds) {
    struct Case {
        int design, dpi, pixels;
    };
    for (const Case& c : std::vector<Case>{{17, 96, 17}, {17, 120, 21}, {17, 144, 26}, {15, 144, 23}, {20, 144, 30},
                                           {18, 144, 27}, {325, 144, 488}, {185, 144, 278}, {185, 120, 231},
                                           {11, 144, 17}, {-17, 144, -26}, {0, 144, 0}})
        EXPECT_EQ(ui::Scaled(c.design, c.dpi), c.pixels) << c.design << " at " << c.dpi;
    // Back again without drift, so that reading a window's size back gives
    // the design size it was made from.
    for (int dpi = 96; dpi <= 288; dpi += 24)
        for (int v = -400; v <= 400; ++v) ASSERT_EQ(ui::Unscaled(ui::Scaled(v, dpi), dpi), v) << v << " at " << dpi;
}

// The form keeps its design in the model; its window takes DPI / 96, while
// its place on the screen and the stored Left and Top stay screen pixels.
TEST(DisplayScaling, TheWindowScalesAndItsPlaceStaysInScreenPixels) {
    struct Case {
        int dpi;
        Rect folded, unfolded;
    };
    for (const Case& c : std::vector<Case>{{96, rectXYWH(300, 200, 185, 18), rectXYWH(300, 200, 185, 325)},
                                           {120, rectXYWH(300, 200, 231, 23), rectXYWH(300, 200, 231, 406)},
                                           {144, rectXYWH(300, 200, 278, 27), rectXYWH(300, 200, 278, 488)}}) {
        SimApp s;
        s.desk.files[settings::IniPathFor(s.desk.exe)] = "[Setting]\r\nLeft=300\r\nTop=200\r\n";
        s.host.dpi = c.dpi;
        TaskMain& m = s.start();
        s.host.refresh();
        EXPECT_EQ(m.form.dpi, c.dpi);
        EXPECT_EQ(m.form.bounds, rectXYWH(300, 200, 185, 18)) << "the model keeps the design, at " << c.dpi;
        EXPECT_EQ(s.desk.window(m.form.handle)->rect, c.folded) << c.dpi;
        m.strip.LabelTitleDblClick();
        s.host.refresh();
        EXPECT_EQ(s.desk.window(m.form.handle)->rect, c.unfolded) << c.dpi;
        m.RequestClose();  // answered No: the settings are written all the same
        settings::IniFile after(s.desk);
        EXPECT_EQ(after.readInt("Setting", "Left", 0), 300) << c.dpi;
        EXPECT_EQ(after.readInt("Setting", "Top", 0), 200) << c.dpi;
    }
}

TEST(DisplayScaling, RowAtPointCountsTheRealRows) {
    for (int dpi : kDpis) {
        ScaledApp s(dpi, 6);
        const int row = s.row(), band = s.list.checkBand();
        EXPECT_EQ(row, ui::Scaled(17, dpi));
        struct Case {
            int x, y;
            std::optional<int> hit;
        };
        for (const Case& c : std::vector<Case>{
                 {band + 1, 1, 0},
                 {band, 1, std::nullopt},  // the check-box band
                 {40, row - 1, 0},
                 {40, row, std::nullopt},  // on the boundary between two rows
                 {40, row + 1, 1},
                 {40, row * 4 + row / 2, 4},
                 {40, row * 6 - 1, 5},
                 {40, row * 6 + 1, std::nullopt},  // below the last row
             })
            EXPECT_EQ(s.m.table.RowAtPoint(c.x, c.y), c.hit) << c.x << "," << c.y << " at " << dpi;
        // Scrolled by two rows, the band of the first visible row is row 2.
        s.list.scrollY = 2 * row;
        EXPECT_EQ(s.m.table.RowAtPoint(40, row / 2), 2) << dpi;
        EXPECT_EQ(s.m.table.RowAtPoint(40, row * 3 + row / 2), 5) << dpi;
    }
}

// Whatever the point and the scroll origin, the row it gives is a row of
// the list.
TEST(DisplayScaling, RowAtPointNeverLeavesTheList) {
    for (int dpi : kDpis) {
        ScaledApp s(dpi, 8);
        const int row = s.row(), rows = s.m.table.RowCount();
        for (int scroll = 0; scroll <= row * (rows + 2); scroll += 3) {
            s.list.scrollY = scroll;
            for (int y = -row; y <= row * (rows + 3); ++y) {
                const std::optional<int> hit = s.m.table.RowAtPoint(40, y);
                ASSERT_TRUE(!hit || (*hit >= 0 && *hit < rows)) << "y " << y << " scroll " << scroll << " at " << dpi;
            }
        }
        // The case that used to run past the end: scrolled by two rows, the
        // band of the last row lies two rows below the last window.
        s.list.scrollY = 2 * row;
        EXPECT_EQ(s.m.table.RowAtPoint(40, row * (rows - 1) + row / 2), std::nullopt) << dpi;
    }
}

// A press on the fifth row's label acts on the fifth window at every DPI
// (counted in 17-pixel rows it would be the seventh at 144 DPI).
TEST(DisplayScaling, APressActsOnTheWindowOfTheRowUnderIt) {
    for (int dpi : kDpis) {
        ScaledApp s(dpi, 8);
        s.list.onMouseDown(s.pressOnRow(4));
        EXPECT_EQ(s.desk.foregroundWindow, s.handles[4]) << dpi;
        EXPECT_TRUE(s.list.items[4].selected) << dpi;
        EXPECT_EQ(s.list.hint, "w4") << dpi;
    }
}

TEST(DisplayScaling, MouseMoveBoundaryAndKeyMenuPointUseTheRealRows) {
    for (int dpi : kDpis) {
        ScaledApp s(dpi, 3);
        const int row = s.row();
        s.list.onMouseMove(40, row * 2 + row / 2);
        EXPECT_EQ(s.list.hint, "w2") << dpi;
        EXPECT_TRUE(s.m.perWindowMenu.popupMenuListView->autoPopup) << dpi;
        s.list.onMouseMove(40, row * 3);  // the last row's bottom line
        EXPECT_TRUE(s.m.perWindowMenu.popupMenuListView->autoPopup) << dpi;
        s.list.onMouseMove(40, row * 3 + 1);
        EXPECT_FALSE(s.m.perWindowMenu.popupMenuListView->autoPopup) << dpi;

        // F9 on the focused third row: the point beside its label, (20, 17 * 2)
        // plus 16 right and 8 down in design pixels.
        s.list.onMouseDown(s.pressOnRow(2));
        s.list.onKeyDown(120);
        const Point origin = s.host.clientToScreen(s.list, Point{0, 0});
        ASSERT_FALSE(s.host.popups.empty()) << dpi;
        EXPECT_EQ(s.host.popups.back().menu, "PopupMenuListView") << dpi;
        EXPECT_EQ(s.host.popups.back().at,
                  (Point{origin.x + ui::Scaled(20, dpi) + ui::Scaled(16, dpi), origin.y + row * 2 + ui::Scaled(8, dpi)}))
            << dpi;
    }
}

// A placed box moves the least that keeps it inside the work area; one
// larger than the area along an axis goes to the area's left or top edge.
TEST(DisplayScaling, KeepInsideMovesABoxTheLeast) {
    const Rect area{0, 0, 1024, 738};  // a taskbar along the bottom
    struct Case {
        const char* what;
        Rect box, kept;
    };
    for (const Case& c : std::vector<Case>{
             {"inside", rectXYWH(100, 100, 300, 150), rectXYWH(100, 100, 300, 150)},
             {"touching every edge", Rect{0, 0, 1024, 738}, Rect{0, 0, 1024, 738}},
             {"off the left edge", rectXYWH(-40, 100, 300, 150), rectXYWH(0, 100, 300, 150)},
             {"off the top edge", rectXYWH(100, -1, 300, 150), rectXYWH(100, 0, 300, 150)},
             {"off the right edge (the paste question at 836)", rectXYWH(836, 344, 333, 148),
              rectXYWH(691, 344, 333, 148)},
             {"off the bottom edge, onto the taskbar", rectXYWH(335, 535, 627, 247), rectXYWH(335, 491, 627, 247)},
             {"off a corner", rectXYWH(900, 700, 300, 150), rectXYWH(724, 588, 300, 150)},
             {"wider than the area", rectXYWH(200, 100, 1100, 150), rectXYWH(0, 100, 1100, 150)},
             {"taller than the area", rectXYWH(200, 100, 300, 800), rectXYWH(200, 0, 300, 800)},
             {"larger than the area, far off", rectXYWH(-3000, 5000, 1100, 800), rectXYWH(0, 0, 1100, 800)},
         })
        EXPECT_EQ(ui::KeepInside(c.box, area), c.kept) << c.what;
    // A work area that does not start at the origin: the taskbar on top.
    EXPECT_EQ(ui::KeepInside(rectXYWH(10, 5, 100, 50), Rect{0, 30, 1024, 768}), rectXYWH(10, 30, 100, 50));
    EXPECT_EQ(ui::KeepInside(rectXYWH(10, 5, 100, 800), Rect{0, 30, 1024, 768}), rectXYWH(10, 30, 100, 800));
}

// The settings dialog at the monitor's DPI: its window as wide as 420
// design pixels there, one pixel below the button's real bottom edge at its
// real left edge, flush with the screen's right edge when it would reach
// it, and inside the work area (above the taskbar) near the bottom.
TEST(DisplayScaling, TheSettingsDialogIsPlacedByItsRuleInScreenPixels) {
    struct Case {
        int dpi;
        Point form;  // the main form's place
        bool flushRight, aboveTaskbar;
    };
    for (const Case& c : std::vector<Case>{{96, {300, 20}, false, false},
                                           {144, {300, 20}, false, false},
                                           {144, {900, 20}, true, false},
                                           {144, {300, 400}, false, true},
                                           {120, {900, 500}, true, true}}) {
        SimApp s;
        s.desk.files[settings::IniPathFor(s.desk.exe)] =
            "[Setting]\r\nLeft=" + std::to_string(c.form.x) + "\r\nTop=" + std::to_string(c.form.y) + "\r\n";
        s.host.dpi = c.dpi;
        TaskMain& m = s.start();
        m.strip.LabelTitleDblClick();
        TLaunchButton& button = *m.launcher.Button(1);
        const Rect b = s.host.screenRect(button);
        Rect dialog;
        s.host.modalUsers.push_back([&](ui::Form& form) { dialog = s.host.windowRect(form); });
        s.host.mouseUp(button, ui::MouseButton::Right);
        const std::string at = std::to_string(c.dpi) + " DPI, form at " + std::to_string(c.form.x) + "," +
                               std::to_string(c.form.y);
        EXPECT_EQ(b.width(), ui::Scaled(20, c.dpi)) << at;
        EXPECT_EQ(dialog.width(), ui::Scaled(LaunchSettingsDialog::kWidth, c.dpi)) << at;
        EXPECT_EQ(dialog.height(), ui::Scaled(LaunchSettingsDialog::kClientHeight, c.dpi)) << at;
        EXPECT_EQ(dialog.left, c.flushRight ? 1024 - dialog.width() : b.left) << at;
        EXPECT_EQ(dialog.top, c.aboveTaskbar ? 738 - dialog.height() : b.bottom + 1) << at;
    }
}

// Moving to a monitor of another DPI: the rows take the new height, the list
// keeps its top row, and a press still finds the window under it.
TEST(DisplayScaling, MovingToAnotherDpiKeepsTheRowsRight) {
    struct Move {
        int from, to;
    };
    for (const Move& mv : std::vector<Move>{{96, 144}, {144, 120}, {120, 96}}) {
        ScaledApp s(mv.from, 8);
        s.list.scrollY = 2 * s.row();
        s.host.moveToDpi(s.m.form, mv.to);
        EXPECT_EQ(s.row(), ui::Scaled(17, mv.to));
        EXPECT_EQ(s.list.scrollY, 2 * s.row());
        EXPECT_EQ(s.desk.window(s.m.form.handle)->rect.width(), ui::Scaled(185, mv.to));
        s.list.onMouseDown(s.pressOnRow(1));  // the second visible row
        EXPECT_EQ(s.desk.foregroundWindow, s.handles[3]) << mv.from << " to " << mv.to;
    }
}

}  // namespace wd::test
