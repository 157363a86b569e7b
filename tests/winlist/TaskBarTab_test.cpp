// The "Task Bar" tab's window list at the monitor's DPI: its pixel rules
// (hit tests, menu points, the boundary below the last row, the scroll
// snap) at the rows' real height, also after a move to another DPI.
#include "Fixture.h"

namespace wd::test {

namespace {

constexpr int kDpis[] = {96, 120, 144};

// A started, unfolded WinDeck on a monitor of `dpi`, listing `windows`
// windows "w0", "w1", ... in row order.
struct ScaledApp : SimApp {
    TaskMain& m;
    std::vector<Hwnd> handles;
    ui::ListView& list;
    ScaledApp(int dpi, int windows) : m(startAt(dpi)), list(*control<ui::ListView>(m, "ListView1")) {
        for (int i = windows - 1; i >= 0; --i) handles.insert(handles.begin(), addWindow("w" + std::to_string(i)));
        user.unfold();
    }
    TaskMain& startAt(int dpi) {
        host.dpi = dpi;
        return start();
    }
    int row() const { return list.rowHeight(); }
    // A left press on the middle of a row's label.
    void pressOnRow(int r) { user.pressRow(r, ui::MouseButton::Left, false, list.labelLeft() + 10); }
};

}  // namespace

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
        s.pressOnRow(4);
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
        EXPECT_TRUE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup) << dpi;
        s.list.onMouseMove(40, row * 3);  // the last row's bottom line
        EXPECT_TRUE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup) << dpi;
        s.list.onMouseMove(40, row * 3 + 1);
        EXPECT_FALSE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup) << dpi;

        // F9 on the focused third row: the point beside its label, (20, 17 * 2)
        // plus 16 right and 8 down in design pixels.
        s.pressOnRow(2);
        s.list.onKeyDown(120);
        const Point origin = s.host.clientToScreen(s.list, Point{0, 0});
        ASSERT_FALSE(s.host.popups.empty()) << dpi;
        EXPECT_EQ(s.host.popups.back().menu, "PopupMenuListView") << dpi;
        EXPECT_EQ(s.host.popups.back().at,
                  (Point{origin.x + ui::Scaled(20, dpi) + ui::Scaled(16, dpi), origin.y + row * 2 + ui::Scaled(8, dpi)}))
            << dpi;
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
        s.pressOnRow(1);  // the second visible row
        EXPECT_EQ(s.desk.foregroundWindow, s.handles[3]) << mv.from << " to " << mv.to;
    }
}

}  // namespace wd::test
