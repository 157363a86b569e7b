#include "sim/SimHost.h"

namespace wd::sim {

SimHost::SimHost(SimDesktop& desktop) : desktop_(desktop) {
    desktop_.dispatcher = [this](std::function<void()>& f) { fire(f); };
}

void SimHost::message(const std::string& text) {
    messages.push_back(text);
    desktop_.processPendingMessages();  // a modal box pumps
}

bool SimHost::confirm(const std::string& text) {
    questions.push_back(text);
    desktop_.processPendingMessages();
    if (answers.empty()) return false;
    bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void SimHost::popup(ui::PopupMenu& menu, Point screen) {
    if (menu.onPopup) menu.onPopup();
    popups.push_back({menu.name, screen});
}

void SimHost::showModal(ui::Form& form) { modals.push_back(form.name); }

void SimHost::refresh() {
    if (!mainForm) return;
    if (auto* title = mainForm->find("LabelTitle")) titlesSeen.push_back(title->caption);
    if (SimWindow* w = desktop_.window(mainForm->handle)) {
        w->rect = w->restoreRect = mainForm->bounds;
        w->visible = mainForm->shown;
    }
}

Point SimHost::origin(const ui::Control& control) const {
    Point o;
    for (const ui::Control* c = &control; c; c = c->parent) {
        if (c->kind == ui::Kind::TabSheet) {
            o.y += 22;  // below the tabs
            continue;
        }
        o.x += c->bounds.left;
        o.y += c->bounds.top;
    }
    return o;
}

Point SimHost::clientToScreen(const ui::Control& control, Point p) {
    Point o = origin(control);
    return Point{p.x + o.x, p.y + o.y};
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
    w.rect = form.bounds;
    form.handle = desktop_.addWindow(w);
    forms_.push_back(&form);
    if (!mainForm) mainForm = &form;
    for (const auto& c : form.controls())
        if (auto* t = dynamic_cast<ui::Timer*>(c.get())) desktop_.addTimer(*t);
}

void SimHost::endSession() {
    for (ui::Form* form : forms_)
        if (form->onEndSession) fire(form->onEndSession);
}

void SimHost::closeForm(ui::Form& form) {
    desktop_.sysCommand(form.handle, sc::Close);
    if (&form == mainForm) {
        loopEnded = true;
        desktop_.removeTimers();
    }
}

}  // namespace wd::sim
