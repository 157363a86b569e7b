// The decisions of the list's part of the tick, as tables.
#include <gtest/gtest.h>

#include "winlist/ListTickRules.h"

namespace wd::test {

TEST(ListTickRules, RowColourByState) {
    struct Case {
        bool iconic, visible, zoomed, foreground;
        Color want;
    };
    const Color was = cl::WindowText;
    for (const Case& c : {Case{false, false, false, false, was}, Case{true, true, false, false, cl::GrayText},
                          Case{false, true, false, false, cl::Blue}, Case{false, true, true, false, cl::Black},
                          Case{true, false, true, false, cl::Black}, Case{false, true, true, true, cl::Fuchsia},
                          Case{true, false, false, true, cl::Fuchsia}})
        EXPECT_EQ(winlist::RowColour(was, c.iconic, c.visible, c.zoomed, c.foreground), c.want)
            << c.iconic << c.visible << c.zoomed << c.foreground;
}

TEST(ListTickRules, ScrollSnapEnds) {
    int steps = 0;
    auto up = [&](int origin) {
        ++steps;
        return origin - 1;
    };
    EXPECT_EQ(winlist::SnapToWholeRow(40, 17, up), 34);
    EXPECT_EQ(steps, 6);
    steps = 0;
    EXPECT_EQ(winlist::SnapToWholeRow(34, 17, up), 34);
    EXPECT_EQ(steps, 0);
    // A list that does not move ends the snap at once.
    steps = 0;
    EXPECT_EQ(winlist::SnapToWholeRow(40, 17,
                                      [&](int origin) {
                                          ++steps;
                                          return origin;
                                      }),
              40);
    EXPECT_EQ(steps, 1);
    // One that moves the wrong way ends after a row's height of steps.
    steps = 0;
    winlist::SnapToWholeRow(40, 17, [&](int origin) {
        ++steps;
        return origin + 17;
    });
    EXPECT_EQ(steps, 17);
}

}  // namespace wd::test
