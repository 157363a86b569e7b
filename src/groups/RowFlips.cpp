/*
 * Reads the class of each listed window, lets RowsOfClasses pick the matching rows and inverts
 * their checks.
 */
#include "groups/RowFlips.h"

#include <algorithm>

#include "groups/ClassSets.h"

namespace wd::groups {

void FlipRowsOfClasses(WindowTable& t, WindowSystem& win, const std::vector<std::string>& classes) {
    if (!t.WindowHandles || classes.empty()) return;
    auto& rows = t.rows().items;
    // Rows and handles pair up by index, so the shorter list sets the limit: 5 rows and 4 handles
    // give 4.
    const std::size_t n = std::min(rows.size(), t.WindowHandles->size());
    // Asked afresh: the class of a handle that was reused has changed.
    std::vector<std::string> rowClasses;
    rowClasses.reserve(n);
    for (std::size_t i = 0; i < n; ++i) rowClasses.push_back(win.className((*t.WindowHandles)[i]));
    const std::vector<bool> flip = RowsOfClasses(rowClasses, classes);
    for (std::size_t i = 0; i < n; ++i)
        if (flip[i]) rows[i].checked = !rows[i].checked;
}

}  // namespace wd::groups
