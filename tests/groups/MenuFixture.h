#pragma once
// A started WinDeck for the per-window menu, the favourites and the title
// menu: windows added on top, the menu opened on a row, its items chosen.
#include <algorithm>
#include <string>

#include "Fixture.h"
#include "settings/IniFile.h"

namespace wd::test {


struct MenuFixture : SimApp {
    TaskMain& m;
    PerWindowMenu& g;
    MenuFixture() : m(start()), g(m.perWindowMenu) {}

    // Each window goes on top, so the last one added is the first row.
    Hwnd add(sim::SimWindow w) {
        if (w.rect == Rect{}) w.rect = rectXYWH(100, 100, 300, 200);
        if (w.pid == 0) w.pid = 3000;
        if (w.className.empty()) w.className = "Notepad";
        return desk.addWindow(w);
    }
    Hwnd add(const std::string& title, Rect r = rectXYWH(100, 100, 300, 200)) {
        sim::SimWindow w;
        w.title = title;
        w.rect = r;
        return add(w);
    }
    void list() { m.strip.LabelTitleDblClick(); }
    int rowOf(Hwnd h) const {
        const auto& handles = *m.table.WindowHandles;
        return static_cast<int>(std::find(handles.begin(), handles.end(), h) - handles.begin());
    }
    Point rowPoint(int row, int x = 40) {
        return host.clientToScreen(*m.taskBar.listView1, Point{x, 17 * row + 8});
    }
    void openAt(Point screen) {
        desk.cursor = screen;
        host.fire([&] { host.popup(*g.popupMenuListView, screen); });
    }
    void openOn(Hwnd h) { openAt(rowPoint(rowOf(h))); }
    // As the user chooses it from its open menu.
    void choose(ui::MenuItem* item) {
        host.choose(*item);
    }
    void check(Hwnd h) {
        m.taskBar.listView1->items[static_cast<std::size_t>(rowOf(h))].checked = true;
        m.taskBar.listView1->onClick();
    }
    std::string itemStates() const {
        std::string s;
        for (ui::MenuItem* i : {g.listViewRestore, g.listViewGoTo, g.listViewSize, g.listViewMinimize,
                                g.listViewMaximize, g.listViewFavorite})
            s += i->enabled ? '1' : '0';
        return s;
    }
    settings::IniFile ini() { return settings::IniFile(desk); }
    void middlePress(ui::Control& on, int x = 40, int y = 8) {
        ui::MouseEvent e;
        e.button = ui::MouseButton::Middle;
        e.middleHeld = true;
        e.x = x;
        e.y = y;
        host.fire([&] { on.onMouseDown(e); });
    }
};


}  // namespace wd::test
