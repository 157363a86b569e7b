#include "groups/RowFlips.h"

#include <algorithm>

#include "groups/ClassSets.h"

namespace wd::groups {

void FlipRowsOfClasses(WindowTable& t, WindowSystem& win, const std::vector<std::string>& classes) {
    if (!t.Rows || classes.empty()) return;
    // Asked afresh: the class of a handle that was reused has changed.
    std::vector<std::string> rowClasses;
    for (int row = 0; row < t.RowCount(); ++row) rowClasses.push_back(win.className(t.RowWindow(row)));
    const std::vector<bool> flip = RowsOfClasses(rowClasses, classes);
    for (int row = 0; row < t.RowCount(); ++row)
        if (flip[static_cast<std::size_t>(row)]) t.SetRowChecked(row, !t.RowChecked(row));
}

}  // namespace wd::groups
