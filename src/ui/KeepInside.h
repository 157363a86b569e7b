#pragma once
// Where a placed box or form really goes: inside the work area of its
// monitor, moved as little as it takes.
#include "platform/Types.h"

namespace wd::ui {

// The box moved the least distance that puts it wholly inside the area;
// a box already inside stays. Along an axis on which it is larger than
// the area, its top or left edge goes to the area's: the caption and the
// start of its text stay in sight.
Rect KeepInside(const Rect& box, const Rect& area);

}  // namespace wd::ui
