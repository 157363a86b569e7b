/*
 * Looks up the work area of the monitor nearest a window rectangle and passes both to
 * ui::KeepInside, converting between the system's RECT and the model's Rect on the way in and out.
 */
#include "OnScreen.h"

#include "ui/KeepInside.h"

namespace wd::win32 {

RECT workAreaAt(const RECT& window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
    // The whole primary screen is filled in first, so a usable area remains even if the query
    // below fails too.
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT keptOnScreen(const RECT& window) {
    const RECT a = workAreaAt(window);
    const Rect kept = ui::KeepInside(Rect{window.left, window.top, window.right, window.bottom},
                                     Rect{a.left, a.top, a.right, a.bottom});
    return RECT{kept.left, kept.top, kept.right, kept.bottom};
}

}  // namespace wd::win32
