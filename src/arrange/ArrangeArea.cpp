// Which screen the arrangement takes: the choice of the strip's menu.
#include "app/TaskMain.h"
#include "arrange/OwnMonitor.h"

namespace wd {

arrange::ArrangeScreen Arrangement::ArrangeScreen() {
    return arrange::ChooseScreen(p.win, m.strip.OwnMonitorChosen(), m.form.handle);
}

Rect Arrangement::PlacementArea() { return arrange::PlacementArea(p.win, m.strip.OwnMonitorChosen(), m.form.handle); }

}  // namespace wd
