#pragma once
// Which one-window items of the per-window menu are enabled for the row's
// window, as a plain function of that window's facts.
#include <cstdint>
#include <string>

namespace wd::groups {

// The row's window after owner resolution, and the window whose maximize
// counts: its owner when it has one, else itself.
struct WindowFacts {
    std::uint32_t style = 0;
    bool minimized = false;  // IsIconic of the window
    bool ownerMinimized = false;
    bool zoomed = false;
    bool targetZoomed = false;
    std::uint32_t targetStyle = 0;
    std::string targetClass;
    // Only read when winlist::NeedsResolvedStyle holds for the target: the
    // style of the window it resolves to.
    std::uint32_t resolvedStyle = 0;
};

struct WindowItems {
    bool restore = true, goTo = true, size = true, minimize = true, maximize = true, favorite = true;
    bool operator==(const WindowItems&) const = default;
};

WindowItems WindowItemsFor(const WindowFacts& w);

}  // namespace wd::groups
