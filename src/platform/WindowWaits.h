#pragma once
// The time one command gives the other programs' windows it calls on: at
// most kWindowWaitMs for the calls on one window, at most kCommandWaitMs
// for all of them. A window that does not answer in time is left alone for
// the rest of the command, as a hung one is; once the command's time is
// spent, the system commands that remain are posted without waiting (and a
// change of the foreground is dropped).
#include <cstdint>
#include <vector>

#include "platform/Platform.h"

namespace wd {

class WindowWaits {
public:
    WindowWaits(WindowSystem& win, System& sys) : win_(win), sys_(sys) {}

    // The calls from here on are for another window (the next row), with a
    // share of their own.
    void nextWindow();

    // As the window system's calls, within the time left. False when the
    // window did not answer in time, or was left before: then nothing more
    // is asked of it, nor of the window the calls since nextWindow served.
    bool sysCommand(Hwnd w, std::uint32_t command);
    bool openIcon(Hwnd w);
    bool setForeground(Hwnd w);
    bool setActive(Hwnd w);

    // The window did not answer in time during this command.
    bool left(Hwnd w) const;

private:
    template <class Call>
    bool ask(Hwnd w, Call call);

    WindowSystem& win_;
    System& sys_;
    std::uint32_t commandSpent_ = 0;  // waited in all, ms
    std::uint32_t windowSpent_ = 0;   // waited since nextWindow, ms
    bool windowLeft_ = false;         // a call since nextWindow went unanswered
    std::vector<Hwnd> late_;
};

}  // namespace wd
