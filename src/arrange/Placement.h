#pragma once
// What tiling and cascade share: where the taskbar is, how a window is
// brought back from the minimized state before it is moved, and how a
// window is fitted into the place it was given.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Platform.h"
#include "platform/Types.h"

namespace wd::arrange {

// The side the taskbar is docked on.
enum class Edge : int { Bottom = 0, Left = 1, Top = 2, Right = 3 };

// Judged from the taskbar's left and top edges and its height against the
// halves of the primary screen, in this order: right, bottom, top, left.
Edge TaskbarEdge(int left, int top, int height, Point screen);
inline Edge TaskbarEdge(const Rect& taskbar, Point screen) {
    return TaskbarEdge(taskbar.left, taskbar.top, taskbar.height(), screen);
}

// The taskbar window's rectangle. Without a window of class
// "Shell_TrayWnd" the taskbar counts as absent: width and height 0, along
// the bottom of the screen.
Rect AbsentTaskbar(Point screen);
Rect FindTaskbar(WindowSystem& win);

// MoveWindow's arguments.
struct MoveArgs {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const MoveArgs&) const = default;
};

// How far a window's rectangle reaches beyond its visible frame on each
// side: the invisible resize borders of Windows 10 and later.
struct Borders {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Borders&) const = default;
};

// The borders from a window's rectangle and its visible frame. None
// without a frame, and none for a frame that is empty or not inside the
// rectangle (then the two are not in the same pixels).
Borders InvisibleBorders(const Rect& window, const std::optional<Rect>& frame);

// A window's visible frame goes to the place's top-left corner; it fills
// the place only if the window can be resized (WS_THICKFRAME), otherwise
// the window keeps the size of its current outer rectangle. The window
// rectangle is the place grown by the borders. Read style, rectangle and
// frame after the window was restored.
MoveArgs FitWindow(const Rect& place, const Rect& current, std::uint32_t style, const Borders& borders = {});

// How a window that is to be moved is first brought out of the minimized
// state (the window after ResolveOwnedWindow).
enum class RestoreStep {
    None,               // neither it nor its owner is minimized
    RestoreOwner,       // SC_RESTORE to its owner
    RestoreAndResolve,  // SC_RESTORE to it, then ResolveOwnedWindow again
    OpenIcon,           // OpenIcon on it
};
RestoreStep RestoreBeforePlacing(bool iconic, bool ownerIconic, bool hasOwner, std::uint32_t style,
                                 std::string_view className);

}  // namespace wd::arrange
