/*
 * Holds the decisions behind moving a window: where the taskbar lies, how far invisible borders
 * reach, what rectangle to ask for and how to bring a minimized window back. Apart from
 * FindTaskbar, the functions work from their arguments alone.
 */
#include "arrange/Placement.h"

namespace wd::arrange {

Edge TaskbarEdge(int left, int top, int height, Point screen) {
    // The order matters: a bar on the right also starts at the top, so it is tested first. Only
    // the height then tells a top bar from a left one, as both start at 0,0.
    if (left > screen.x / 2) return Edge::Right;
    if (top > screen.y / 2) return Edge::Bottom;
    if (height < screen.y / 2) return Edge::Top;
    return Edge::Left;
}

// Empty, but with its top at the screen's height, so TaskbarEdge reports Bottom.
Rect AbsentTaskbar(Point screen) { return Rect{0, screen.y, 0, screen.y}; }

Rect FindTaskbar(WindowSystem& win) {
    const Hwnd bar = win.findWindow("Shell_TrayWnd", "");
    if (bar == 0) return AbsentTaskbar(win.screenSize());
    return win.windowRect(bar);
}

Borders InvisibleBorders(const Rect& window, const std::optional<Rect>& frame) {
    if (!frame || frame->width() <= 0 || frame->height() <= 0) return {};
    const Borders b{frame->left - window.left, frame->top - window.top, window.right - frame->right,
                    window.bottom - frame->bottom};
    if (b.left < 0 || b.top < 0 || b.right < 0 || b.bottom < 0) return {};
    return b;
}

MoveArgs FitWindow(const Rect& place, const Rect& current, std::uint32_t style, const Borders& borders) {
    const int x = place.left - borders.left, y = place.top - borders.top;
    // With invisible borders of 7 pixels left, right and bottom, a place of 960 x 500 at 0,0
    // becomes 974 x 507 at -7,0.
    if (style & ws::ThickFrame)
        return {x, y, place.width() + borders.left + borders.right, place.height() + borders.top + borders.bottom};
    return {x, y, current.width(), current.height()};
}

RestoreStep RestoreBeforePlacing(bool iconic, bool ownerIconic, bool hasOwner, std::uint32_t style,
                                 std::string_view className) {
    if (!iconic && !ownerIconic) return RestoreStep::None;
    if (hasOwner) return RestoreStep::RestoreOwner;
    // The hidden application window of a class-library program shows its
    // main window only when restored by command.
    if (!(style & ws::MaximizeBox) && className == "TApplication") return RestoreStep::RestoreAndResolve;
    return RestoreStep::OpenIcon;
}

}  // namespace wd::arrange
