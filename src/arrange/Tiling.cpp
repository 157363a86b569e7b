#include "arrange/Tiling.h"

#include <algorithm>
#include <string_view>

#include "arrange/Placement.h"
#include "lang/Texts.h"

namespace wd::arrange {

namespace {

// A layout: the number of rows of each column, left to right, one digit
// per column. Columns with fewer rows stand to the left.
struct Layout {
    // "223" is three columns of 2, 2 and 3 rows, so the digits add up to the window count.
    std::string_view rows;
    bool rowByRow = false;  // slots fill the top row first, not column 0
};

constexpr int kMaxTiled = 16;

// Per window count from 2 to 16: top to bottom, side by side.
constexpr Layout kLayouts[kMaxTiled - 1][2] = {
    /*  2 */ {{"2"}, {"11"}},
    /*  3 */ {{"3"}, {"111"}},
    /*  4 */ {{"22"}, {"22"}},
    /*  5 */ {{"23"}, {"23"}},
    /*  6 */ {{"33"}, {"222"}},
    /*  7 */ {{"34"}, {"223"}},
    /*  8 */ {{"44"}, {"2222", true}},
    /*  9 */ {{"333"}, {"333"}},
    /* 10 */ {{"334"}, {"334"}},
    /* 11 */ {{"344"}, {"344"}},
    /* 12 */ {{"444"}, {"3333"}},
    /* 13 */ {{"445"}, {"3334"}},
    /* 14 */ {{"455"}, {"3344"}},
    /* 15 */ {{"555"}, {"33333"}},
    /* 16 */ {{"4444"}, {"4444"}},
};

int rowsOf(const Layout& layout, int column) { return layout.rows[column] - '0'; }

// Column and row of a slot.
Point slotPosition(const Layout& layout, int slot) {
    const int columns = static_cast<int>(layout.rows.size());
    // Needs columns of equal length: in "2222" slot 5 is column 1, row 1.
    if (layout.rowByRow) return {slot % columns, slot / columns};
    // Takes off whole columns until the slot falls inside one: slot 5 of "223" goes 5, 3, 1,
    // giving column 2, row 1. The slot must be below the sum of the digits.
    int column = 0;
    while (slot >= rowsOf(layout, column)) slot -= rowsOf(layout, column++);
    return {column, slot};
}

Rect cellOf(const Rect& area, const Layout& layout, int slot) {
    const Point at = slotPosition(layout, slot);
    // Division drops the remainder: a width of 1000 in three columns gives 333 each and leaves 1
    // pixel at the right. The height is divided by the column's own row count, so cells of
    // different columns can differ in height.
    const int width = area.width() / static_cast<int>(layout.rows.size());
    const int height = area.height() / rowsOf(layout, at.x);
    return rectXYWH(area.left + at.x * width, area.top + at.y * height, width, height);
}

}  // namespace

Rect TilingArea(Point screen, const Rect& taskbar, int n) {
    const int W = screen.x, H = screen.y;
    if (n >= 9) return rectXYWH(0, 0, W, H - 28);
    const int tw = taskbar.width(), th = taskbar.height();
    switch (TaskbarEdge(taskbar, screen)) {
        case Edge::Bottom: return rectXYWH(0, 0, W, H - th + 2);
        case Edge::Top: return rectXYWH(0, th - 2, W, H - th + 2);
        case Edge::Left: return rectXYWH(tw - 2, 0, W - tw + 2, H);
        case Edge::Right: return rectXYWH(0, 0, W - tw + 2, H);
    }
    return rectXYWH(0, 0, W, H);
}

TilePlan PlanTiling(Point screen, const Rect& taskbar, bool sideBySide, int n, lang::Language l) {
    TilePlan plan;
    if (n <= 0) return plan;
    if (n == 1) {
        plan.kind = TileKind::Single;
        return plan;
    }
    plan.kind = TileKind::Cells;
    plan.area = TilingArea(screen, taskbar, n);
    const Layout& layout = kLayouts[std::min(n, kMaxTiled) - 2][sideBySide ? 1 : 0];
    for (int k = 0; k < n; ++k) plan.cells.push_back(cellOf(plan.area, layout, std::min(k, kMaxTiled - 1)));
    if (n > kMaxTiled) plan.notice = lang::Format(l, "Arrange.TileLimit", {std::to_string(n)});
    return plan;
}

SingleTile SingleTileAction(std::uint32_t style) {
    return (style & ws::ThickFrame) ? SingleTile::Maximize : SingleTile::Cascade;
}

}  // namespace wd::arrange
