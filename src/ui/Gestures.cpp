/*
 * Turns one user gesture into changes on the model and passes the control's handlers to the host's
 * run callback. A new check, index or position is written before the handlers run, so they read
 * the new value. A handler may remove its own control, so the form is looked up beforehand and
 * asked afterwards, before the control is touched again.
 */
#include "ui/Gestures.h"

namespace wd::ui {

namespace {

// A copy runs: a handler may free the control it belongs to.
void RunHandler(const std::function<void()>& handler, const Run& run) {
    if (!handler) return;
    const std::function<void()> copy = handler;
    run(copy);
}

// Whether a control is still there after a handler ran: no form holds a
// control made outside one.
bool StillHeld(const Control& control, const Form* form) { return !form || form->holds(&control); }

}  // namespace

Form* FormOf(Control& control) {
    for (Control* c = &control; c; c = c->parent)
        if (c->kind == Kind::Form) return static_cast<Form*>(c);
    return nullptr;
}

bool Press(Control& button, const Run& run, const ShowsModally& modal) {
    // Read first: the handler may free the button.
    const int result = button.modalResult;
    Form* form = FormOf(button);
    RunHandler(button.onClick, run);
    // The form is used here after the handler ran, so a click handler must leave the form itself
    // alive.
    if (result == 0 || !form || !form->holds(&button) || !modal(*form)) return false;
    form->modalResult = result;
    form->shown = false;
    return true;
}

void Choose(MenuItem& item, const Run& run) {
    if (item.autoCheck) item.setChecked(!item.checked);
    RunHandler(item.onClick, run);
}

void Check(CheckBox& box, bool checked, const Run& run) {
    box.checked = checked;
    RunHandler(box.onClick, run);
}

void Select(ItemChoice& choice, int index, const Run& run) {
    if (index == choice.itemIndex) return;
    choice.itemIndex = index;
    const Form* form = FormOf(choice);
    RunHandler(choice.onClick, run);
    if (StillHeld(choice, form)) RunHandler(choice.onChange, run);
}

void Move(Range& range, int position, const Run& run) {
    const bool moved = position != range.position;
    // Written directly, since setPosition would call onChange outside run; nothing clamps the
    // value here.
    range.position = position;
    const Form* form = FormOf(range);
    if (range.kind == Kind::UpDown) RunHandler(range.onClick, run);
    if (moved && StillHeld(range, form)) RunHandler(range.onChange, run);
}

void MouseDown(Control& control, const MouseEvent& e, const Run& run) {
    const Form* form = FormOf(control);
    if (e.doubleClick && e.button == MouseButton::Left) RunHandler(control.onDblClick, run);
    if (!StillHeld(control, form) || !control.onMouseDown) return;
    // Copied because the handler may free its control; the lambda holds references, so run must
    // call it before returning.
    const auto handler = control.onMouseDown;
    run([&handler, &e] { handler(e); });
}

bool CloseBox(Form& form, bool modal, const Run& run) {
    if (form.onCloseRequest) {
        // The handler may free the form, so nothing reads it afterwards.
        RunHandler(form.onCloseRequest, run);
        return false;
    }
    if (modal) form.modalResult = CancelResult;
    form.shown = false;
    return true;
}

}  // namespace wd::ui
