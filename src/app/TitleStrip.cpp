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
    }
    ListView1Click();
}

}  // namespace wd
