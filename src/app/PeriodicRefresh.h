#pragma once
// The one-second refresh's own work: the pointer of the tick and the
// screen's top-left corner, and the windows the checked rows and the rows
// in view stand for, from one walk (its results, not the table's scratch
// variables: a tick may run inside a handler that waits). The main form runs the tick's steps in
// their order; the decisions of the steps are plain functions, below.
#include <optional>
#include <vector>

#include "platform/Platform.h"
#include "ui/Model.h"

#include "form/Area.h"
#include "winlist/WindowTable.h"

namespace wd {

namespace refresh {

// The pointer arrived at the screen's corner with this tick: it is there
// now and was not at the tick before. A form whose corner lies on the
// screen's corner puts the pointer back there; it is not shown and hidden
// again for as long as the pointer stays.
bool CornerArrived(bool wasAtCorner, Point pointer);

}  // namespace refresh

class PeriodicRefresh : public Area {
public:
    PeriodicRefresh(Platform& platform, WindowTable& table);

    Point TimerCursorPos;

    // Samples the pointer; true when it has just arrived at the corner.
    bool WatchCorner();

    // The windows of this tick's rows, all from one walk: from a checked
    // row's owner for the moved test (when `detectMoves`), and the rows'
    // own in [firstInView, endOfView) for their colours (when `colour`).
    void ResolveRows(bool detectMoves, bool colour, int firstInView, int endOfView);
    // A checked window stands elsewhere than where the list last saw it.
    bool AnyCheckedWindowMoved() const;
    // One a row, 0 where a row was not resolved.
    const std::vector<Hwnd>& RowWindows() const { return rowWindows_; }

private:
    Platform& p;
    WindowTable& table;
    bool atCorner_ = false;
    std::vector<Hwnd> movedWindows_, rowWindows_;
};

}  // namespace wd
