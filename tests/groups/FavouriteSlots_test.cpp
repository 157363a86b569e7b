// The favourites' slots as plain functions: their defaults and captions.
#include <gtest/gtest.h>

#include "groups/FavouriteSlots.h"

namespace wd::test {

TEST(FavouriteSlots, DefaultsAndCaptions) {
    // The expected sizes fit three quarters of the screen's width and seven tenths of its height,
    // cut down and not rounded: 1366 gives 1024 from 1024.5, and 767 gives 536 from 536.9.
    EXPECT_EQ(groups::DefaultFavourite(Point{1024, 768}), (groups::FavouritePlace{10, 10, 768, 537}));
    EXPECT_EQ(groups::DefaultFavourite(Point{1366, 767}), (groups::FavouritePlace{10, 10, 1024, 536}));
    EXPECT_EQ(groups::FavouriteCaption(2, {0, 0, 800, 600}), "位置：0×0　大きさ：800×600(&X)");
    EXPECT_EQ(groups::FavouriteCaption(1, {50, 60, 400, 300}), "位置：50×60　大きさ：400×300(&W)");
    // Negative positions keep their sign in the caption. The access key follows the slot, from V
    // for 0 to Z for 4.
    EXPECT_EQ(groups::FavouriteCaption(0, {-4, -4, 1032, 756}), "位置：-4×-4　大きさ：1032×756(&V)");
    EXPECT_EQ(groups::FavouriteCaption(4, {10, 10, 768, 537}), "位置：10×10　大きさ：768×537(&Z)");
    EXPECT_EQ(groups::FavouriteSection(3), "ListViewE3");
}

}  // namespace wd::test
