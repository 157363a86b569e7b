// The show-state commands' rules for one window, as plain functions.
#include <gtest/gtest.h>

#include "arrange/ShowRules.h"
#include "platform/Types.h"

namespace wd::test {

using arrange::SysStep;
using arrange::Target;

// Checks plain functions that decide, from command, style bits, class name and ownership, whether
// a show command is refused, whether a restore precedes a maximize, and which commands go to an
// owner and its window. Nothing is sent to a desktop; the order of steps is compared as data.
TEST(ShowRules, Refusals) {
    constexpr std::uint32_t both = ws::MinimizeBox | ws::MaximizeBox;
    struct Case {
        const char* why;
        std::uint32_t command, style;
        bool owned;
        const char* cls;
        const char* refusal;  // null: accepted
    };
    const Case cases[] = {
        {"minimize", sc::Minimize, both, false, "Notepad", nullptr},
        {"minimize without box", sc::Minimize, ws::MaximizeBox, false, "Notepad", " は最小化出来ません"},
        {"maximize without box", sc::Maximize, ws::MinimizeBox, false, "Notepad", " は最大化出来ません"},
        {"maximize application window", sc::Maximize, ws::MinimizeBox, false, "TApplication", nullptr},
        {"maximize owned application window", sc::Maximize, ws::MinimizeBox, true, "TApplication",
         " は最大化出来ません"},
        {"restore without boxes", sc::Restore, 0, false, "Notepad", nullptr},
    };
    for (const Case& c : cases) {
        const auto r = arrange::ShowRefusal(c.command, c.style, c.owned, c.cls);
        // Acceptance is an empty optional, not an empty text, so the two outcomes need separate
        // checks.
        if (c.refusal) EXPECT_EQ(r, c.refusal) << c.why;
        else EXPECT_FALSE(r.has_value()) << c.why;
    }
    // This pairs with the accepted TApplication row above: lacking a maximize box, it is restored
    // first instead of refused. With the box, or for another command, no such restore is asked
    // for.
    EXPECT_TRUE(arrange::RestoresBeforeMaximize(sc::Maximize, ws::MinimizeBox, "TApplication"));
    EXPECT_FALSE(arrange::RestoresBeforeMaximize(sc::Maximize, ws::MaximizeBox, "TApplication"));
    EXPECT_FALSE(arrange::RestoresBeforeMaximize(sc::Restore, 0, "TApplication"));
}

TEST(ShowRules, OwnedWindowSteps) {
    using Steps = std::vector<SysStep>;
    EXPECT_EQ(arrange::OwnedShowSteps(sc::Minimize, false),
              (Steps{{Target::Owner, sc::Minimize}, {Target::Window, sc::Minimize}}));
    EXPECT_EQ(arrange::OwnedShowSteps(sc::Maximize, false),
              (Steps{{Target::Owner, sc::Restore}, {Target::Window, sc::Maximize}}));
    // The flag changes both the order and the number of steps for Restore: set, the window goes
    // before its owner; clear, the owner alone is restored.
    EXPECT_EQ(arrange::OwnedShowSteps(sc::Restore, true),
              (Steps{{Target::Window, sc::Restore}, {Target::Owner, sc::Restore}}));
    EXPECT_EQ(arrange::OwnedShowSteps(sc::Restore, false), (Steps{{Target::Owner, sc::Restore}}));
}

}  // namespace wd::test
