/*
 * Plays the system and the user for the forms: it keeps what the logic asks for in lists and turns
 * scripted input into handler calls. Apart from onPopup and placeAt, handlers run through fire,
 * directly or as the runner given to the ui gesture functions, so each is noted as a dispatch and
 * stays behind the error boundary. Boxes and the file dialog pump pending messages before they
 * answer, so other handlers can run nested inside them. showModal keeps the list of modal forms
 * that clicks and the close box consult. A form must be attached before it has a window or hears
 * of session and display changes.
 */
#include "sim/SimHost.h"

#include <algorithm>

#include "ui/Gestures.h"
#include "ui/KeepInside.h"

namespace wd::sim {

SimHost::SimHost(SimDesktop& desktop) : desktop_(desktop) {
    // The desktop runs its own handlers through fire too. The lambda holds this, so the host must
    // live as long as the desktop dispatches.
    desktop_.dispatcher = [this](std::function<void()>& f) { fire(f); };
}

void SimHost::message(const std::string& text) {
    messages.push_back(text);
    desktop_.processPendingMessages();  // a modal box pumps
}

bool SimHost::confirmAt(const std::string& text, Point screen) {
    const bool yes = confirm(text);
    // confirm appended an empty place along with the question, so both lists keep the same length;
    // only the last place is filled in.
    questionPlaces.back() = screen;
    return yes;
}

bool SimHost::confirm(const std::string& text) {
    questions.push_back(text);
    questionPlaces.emplace_back();
    desktop_.processPendingMessages();
    // The answer is taken after the pump, so a question asked by a nested handler is served first:
    // with answers yes, no the nested one gets yes and this one no.
    if (answers.empty()) return false;
    bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void SimHost::popup(ui::PopupMenu& menu, Point screen) {
    if (menu.onPopup) menu.onPopup();
    popups.push_back({menu.name, screen});
}

void SimHost::showModal(ui::Form& form) {
    modals.push_back(form.name);
    // A result left from an earlier showing must not pass for this one's.
    form.modalResult = 0;
    form.dpi = dpi;
    if (form.placeAt) {
        const Rect w = windowRect(form);
        const Point at = form.placeAt(Point{w.width(), w.height()});
        // Placing works with the scaled window size, but only the corner is taken over, since
        // bounds keeps its size in design pixels. At one and a half times the design DPI a form
        // 200 wide is placed as 300 wide and its bounds stay 200.
        const Rect kept = ui::KeepInside(rectXYWH(at.x, at.y, w.width(), w.height()), desktop_.workArea());
        form.bounds = rectXYWH(kept.left, kept.top, form.bounds.width(), form.bounds.height());
    }
    form.shown = true;
    // Listed before onShow and the user run, so that a button clicked in either finds its form
    // modal.
    modal_.push_back(&form);
    if (form.onShow) fire(form.onShow);
    if (!modalUsers.empty()) {
        // Taken off the queue before it runs, so a modal form opened by this user gets the next
        // one.
        auto user = std::move(modalUsers.front());
        modalUsers.pop_front();
        fire([&] { user(form); });
    }
    // This comes before the erase because closeBox has to find the form still listed as modal.
    if (form.shown) closeBox(form);
    std::erase(modal_, &form);
}

bool SimHost::showsModally(const ui::Form& form) const {
    return std::find(modal_.begin(), modal_.end(), &form) != modal_.end();
}

ui::Run SimHost::runner() {
    return [this](const std::function<void()>& handler) { fire(handler); };
}

// The system delivers no click to a control that is disabled or hidden.
void SimHost::click(ui::Control& control) {
    if (!control.enabled || !control.visible) return;
    // The modal test is passed as a function, so it tells the state at the moment Press asks, not
    // at the moment of the click.
    ui::Press(control, runner(), [this](const ui::Form& form) { return showsModally(form); });
}

void SimHost::choose(ui::MenuItem& item) { ui::Choose(item, runner()); }

void SimHost::mouseUp(ui::Control& control, ui::MouseButton button) {
    if (!control.onMouseUp) return;
    ui::MouseEvent e;
    e.button = button;
    fire([&] { control.onMouseUp(e); });
}

namespace {

ui::MouseEvent ButtonDown(ui::MouseButton button, bool doubleClick) {
    ui::MouseEvent e;
    e.button = button;
    e.doubleClick = doubleClick;
    // The button going down already counts as held: Left gives leftHeld true and the other two
    // false.
    e.leftHeld = button == ui::MouseButton::Left;
    e.rightHeld = button == ui::MouseButton::Right;
    e.middleHeld = button == ui::MouseButton::Middle;
    return e;
}

}  // namespace

void SimHost::mouseDown(ui::Control& control, ui::MouseButton button) {
    ui::MouseDown(control, ButtonDown(button, false), runner());
}

void SimHost::doubleClick(ui::Control& control) {
    ui::MouseDown(control, ButtonDown(ui::MouseButton::Left, true), runner());
}

void SimHost::toggle(ui::CheckBox& box) {
    if (!box.enabled || !box.visible) return;
    ui::Check(box, !box.checked, runner());
}

void SimHost::type(ui::Edit& field, const std::string& text) {
    for (const char ch : text) {
        // Without a key-press handler the field takes every character. A refused character still
        // gets its key release below.
        bool takes = true;
        if (field.onKeyPress) fire([&] { takes = field.onKeyPress(static_cast<unsigned char>(ch)); });
        if (takes) field.caption += ch;
        // A lower-case letter reports the key of its capital: 'b' gives 98 - 97 + 65 = 66. Other
        // characters go through unsigned char, so a byte above 127 does not turn into a huge key
        // code.
        const unsigned key = ch >= 'a' && ch <= 'z' ? static_cast<unsigned>(ch - 'a' + 'A') : static_cast<unsigned char>(ch);
        keyUp(field, key);
    }
}

void SimHost::keyUp(ui::Edit& field, unsigned key) {
    if (field.onKeyUp) fire([&] { field.onKeyUp(key); });
}

void SimHost::upDownArrow(ui::Range& upDown, bool up) {
    // The system steps it within its range and its text field shows it.
    const int position = std::clamp(upDown.position + (up ? 1 : -1), upDown.min, upDown.max);
    // The text is set before Move runs the handler, which can then read the new number from the
    // field. At the end of the range the number stays: 10 with max 10 steps to 11 and is clamped
    // back to 10, and Move is still called.
    if (upDown.associate) upDown.associate->caption = std::to_string(position);
    ui::Move(upDown, position, runner());
}

void SimHost::dropFiles(ui::Control& control, const std::vector<std::string>& files) {
    if (!control.acceptFiles || !control.onDropFiles) return;
    fire([&] { control.onDropFiles(files); });
}

void SimHost::choose(ui::ItemChoice& list, int index) {
    ui::Select(list, index, runner());
}

ui::KeyRoute SimHost::pressKey(ui::Control& focused, unsigned key, bool shift) {
    ui::Form* form = ui::FormOf(focused);
    // A control outside any form has no route, so no handler runs.
    if (!form) return {};
    const ui::KeyRoute route = ui::RouteKey(*form, &focused, key, shift);
    if (route.to == ui::KeyRoute::To::Press) {
        // Going through click means that a disabled or hidden target does nothing, though the
        // route returned still names it.
        click(*route.target);
    } else if (route.to == ui::KeyRoute::To::Control) {
        if (auto* list = dynamic_cast<ui::ListView*>(&focused)) {
            // Copies: a handler may free the list.
            auto down = list->onKeyDown;
            auto up = list->onKeyUp;
            if (down) fire([&] { down(key); });
            if (up) fire([&] { up(key); });
        } else if (auto* field = dynamic_cast<ui::Edit*>(&focused)) {
            keyUp(*field, key);
        }
    }
    return route;
}

void SimHost::pressEscape(ui::Form& form) {
    const ui::KeyRoute route = ui::RouteKey(form, nullptr, ui::key::Escape, false);
    if (route.to == ui::KeyRoute::To::Press) click(*route.target);
}

void SimHost::closeBox(ui::Form& form) { ui::CloseBox(form, showsModally(form), runner()); }

std::string SimHost::openFileName(const ui::Form&) {
    ++fileDialogs;
    desktop_.processPendingMessages();  // the dialog pumps
    // As in confirm, the script is read after the pump, so a nested dialog takes its name first.
    if (fileNames.empty()) return {};
    std::string name = std::move(fileNames.front());
    fileNames.pop_front();
    return name;
}

void SimHost::releaseForm(ui::Form& form) { released.push_back(form.name); }

void SimHost::focus(ui::Control& control) { focused = &control; }

void SimHost::refresh() {
    if (!mainForm) return;
    // Keeps captions that are soon gone, such as the "Good-Bye" that Frame::FormClose sets just
    // before it hides the form.
    if (auto* title = mainForm->find("LabelTitle")) titlesSeen.push_back(title->caption);
    if (SimWindow* w = desktop_.window(mainForm->handle)) {
        w->rect = w->restoreRect = windowRect(*mainForm);
        w->visible = mainForm->shown;
    }
}

Rect SimHost::windowRect(const ui::Form& form) const {
    const Rect& b = form.bounds;
    const int width = form.windowWidth > 0 ? form.windowWidth : b.width();
    // The corner is already in screen pixels and only the size is scaled. At twice the design DPI
    // a form at 100, 100 of 185 by 325 ends at 470, 750.
    return rectXYWH(b.left, b.top, ui::Scaled(width, form.dpi), ui::Scaled(b.height(), form.dpi));
}

void SimHost::moveToDpi(ui::Form& form, int newDpi) {
    const int was = form.dpi;
    for (const auto& c : form.controls())
        if (auto* list = dynamic_cast<ui::ListView*>(c.get())) {
            // The whole number of rows above the view, by the old row height. If rows grow from 16
            // to 24 pixels, a scroll of 50 gives row 3 and becomes 72; the part of a row is
            // dropped.
            const int top = list->scrollY / ui::Scaled(ui::ListView::DesignRowHeight, was);
            list->scrollY = top * ui::Scaled(ui::ListView::DesignRowHeight, newDpi);
        }
    form.dpi = newDpi;
    refresh();
}

Point SimHost::origin(const ui::Control& control) const {
    // One DPI serves the whole walk up the parents, and each offset is scaled and rounded by
    // itself.
    const int at = ui::DpiOf(control);
    Point o;
    for (const ui::Control* c = &control; c; c = c->parent) {
        if (c->kind == ui::Kind::Form) {  // its place is in screen pixels
            o.x += c->bounds.left;
            o.y += c->bounds.top;
        } else if (c->kind == ui::Kind::TabSheet) {
            // A sheet's own bounds are not used. At the design DPI the main form's first sheet
            // starts at y 22 + 18 + 0 + 100 = 140: tabs, page control, panel, form.
            o.y += ui::Scaled(22, at);  // below the tabs
        } else {
            o.x += ui::Scaled(c->bounds.left, at);
            o.y += ui::Scaled(c->bounds.top, at);
        }
    }
    return o;
}

Point SimHost::clientToScreen(const ui::Control& control, Point p) {
    Point o = origin(control);
    // The point is in real pixels already, so nothing is scaled here; screenToClient is the exact
    // reverse.
    return Point{p.x + o.x, p.y + o.y};
}

Rect SimHost::screenRect(const ui::Control& control) {
    if (auto* form = dynamic_cast<const ui::Form*>(&control)) return windowRect(*form);
    // Each edge scaled inside its parent, as the real controls are placed.
    const int at = ui::DpiOf(control);
    const Point o = control.parent ? origin(*control.parent) : Point{};
    const Rect& b = control.bounds;
    // Scaling edges instead of sizes keeps neighbours touching: two buttons that meet at 141 both
    // scale 141, where rounded widths could leave a gap.
    return Rect{o.x + ui::Scaled(b.left, at), o.y + ui::Scaled(b.top, at), o.x + ui::Scaled(b.right, at),
                o.y + ui::Scaled(b.bottom, at)};
}

Point SimHost::screenToClient(const ui::Control& control, Point p) {
    Point o = origin(control);
    return Point{p.x - o.x, p.y - o.y};
}

void SimHost::applyHintStyle(const ui::HintStyle& style) { hintStyle = style; }
void SimHost::beginFormDrag(ui::Form&) { ++drags; }

void SimHost::createApplicationWindow(const std::string& title) {
    applicationWindowIsTool = true;
    applicationTitle = title;
    SimWindow app;
    app.className = "TApplication";
    app.title = title;
    app.pid = desktop_.ownPid;
    app.style = ws::MinimizeBox;
    app.rect = {};
    applicationWindow = desktop_.addWindow(app);
}

void SimHost::attach(ui::Form& form) {
    SimWindow w;
    w.className = "T" + form.name;
    w.title = form.caption;
    w.pid = desktop_.ownPid;
    w.style = 0;
    // windowRect scales by the form's DPI, so this has to be set first.
    form.dpi = dpi;
    w.rect = windowRect(form);
    // refresh and closeForm reach the window by this handle.
    form.handle = desktop_.addWindow(w);
    forms_.push_back(&form);
    if (!mainForm) mainForm = &form;
    // Only timers the form owns by now are registered, so it must be built before it is attached.
    for (const auto& c : form.controls())
        if (auto* t = dynamic_cast<ui::Timer*>(c.get())) desktop_.addTimer(*t);
}

void SimHost::endSession() {
    // Forms are told in the order of attaching, hidden ones too. The list holds plain pointers, so
    // an attached form must outlive these calls.
    for (ui::Form* form : forms_)
        if (form->onEndSession) fire(form->onEndSession);
}

void SimHost::displayChanged() {
    for (ui::Form* form : forms_)
        if (form->onDisplayChange) fire(form->onDisplayChange);
}

void SimHost::closeForm(ui::Form& form) {
    desktop_.sysCommand(form.handle, sc::Close);
    // Closing the main form ends the run, and with the timers removed no tick reaches its handlers
    // afterwards.
    if (&form == mainForm) {
        loopEnded = true;
        desktop_.removeTimers();
    }
}

}  // namespace wd::sim
