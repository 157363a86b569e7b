// Tiling layouts and the taskbar's side, on fixed rectangles.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arrange/Placement.h"
#include "arrange/Tiling.h"
#include "sim/SimDesktop.h"

namespace wd::arrange {
namespace {

// Checks tiling in the order of its stages: the taskbar's side from its rectangle, the area left
// for windows, then the cells into which PlanTiling divides that area for a count and a direction.
// Most inputs are literal rectangles; a simulated desktop serves only to find the taskbar or its
// absence. Divisions drop their remainder, so cells may end a few pixels short of the area.
constexpr Point kXga{1024, 768};
// Rect takes four edges, rectXYWH a position and a size; this bar is 768 - 738 = 30 pixels high.
const Rect kBottom30{0, 738, 1024, 768};

// The parentheses of this call keep the commas of a braced list from splitting the arguments of
// EXPECT_EQ.
std::vector<Rect> cells(std::initializer_list<Rect> list) { return list; }

TEST(ArrangeTaskbar, EdgeFromItsRectangle) {
    struct Row {
        Rect bar;
        Edge edge;
    } rows[] = {
        {kBottom30, Edge::Bottom},
        {Rect{0, 0, 1024, 40}, Edge::Top},
        {Rect{0, 0, 70, 768}, Edge::Left},
        {Rect{964, 0, 1024, 768}, Edge::Right},
        {Rect{0, 0, 1024, 383}, Edge::Top},   // just under half the height: still the top
        {Rect{0, 0, 1024, 384}, Edge::Left},  // half the height or more: left
        {AbsentTaskbar(kXga), Edge::Bottom},
    };
    for (const Row& r : rows) EXPECT_EQ(TaskbarEdge(r.bar, kXga), r.edge) << r.bar.top << "," << r.bar.bottom;
}

TEST(ArrangeTaskbar, FoundOnTheDesktopOrAbsentAlongTheBottom) {
    sim::SimDesktop desk;
    desk.setTaskbar(Rect{0, 0, 70, 768});
    EXPECT_EQ(FindTaskbar(desk), (Rect{0, 0, 70, 768}));
    desk.removeTaskbar();
    const Rect absent = FindTaskbar(desk);
    // An absent taskbar is an empty rectangle at the lower left corner, not a zero one, so that
    // the side test takes it for a bottom taskbar.
    EXPECT_EQ(absent, (Rect{0, 768, 0, 768}));
    EXPECT_EQ(absent.width(), 0);
    EXPECT_EQ(absent.height(), 0);
    // The two-pixel overlap then reaches two pixels past the screen.
    EXPECT_EQ(TilingArea(kXga, absent, 2), rectXYWH(0, 0, 1024, 770));
}

// Up to eight windows, the area overlaps the taskbar by two pixels: a bar from 738 gives 740, a
// top bar ending at 40 gives a start at 38, a left bar of 70 a start at 68. The top taskbar
// appears with both eight and nine windows to show the switch: at nine the area starts at 0 and
// ends at 768 - 28 = 740.
TEST(ArrangeTiling, AreaBySideUpToEightFixedFromNine) {
    struct Row {
        Point screen;
        Rect bar;
        int n;
        Rect area;
    } rows[] = {
        {kXga, kBottom30, 3, rectXYWH(0, 0, 1024, 740)},
        {kXga, Rect{0, 0, 1024, 40}, 8, rectXYWH(0, 38, 1024, 730)},
        {{1280, 1024}, Rect{0, 0, 70, 1024}, 2, rectXYWH(68, 0, 1212, 1024)},
        {kXga, Rect{964, 0, 1024, 768}, 5, rectXYWH(0, 0, 966, 768)},
        // From nine on: 28 pixels off the bottom, whatever the taskbar.
        {kXga, kBottom30, 9, rectXYWH(0, 0, 1024, 740)},
        {kXga, Rect{0, 0, 1024, 40}, 9, rectXYWH(0, 0, 1024, 740)},
        {kXga, Rect{0, 0, 70, 768}, 12, rectXYWH(0, 0, 1024, 740)},
        {kXga, Rect{0, 708, 1024, 768}, 20, rectXYWH(0, 0, 1024, 740)},
    };
    for (const Row& r : rows) EXPECT_EQ(TilingArea(r.screen, r.bar, r.n), r.area) << "n=" << r.n;
}

TEST(ArrangeTiling, ThreeTopToBottomOn1024x768) {
    const TilePlan plan = PlanTiling(kXga, kBottom30, false, 3);
    EXPECT_EQ(plan.kind, TileKind::Cells);
    // 740 / 3 is 246, so the last cell ends at 738 and two pixels stay unused.
    EXPECT_EQ(plan.cells, cells({rectXYWH(0, 0, 1024, 246), rectXYWH(0, 246, 1024, 246), rectXYWH(0, 492, 1024, 246)}));
    EXPECT_EQ(plan.notice, "");
}

TEST(ArrangeTiling, TenSideBySide) {
    const TilePlan plan = PlanTiling(kXga, kBottom30, true, 10);
    // The columns hold 3, 3 and 4 windows, and each divides the height by its own count: 740 / 3 =
    // 246, but 740 / 4 = 185. The width is 1024 / 3 = 341 throughout. Cells are listed column by
    // column.
    EXPECT_EQ(plan.cells, cells({
                              rectXYWH(0, 0, 341, 246), rectXYWH(0, 246, 341, 246), rectXYWH(0, 492, 341, 246),
                              rectXYWH(341, 0, 341, 246), rectXYWH(341, 246, 341, 246), rectXYWH(341, 492, 341, 246),
                              rectXYWH(682, 0, 341, 185), rectXYWH(682, 185, 341, 185),
                              rectXYWH(682, 370, 341, 185), rectXYWH(682, 555, 341, 185),
                          }));
}

TEST(ArrangeTiling, TwoTopToBottomBesideALeftTaskbar) {
    const TilePlan plan = PlanTiling({1280, 1024}, Rect{0, 0, 70, 1024}, false, 2);
    EXPECT_EQ(plan.cells, cells({rectXYWH(68, 0, 1212, 512), rectXYWH(68, 512, 1212, 512)}));
}

TEST(ArrangeTiling, EightSideBySideFillTheTopRowFirst) {
    const TilePlan side = PlanTiling(kXga, kBottom30, true, 8);
    // Here the order of the cells runs along the row: slot 1 lies to the right of slot 0, not
    // below it. Windows take their places by this order, so it is compared as well as the sizes.
    EXPECT_EQ(side.cells, cells({
                              rectXYWH(0, 0, 256, 370), rectXYWH(256, 0, 256, 370),
                              rectXYWH(512, 0, 256, 370), rectXYWH(768, 0, 256, 370),
                              rectXYWH(0, 370, 256, 370), rectXYWH(256, 370, 256, 370),
                              rectXYWH(512, 370, 256, 370), rectXYWH(768, 370, 256, 370),
                          }));
    // Top to bottom, eight go column by column.
    const TilePlan stacked = PlanTiling(kXga, kBottom30, false, 8);
    // Slot 3 is the foot of the first column, at 3 * 185 = 555, and slot 4 starts the second
    // column.
    EXPECT_EQ(stacked.cells[3], rectXYWH(0, 555, 512, 185));
    EXPECT_EQ(stacked.cells[4], rectXYWH(512, 0, 512, 185));
}

TEST(ArrangeTiling, NineBehindATopTaskbarEndAbove28Pixels) {
    const TilePlan plan = PlanTiling(kXga, Rect{0, 0, 1024, 40}, false, 9);
    EXPECT_EQ(plan.cells.front(), rectXYWH(0, 0, 341, 246));
    EXPECT_EQ(plan.cells.back(), rectXYWH(682, 492, 341, 246));
    EXPECT_EQ(plan.cells.back().bottom, 738);  // 768 - 28 - the 2 lost to the division
}

TEST(ArrangeTiling, SeventeenShareTheGridAndGiveTheNotice) {
    const TilePlan plan = PlanTiling(kXga, kBottom30, false, 17);
    ASSERT_EQ(plan.cells.size(), 17u);
    // Slots fill column by column: k = 5 gives column 1, row 1, at 256,185.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(plan.cells[k], rectXYWH(k / 4 * 256, k % 4 * 185, 256, 185)) << "slot " << k;
    // The seventeenth gets the same cell as slot 15, so the plan still has one cell for every
    // window.
    EXPECT_EQ(plan.cells[16], rectXYWH(768, 555, 256, 185));
    EXPECT_EQ(plan.notice, "17以上のｳｨﾝﾄﾞｳは\r\n表示出来ません(^^ゞ");
    EXPECT_EQ(PlanTiling(kXga, kBottom30, true, 16).notice, "");
    EXPECT_EQ(PlanTiling(kXga, kBottom30, true, 20).cells[19], rectXYWH(768, 555, 256, 185));
}

// Rows per column, left to right, as the cells come out.
std::string shape(const TilePlan& plan) {
    // The map is keyed by the left edge and sorted, which gives the columns from left to right.
    // Ten side by side come out as "334". Shared cells would be counted again: seventeen would
    // read "4445", so the shape fits counts up to sixteen.
    std::map<int, int> rowsAt;
    for (const Rect& c : plan.cells) ++rowsAt[c.left];
    std::string s;
    for (const auto& [x, rows] : rowsAt) s += std::to_string(rows);
    return s;
}

TEST(ArrangeTiling, LayoutForEveryCount) {
    const char* expected[][2] = {
        {"2", "11"},    {"3", "111"},   {"22", "22"},     {"23", "23"},   {"33", "222"},
        {"34", "223"},  {"44", "2222"}, {"333", "333"},   {"334", "334"}, {"344", "344"},
        {"444", "3333"}, {"445", "3334"}, {"455", "3344"}, {"555", "33333"}, {"4444", "4444"},
    };
    // Row n - 2 of the table belongs to n windows, and side picks the column: 0 top to bottom, 1
    // side by side. Six windows make two columns of three or three columns of two; for nine, both
    // directions give the same grid.
    for (int n = 2; n <= 16; ++n)
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(shape(PlanTiling(kXga, kBottom30, side == 1, n)), expected[n - 2][side])
                << "n=" << n << (side ? " side by side" : " top to bottom");
}

TEST(ArrangeTiling, OneWindowIsMaximizedOrCascadedNoneMovesNothing) {
    const TilePlan one = PlanTiling(kXga, kBottom30, false, 1);
    EXPECT_EQ(one.kind, TileKind::Single);
    EXPECT_TRUE(one.cells.empty());
    // A single window gets no cell; its style decides instead. Both styles here have a maximize
    // box, so it is the thick frame that makes the difference.
    EXPECT_EQ(SingleTileAction(ws::ThickFrame | ws::MaximizeBox), SingleTile::Maximize);
    EXPECT_EQ(SingleTileAction(ws::MaximizeBox | ws::MinimizeBox), SingleTile::Cascade);
    const TilePlan none = PlanTiling(kXga, kBottom30, true, 0);
    EXPECT_EQ(none.kind, TileKind::Nothing);
    EXPECT_TRUE(none.cells.empty());
    EXPECT_EQ(none.notice, "");
}

}  // namespace
}  // namespace wd::arrange
