#pragma once
// The screen that tiling, cascade, the favourites' defaults and the launch
// fallback are taken on: the primary screen with the taskbar window, or,
// with "[Setting] ArrangeOnOwnMonitor=1", the monitor that holds WinDeck.
#include <optional>

#include "arrange/Cascade.h"
#include "arrange/Tiling.h"
#include "platform/Platform.h"
#include "platform/Types.h"

namespace wd::arrange {

// A screen as the layouts see it: its size, the taskbar in its own
// coordinates (as FindTaskbar gives it on the primary screen), and where
// its top-left corner lies on the desktop.
struct ArrangeScreen {
    Point size;
    Rect taskbar;
    Point origin;
    bool operator==(const ArrangeScreen&) const = default;
};

// The primary screen and the "Shell_TrayWnd" window: the layouts as they
// always were.
ArrangeScreen PrimaryScreen(WindowSystem& win);

// A monitor as a screen of its own. What its work area leaves out becomes
// its taskbar, so that the layouts overlap the bar's inner edge as they do
// on the primary screen; when the work area is short on more than one
// side, the widest strip counts. A monitor that is all work area has none.
ArrangeScreen MonitorScreen(const MonitorInfo& monitor);

// The primary screen, or the monitor of `window` when `ownMonitor` is set
// and the system names one.
ArrangeScreen ChooseScreen(WindowSystem& win, bool ownMonitor, Hwnd window);

// Where the favourites' defaults and the launch's 640 x 480 fallback are
// measured from: the whole primary screen, or that monitor's work area.
Rect PlacementArea(WindowSystem& win, bool ownMonitor, Hwnd window);

inline Rect Shifted(const Rect& r, Point by) {
    return Rect{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// A plan made on a screen's own coordinates, moved onto the desktop.
TilePlan OnDesktop(TilePlan plan, Point origin);
CascadePlan OnDesktop(CascadePlan plan, Point origin);

}  // namespace wd::arrange
