#pragma once
// The cascade of the checked windows ("重ねて表示"): one fixed size,
// 22-pixel diagonal steps from the corner next to the taskbar.
#include <string>
#include <vector>

#include "lang/Language.h"
#include "platform/Types.h"

namespace wd::arrange {

// The check marks of "左から重ねる(&L)" and "右から重ねる(&R)". They are
// read independently: both checked starts at the right and goes straight
// down, neither starts at the left and goes straight down.
struct CascadeMarks {
    bool left = true;
    bool right = false;
};

struct CascadePlan {
    int width = 0, height = 0;  // 74 % × 65 % of the screen
    int limitX = 0, limitY = 0;  // the steps that fit beside and below
    // cells[k]: the place of the k-th checked row, a window size at its step.
    // Rows past the end are left where they are.
    std::vector<Rect> cells;
    std::string notice;  // non-empty when the cascade is full: shown for a second
};

// The plan for `count` checked windows on a primary screen of `screen`
// pixels with the taskbar at `taskbar` (FindTaskbar).
CascadePlan PlanCascade(Point screen, const Rect& taskbar, CascadeMarks marks, int count,
                        lang::Language l = lang::Language::Japanese);

}  // namespace wd::arrange
