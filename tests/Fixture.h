#pragma once
// A started WinDeck on a sim desktop with a taskbar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Driver.h"
#include "app/TaskMain.h"
#include "arrange/ShellGate.h"
#include "sim/SimDesktop.h"
#include "sim/SimHost.h"

namespace wd::test {

struct SimApp {
    sim::SimDesktop desk;
    sim::SimHost host{desk};
    Platform platform = desk.platform();
    std::unique_ptr<TaskMain> app;
    Driver user{*this};  // acts on app once started

    SimApp() { desk.setTaskbar(Rect{0, 738, 1024, 768}); }

    TaskMain& start() {
        app = StartProgram(platform, host);
        return *app;
    }

    // The installed browser's version, which sets the shell level.
    void browserVersion(std::uint16_t major, std::uint16_t minor) {
        const std::string path = "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE";
        desk.registry[std::string(arrange::kBrowserAppPathKey)] = path;
        FileVersion v;
        v.major = major;
        v.minor = minor;
        desk.versions[path] = v;
    }

    // A normal top-level window of another program.
    Hwnd addWindow(const std::string& title, Rect rect = rectXYWH(50, 50, 400, 300),
                   const std::string& cls = "Notepad", ProcessId pid = 3000) {
        sim::SimWindow w;
        w.title = title;
        w.className = cls;
        w.rect = rect;
        w.pid = pid;
        return desk.addWindow(w);
    }
    Hwnd add(const Window& w) { return desk.addWindow(w); }
};

// Started on the desktop as it stands, folded at the title strip.
struct Started : SimApp {
    TaskMain& m;
    Started() : m(start()) {}
};

// The table's rows read as the lists the window table names: the listed
// windows, and one saved rectangle (left, top, width, height).
inline std::vector<Hwnd> WindowHandles(const WindowTable& t) {
    std::vector<Hwnd> out;
    for (int row = 0; row < t.RowCount(); ++row) out.push_back(t.RowWindow(row));
    return out;
}
inline std::vector<int> SavedRect(const WindowTable& t, std::size_t row) {
    const SavedPlace& s = t.SavedGeometry->at(row);
    return {s.SavedLeft, s.SavedTop, s.SavedWidth, s.SavedHeight};
}

// Started on 1024 × 768 with a 30-pixel taskbar along the bottom, unfolded
// over `windows` windows of another program.
struct Arranged : SimApp {
    std::vector<Hwnd> rows;  // row order; set while m is made
    TaskMain& m;
    explicit Arranged(int windows) : m(startWith(windows)) {}
    TaskMain& startWith(int windows) {
        desk.setTaskbar(Rect{0, 738, 1024, 768});
        for (int i = 0; i < windows; ++i) addWindow("w" + std::to_string(i), rectXYWH(30 + i, 40 + i, 500, 400));
        TaskMain& t = start();
        user.unfold();
        rows = WindowHandles(t.table);
        return t;
    }
    Rect rectOf(int row) { return desk.windowRect(rows[static_cast<std::size_t>(row)]); }
};

}  // namespace wd::test
