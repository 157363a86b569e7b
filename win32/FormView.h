#pragma once
// The real windows of one model form: its top-level window, one widget per
// windowed control, its fonts and its timers.
#include <map>
#include <set>
#include <memory>
#include <vector>

#include "Handles.h"
#include "Widget.h"

namespace wd::win32 {

class FormView {
public:
    FormView(Renderer& renderer, ui::Form& form, bool main);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    Renderer& renderer;
    ui::Form& form;
    const bool main;  // the main form: borderless; other forms get a dialog frame
    bool closing = false;
    bool modal = false;

    HWND hwnd() const;
    // Creates the top-level window, owned by `owner`. The controls' windows
    // follow at the first push, at their places; with `lazyPages`, those on
    // a page of a page control wait until that page first shows (the active
    // page of a page control that is not hidden under a folded panel).
    void create(HWND owner, bool lazyPages = false);
    // Makes the windows match the model. The first push after attach keeps
    // the form hidden until the program's loop runs.
    void sync(bool allowShow = true);
    // The active pages count as shown from now on, also those hidden under
    // a folded panel: the next push makes their windows (clipped by the
    // fold) ahead of the unfold that shows them.
    void makeActivePages();
    void destroyWindows();

    // Whether the model still holds this control.
    bool alive(const ui::Control* control) const;
    Widget* widgetOf(const ui::Control* control) const;
    // The window of the form's default button that can be pressed now.
    HWND defaultButton() const;
    // The window of the form's cancel button that can be pressed now.
    HWND cancelButton() const;
    // The form's font, bold and underlined (links) as the control asks.
    HFONT font(bool bold, bool underline = false) const {
        return fonts_[(bold ? 1 : 0) + (underline ? 2 : 0)].get();
    }
    bool showAllowed() const { return showAllowed_; }

    // The one step from the model's design pixels to real pixels at the
    // form's DPI; every widget places and sizes itself through it.
    int px(int design) const { return ui::Scaled(design, form.dpi); }
    RECT px(const Rect& design) const {
        return RECT{px(design.left), px(design.top), px(design.right), px(design.bottom)};
    }
    // The window is on a monitor of another DPI now (also right after it
    // was made): the form takes it, goes to `place` when given (the
    // system's suggestion, in screen pixels) and shows itself anew.
    void dpiChanged(int dpi, const RECT* place);

    void timerTick(UINT_PTR id);
    // The control Tab moves to from the one holding `focus`, in the
    // model's order (the order the controls were made in).
    HWND nextTabStop(HWND focus, bool backwards) const;

private:
    void prune();
    Widget* ensure(ui::Control& control);
    // Whether the control lies on a page that has not been shown yet.
    bool waits(const ui::Control& control) const;
    bool insideParents(const ui::Control& control) const;
    std::size_t modelIndex(const ui::Control* control) const;
    void stack(Widget& made);
    void pushTimers();
    void makeFonts();

    std::unique_ptr<Widget> top_;
    std::vector<std::unique_ptr<Widget>> widgets_;  // model order: parents first
    std::map<const ui::Control*, Widget*> byControl_;
    Font fonts_[4];  // plain, bold, underlined, bold and underlined
    Font retired_[4];  // the last DPI's, until every control has the new ones
    bool showAllowed_ = false;
    bool wasShown_ = false;  // for the form's onShow
    bool lazyPages_ = false;
    std::set<const ui::Control*> shownPages_;  // pages whose windows exist
    struct TimerState {
        UINT_PTR id = 0;
        unsigned interval = 0;
        bool running = false;
    };
    std::map<const ui::Timer*, TimerState> timers_;
    UINT_PTR nextTimerId_ = 1;
};

}  // namespace wd::win32
