#pragma once
// Flipping the checks of the rows whose windows are of some classes, as
// the group button and the filters do.
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "winlist/WindowTable.h"

namespace wd::groups {

// Flips every row whose window is now of one of the classes, without
// raising any event; the caller runs the recount.
void FlipRowsOfClasses(WindowTable& t, WindowSystem& win, const std::vector<std::string>& classes);

}  // namespace wd::groups
