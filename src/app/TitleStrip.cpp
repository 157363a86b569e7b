// The title strip: folding and unfolding the form.
#include "app/TaskMain.h"

namespace wd {

void TaskMain::LabelTitleDblClick() {
    Unfolded = !Unfolded;
    if (!Unfolded) {
        SavedPanelHeight = panel1->bounds.height();
        setPanelHeight(18);
    } else {
        setPanelHeight(SavedPanelHeight);
        if (RowCount() > 0) listView1->items[0].selected = false;
        EnumerateWindows();
        FillWindowList();
    }
    ListView1Click();
}

}  // namespace wd
