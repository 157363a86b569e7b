// Scroll bars of their own (SCROLLBAR): the model's range and position,
// and every move of the user's, one step an arrow or a page.
#include "ScrollBarWidget.h"

#include <algorithm>

#include "Renderer.h"

namespace wd::win32 {

void ScrollBarWidget::create(HWND parent) { createWindow(L"SCROLLBAR", SBS_HORZ | WS_TABSTOP, 0, parent); }

void ScrollBarWidget::pushOwn() {
    auto* range = dynamic_cast<ui::Range*>(&control);
    if (!range) return;
    // Held against what the bar shows now.
    SCROLLINFO shown{};
    shown.cbSize = sizeof shown;
    shown.fMask = SIF_RANGE | SIF_POS;
    GetScrollInfo(hwnd(), SB_CTL, &shown);
    const int position = std::clamp(range->position, range->min, std::max(range->min, range->max));
    if (shown.nMin == range->min && shown.nMax == range->max && shown.nPos == position) return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    si.nMin = range->min;
    si.nMax = range->max;
    si.nPage = 0;
    si.nPos = position;
    SetScrollInfo(hwnd(), SB_CTL, &si, TRUE);
}

void ScrollBarWidget::scrolled(WORD code, HWND) {
    auto* range = dynamic_cast<ui::Range*>(live());
    if (!range) return;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd(), SB_CTL, &si);
    int to = range->position;
    switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT: to -= 1; break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT: to += 1; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: to = si.nTrackPos; break;
    case SB_LEFT: to = range->min; break;
    case SB_RIGHT: to = range->max; break;
    default: return;  // SB_ENDSCROLL
    }
    // The model clamps and tells its handler of a move; the push shows it.
    fire([range, to] { range->setPosition(to); });
}

}  // namespace wd::win32
