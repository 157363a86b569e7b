#pragma once
// What the user's gestures mean on the model: a press of a button, the
// choice of a menu item, a click on a check box, the close box. The real
// host and the sim host both deliver their input through these, so that
// the tests run the same meaning as the program.
#include <functional>

#include "ui/Model.h"

namespace wd::ui {

// How the host runs an event's handler: behind its error boundary, with
// whatever it does after every handled event. Never given an empty one.
using Run = std::function<void(const std::function<void()>& handler)>;

// Whether a form shows modally now, as its host knows it.
using ShowsModally = std::function<bool(const Form& form)>;

// A push button pressed (clicked, or pressed by a key the form routes to
// it): its click handler runs; then a button with a result closes its form
// with it (over any result the handler gave), while the form still shows
// modally and still holds the button.
// True when it closed the form.
bool Press(Control& button, const Run& run, const ShowsModally& modal);

// A menu item chosen: an auto-check item turns its check over first
// (clearing the radio items beside it), then its click handler runs.
void Choose(MenuItem& item, const Run& run);

// A check box clicked: it takes the check the click gave it, then its
// click handler runs.
void Check(CheckBox& box, bool checked, const Run& run);

// An item of a combo box, colour box or radio group chosen: a choice that
// differs takes it, its click handler runs, then its change handler, while
// its form still holds it.
void Select(ItemChoice& choice, int index, const Run& run);

// A range moved by the user (a track bar dragged, an arrow of an up-down)
// to a position: an up-down's click handler runs at every arrow, then the
// change handler when the position moved, while its form still holds it.
void Move(Range& range, int position, const Run& run);

// A mouse button pressed on a control: on a second quick press of the left
// button its double-click handler runs first; then its mouse-down handler
// hears the press, while its form still holds it.
void MouseDown(Control& control, const MouseEvent& e, const Run& run);

// Result of a modal form closed by its close box.
constexpr int CancelResult = 2;

// The close box of a form (any close of its window): a form with a say of
// its own decides; one without just goes, a modal one cancelled. True when
// it went here, false when the form was asked.
bool CloseBox(Form& form, bool modal, const Run& run);

// The form a control lies on, or none.
Form* FormOf(Control& control);

}  // namespace wd::ui
