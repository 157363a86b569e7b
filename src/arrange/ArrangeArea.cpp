// Which screen the arrangement takes: the choice of the strip's menu.
#include "arrange/Arrangement.h"
#include "arrange/OwnMonitor.h"
#include "form/MainOperations.h"
#include "form/MessagePump.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

arrange::ArrangeScreen Arrangement::ArrangeScreen() {
    return arrange::ChooseScreen(p.win, OwnMonitor, form.handle);
}

Rect Arrangement::PlacementArea() { return arrange::PlacementArea(p.win, OwnMonitor, form.handle); }

}  // namespace wd
