// The cascade's size, start corner, steps and limits by taskbar side and
// direction, on fixed rectangles.
#include <gtest/gtest.h>

#include "arrange/Cascade.h"
#include "arrange/Placement.h"

namespace wd::arrange {
namespace {

constexpr Point kXga{1024, 768};
const Rect kBottom30{0, 738, 1024, 768};
constexpr CascadeMarks kFromLeft{true, false};
constexpr CascadeMarks kFromRight{false, true};

// The size is 74 % of the screen's width and 65 % of its height, rounded down. With steps of 22
// pixels, the 267 left across give 12 steps, and the 241 left down (the bar's inner 2 pixels count
// as free) give 10. The smaller limit counts steps, not windows, hence 11 cells, and the notice
// names the twelfth as the first without a place.
TEST(ArrangeCascade, FromTheLeftElevenFitThenTheNotice) {
    const CascadePlan plan = PlanCascade(kXga, kBottom30, kFromLeft, 15);
    EXPECT_EQ(plan.width, 757);
    EXPECT_EQ(plan.height, 499);
    EXPECT_EQ(plan.limitX, 12);
    EXPECT_EQ(plan.limitY, 10);
    ASSERT_EQ(plan.cells.size(), 11u);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(plan.cells[k], rectXYWH(22 * k, 22 * k, 757, 499)) << k;
    EXPECT_EQ(plan.notice, "12以上のｳｨﾝﾄﾞｳは\r\n表示出来ませんでした");
}

// The notice depends on the last cell being used, not on a window being left out: 11 windows all
// get a cell and still bring it up, 10 do not.
TEST(ArrangeCascade, NoticeOnceTheCascadeIsFullEvenWithNothingLeftOut) {
    EXPECT_EQ(PlanCascade(kXga, kBottom30, kFromLeft, 11).notice, "12以上のｳｨﾝﾄﾞｳは\r\n表示出来ませんでした");
    const CascadePlan ten = PlanCascade(kXga, kBottom30, kFromLeft, 10);
    EXPECT_EQ(ten.cells.size(), 10u);
    EXPECT_EQ(ten.notice, "");
}

// Cells may cover the taskbar's inner 2 pixels, which sets the start beside it: a left bar of 70
// starts at 68, a top bar of 40 at 38, and a right bar at 964 gives 966 − 757 = 209. The right
// mark picks the starting side, and x moves only when exactly one mark is set.
TEST(ArrangeCascade, StartCornerStepAndLimitsBySideAndDirection) {
    struct Row {
        const char* name;
        Rect bar;
        CascadeMarks marks;
        int x0, x1, x2, y0;
        int limitX, limitY;
    } rows[] = {
        {"bottom, from the right", kBottom30, kFromRight, 267, 245, 223, 0, 12, 10},
        {"right 60, from the right", Rect{964, 0, 1024, 768}, kFromRight, 209, 187, 165, 0, 9, 12},
        {"right 60, from the left", Rect{964, 0, 1024, 768}, kFromLeft, 0, 22, 44, 0, 9, 12},
        {"top 40, from the left", Rect{0, 0, 1024, 40}, kFromLeft, 0, 22, 44, 38, 12, 10},
        {"top 40, from the right", Rect{0, 0, 1024, 40}, kFromRight, 267, 245, 223, 38, 12, 10},
        {"left 70, from the left", Rect{0, 0, 70, 768}, kFromLeft, 68, 90, 112, 0, 9, 12},
        {"left 70, from the right", Rect{0, 0, 70, 768}, kFromRight, 267, 245, 223, 0, 9, 12},
        {"both marks: right start, straight down", kBottom30, {true, true}, 267, 267, 267, 0, 12, 10},
        {"neither mark: left start, straight down", kBottom30, {false, false}, 0, 0, 0, 0, 12, 10},
        {"no taskbar", AbsentTaskbar(kXga), kFromLeft, 0, 22, 44, 0, 12, 12},
    };
    for (const Row& r : rows) {
        const CascadePlan plan = PlanCascade(kXga, r.bar, r.marks, 3);
        ASSERT_EQ(plan.cells.size(), 3u) << r.name;
        EXPECT_EQ(plan.cells[0], rectXYWH(r.x0, r.y0, 757, 499)) << r.name;
        EXPECT_EQ(plan.cells[1], rectXYWH(r.x1, r.y0 + 22, 757, 499)) << r.name;
        EXPECT_EQ(plan.cells[2], rectXYWH(r.x2, r.y0 + 44, 757, 499)) << r.name;
        EXPECT_EQ(plan.limitX, r.limitX) << r.name;
        EXPECT_EQ(plan.limitY, r.limitY) << r.name;
        EXPECT_EQ(plan.notice, "") << r.name;
    }
}

TEST(ArrangeCascade, TheLowerLimitDecidesWhereItStops) {
    // Right taskbar: only ten steps fit beside (limit 9), twelve below.
    const CascadePlan plan = PlanCascade(kXga, Rect{964, 0, 1024, 768}, kFromRight, 12);
    ASSERT_EQ(plan.cells.size(), 10u);
    // Ten cells mean nine steps to the left from 209, so the last one starts at x = 11.
    EXPECT_EQ(plan.cells.back().left, 209 - 9 * 22);
    EXPECT_EQ(plan.notice, "11以上のｳｨﾝﾄﾞｳは\r\n表示出来ませんでした");
}

TEST(ArrangeCascade, AFixedSizeWindowKeepsItsSizeAtItsStep) {
    const CascadePlan plan = PlanCascade(kXga, kBottom30, kFromRight, 2);
    // Without a sizing border the window takes just the cell's corner, 267 − 22 = 245 across and
    // 22 down, and keeps its own 320 × 240.
    EXPECT_EQ(FitWindow(plan.cells[1], rectXYWH(10, 10, 320, 240), ws::MinimizeBox), (MoveArgs{245, 22, 320, 240}));
}

}  // namespace
}  // namespace wd::arrange
