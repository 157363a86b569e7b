// The class sets the group and filter buttons flip: the browsers' classes
// and the rows of a set of classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups/ClassSets.h"

namespace wd::test {

TEST(ClassSets, BrowserChoicesFlipTheirClasses) {
    using V = std::vector<std::string>;
    EXPECT_EQ(groups::BrowserClasses(0), V{"IEFrame"});
    EXPECT_EQ(groups::BrowserClasses(1), V{"MozillaWindowClass"});
    EXPECT_EQ(groups::BrowserClasses(2), V{"OpWindow"});
    EXPECT_EQ(groups::BrowserClasses(3), (V{"IEFrame", "MozillaWindowClass", "OpWindow"}));
    EXPECT_TRUE(groups::BrowserClasses(std::nullopt).empty());
    EXPECT_TRUE(groups::BrowserClasses(4).empty());
    EXPECT_EQ(groups::BrowserHint(2), "ｵﾍﾟﾗの選択解除。");
    EXPECT_EQ(groups::BrowserPicture(1), "BITMAP1");
    EXPECT_EQ(groups::BrowserPicture(4), "");
}

TEST(ClassSets, ClassesMatchExactlyUpToTheBufferThatReadsThem) {
    const std::string long254(254, 'x');
    const std::vector<std::string> rows = {"IEFrame", "ieframe", "IEFrame ", "CabinetWClass", long254 + "ab", ""};
    auto marks = [&](const std::vector<std::string>& classes) {
        std::string s;
        for (bool b : groups::RowsOfClasses(rows, classes)) s += b ? '1' : '0';
        return s;
    };
    EXPECT_EQ(marks({"IEFrame"}), "100000");  // letter case and spaces count
    EXPECT_EQ(marks(groups::FolderClasses()), "000100");
    // Only 254 characters are read: a longer stored name still matches.
    EXPECT_EQ(marks({long254 + "cd"}), "000010");
    EXPECT_EQ(marks({}), "000000");
}

}  // namespace wd::test
