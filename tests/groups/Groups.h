#pragma once
// A started WinDeck for the class groups, the personal group, "▼"'s menu and
// the folder and browser filters, with an editor program whose windows
// carry an icon.
#include <string>
#include <vector>

#include "Fixture.h"
#include "groups/ClassSets.h"
#include "settings/IniFile.h"
#include "ui/Build.h"

namespace wd::test {

struct Groups : SimApp {
    TaskMain& m;
    WindowGroups& g;
    CategoryFilters& f;
    ProcessId editor = 0;
    // Started with that settings file, or without one.
    explicit Groups(const std::string& file = {}) : m(startWith(file)), g(m.windowGroups), f(m.filters) {
        editor = desk.addProcess({0, "notepad.exe", "C:\\Windows\\notepad.exe"});
        desk.iconIndices["C:\\Windows\\notepad.exe"] = 42;
    }
    TaskMain& startWith(const std::string& file) {
        if (!file.empty()) desk.files[settings::IniPathFor(desk.exe)] = file;
        return start();
    }

    // Each window goes on top: the last one added is the first row.
    Hwnd add(const std::string& title, const std::string& cls = "Notepad") {
        return addWindow(title, rectXYWH(100, 100, 300, 200), cls, cls == "Notepad" ? editor : 3000);
    }
    bool checked(Hwnd h) const { return user.list().items[static_cast<std::size_t>(user.rowOf(h))].checked; }
    // The checks of these windows, as '1' and '0'.
    std::string checks(std::initializer_list<Hwnd> windows) const {
        std::string s;
        for (Hwnd h : windows) s += checked(h) ? '1' : '0';
        return s;
    }
    void openSelect() {
        host.fire([&] { host.popup(*control<ui::PopupMenu>(m, "PopupMenuSelect"), Point{150, 10}); });
    }
    ui::MenuItem* item(const std::string& name) const { return m.form.findAs<ui::MenuItem>(name); }
    void registerGroup(Hwnd on, std::size_t k) {
        user.openOn(on);
        user.choose(item(ui::Numbered("ListViewG", k)));
    }
    std::string visibleSelectItems() const {
        std::string s;
        for (const ui::MenuItem* i : control<ui::PopupMenu>(m, "PopupMenuSelect")->items)
            if (i->visible && i->caption != "-") s += (s.empty() ? "" : ", ") + i->caption;
        return s;
    }
    std::vector<std::string> captions(const ui::MenuItem* under) const {
        std::vector<std::string> c;
        for (const ui::MenuItem* i : under->items) c.push_back(i->caption + (i->checked ? " +" : " -"));
        return c;
    }
};

const char* const kFilters = "ﾌｫﾙﾀﾞ(&F), ﾌﾞﾗｳｻﾞ(&B)";

}  // namespace wd::test
