// The probe's commands about the keyboard's hotkeys, the monitors and the
// display's size.
#include "Probe.h"

namespace probe {

// Holds a hotkey for this thread, as another program would: prints "held"
// (or "refused" and exit 1), then "pressed" at each press, until MS passed.
int holdHotKey(const Args& a) {
    if (int e = need(a, 3)) return e;
    const UINT modifiers = std::wcstoul(a[0].c_str(), nullptr, 0);
    const UINT key = std::wcstoul(a[1].c_str(), nullptr, 0);
    if (!RegisterHotKey(nullptr, 1, modifiers, key)) {
        out("refused " + std::to_string(GetLastError()));
        return 1;
    }
    out("held");
    const DWORD until = GetTickCount() + std::wcstoul(a[2].c_str(), nullptr, 10);
    MSG msg;
    while (static_cast<LONG>(GetTickCount() - until) < 0) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, until - GetTickCount(), QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == WM_HOTKEY) out("pressed");
    }
    UnregisterHotKey(nullptr, 1);
    return 0;
}

namespace {
BOOL CALLBACK monitorLine(HMONITOR monitor, HDC, LPRECT, LPARAM) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    auto rect = [](const RECT& r) {
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
               std::to_string(r.bottom);
    };
    out("monitor " + rect(info.rcMonitor) + " work " + rect(info.rcWork) +
        ((info.dwFlags & MONITORINFOF_PRIMARY) ? " primary" : ""));
    return TRUE;
}
}  // namespace

// Every monitor the system reports: its rectangle and its work area.
int monitors(const Args&) {
    EnumDisplayMonitors(nullptr, nullptr, monitorLine, 0);
    return 0;
}

// Another size of the display, as the user sets it: every top-level window
// hears WM_DISPLAYCHANGE before this returns. Prints what the system said
// (0: changed).
int displaySize(const Args& a) {
    if (int e = need(a, 2)) return e;
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = std::wcstoul(a[0].c_str(), nullptr, 10);
    mode.dmPelsHeight = std::wcstoul(a[1].c_str(), nullptr, 10);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG result = ChangeDisplaySettingsW(&mode, 0);
    out("changed " + std::to_string(result));
    return result == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
}

}  // namespace probe
