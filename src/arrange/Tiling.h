#pragma once
// The fixed tiling layouts for the checked windows: "上下に並べて表示"
// (top to bottom) and "左右に並べて表示" (side by side).
#include <cstdint>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "platform/Types.h"

namespace wd::arrange {

enum class TileKind {
    Nothing,  // no window: nothing is moved, nothing is shown
    Single,   // one window: maximized, or cascaded if it cannot be resized (SingleTileAction)
    Cells,    // two or more: each goes to its cell
};

struct TilePlan {
    TileKind kind = TileKind::Nothing;
    Rect area;                // the tiling area (Cells only)
    std::vector<Rect> cells;  // cells[k]: the cell of the k-th checked row (Cells only)
    std::string notice;       // shown for a second when more than 16 windows share the grid
};

// The plan for n checked windows on a primary screen of `screen` pixels
// with the taskbar at `taskbar` (FindTaskbar). `sideBySide` is the
// side-by-side command (TileVertical).
TilePlan PlanTiling(Point screen, const Rect& taskbar, bool sideBySide, int n, lang::Language l = lang::Language::Japanese);

// The tiling area alone: beside the taskbar, overlapping its inner edge by
// 2 pixels, up to eight windows; from nine on the whole width and the
// height less 28 pixels, wherever the taskbar is.
Rect TilingArea(Point screen, const Rect& taskbar, int n);

enum class SingleTile { Maximize, Cascade };
// One checked window, by the style of the window ResolveOwnedWindow gave.
SingleTile SingleTileAction(std::uint32_t style);

}  // namespace wd::arrange
