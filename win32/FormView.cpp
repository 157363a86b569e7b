#include "FormView.h"

#include <algorithm>
#include <set>

#include "Dpi.h"
#include "StartTrace.h"
#include "Renderer.h"
#include "Wide.h"
#include "Widgets.h"

namespace wd::win32 {

FormView::FormView(Renderer& r, ui::Form& f, bool isMain) : renderer(r), form(f), main(isMain) {}

FormView::~FormView() { destroyWindows(); }

HWND FormView::hwnd() const { return top_ ? top_->hwnd() : nullptr; }

void FormView::makeFonts() {
    LOGFONTW lf{};
    // The font scales with the form but rounds down, so that a text that
    // fits its control at 96 DPI still fits at every other (the controls'
    // edges round to the nearest pixel; a font rounded up outgrows them).
    lf.lfHeight = -std::max(1, (form.fontHeight > 0 ? form.fontHeight : 12) * form.dpi / ui::DesignDpi);
    lf.lfCharSet = DEFAULT_CHARSET;
    const std::wstring face = widen(form.fontName.empty() ? std::string("MS Shell Dlg 2") : form.fontName);
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    for (int i = 0; i < 4; ++i) {
        lf.lfWeight = (i & 1) ? FW_BOLD : FW_NORMAL;
        lf.lfUnderline = (i & 2) ? TRUE : FALSE;
        retired_[i] = std::move(fonts_[i]);
        fonts_[i].reset(CreateFontIndirectW(&lf));
    }
}

void FormView::create(HWND owner, bool lazyPages) {
    lazyPages_ = lazyPages;
    // Made at the system's DPI; the monitor it lands on may have another.
    form.dpi = systemDpi();
    makeFonts();
    top_ = std::make_unique<FormWidget>(*this);
    top_->create(owner);
    form.handle = fromHwnd(top_->hwnd());
    // The hints' tooltip belongs to the main form; it is there before the
    // first push gives the controls their hints.
    if (main) renderer.hints().setOwner(hwnd());
    if (hwnd() && windowDpi(hwnd()) != form.dpi) dpiChanged(windowDpi(hwnd()), nullptr);
    else if (main) renderer.hints().setDpi(form.dpi);
}

void FormView::dpiChanged(int dpi, const RECT* place) {
    if (dpi <= 0) return;
    form.dpi = dpi;
    if (place) form.bounds = rectXYWH(place->left, place->top, form.bounds.width(), form.bounds.height());
    makeFonts();
    if (main) renderer.hints().setDpi(dpi);
    if (!top_ || !top_->hwnd()) return;  // being made: its first push follows
    sync(showAllowed_);
    for (Font& f : retired_) f.reset();
}

void FormView::sync(bool allowShow) {
    if (!hwnd() || closing) return;
    if (allowShow) showAllowed_ = true;
    // The form is about to become visible: its handler sees it first, and
    // what it changes shows with it.
    if (showAllowed_ && form.shown && !wasShown_ && form.onShow) ui::dispatch(renderer, form.onShow);
    if (showAllowed_) wasShown_ = form.shown;
    prune();
    // A page shows when it is the active one and its page control is not
    // wholly outside its parents (as under a folded panel).
    for (const auto& c : form.controls())
        if (auto* pages = dynamic_cast<const ui::PageControl*>(c.get());
            pages && pages->activePage >= 0 && pages->activePage < static_cast<int>(pages->pages.size()) &&
            insideParents(*pages))
            shownPages_.insert(pages->pages[static_cast<std::size_t>(pages->activePage)]);
    // New windows go below their siblings: made from the last control to
    // the first, they stack as the model has them, a later control above
    // an earlier one, without being moved.
    const auto& controls = form.controls();
    for (auto c = controls.rbegin(); c != controls.rend(); ++c)
        if (!waits(**c)) ensure(**c);
    // Children first, so that a form shown for the first time shows whole.
    for (const auto& w : widgets_) w->push();
    top_->push();
    pushTimers();
    StartTraceFile* trace = renderer.startTrace;
    if (trace && trace->active() && main && IsWindowVisible(hwnd())) trace->mark("strip shown");
}

void FormView::makeActivePages() {
    // Parents come before their children: a page control on an active page
    // finds that page counted already; one on another page waits as before.
    auto onShownPages = [this](const ui::Control& control) {
        for (const ui::Control* c = control.parent; c; c = c->parent)
            if (c->kind == ui::Kind::TabSheet && !shownPages_.count(c)) return false;
        return true;
    };
    for (const auto& c : form.controls())
        if (auto* pages = dynamic_cast<const ui::PageControl*>(c.get());
            pages && onShownPages(*pages) && pages->activePage >= 0 &&
            pages->activePage < static_cast<int>(pages->pages.size()))
            shownPages_.insert(pages->pages[static_cast<std::size_t>(pages->activePage)]);
}

bool FormView::alive(const ui::Control* control) const { return form.holds(control); }

Widget* FormView::widgetOf(const ui::Control* control) const {
    if (!control) return nullptr;
    if (control == &form) return top_.get();
    auto it = byControl_.find(control);
    return it == byControl_.end() ? nullptr : it->second;
}

HWND FormView::defaultButton() const {
    for (const auto& w : widgets_) {
        const ui::Control* c = w->live();
        if (c && c->isDefault && w->hwnd() && IsWindowVisible(w->hwnd()) && IsWindowEnabled(w->hwnd())) return w->hwnd();
    }
    return nullptr;
}

HWND FormView::cancelButton() const {
    for (const auto& w : widgets_) {
        const ui::Control* c = w->live();
        if (c && c->isCancel && w->hwnd() && IsWindowVisible(w->hwnd()) && IsWindowEnabled(w->hwnd())) return w->hwnd();
    }
    return nullptr;
}

void FormView::prune() {
    // A widget goes when its control left the model (or another control
    // now lives at its address). Going from the last, children go before
    // their parents; a child whose window went with its parent goes too.
    for (std::size_t i = widgets_.size(); i-- > 0;) {
        Widget& w = *widgets_[i];
        const ui::Control* c = &w.control;
        const bool same = form.holds(c) && c->kind == w.kind && c->name == w.name && c->parent == w.parentControl;
        if (same && w.hwnd()) continue;
        w.destroyWindow();
        byControl_.erase(c);
        renderer.bury(std::move(widgets_[i]));
        widgets_.erase(widgets_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Destroying a parent took its children's windows along.
    for (std::size_t i = widgets_.size(); i-- > 0;) {
        if (widgets_[i]->hwnd()) continue;
        byControl_.erase(&widgets_[i]->control);
        renderer.bury(std::move(widgets_[i]));
        widgets_.erase(widgets_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// With lazy pages, a page control waits until one of its pages shows, and
// what lies on a page until that page shows.
bool FormView::waits(const ui::Control& control) const {
    if (!lazyPages_) return false;
    auto listed = [](const ui::PageControl& pages, const ui::Control* page) {
        return std::find(pages.pages.begin(), pages.pages.end(), page) != pages.pages.end();
    };
    if (auto* pages = dynamic_cast<const ui::PageControl*>(&control))
        return std::none_of(pages->pages.begin(), pages->pages.end(),
                            [this](const ui::Control* page) { return shownPages_.count(page) > 0; });
    for (const ui::Control* c = &control; c; c = c->parent) {
        if (c->kind != ui::Kind::TabSheet) continue;
        const auto* pages = dynamic_cast<const ui::PageControl*>(c->parent);
        if (pages && listed(*pages, c) && !shownPages_.count(c)) return true;
    }
    return false;
}

// Whether some of the control lies inside each of its parents (a page
// fills its page control, a scroll box moves what it holds).
bool FormView::insideParents(const ui::Control& control) const {
    for (const ui::Control* c = &control; c && c->parent; c = c->parent) {
        const ui::Control& parent = *c->parent;
        if (c->kind == ui::Kind::TabSheet || parent.kind == ui::Kind::ScrollBox) continue;
        const Rect& r = c->bounds;
        if (r.right <= 0 || r.bottom <= 0 || r.left >= parent.bounds.width() || r.top >= parent.bounds.height())
            return false;
    }
    return true;
}

Widget* FormView::ensure(ui::Control& control) {
    if (&control == &form) return top_.get();
    if (auto it = byControl_.find(&control); it != byControl_.end()) return it->second;
    Widget* parent = control.parent ? ensure(*control.parent) : top_.get();
    if (!parent) return nullptr;  // under a control without a window (a menu)
    auto widget = makeWidget(*this, control);
    if (!widget) return nullptr;
    widget->create(parent->childHost());
    Widget* raw = widget.get();
    byControl_[&control] = raw;
    const std::size_t at = modelIndex(&control);
    const auto place = std::find_if(widgets_.begin(), widgets_.end(),
                                    [&](const auto& w) { return modelIndex(&w->control) > at; });
    widgets_.insert(place, std::move(widget));
    stack(*raw);
    // Pushed at once: a page control has its tabs before its pages are
    // placed inside them.
    raw->push();
    return raw;
}

std::size_t FormView::modelIndex(const ui::Control* control) const {
    const auto& controls = form.controls();
    const auto it = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.get() == control; });
    return static_cast<std::size_t>(it - controls.begin());
}

// A window made after a sibling that comes before it in the model goes
// up, just below the first sibling that comes after it (or to the top).
void FormView::stack(Widget& made) {
    if (!made.hwnd()) return;
    const std::size_t at = modelIndex(&made.control);
    bool earlierSibling = false;
    Widget* above = nullptr;
    std::size_t aboveAt = 0;
    for (const auto& w : widgets_) {
        if (w.get() == &made || w->parentControl != made.parentControl || !w->hwnd()) continue;
        const std::size_t i = modelIndex(&w->control);
        if (i < at) earlierSibling = true;
        else if (!above || i < aboveAt) above = w.get(), aboveAt = i;
    }
    if (!earlierSibling) return;
    SetWindowPos(made.hwnd(), above ? above->hwnd() : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FormView::pushTimers() {
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (alive(it->first)) {
            ++it;
            continue;
        }
        if (it->second.running) KillTimer(hwnd(), it->second.id);
        it = timers_.erase(it);
    }
    for (const auto& c : form.controls()) {
        auto* t = dynamic_cast<ui::Timer*>(c.get());
        if (!t) continue;
        TimerState& s = timers_[t];
        if (!s.id) s.id = nextTimerId_++;
        const bool wanted = t->enabled && t->interval > 0 && t->onTimer;
        if (wanted && (!s.running || s.interval != t->interval)) {
            SetTimer(hwnd(), s.id, t->interval, nullptr);
            s.running = true;
            s.interval = t->interval;
        } else if (!wanted && s.running) {
            KillTimer(hwnd(), s.id);
            s.running = false;
        }
    }
}

void FormView::timerTick(UINT_PTR id) {
    for (auto& [timer, state] : timers_) {
        if (state.id != id) continue;
        if (!alive(timer)) return;
        ui::Timer* t = const_cast<ui::Timer*>(timer);
        if (t->enabled && t->onTimer) renderer.fire(t->onTimer);
        return;
    }
}

HWND FormView::nextTabStop(HWND focus, bool backwards) const {
    std::vector<HWND> stops;
    int at = -1;
    for (const auto& w : widgets_) {
        HWND h = w->hwnd();
        if (!h || !(GetWindowLongW(h, GWL_STYLE) & WS_TABSTOP) || !IsWindowVisible(h) || !IsWindowEnabled(h))
            continue;
        if (focus && (h == focus || IsChild(h, focus))) at = static_cast<int>(stops.size());
        stops.push_back(h);
    }
    if (stops.empty()) return nullptr;
    const int n = static_cast<int>(stops.size());
    if (at < 0) return backwards ? stops.back() : stops.front();
    return stops[static_cast<std::size_t>((at + (backwards ? n - 1 : 1)) % n)];
}

void FormView::destroyWindows() {
    if (HWND h = hwnd())
        for (auto& [timer, state] : timers_)
            if (state.running) KillTimer(h, state.id);
    timers_.clear();
    if (top_) top_->destroyWindow();
    for (auto& w : widgets_) w->destroyWindow();
}

}  // namespace wd::win32
