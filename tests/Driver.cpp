/*
 * Plays the user's input into a started program by changing the simulated desktop or the controls'
 * model and then firing the handlers through the host. Windows are found by handle in the
 * program's table, and the row found there indexes the drawn list, so both must hold the same rows
 * in the same order.
 */
#include "Driver.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Fixture.h"

namespace wd::test {

TaskMain& Driver::m() const { return *s_.app; }

ui::ListView& Driver::list() const { return *control<ui::ListView>(m(), "ListView1"); }

int Driver::rowOf(Hwnd h) const {
    const auto& handles = WindowHandles(m().table);
    return static_cast<int>(std::find(handles.begin(), handles.end(), h) - handles.begin());
}

std::vector<std::string> Driver::labels() const {
    std::vector<std::string> out;
    for (const auto& item : list().items) out.push_back(item.label);
    return out;
}

namespace {

// The middle of a row's height (at the real row height, whatever the
// monitor's DPI), in list coordinates.
int RowMiddle(const ui::ListView& list, int row) { return list.rowHeight() * row + list.rowHeight() / 2; }

}  // namespace

// With a row height of 17, row 2 gives y = 34 + 8 = 42 before the change to screen coordinates.
Point Driver::rowPoint(int row, int x) const {
    return s_.host.clientToScreen(list(), Point{x, RowMiddle(list(), row)});
}

void Driver::unfold() { s_.host.fire(control(m(), "LabelTitle")->onDblClick); }

void Driver::check(int row, bool on) {
    // The item changes before the click fires, because the recount copies the list's checks into
    // the table.
    list().items[static_cast<std::size_t>(row)].checked = on;
    s_.host.fire(list().onClick);
}

// The window must be listed, since its row is used as an index.
void Driver::check(Hwnd h, bool on) { check(rowOf(h), on); }

void Driver::toggle(Hwnd h) { check(h, !list().items[static_cast<std::size_t>(rowOf(h))].checked); }

void Driver::checkAll() {
    for (auto& item : list().items) item.checked = true;
    // One click after all the changes, so the handler meets only the final checks.
    s_.host.fire(list().onClick);
}

void Driver::checkOnly(Hwnd h) {
    // Cleared without a click, so the program never sees the state with nothing checked.
    for (auto& item : list().items) item.checked = false;
    check(h);
}

void Driver::openAt(Point screen) {
    // The cursor moves first, so that code reading it while the menu opens finds the same point.
    s_.desk.cursor = screen;
    s_.host.fire([&] { s_.host.popup(*control<ui::PopupMenu>(m(), "PopupMenuListView"), screen); });
}

void Driver::openOn(Hwnd h) { openAt(rowPoint(rowOf(h))); }

void Driver::choose(ui::MenuItem* item) {
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_NE(item, nullptr);
    s_.host.choose(*item);
}

void Driver::press(ui::Control& button) { s_.host.click(button); }

void Driver::mouseDown(ui::Control& on, ui::MouseButton button, int x, int y, bool twice) {
    ui::MouseEvent e;
    e.button = button;
    e.doubleClick = twice;
    e.leftHeld = button == ui::MouseButton::Left;
    e.rightHeld = button == ui::MouseButton::Right;
    e.middleHeld = button == ui::MouseButton::Middle;
    e.x = x;
    e.y = y;
    ui::MouseDown(on, e, run());
}

void Driver::pressRow(int row, ui::MouseButton button, bool twice, int x) {
    mouseDown(list(), button, x, RowMiddle(list(), row), twice);
}

ui::Run Driver::run() const {
    // The returned function holds this Driver's address and must not outlive it.
    return [this](const std::function<void()>& handler) { s_.host.fire(handler); };
}

}  // namespace wd::test
