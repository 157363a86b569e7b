#pragma once
// The decisions of the list's part of the one-second tick, as plain
// functions: a row's colour, the list's hint and the scroll's snap.
#include <optional>

#include "lang/Language.h"
#include "platform/Types.h"

namespace wd::winlist {

// A row's colour: minimized gray, else visible blue (else as it was);
// maximized black; the foreground window fuchsia over all.
Color RowColour(Color was, bool iconic, bool visible, bool zoomed, bool foreground);

// The list's hint for a pointer at `y` of the list's client area, or none
// when the hint stays as it is.
std::optional<const char*> ListHint(int rows, int rowHeight, int y, bool allSelected,
                                    lang::Language l = lang::Language::Japanese);

// The scroll origin after snapping up to a whole row: one pixel at a time,
// at most a row's height of steps, ending at once when a step does not
// move the list. `step` scrolls up one pixel and gives the new origin.
template <class Step>
int SnapToWholeRow(int origin, int rowHeight, Step&& step) {
    if (rowHeight <= 0) return origin;
    for (int n = 0; n < rowHeight && origin % rowHeight > 0; ++n) {
        const int next = step(origin);
        if (next == origin) break;
        origin = next;
    }
    return origin;
}

}  // namespace wd::winlist
