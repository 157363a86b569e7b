#include "groups/WindowItems.h"

#include "platform/Types.h"
#include "winlist/SelectionRules.h"

namespace wd::groups {

WindowItems WindowItemsFor(const WindowFacts& w) {
    WindowItems items;
    const bool outOfNormal = w.minimized || w.ownerMinimized || w.zoomed;
    items.restore = outOfNormal;
    if (outOfNormal) {
        items.goTo = items.size = false;
    } else if (!(w.style & ws::ThickFrame)) {
        // A fixed-size window can be moved, not sized or fitted.
        items.size = items.favorite = false;
    }
    items.minimize = (w.style & ws::MinimizeBox) && !w.minimized && !w.ownerMinimized;
    if (w.targetZoomed) {
        items.maximize = false;
    } else if (!(w.targetStyle & ws::MaximizeBox)) {
        // A class-library program's hidden window maximizes its main
        // window, unless that one is maximized already.
        items.maximize = winlist::NeedsResolvedStyle(w.targetZoomed, w.targetStyle, w.targetClass) &&
                         !(w.resolvedStyle & ws::Maximize);
    }
    return items;
}

}  // namespace wd::groups
