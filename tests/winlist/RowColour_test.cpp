// The colour of a row's label by its window's state.
#include <gtest/gtest.h>

#include "winlist/RowColour.h"

namespace wd::test {

TEST(RowColour, ByState) {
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

}  // namespace wd::test
