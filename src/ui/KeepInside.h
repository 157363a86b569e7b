#pragma once
// Where a placed box or form really goes: inside the work area of its
// monitor, moved as little as it takes.
#include <optional>
#include <vector>

#include "platform/Types.h"

namespace wd::ui {

// The box moved the least distance that puts it wholly inside the area;
// a box already inside stays. Along an axis on which it is larger than
// the area, its top or left edge goes to the area's: the caption and the
// start of its text stay in sight.
Rect KeepInside(const Rect& box, const Rect& area);

// A form that the user can no longer reach (after a change of the
// displays, or from a place stored on another desktop): the top-left
// corner that puts it wholly inside the nearest work area, moved the
// least distance (KeepInside); none while it can be reached, or when
// there is no work area at all.
//
// It can be reached while one work area shows a piece of its title strip
// (the top `stripHeight` pixels of `form`) at least 10 pixels wide and
// high, enough to aim the pointer at and drag it by: a form parked half
// off the screen on purpose stays where it is, but one whose strip lies
// above the top of the screen is brought back, although its body shows.
std::optional<Point> BringIntoReach(const Rect& form, int stripHeight, const std::vector<Rect>& workAreas);

}  // namespace wd::ui
