// Boxes placed by their rules in screen pixels, kept inside the work area.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Types.h"
#include "ui/KeepInside.h"

namespace wd::test {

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

// A form no work area lets the user reach comes back onto the nearest one,
// moved the least; one whose title strip still shows a grip stays.
TEST(DisplayScaling, BringIntoReachMovesALostFormTheLeast) {
    const Rect one{0, 0, 1024, 738};          // a taskbar along the bottom
    const Rect right{1024, 0, 2304, 1024};    // a second monitor to its right
    const Rect left{-1280, -256, 0, 768};     // a monitor to the primary's left
    const Rect small{0, 0, 800, 580};         // the desktop made 800 × 600
    struct Case {
        const char* what;
        Rect form;
        std::vector<Rect> areas;
        std::optional<Point> to;
    };
    for (const Case& c : std::vector<Case>{
             {"on the one monitor", rectXYWH(100, 100, 185, 18), {one}, std::nullopt},
             {"wholly off to the right", rectXYWH(1500, 900, 185, 18), {one}, Point{839, 720}},
             {"unfolded, wholly off to the right", rectXYWH(1500, 900, 185, 325), {one}, Point{839, 413}},
             {"the desktop made 800 × 600 under a form at 830", rectXYWH(830, 100, 185, 325), {small},
              Point{615, 100}},
             {"on the second of two side by side", rectXYWH(1500, 900, 185, 18), {one, right}, std::nullopt},
             {"across the two", rectXYWH(1000, 100, 185, 18), {one, right}, std::nullopt},
             {"beyond the second: onto it", rectXYWH(2400, 300, 185, 18), {one, right}, Point{2119, 300}},
             {"under the primary, off the second: onto the nearer primary", rectXYWH(700, 800, 185, 18),
              {one, right}, Point{700, 720}},
             {"under both, nearer the second: onto it", rectXYWH(950, 1030, 185, 18), {one, right},
              Point{1024, 1006}},
             {"its monitor removed", rectXYWH(1500, 900, 185, 325), {one}, Point{839, 413}},
             {"half off the right edge", rectXYWH(900, 100, 185, 325), {one}, std::nullopt},
             {"a 10-pixel grip of the strip left", rectXYWH(1014, 100, 185, 18), {one}, std::nullopt},
             {"9 pixels of the strip left", rectXYWH(1015, 100, 185, 18), {one}, Point{839, 100}},
             {"the strip above the screen, the body on it", rectXYWH(100, -20, 185, 325), {one}, Point{100, 0}},
             {"the strip 10 pixels down into the screen", rectXYWH(100, -8, 185, 325), {one}, std::nullopt},
             {"the strip on the taskbar only", rectXYWH(100, 740, 185, 18), {one}, Point{100, 720}},
             {"larger than the work area: its top-left corner in", rectXYWH(3000, 2000, 1100, 800), {one},
              Point{0, 0}},
             {"on the left monitor's negative coordinates", rectXYWH(-600, -200, 185, 325), {one, left},
              std::nullopt},
             {"beyond the left monitor: onto it", rectXYWH(-1500, -400, 185, 325), {one, left}, Point{-1280, -256}},
             {"no work area known", rectXYWH(5000, 5000, 185, 18), {}, std::nullopt},
         })
        EXPECT_EQ(ui::BringIntoReach(c.form, 18, c.areas), c.to) << c.what;
}

}  // namespace wd::test
