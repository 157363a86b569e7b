// The listing rules as plain functions: which windows are listed.
#include <gtest/gtest.h>

#include "winlist/Listing.h"

namespace wd::test {

// Feeds window facts straight to the listing rules, without a desktop, and checks the verdicts and
// the order behind them. IsListed gives the full answer from all facts, while MayBeListed looks at
// the style alone, so that a caller can drop a window before reading its class, title and process.
// The two must agree in one direction: a listed window must have passed the style test.
TEST(ListingRules, OrderOfTheRules) {
    constexpr ProcessId own = 1000;
    constexpr std::uint32_t both = ws::MinimizeBox | ws::MaximizeBox;
    struct Case {
        const char* why;
        // The facts are, in order, whether the window is minimized, its style, class, title and
        // process.
        winlist::WindowFacts w;
        bool listed;
    };
    const Case cases[] = {
        {"ordinary", {false, both, "Notepad", "a.txt", 3000}, true},
        {"no minimize box", {false, ws::MaximizeBox, "#32770", "dialog", 3000}, false},
        {"desktop", {false, both, "Progman", "Program Manager", 3000}, false},
        {"empty title", {false, both, "Notepad", "", 3000}, false},
        {"own process", {false, both, "TOther", "mine", own}, false},
        {"application window shown", {false, both, "TApplication", "app", 3000}, false},
        {"application window minimized with maximize box", {true, both, "TApplication", "app", 3000}, false},
        // Listed before the box and process rules are asked.
        {"application window minimized, no boxes", {true, 0, "TApplication", "app", 3000}, true},
        {"own application window minimized", {true, ws::MinimizeBox, "TApplication", "", own}, true},
        {"input bar", {false, both, "msime97mode", "ime", 3000}, false},
        {"class compared on 256 characters", {false, both, "Progman" + std::string(300, 'x'), "t", 3000}, true},
    };
    // The own application window in the table has an empty title and the own process, and is still
    // listed: a minimized application window without a maximize box is accepted before those rules
    // are reached.
    for (const Case& c : cases) EXPECT_EQ(winlist::IsListed(c.w, own), c.listed) << c.why;
    EXPECT_TRUE(winlist::IsFolderClass("CabinetWClass"));
    EXPECT_TRUE(winlist::IsFolderClass("ExploreWClass"));
    EXPECT_FALSE(winlist::IsFolderClass("ExplorerWClass"));
}

// The style alone may rule a window out before the rest is read; it never
// rules out one that the rules list.
TEST(ListingRules, TheStyleAloneNeverRulesOutAListedWindow) {
    // Bit 1 stands for the minimize box and bit 2 for the maximize box, so 0 to 3 covers each
    // pair; with two states and three classes that makes 24 windows.
    for (std::uint32_t boxes = 0; boxes < 4; ++boxes)
        for (bool iconic : {false, true})
            for (const char* cls : {"Notepad", "TApplication", "Progman"}) {
                const std::uint32_t style = (boxes & 1 ? ws::MinimizeBox : 0) | (boxes & 2 ? ws::MaximizeBox : 0) |
                                            (iconic ? ws::Minimize : 0);
                const winlist::WindowFacts w{iconic, style, cls, "t", 3000};
                // Only this direction is required. Progman with both boxes passes the style test
                // and is still turned down by its class.
                if (winlist::IsListed(w, 1000)) {
                    EXPECT_TRUE(winlist::MayBeListed(style)) << cls << " " << style;
                }
            }
    // No class can save this style: the ordinary rule needs a minimize box, and the rule for
    // minimized application windows needs the maximize box to be absent.
    EXPECT_FALSE(winlist::MayBeListed(ws::MaximizeBox | ws::Minimize));
    EXPECT_FALSE(winlist::MayBeListed(0));
}

}  // namespace wd::test
