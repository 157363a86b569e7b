// The per-window placement rules on fixed rectangles: a window's size in
// its place, the visible frame, the restore before placing.
#include <gtest/gtest.h>

#include <string>

#include "arrange/Placement.h"
#include "platform/Types.h"

namespace wd::arrange {
namespace {

// Checks the placement functions on literal rectangles and style bits, with no desktop behind
// them. InvisibleBorders compares a window's rectangle with its reported frame, and FitWindow
// takes the result to turn a cell into move arguments. The position comes from the cell; the size
// does too if the style has ThickFrame, otherwise the window keeps its own. RestoreBeforePlacing
// is checked separately, as the choice of a step for a minimized window or owner.
TEST(ArrangePlacement, AFixedSizeWindowKeepsItsSize) {
    const Rect cell = rectXYWH(341, 246, 341, 246);
    const Rect current = rectXYWH(500, 400, 300, 180);
    EXPECT_EQ(FitWindow(cell, current, ws::MinimizeBox), (MoveArgs{341, 246, 300, 180}));
    EXPECT_EQ(FitWindow(cell, current, ws::ThickFrame), (MoveArgs{341, 246, 341, 246}));
}

// Windows 10 draws 7 invisible pixels left, right and below a window; the
// visible frame, not the rectangle, is what must fill the cell.
TEST(ArrangePlacement, TheVisibleFrameFillsThePlace) {
    const Rect cell = rectXYWH(0, 370, 512, 370);
    const Rect window = rectXYWH(100, 100, 416, 307);
    // The window spans 100,100 to 516,407, so the first frame leaves borders of 7, 0, 7 and 7. A
    // resizable window then starts at 0 - 7 = -7 and grows to 512 + 14 by 370 + 7. A fixed one
    // shifts to -7 but stays 416 by 307. A missing, empty or larger frame gives zero borders.
    struct Case {
        const char* why;
        std::optional<Rect> frame;
        Borders borders;
        MoveArgs resizable, fixed;
    } cases[] = {
        {"borders of Windows 10", Rect{107, 100, 509, 400}, {7, 0, 7, 7}, {-7, 370, 526, 377}, {-7, 370, 416, 307}},
        {"no frame reported", std::nullopt, {}, {0, 370, 512, 370}, {0, 370, 416, 307}},
        {"frame is the rectangle (Wine)", window, {}, {0, 370, 512, 370}, {0, 370, 416, 307}},
        {"frame in other pixels (scaled)", Rect{150, 150, 774, 610}, {}, {0, 370, 512, 370}, {0, 370, 416, 307}},
        {"empty frame", Rect{107, 100, 107, 100}, {}, {0, 370, 512, 370}, {0, 370, 416, 307}},
    };
    for (const Case& c : cases) {
        const Borders b = InvisibleBorders(window, c.frame);
        EXPECT_EQ(b, c.borders) << c.why;
        EXPECT_EQ(FitWindow(cell, window, ws::ThickFrame, b), c.resizable) << c.why;
        EXPECT_EQ(FitWindow(cell, window, ws::MinimizeBox, b), c.fixed) << c.why;
    }
}

TEST(ArrangePlacement, RestoreBeforePlacing) {
    const std::uint32_t plain = ws::MinimizeBox;  // no maximize box
    // An iconic window or an iconic owner is enough for RestoreOwner when there is an owner.
    // Unowned, only the TApplication class without a maximize box gets RestoreAndResolve.
    struct Row {
        bool iconic, ownerIconic, hasOwner;
        std::uint32_t style;
        const char* cls;
        RestoreStep step;
    } rows[] = {
        {false, false, false, plain, "TApplication", RestoreStep::None},
        {true, false, true, plain, "TForm1", RestoreStep::RestoreOwner},
        {false, true, true, plain, "TForm1", RestoreStep::RestoreOwner},
        {true, false, false, plain, "TApplication", RestoreStep::RestoreAndResolve},
        {true, false, false, plain | ws::MaximizeBox, "TApplication", RestoreStep::OpenIcon},
        {true, false, false, plain, "Notepad", RestoreStep::OpenIcon},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RestoreBeforePlacing(r.iconic, r.ownerIconic, r.hasOwner, r.style, r.cls), r.step)
            << r.cls << " iconic=" << r.iconic << " ownerIconic=" << r.ownerIconic;
}

}  // namespace
}  // namespace wd::arrange
