#pragma once
// A started WinDeck for the per-window menu, the favourites and the title
// menu: windows added on top, the menu opened on a row, its items chosen.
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
    Hwnd add(const std::string& title, Rect r = rectXYWH(100, 100, 300, 200)) { return add(window(title).at(r)); }
    // A window of another program at the place these tests give it.
    static Window window(std::string title) { return Window(std::move(title)).at(rectXYWH(100, 100, 300, 200)); }
    std::string itemStates() const {
        std::string s;
        for (ui::MenuItem* i :
             {control<ui::MenuItem>(m, "ListViewRestore"), control<ui::MenuItem>(m, "ListViewGoTo"),
              control<ui::MenuItem>(m, "ListViewSize"), control<ui::MenuItem>(m, "ListViewMinimize"),
              control<ui::MenuItem>(m, "ListViewMaximize"), control<ui::MenuItem>(m, "ListViewFavorite")})
            s += i->enabled ? '1' : '0';
        return s;
    }
    settings::IniFile ini() { return settings::IniFile(desk); }
};


}  // namespace wd::test
