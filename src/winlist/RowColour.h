#pragma once
// The colour of a row's label by its window's state, set at every tick.
#include "platform/Types.h"

namespace wd::winlist {

// Minimized gray, else visible blue (else as it was); maximized black; the
// foreground window fuchsia over all.
Color RowColour(Color was, bool iconic, bool visible, bool zoomed, bool foreground);

}  // namespace wd::winlist
