#include "arrange/Placement.h"

namespace wd::arrange {

Edge TaskbarEdge(int left, int top, int height, Point screen) {
    if (left > screen.x / 2) return Edge::Right;
    if (top > screen.y / 2) return Edge::Bottom;
    if (height < screen.y / 2) return Edge::Top;
    return Edge::Left;
}

Rect AbsentTaskbar(Point screen) { return Rect{0, screen.y, 0, screen.y}; }

Rect FindTaskbar(WindowSystem& win) {
    const Hwnd bar = win.findWindow("Shell_TrayWnd", "");
    if (bar == 0) return AbsentTaskbar(win.screenSize());
    return win.windowRect(bar);
}

MoveArgs FitWindow(const Rect& place, const Rect& current, std::uint32_t style) {
    if (style & ws::ThickFrame) return {place.left, place.top, place.width(), place.height()};
    return {place.left, place.top, current.width(), current.height()};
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
