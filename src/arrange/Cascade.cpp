#include "arrange/Cascade.h"

#include "arrange/Placement.h"
#include "lang/Texts.h"

namespace wd::arrange {

namespace {
constexpr int kStep = 22;
}

CascadePlan PlanCascade(Point screen, const Rect& taskbar, CascadeMarks marks, int count, lang::Language l) {
    const int W = screen.x, H = screen.y;
    const int tw = taskbar.width(), th = taskbar.height();
    CascadePlan plan;
    const int CW = plan.width = W * 74 / 100;
    const int CH = plan.height = H * 65 / 100;

    // Start corner and limits; the space left by the taskbar overlaps its
    // inner edge by 2 pixels, as the tiling does. Divisions truncate
    // toward zero, as C++'s do.
    const Edge edge = TaskbarEdge(taskbar, screen);
    int x = 0, y = 0;
    switch (edge) {
        case Edge::Bottom:
        case Edge::Top:
            x = marks.right ? W - CW : 0;
            y = edge == Edge::Top ? th - 2 : 0;
            plan.limitX = (W - CW) / kStep;
            plan.limitY = (H - (th - 2) - CH) / kStep;
            break;
        case Edge::Left:
            x = marks.right ? W - CW : tw - 2;
            plan.limitX = (W - (tw - 2) - CW) / kStep;
            plan.limitY = (H - CH) / kStep;
            break;
        case Edge::Right:
            x = marks.right ? W - (tw - 2) - CW : 0;
            plan.limitX = (W - (tw - 2) - CW) / kStep;
            plan.limitY = (H - CH) / kStep;
            break;
    }

    int m = 0;
    for (int k = 0; k < count && m <= plan.limitX && m <= plan.limitY; ++k) {
        plan.cells.push_back(rectXYWH(x, y, CW, CH));
        if (marks.left) x += kStep;
        if (marks.right) x -= kStep;
        y += kStep;
        ++m;
    }
    // Full once the next step would not fit, also when no row was left out.
    if (m > plan.limitX || m > plan.limitY)
        plan.notice = lang::Format(l, "Arrange.CascadeLimit", {std::to_string(m + 1)});
    return plan;
}

}  // namespace wd::arrange
