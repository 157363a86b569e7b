#pragma once
// The facts of the checked rows' windows that the menus' selection rules
// fold, read from the window table and the window system. Rows outside the
// table or its snapshot are left out.
#include <vector>

#include "platform/Platform.h"
#include "winlist/SelectionRules.h"
#include "winlist/WindowCommands.h"
#include "winlist/WindowTable.h"

namespace wd::winlist {

// Each checked row acted on: its window after owner resolution.
std::vector<MinimizeRow> CheckedMinimizeRows(const WindowTable& t, WindowSystem& win);

// Each checked row from its owner (when it has one), resolved, compared
// with its snapshot, then resolved again for its state and maximize.
std::vector<SelectionRow> CheckedSelectionRows(const WindowTable& t, WindowSystem& win);

// The table has rows, handles and all four snapshot lists.
bool TableComplete(const WindowTable& t);

// The mode and the table's flags, without any checked row's facts.
CommandFacts TableFacts(const WindowTable& t);

// A row whose index the table holds: a list row with its handle.
bool RowInTable(const WindowTable& t, int row);

}  // namespace wd::winlist
