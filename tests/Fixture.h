#pragma once
// A started WinDeck on a sim desktop with a taskbar.
#include <gtest/gtest.h>

#include <memory>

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
};

}  // namespace wd::test
