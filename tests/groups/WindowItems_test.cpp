// The per-window menu's one-window items as a plain function, for each
// kind of window.
#include <gtest/gtest.h>

#include "groups/WindowItems.h"
#include "platform/Types.h"

namespace wd::test {

namespace {
constexpr std::uint32_t kBoxes = ws::MinimizeBox | ws::MaximizeBox;
// Both boxes and the sizing border. The fixed, noMaximize and noMinimize cases below take one bit
// away each, so a changed item traces back to that bit.
constexpr std::uint32_t kNormal = kBoxes | ws::ThickFrame;
}  // namespace

// The facts come in two sets, the window's own and its target's. Rows where the two differ show
// which set decides an item.
TEST(WindowItems, EachKindOfWindow) {
    // restore, move, size, minimize, maximize, favourites
    using groups::WindowFacts;
    using groups::WindowItems;
    struct Case {
        const char* why;
        WindowFacts w;
        WindowItems items;
    };
    WindowFacts normal{kNormal, false, false, false, false, kNormal, "Notepad", 0};
    WindowFacts minimized = normal;
    minimized.minimized = true;
    WindowFacts maximized = normal;
    // In normal the window and its target agree, so both flags move together here. ownerMaximized
    // sets just targetZoomed: maximize still goes off, but restore stays off too, as it follows
    // the window's own state.
    maximized.zoomed = maximized.targetZoomed = true;
    WindowFacts fixed = normal;
    // Without ThickFrame, size and favourites go off. The application row lacks that bit as well
    // yet keeps favourites, so the border alone does not decide that item.
    fixed.style = fixed.targetStyle = kBoxes;
    WindowFacts noMaximize = normal;
    noMaximize.style = noMaximize.targetStyle = ws::MinimizeBox | ws::ThickFrame;
    WindowFacts noMinimize = normal;
    noMinimize.style = noMinimize.targetStyle = ws::MaximizeBox | ws::ThickFrame;
    // An owned window whose owner is minimized: the owner's facts decide maximize.
    WindowFacts ownerMinimized = normal;
    ownerMinimized.ownerMinimized = true;
    // The target has no MaximizeBox, yet maximize is expected on, because its class is
    // TApplication; otherWithoutMaximize, a TForm without the box, gets it off.
    ownerMinimized.targetStyle = ws::MinimizeBox;
    ownerMinimized.targetClass = "TApplication";
    WindowFacts ownerMaximized = normal;
    ownerMaximized.targetZoomed = true;
    // A class-library program's hidden window, minimized.
    WindowFacts application{ws::MinimizeBox | ws::Minimize, true, false, false, false,
                            ws::MinimizeBox | ws::Minimize, "TApplication", ws::MinimizeBox | ws::Minimize};
    WindowFacts applicationMainMaximized = application;
    // The one difference from application is this field, now holding ws::Maximize, and it turns
    // maximize from on to off.
    applicationMainMaximized.resolvedStyle = kNormal | ws::Maximize;
    WindowFacts otherWithoutMaximize = noMaximize;
    otherWithoutMaximize.targetClass = "TForm";

    const Case cases[] = {
        {"normal", normal, {false, true, true, true, true, true}},
        {"minimized", minimized, {true, false, false, false, true, true}},
        {"maximized", maximized, {true, false, false, true, false, true}},
        {"no sizing border", fixed, {false, true, false, true, true, false}},
        {"no maximize box", noMaximize, {false, true, true, true, false, true}},
        {"no minimize box", noMinimize, {false, true, true, false, true, true}},
        {"owner minimized", ownerMinimized, {true, false, false, false, true, true}},
        {"owner maximized", ownerMaximized, {false, true, true, true, false, true}},
        {"application minimized", application, {true, false, false, false, true, true}},
        {"application whose main window is maximized", applicationMainMaximized,
         {true, false, false, false, false, true}},
        {"another class without maximize box", otherWithoutMaximize, {false, true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        // Compared item by item, so a failure names the item as well as the case.
        const WindowItems got = groups::WindowItemsFor(c.w);
        EXPECT_EQ(got.restore, c.items.restore) << c.why;
        EXPECT_EQ(got.goTo, c.items.goTo) << c.why;
        EXPECT_EQ(got.size, c.items.size) << c.why;
        EXPECT_EQ(got.minimize, c.items.minimize) << c.why;
        EXPECT_EQ(got.maximize, c.items.maximize) << c.why;
        EXPECT_EQ(got.favorite, c.items.favorite) << c.why;
    }
}

}  // namespace wd::test
