// The window list's part of the one-second tick: "Undo", the hint, the
// rows' colours and the scroll on whole rows.
#include "form/MainOperations.h"
#include "winlist/ListTickRules.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

// The row count is tested first because items[0] must not be touched on an empty list.
void TaskBarTab::UnselectFirstRow() {
    if (table.RowCount() > 0) listView1->items[0].selected = false;
}

// The end is first plus the rows in view and is not compared with the row count here, so code that
// indexes rows with it needs its own bound.
TaskBarTab::View TaskBarTab::RowsInView() const {
    const int first = listView1->firstRowInView();
    return View{first, first + listView1->rowsInView()};
}

void TaskBarTab::ShowUndo(bool available) { buttonUndo->enabled = available; }

void TaskBarTab::SetListHint(Point pointer) {
    ui::ListView& list = *listView1;
    const int rows = table.RowCount();
    const int y = rows > 0 ? host.screenToClient(list, pointer).y : 0;
    if (const auto hint = winlist::ListHint(rows, list.rowHeight(), y, table.AllSelected, form.language)) list.hint = *hint;
}

void TaskBarTab::ColourRows(const std::vector<Hwnd>& windows, Hwnd foreground) {
    ui::ListView& list = *listView1;
    for (std::size_t i = 0; i < windows.size() && i < list.items.size(); ++i) {
        const Hwnd w = windows[i];
        if (!w) continue;
        ui::ListItem& item = list.items[i];
        const WindowState s = table.catalog().StateOf(w);
        item.labelColor = winlist::RowColour(item.labelColor, s.iconic, s.visible, s.zoomed, foreground == w);
    }
}

void TaskBarTab::SnapScroll() {
    ui::ListView& list = *listView1;
    list.scrollY = winlist::SnapToWholeRow(list.scrollY, list.rowHeight(),
                                           [](int origin) { return origin > 0 ? origin - 1 : origin; });
}

}  // namespace wd
