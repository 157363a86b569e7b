#pragma once
// The ui host of the sim: records what the logic asked of it and answers
// questions from a script.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimDesktop.h"
#include "ui/Gestures.h"
#include "ui/Model.h"

namespace wd::sim {

class SimHost final : public ui::Host {
public:
    explicit SimHost(SimDesktop& desktop);

    std::vector<std::string> messages;   // texts of message boxes
    std::vector<std::string> questions;  // texts of confirmation boxes
    std::vector<std::optional<Point>> questionPlaces;  // where each stood, when asked
    std::deque<bool> answers;            // next answers; No when empty
    struct Opened {
        std::string menu;
        Point at;
    };
    std::vector<Opened> popups;
    std::vector<std::string> modals;
    std::vector<std::string> titlesSeen;  // the title strip at every refresh
    ui::HintStyle hintStyle;
    bool applicationWindowIsTool = false;
    std::string applicationTitle;
    Hwnd applicationWindow = 0;
    int drags = 0;
    ui::Form* mainForm = nullptr;
    bool loopEnded = false;
    // The monitor's pixels per inch that forms get when attached; the host
    // scales their design pixels to it as the real renderer does.
    int dpi = ui::DesignDpi;

    // The form moved to a monitor of another DPI: it takes the new DPI, and
    // its lists keep their top row (their scroll origin is in real pixels).
    void moveToDpi(ui::Form& form, int newDpi);
    // A form's window rectangle on the screen, as the real host makes it
    // (the sim draws no frames).
    Rect windowRect(const ui::Form& form) const;
    // The user of each modal form, in turn: what they do while it shows. A
    // form still shown after its user is done is closed by its close box.
    std::deque<std::function<void(ui::Form&)>> modalUsers;
    std::vector<std::string> released;  // forms whose windows were freed
    // Answers of the file-open dialog, in turn; empty (or none left):
    // cancelled.
    std::deque<std::string> fileNames;
    int fileDialogs = 0;

    // Runs a handler behind the error boundary, as a real event would.
    template <class F>
    void fire(F&& handler) {
        desktop_.noteDispatch();
        ui::dispatch(*this, handler);
    }
    // The system ends the session: every form hears it, as every top-level
    // window is told.
    void endSession();
    // The displays changed (set the desktop's screen and monitors first):
    // every form hears it, as every top-level window does.
    void displayChanged();

    // The user's input, as the renderer delivers it.
    // A click: a press (ui::Press): its handler, then a button's result
    // closes its modal form.
    void click(ui::Control& control);
    // A menu item chosen from its open menu (ui::Choose): an auto-check
    // item's check turns over, then its click handler.
    void choose(ui::MenuItem& item);
    void mouseUp(ui::Control& control, ui::MouseButton button);
    // A mouse button pressed on it (and held): its mouse-down handler.
    void mouseDown(ui::Control& control, ui::MouseButton button);
    // A double click with the left button: the double-click handler, then
    // the mouse-down one.
    void doubleClick(ui::Control& control);
    // A check box clicked: its check turns over, then its click handler.
    void toggle(ui::CheckBox& box);
    // Typed into a text field, one character at a time: the field takes
    // what its key-press handler lets through, and each key's release
    // follows (digits and letters are their own key codes).
    void type(ui::Edit& field, const std::string& text);
    // A key released in the field without typing (arrows, Tab, Shift).
    void keyUp(ui::Edit& field, unsigned key);
    // An arrow of an up-down: the position moves one step within its
    // range, its text field shows it, then its click handler runs.
    void upDownArrow(ui::Range& upDown, bool up);
    // Files dropped on a control; only a drop target hears them.
    void dropFiles(ui::Control& control, const std::vector<std::string>& files);
    // A choice in a list: click, then change.
    void choose(ui::ItemChoice& list, int index);
    // A key pressed while `focused` has the focus, routed as the real
    // host routes the form's keys (ui::RouteKey): a button it presses is
    // clicked; a key left to a list reaches its key handlers (down, then
    // up), one left to a text field its key release. Gives the route.
    ui::KeyRoute pressKey(ui::Control& focused, unsigned key, bool shift = false);
    // Escape with no control focused: the form's cancel button.
    void pressEscape(ui::Form& form);
    // The close box (ui::CloseBox): a form with a say of its own is asked;
    // one without goes, a modal one cancelled.
    void closeBox(ui::Form& form);

    void message(const std::string& text) override;
    bool confirm(const std::string& text) override;
    bool confirmAt(const std::string& text, Point screen) override;
    void popup(ui::PopupMenu& menu, Point screen) override;
    void showModal(ui::Form& form) override;
    void refresh() override;
    Point clientToScreen(const ui::Control& control, Point p) override;
    Rect screenRect(const ui::Control& control) override;
    Point screenToClient(const ui::Control& control, Point p) override;
    void applyHintStyle(const ui::HintStyle& style) override;
    void beginFormDrag(ui::Form& form) override;
    void createApplicationWindow(const std::string& title) override;
    void attach(ui::Form& form) override;
    void closeForm(ui::Form& form) override;
    std::string openFileName(const ui::Form& owner) override;
    void releaseForm(ui::Form& form) override;
    void focus(ui::Control& control) override;
    ui::Control* focused = nullptr;  // where the keyboard focus was put last

private:
    SimDesktop& desktop_;
    std::vector<ui::Form*> forms_;  // attached, in order
    std::vector<const ui::Form*> modal_;  // showing modally, innermost last
    bool showsModally(const ui::Form& form) const;
    ui::Run runner();
    Point origin(const ui::Control& control) const;
};

}  // namespace wd::sim
