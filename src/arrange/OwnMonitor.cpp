/*
 * Chooses the screen that layouts are planned on and moves finished plans onto the desktop.
 * ChooseScreen and PlacementArea look up the window's monitor when asked to, and fall back to the
 * primary screen if none is found. Plans are made with the corner at 0,0, so OnDesktop must be
 * applied exactly once before windows are moved.
 */
#include "arrange/OwnMonitor.h"

#include "arrange/Placement.h"

namespace wd::arrange {

ArrangeScreen PrimaryScreen(WindowSystem& win) { return {win.screenSize(), FindTaskbar(win), Point{}}; }

ArrangeScreen MonitorScreen(const MonitorInfo& info) {
    const Rect& mon = info.monitor;
    const Point size{mon.width(), mon.height()};
    const int W = size.x, H = size.y;
    // A work area reaching beyond its monitor leaves nothing out there.
    auto gap = [](int g) { return g > 0 ? g : 0; };
    const int bottom = gap(mon.bottom - info.work.bottom), top = gap(info.work.top - mon.top);
    const int left = gap(info.work.left - mon.left), right = gap(mon.right - info.work.right);
    Rect bar = AbsentTaskbar(size);
    // The strict comparisons let the earlier side win a tie, in the order bottom, left, top,
    // right. A monitor spanning 1920 to 3840 by 0 to 1080 with its work area ending at 1040 gives
    // the bar 0,1040,1920,1080 and the origin 1920,0.
    int widest = 0;
    if (bottom > widest) widest = bottom, bar = Rect{0, H - bottom, W, H};
    if (left > widest) widest = left, bar = Rect{0, 0, left, H};
    if (top > widest) widest = top, bar = Rect{0, 0, W, top};
    if (right > widest) widest = right, bar = Rect{W - right, 0, W, H};
    return {size, bar, Point{mon.left, mon.top}};
}

ArrangeScreen ChooseScreen(WindowSystem& win, bool ownMonitor, Hwnd window) {
    if (ownMonitor)
        if (const std::optional<MonitorInfo> monitor = win.monitorOf(window)) return MonitorScreen(*monitor);
    return PrimaryScreen(win);
}

Rect PlacementArea(WindowSystem& win, bool ownMonitor, Hwnd window) {
    if (ownMonitor)
        if (const std::optional<MonitorInfo> monitor = win.monitorOf(window)) return monitor->work;
    const Point screen = win.screenSize();
    return Rect{0, 0, screen.x, screen.y};
}

TilePlan OnDesktop(TilePlan plan, Point origin) {
    plan.area = Shifted(plan.area, origin);
    for (Rect& cell : plan.cells) cell = Shifted(cell, origin);
    return plan;
}

CascadePlan OnDesktop(CascadePlan plan, Point origin) {
    for (Rect& cell : plan.cells) cell = Shifted(cell, origin);
    return plan;
}

}  // namespace wd::arrange
