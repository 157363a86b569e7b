// Boxes placed by their rules in screen pixels, kept inside the work area.
#include <gtest/gtest.h>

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

}  // namespace wd::test
