// Positions and texts: track bars, up-downs with their text field, edits
// and progress bars.
#include <algorithm>

#include "FormView.h"
#include "Renderer.h"
#include "Wide.h"
#include "Widgets.h"
#include "ui/Gestures.h"

namespace wd::win32 {

namespace {

// The position a control with this range can hold (an up-down's range may
// run downwards).
int within(int position, int a, int b) { return std::clamp(position, std::min(a, b), std::max(a, b)); }

}  // namespace

// --- Track bars and up-downs ---

void RangeWidget::create(HWND parent) {
    // UDS_SETBUDDYINT makes the up-down write its position into the buddy's text, without
    // thousands separators. TBS_ENABLESELRANGE is what lets a track bar take the TBM_SETSEL that
    // pushOwn sends.
    if (kind == ui::Kind::UpDown)
        createWindow(UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 0, parent);
    else
        createWindow(TRACKBAR_CLASSW, TBS_HORZ | TBS_AUTOTICKS | TBS_ENABLESELRANGE | WS_TABSTOP, 0, parent);
}

// Sends only what differs from the values last taken. The order matters: buddy and range come
// before the position, because a change to either makes the remembered position worthless, and the
// position is clamped to the range read back here.
void RangeWidget::pushOwn() {
    auto* range = dynamic_cast<ui::Range*>(&control);
    if (!range) return;
    const bool upDown = kind == ui::Kind::UpDown;
    if (upDown) {
        // The associate is checked with alive before its widget is looked up, as the model may
        // still point at a control that has gone.
        Widget* buddy = range->associate && view.alive(range->associate) ? view.widgetOf(range->associate) : nullptr;
        HWND b = buddy ? buddy->hwnd() : nullptr;
        if (b != buddy_) {
            SendMessageW(hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(b), 0);
            buddy_ = b;
            position_ = kUnknown;  // the buddy shows the position
        }
    }
    if (range->min != min_ || range->max != max_) {
        if (upDown) {
            SendMessageW(hwnd(), UDM_SETRANGE32, static_cast<WPARAM>(range->min), range->max);
            SendMessageW(hwnd(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&min_), reinterpret_cast<LPARAM>(&max_));
        } else {
            // The first message asks for no redraw and the second does, so the bar is redrawn once
            // with both limits in place.
            SendMessageW(hwnd(), TBM_SETRANGEMIN, FALSE, range->min);
            SendMessageW(hwnd(), TBM_SETRANGEMAX, TRUE, range->max);
            min_ = static_cast<int>(SendMessageW(hwnd(), TBM_GETRANGEMIN, 0, 0));
            max_ = static_cast<int>(SendMessageW(hwnd(), TBM_GETRANGEMAX, 0, 0));
        }
        position_ = kUnknown;
    }
    if (!upDown) {
        const int steps[] = {range->lineSize, range->pageSize, range->tickFrequency, range->selStart, range->selEnd};
        // The five values are compared as a group: a change in one sends again each of them that
        // passes its own test below. A line size, page size or tick frequency of 0 or less is not
        // sent, which leaves the control's own setting.
        if (!std::equal(std::begin(steps), std::end(steps), std::begin(steps_))) {
            if (range->lineSize > 0) SendMessageW(hwnd(), TBM_SETLINESIZE, 0, range->lineSize);
            if (range->pageSize > 0) SendMessageW(hwnd(), TBM_SETPAGESIZE, 0, range->pageSize);
            if (range->tickFrequency > 0) SendMessageW(hwnd(), TBM_SETTICFREQ, static_cast<WPARAM>(range->tickFrequency), 0);
            if (range->selEnd > range->selStart) SendMessageW(hwnd(), TBM_SETSEL, TRUE, MAKELPARAM(range->selStart, range->selEnd));
            std::copy(std::begin(steps), std::end(steps), std::begin(steps_));
        }
    }
    // A track bar is held against what it shows now; an up-down against
    // what it took when we set it.
    if (!upDown) position_ = static_cast<int>(SendMessageW(hwnd(), TBM_GETPOS, 0, 0));
    // Clamping first keeps an out-of-range position from being sent at each sync. With a range of
    // 0 to 10 and a position of 15 the target is 10, and once the control holds 10 nothing more is
    // sent.
    if (within(range->position, min_, max_) != position_) {
        if (upDown) SendMessageW(hwnd(), UDM_SETPOS32, 0, range->position);
        else SendMessageW(hwnd(), TBM_SETPOS, TRUE, range->position);
        position_ = static_cast<int>(
            upDown ? SendMessageW(hwnd(), UDM_GETPOS32, 0, 0) : SendMessageW(hwnd(), TBM_GETPOS, 0, 0));
    }
}

// Carries the user's move from the control to the model; the position is asked from the control,
// not taken from the message.
void RangeWidget::scrolled(WORD code, HWND) {
    auto* range = dynamic_cast<ui::Range*>(live());
    if (!range) return;
    const bool upDown = kind == ui::Kind::UpDown;
    // An up-down also sends SB_ENDSCROLL when the button is let go; without this test one click
    // would count twice.
    if (upDown && code != SB_THUMBPOSITION) return;
    const int position = static_cast<int>(
        upDown ? SendMessageW(hwnd(), UDM_GETPOS32, 0, 0) : SendMessageW(hwnd(), TBM_GETPOS, 0, 0));
    // Recorded before ui::Move can run a handler, so that a sync that follows compares against the
    // position the control already has.
    position_ = position;
    // An up-down reports every arrow click; a track bar reports moves.
    ui::Move(*range, position, [this](const std::function<void()>& handler) { fire(handler); });
}

HBRUSH RangeWidget::controlColor(HDC dc, HWND) {
    if (!live()) return nullptr;
    return paintColors(dc, false);
}

// --- Edits ---

void EditWidget::create(HWND parent) {
    const DWORD align = control.alignment == ui::Align::Right    ? ES_RIGHT
                        : control.alignment == ui::Align::Center ? ES_CENTER
                                                                 : ES_LEFT;
    createWindow(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP | align, WS_EX_CLIENTEDGE, parent);
}

void EditWidget::command(WORD code, HWND) {
    // EN_CHANGE also comes when the program sets the text, so changes made while pushing_ is set
    // are kept out of the model.
    if (code != EN_CHANGE || pushing_) return;
    ui::Control* c = live();
    if (!c) return;
    const int length = GetWindowTextLengthW(hwnd());
    // One place more for the terminating null: a text of 5 characters is read into 6, then cut
    // back to 5.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(hwnd(), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    c->caption = narrow(text);
    // Both records take the typed text, so pushOwn finds no difference and leaves the caret where
    // the user has it.
    pushed_.caption = shown_ = c->caption;
}

// Only moves the caret; the text is not set here. The length is read from the window, so the new
// text must be in it by now for the caret to land at its end.
void EditWidget::pushOwn() {
    if (control.caption == shown_) return;
    shown_ = control.caption;
    // A text the program set while the user types in it: the caret goes
    // after it, so that typing goes on at its end.
    if (GetFocus() == hwnd()) {
        const int length = GetWindowTextLengthW(hwnd());
        SendMessageW(hwnd(), EM_SETSEL, static_cast<WPARAM>(length), length);
    }
}

// Returning true means the message is dealt with and result holds the answer; false leaves it to
// the usual handling.
bool EditWidget::message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) {
    auto* edit = dynamic_cast<ui::Edit*>(live());
    if (!edit) return false;
    if (msg == WM_CHAR && edit->onKeyPress) {
        // Starts as true, so the character goes through if the handler is not run. It is captured
        // by reference and read right after, so fire must run the lambda before it returns.
        bool takes = true;
        // Copied, so that the call does not depend on the edit's own member while the handler
        // runs.
        auto f = edit->onKeyPress;
        const auto ch = static_cast<char32_t>(w);
        fire([&takes, f, ch] { takes = f(ch); });
        if (takes) return false;
        result = 0;
        return true;
    }
    if (msg == WM_KEYUP && edit->onKeyUp) {
        // The field handles the key first, and result is set before the handler runs; nothing of
        // the edit is touched after that.
        result = callNative(msg, w, l);
        auto f = edit->onKeyUp;
        const auto key = static_cast<unsigned>(w);
        fire([f, key] { f(key); });
        return true;
    }
    return false;
}

HBRUSH EditWidget::controlColor(HDC dc, HWND) {
    if (!live()) return nullptr;
    return paintColors(dc, true);
}

// --- Progress bars ---

void ProgressWidget::create(HWND parent) { createWindow(PROGRESS_CLASSW, 0, 0, parent); }

// The range goes first, since the position is judged against limits read back from the bar, not
// against the model's maximum.
void ProgressWidget::pushOwn() {
    auto* bar = dynamic_cast<ui::ProgressBar*>(&control);
    if (!bar) return;
    if (bar->max != max_) {
        SendMessageW(hwnd(), PBM_SETRANGE32, 0, bar->max);
        max_ = static_cast<int>(SendMessageW(hwnd(), PBM_GETRANGE, FALSE, 0));
    }
    if (bar->step != step_) {
        SendMessageW(hwnd(), PBM_SETSTEP, static_cast<WPARAM>(bar->step), 0);
        step_ = bar->step;
    }
    // TRUE asks for the low limit, FALSE above for the high one. The position is compared with
    // what the bar shows now: with limits 0 and 100, a position of 120 counts as 100, so a full
    // bar is not set again.
    const int low = static_cast<int>(SendMessageW(hwnd(), PBM_GETRANGE, TRUE, 0));
    if (static_cast<int>(SendMessageW(hwnd(), PBM_GETPOS, 0, 0)) != within(bar->position, low, max_))
        SendMessageW(hwnd(), PBM_SETPOS, static_cast<WPARAM>(bar->position), 0);
}

}  // namespace wd::win32
