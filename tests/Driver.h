#pragma once
// The user's hand on a started WinDeck, one copy for every test: checks on
// the window list's rows, the per-window menu opened on a row, menu items
// chosen, buttons pressed and mouse presses, delivered through the gestures
// of the ui model (ui/Gestures.h) as the real host delivers its input. And
// a builder for the other programs' windows a test puts on the sim desktop.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/TaskMain.h"
#include "platform/Types.h"
#include "sim/SimDesktop.h"
#include "sim/SimHost.h"
#include "ui/Gestures.h"
#include "ui/Model.h"

namespace wd::test {

struct SimApp;

// A control of the started program, found by its name in the form's model
// as the real host's automation finds it: the areas keep their controls
// to themselves.
template <class T = ui::Control>
T* control(const TaskMain& m, const std::string& name) {
    T* found = m.form.findAs<T>(name);
    if (!found) throw std::logic_error("no control " + name);
    return found;
}

// A top-level window of another program, described the way a test reads:
//   Window("tool").ownedBy(o).minimized()
// Without more it is a visible "Notepad" window of process 3000 with both
// boxes and a sizing border, at 50, 50, 400 × 300.
struct Window {
    sim::SimWindow w;

    explicit Window(std::string title = {}) {
        w.title = std::move(title);
        w.className = "Notepad";
        w.pid = 3000;
        w.rect = rectXYWH(50, 50, 400, 300);
    }
    Window& at(Rect r) { return w.rect = r, *this; }
    Window& ofClass(std::string cls) { return w.className = std::move(cls), *this; }
    Window& ofProcess(ProcessId pid) { return w.pid = pid, *this; }
    Window& styled(std::uint32_t style) { return w.style = style, *this; }
    Window& ownedBy(Hwnd owner) { return w.owner = owner, *this; }
    Window& minimized(bool on = true) { return w.minimized = on, *this; }
    Window& maximized(bool on = true) { return w.maximized = on, *this; }
    Window& hidden() { return w.visible = false, *this; }
    // Hidden because its owner is minimized, as the system hides it.
    Window& hiddenWithOwner() { return w.visible = false, w.hiddenWithOwner = true, *this; }
    Window& cloaked() { return w.cloaked = true, *this; }
    Window& ignoringClose() { return w.ignoresClose = true, *this; }
    operator const sim::SimWindow&() const { return w; }
};

// What the user does to the started program of a SimApp.
class Driver {
public:
    explicit Driver(SimApp& app) : s_(app) {}

    // The "Task Bar" tab's window list.
    ui::ListView& list() const;
    // The row that lists the window (the row count when none does).
    int rowOf(Hwnd h) const;
    // The row labels, top first.
    std::vector<std::string> labels() const;
    // A screen point on the middle of a row's label, x pixels from the
    // list's left edge.
    Point rowPoint(int row, int x = 40) const;

    // A double click on the title strip: unfolds (or folds) the form.
    void unfold();

    // A row's check box clicked into the state given, then the list's click.
    void check(int row, bool on = true);
    void check(Hwnd h, bool on = true);
    // A row's check box turned over.
    void toggle(Hwnd h);
    void checkAll();
    // Only this window's row checked.
    void checkOnly(Hwnd h);

    // The per-window menu opened by mouse at a screen point, or on a
    // window's row.
    void openAt(Point screen);
    void openOn(Hwnd h);
    // A menu item chosen from its open menu.
    void choose(ui::MenuItem* item);
    // A push button clicked.
    void press(ui::Control& button);

    // A press of a mouse button on a control, at client coordinates.
    void mouseDown(ui::Control& on, ui::MouseButton button, int x, int y, bool twice = false);
    // A press on the middle of a row's label, x pixels from the list's
    // left edge.
    void pressRow(int row, ui::MouseButton button = ui::MouseButton::Left, bool twice = false, int x = 40);

    ui::Run run() const;

private:
    SimApp& s_;
    TaskMain& m() const;
};

}  // namespace wd::test
