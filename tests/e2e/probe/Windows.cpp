// Commands on windows: finding, waiting, reading, moving, clicking.
#include "Probe.h"

#include <cstdio>
#include <cwchar>

namespace probe {

int list(const Args&) {
    for (HWND h : topLevel()) out(line(h));
    return 0;
}

HWND findTop(const std::wstring& cls, const std::wstring& title, bool visibleOnly) {
    for (HWND h : topLevel()) {
        if (!cls.empty() && cls != L"-" && className(h) != cls) continue;
        if (!title.empty() && windowText(h) != title) continue;
        if (visibleOnly && !IsWindowVisible(h)) continue;
        return h;
    }
    return nullptr;
}

int find(const Args& a) {
    if (int e = need(a, 1)) return e;
    HWND h = findTop(a[0], a.size() > 1 ? text(a[1]) : L"", false);
    if (!h) return 1;
    out(hex(h));
    return 0;
}

int wait(const Args& a) {
    if (int e = need(a, 2)) return e;
    const DWORD until = GetTickCount() + std::wcstoul(a[1].c_str(), nullptr, 10);
    do {
        if (HWND h = findTop(a[0], L"", true)) {
            out(hex(h));
            return 0;
        }
        Sleep(50);
    } while (static_cast<LONG>(GetTickCount() - until) < 0);
    return 1;
}

int waitGone(const Args& a) {
    if (int e = need(a, 2)) return e;
    HWND h = parseHwnd(a[0]);
    const DWORD until = GetTickCount() + std::wcstoul(a[1].c_str(), nullptr, 10);
    while (IsWindow(h)) {
        if (static_cast<LONG>(GetTickCount() - until) >= 0) return 1;
        Sleep(50);
    }
    return 0;
}

int info(const Args& a) {
    if (int e = need(a, 1)) return e;
    HWND h = parseHwnd(a[0]);
    if (!IsWindow(h)) return 1;
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    const LONG ex = GetWindowLongW(h, GWL_EXSTYLE);
    RECT c{};
    GetClientRect(h, &c);
    char b[64];
    out("class=" + utf8(className(h)));
    out("title=" + utf8(windowText(h)));
    out("rect=" + rectText(h));
    std::snprintf(b, sizeof b, "client=%ld %ld", c.right, c.bottom);
    out(b);
    std::snprintf(b, sizeof b, "style=0x%08lX", static_cast<unsigned long>(GetWindowLongW(h, GWL_STYLE)));
    out(b);
    std::snprintf(b, sizeof b, "exstyle=0x%08lX", static_cast<unsigned long>(ex));
    out(b);
    out(std::string("topmost=") + ((ex & WS_EX_TOPMOST) ? "1" : "0"));
    out(std::string("visible=") + (IsWindowVisible(h) ? "1" : "0"));
    out(std::string("enabled=") + (IsWindowEnabled(h) ? "1" : "0"));
    out("owner=" + hex(GetWindow(h, GW_OWNER)));
    out("parent=" + hex(GetAncestor(h, GA_PARENT)));
    out("pid=" + std::to_string(pid));
    // A button's check (a check box's), as the control itself holds it.
    if (lstrcmpiW(className(h).c_str(), L"Button") == 0) {
        DWORD_PTR state = 0;
        if (SendMessageTimeoutW(h, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state))
            out("checked=" + std::to_string(state == BST_CHECKED ? 1 : 0));
    }
    return 0;
}

int children(const Args& a) {
    if (int e = need(a, 1)) return e;
    for (HWND h : descendants(parseHwnd(a[0]))) {
        std::string l = line(h);
        l += IsWindowEnabled(h) ? " enabled=1" : " enabled=0";
        out(l);
    }
    return 0;
}

// Every shown descendant of a window that does not lie wholly inside its
// client area (and inside its window region, where it has one), one a
// line, then how many were looked at: exit 0 when none lies outside. A
// size grip belongs to the frame's corner: Wine's file dialog puts its
// grip a pixel over the client's edge at some DPIs, so it is only named.
int inside(const Args& a) {
    if (int e = need(a, 1)) return e;
    HWND top = parseHwnd(a[0]);
    RECT area{}, window{};
    if (!GetClientRect(top, &area) || !GetWindowRect(top, &window)) return 2;
    MapWindowPoints(top, nullptr, reinterpret_cast<POINT*>(&area), 2);
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    RECT box{};
    if (GetWindowRgn(top, r) != ERROR && GetRgnBox(r, &box) != ERROR) {
        OffsetRect(&box, window.left, window.top);
        IntersectRect(&area, &area, &box);
    }
    DeleteObject(r);
    int shown = 0, outside = 0;
    for (HWND h : descendants(top)) {
        if (!IsWindowVisible(h)) continue;
        ++shown;
        RECT c{};
        GetWindowRect(h, &c);
        if (c.left >= area.left && c.top >= area.top && c.right <= area.right && c.bottom <= area.bottom) continue;
        if (lstrcmpiW(className(h).c_str(), L"ScrollBar") == 0 && (GetWindowLongW(h, GWL_STYLE) & SBS_SIZEGRIP)) {
            out("grip " + line(h));
            continue;
        }
        ++outside;
        out("outside " + line(h));
    }
    char b[96];
    std::snprintf(b, sizeof b, "area=%ld %ld %ld %ld shown=%d outside=%d", area.left, area.top, area.right,
                  area.bottom, shown, outside);
    out(b);
    return outside == 0 ? 0 : 1;
}

int click(const Args& a) {
    if (int e = need(a, 2)) return e;
    const std::wstring caption = text(a[1]);
    for (HWND h : descendants(parseHwnd(a[0]))) {
        if (lstrcmpiW(className(h).c_str(), L"Button") != 0 || windowText(h) != caption) continue;
        // Posted: the click may open a modal box, which a sent message
        // would wait for.
        PostMessageW(h, BM_CLICK, 0, 0);
        out(hex(h));
        return 0;
    }
    out("error: no button " + quoted(caption));
    return 1;
}

int taskbar(const Args&) {
    HWND bar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (!bar) return 1;
    out("rect=" + rectText(bar));
    for (HWND h : descendants(bar))
        if (lstrcmpiW(className(h).c_str(), L"Button") == 0 && IsWindowVisible(h)) out("button " + quoted(windowText(h)));
    return 0;
}

int close(const Args& a) {
    if (int e = need(a, 1)) return e;
    return PostMessageW(parseHwnd(a[0]), WM_CLOSE, 0, 0) ? 0 : 1;
}

// Mouse input posted to a control, at a point of its client area: it goes
// through the control's own handling as a real press would.
int clickAt(const Args& a) {
    if (int e = need(a, 3)) return e;
    HWND h = parseHwnd(a[0]);
    const int x = static_cast<int>(std::wcstol(a[1].c_str(), nullptr, 10));
    const int y = static_cast<int>(std::wcstol(a[2].c_str(), nullptr, 10));
    const std::wstring button = a.size() > 3 ? a[3] : L"left";
    const bool twice = a.size() > 4 && a[4] == L"double";
    UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP, dbl = WM_LBUTTONDBLCLK;
    WPARAM held = MK_LBUTTON;
    if (button == L"right") down = WM_RBUTTONDOWN, up = WM_RBUTTONUP, dbl = WM_RBUTTONDBLCLK, held = MK_RBUTTON;
    if (button == L"middle") down = WM_MBUTTONDOWN, up = WM_MBUTTONUP, dbl = WM_MBUTTONDBLCLK, held = MK_MBUTTON;
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageW(h, down, held, at);
    PostMessageW(h, up, 0, at);
    if (twice) {
        PostMessageW(h, dbl, held, at);
        PostMessageW(h, up, 0, at);
    }
    return 0;
}

int move(const Args& a) {
    if (int e = need(a, 5)) return e;
    int v[4];
    for (int i = 0; i < 4; ++i) v[i] = static_cast<int>(std::wcstol(a[static_cast<std::size_t>(i) + 1].c_str(), nullptr, 10));
    return MoveWindow(parseHwnd(a[0]), v[0], v[1], v[2], v[3], TRUE) ? 0 : 1;
}

// Hides or shows a window of another program, as that program may itself,
// or puts it at the bottom of the z-order.
int show(const Args& a) {
    if (int e = need(a, 2)) return e;
    HWND h = parseHwnd(a[0]);
    if (a[1] == L"bottom")
        return SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) ? 0 : 1;
    if (a[1] != L"hide" && a[1] != L"show") return 2;
    ShowWindow(h, a[1] == L"hide" ? SW_HIDE : SW_SHOWNA);
    return 0;
}

int post(const Args& a) {
    if (int e = need(a, 2)) return e;
    auto number = [&](std::size_t i) { return i < a.size() ? std::wcstoul(a[i].c_str(), nullptr, 0) : 0ul; };
    return PostMessageW(parseHwnd(a[0]), static_cast<UINT>(number(1)), number(2), static_cast<LPARAM>(number(3))) ? 0 : 1;
}

int foreground(const Args&) {
    HWND h = GetForegroundWindow();
    if (!h) return 1;
    out(line(h));
    return 0;
}

int focus(const Args&) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus) return 1;
    out(line(info.hwndFocus));
    return 0;
}

int region(const Args& a) {
    if (int e = need(a, 1)) return e;
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(parseHwnd(a[0]), r);
    RECT box{};
    GetRgnBox(r, &box);
    DeleteObject(r);
    if (kind == ERROR) {
        out("none");
        return 0;
    }
    char b[64];
    std::snprintf(b, sizeof b, "%ld %ld %ld %ld", box.left, box.top, box.right, box.bottom);
    out(b);
    return 0;
}

// Where a window's client area starts on the screen.
int origin(const Args& a) {
    if (int e = need(a, 1)) return e;
    POINT p{0, 0};
    if (!ClientToScreen(parseHwnd(a[0]), &p)) return 1;
    out(std::to_string(p.x) + " " + std::to_string(p.y));
    return 0;
}

// The screen size the arrangement commands read.
int screen(const Args&) {
    out(std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " " + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
    return 0;
}

namespace {
// Posted to a window of "popup" or "window": its thread stops taking
// messages for wParam milliseconds.
constexpr UINT kFreeze = WM_APP + 0x40;

LRESULT CALLBACK popupProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == kFreeze) {
        Sleep(static_cast<DWORD>(w));
        return 0;
    }
    if (msg == WM_TIMER) DestroyWindow(h);
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(h, msg, w, l);
}
}  // namespace

// A dialog-like window of a process of its own: a caption and a system
// menu, no minimize box.
int popup(const Args& a) {
    if (int e = need(a, 1)) return e;
    WNDCLASSW wc{};
    wc.lpfnWndProc = popupProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"WdProbePopup";
    RegisterClassW(&wc);
    HWND h = CreateWindowExW(0, wc.lpszClassName, text(a[0]).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                             620, 540, 300, 120, nullptr, nullptr, wc.hInstance, nullptr);
    if (!h) return 1;
    SetTimer(h, 1, a.size() > 1 ? std::wcstoul(a[1].c_str(), nullptr, 10) : 120000, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

// An ordinary window of a class the test names, as another program's
// folder or browser window is: wdprobe window CLASS TITLE [MS] [X Y].
int window(const Args& a) {
    if (int e = need(a, 2)) return e;
    const std::wstring cls = a[0];
    auto number = [&](std::size_t i, unsigned long fallback) {
        return i < a.size() ? std::wcstoul(a[i].c_str(), nullptr, 10) : fallback;
    };
    WNDCLASSW wc{};
    wc.lpfnWndProc = popupProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = cls.c_str();
    RegisterClassW(&wc);
    HWND h = CreateWindowExW(0, cls.c_str(), text(a[1]).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             static_cast<int>(number(3, 600)), static_cast<int>(number(4, 420)), 300, 200, nullptr,
                             nullptr, wc.hInstance, nullptr);
    if (!h) return 1;
    SetTimer(h, 1, number(2, 120000), nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

// wdprobe freeze HWND MS: a window of "popup" or "window" stops answering
// for MS milliseconds from now, while the system does not call it hung yet
// (that takes five seconds without an answer). Exit 0 once its thread no
// longer answers, 1 when it still does after a few seconds.
int freeze(const Args& a) {
    if (int e = need(a, 2)) return e;
    HWND h = parseHwnd(a[0]);
    if (!IsWindow(h)) return 2;
    PostMessageW(h, kFreeze, std::wcstoul(a[1].c_str(), nullptr, 10), 0);
    // Sent messages come before posted ones: a send that the thread still
    // answers was taken before the freeze.
    for (int tries = 0; tries < 50; ++tries) {
        DWORD_PTR ignored = 0;
        if (!SendMessageTimeoutW(h, WM_NULL, 0, 0, SMTO_NORMAL, 100, &ignored)) {
            out("frozen");
            return 0;
        }
        Sleep(20);
    }
    out("answers");
    return 1;
}

// The two messages of a log-off, as the system sends them to every
// top-level window: the query, then the end itself when all agreed.
int endSession(const Args& a) {
    if (int e = need(a, 1)) return e;
    HWND h = parseHwnd(a[0]);
    DWORD_PTR agreed = 0;
    if (!SendMessageTimeoutW(h, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &agreed)) return 1;
    out("query=" + std::to_string(agreed ? 1 : 0));
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutW(h, WM_ENDSESSION, agreed ? TRUE : FALSE, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &ignored))
        return 1;
    return 0;
}

// A program that stops answering: its window is drawn and takes messages
// for a second, then its thread sleeps without looking at its queue.
int hang(const Args& a) {
    if (int e = need(a, 2)) return e;
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"WdProbeHung";
    RegisterClassW(&wc);
    HWND h = CreateWindowExW(0, wc.lpszClassName, text(a[0]).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 620, 420,
                             300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    if (!h) return 1;
    const DWORD until = GetTickCount() + 1000;
    MSG msg;
    while (static_cast<LONG>(GetTickCount() - until) < 0) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(20);
    }
    Sleep(std::wcstoul(a[1].c_str(), nullptr, 10));
    DestroyWindow(h);
    return 0;
}

int hung(const Args& a) {
    if (int e = need(a, 1)) return e;
    return IsHungAppWindow(parseHwnd(a[0])) ? 0 : 1;
}

// Exit 0 while the window's thread runs a move or size loop.
int inMove(const Args& a) {
    if (int e = need(a, 1)) return e;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(parseHwnd(a[0]), nullptr);
    return thread && GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE) ? 0 : 1;
}

// Loads a library by its bare name, with the default search of a program
// that does not restrict it: "loaded" (exit 0) or "not loaded" (exit 1).
int load(const Args& a) {
    if (int e = need(a, 1)) return e;
    const bool loaded = LoadLibraryW(a[0].c_str()) != nullptr;
    out(loaded ? "loaded" : "not loaded");
    return loaded ? 0 : 1;
}

int user(const Args&) {
    wchar_t name[256];
    DWORD size = 256;
    if (!GetUserNameW(name, &size)) return 1;
    out(utf8(name));
    return 0;
}

}  // namespace probe
