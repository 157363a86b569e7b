#pragma once
// Placed windows kept inside the work area of their monitor.
#include <windows.h>

namespace wd::win32 {

// The work area of the monitor a window rectangle is on, or the nearest.
RECT workAreaAt(const RECT& window);
// The window rectangle moved the least that keeps it inside that area.
RECT keptOnScreen(const RECT& window);

}  // namespace wd::win32
