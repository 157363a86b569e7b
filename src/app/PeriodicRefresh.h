#pragma once
// The one-second refresh: at every tick of the frame's timer it blinks the
// strip, shows the clock, watches the screen's top-left corner, lets the
// form turn translucent again, keeps "Undo" current, sets the list's hint,
// colours the rows by their windows' state and keeps the list on whole
// rows. Its decisions are plain functions, below.
#include <optional>
#include <vector>

#include "platform/Platform.h"
#include "ui/Model.h"

#include "app/Area.h"
#include "winlist/WindowWalk.h"

namespace wd {

namespace refresh {

// A row's colour: minimized gray, else visible blue (else as it was);
// maximized black; the foreground window fuchsia over all.
Color RowColour(Color was, bool iconic, bool visible, bool zoomed, bool foreground);

// The pointer arrived at the screen's corner with this tick: it is there
// now and was not at the tick before. A form whose corner lies on the
// screen's corner puts the pointer back there; it is not shown and hidden
// again for as long as the pointer stays.
bool CornerArrived(bool wasAtCorner, Point pointer);

// The list's hint for a pointer at `y` of the list's client area, or none
// when the hint stays as it is.
std::optional<const char*> ListHint(int rows, int rowHeight, int y, bool allSelected);
constexpr const char* kNoWindows = "ｳｨﾝﾄﾞｳがありません";

// The scroll origin after snapping up to a whole row: one pixel at a time,
// at most a row's height of steps, ending at once when a step does not
// move the list. `step` scrolls up one pixel and gives the new origin.
template <class Step>
int SnapToWholeRow(int origin, int rowHeight, Step&& step) {
    if (rowHeight <= 0) return origin;
    for (int n = 0; n < rowHeight && origin % rowHeight > 0; ++n) {
        const int next = step(origin);
        if (next == origin) break;
        origin = next;
    }
    return origin;
}

}  // namespace refresh

class PeriodicRefresh : public Area {
public:
    explicit PeriodicRefresh(TaskMain& main);

    Point TimerCursorPos;

    // Start-up: the frame's timer runs the refresh.
    void build();
    void Timer1Timer();

    // The steps of a tick, in their order.
    void ShowClock();
    void WatchCorner();
    void DetectMoves();
    void SetListHint();
    void ColourRows(Hwnd foreground);
    void SnapScroll();
    // Rows scrolled into view take their colours at once.
    void ColourRowsInView();

private:
    Platform& p;
    ui::Host& host;
    bool atCorner_ = false;
    // The windows of this tick's rows, all from one walk: for the moved
    // test (from a checked row's owner) and for the colours of the rows in
    // view (the others keep theirs until they come into view).
    std::vector<Hwnd> movedWindows_, rowWindows_;
    OwnerMemory owners_;  // what the walks of earlier ticks read
    void resolveRows(bool detect);
};

}  // namespace wd
