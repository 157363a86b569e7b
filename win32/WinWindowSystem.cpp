// Other programs' windows, through user32.
#include <optional>
#include <vector>

#include "SystemLibrary.h"
#include "Wide.h"
#include "WinPlatform.h"

namespace wd::win32 {

namespace {

// Sent with a time limit (0: posted); true when the window's thread
// answered within it. The system cancels a message that the thread has not
// taken by then. A window that is gone has nothing left to wait for.
bool sendWithin(HWND h, UINT message, WPARAM wParam, std::uint32_t limitMs) {
    if (limitMs == 0) {
        PostMessageW(h, message, wParam, 0);
        return false;
    }
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(h, message, wParam, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, limitMs, &result)) return true;
    return !IsWindow(h);
}

BOOL CALLBACK collect(HWND h, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(h);
    return TRUE;
}

// A monitor and its work area. Right after a change of the displays the
// work area can still be the one the taskbar had before (measured under
// Wine): no more than the monitor is now.
std::optional<MonitorInfo> infoOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !GetMonitorInfoW(monitor, &info)) return std::nullopt;
    RECT work;
    if (!IntersectRect(&work, &info.rcWork, &info.rcMonitor)) work = info.rcMonitor;
    return MonitorInfo{fromRECT(info.rcMonitor), fromRECT(work)};
}

BOOL CALLBACK collectWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM param) {
    if (const std::optional<MonitorInfo> info = infoOf(monitor))
        reinterpret_cast<std::vector<Rect>*>(param)->push_back(info->work);
    return TRUE;
}

}  // namespace

void WinWindowSystem::enumWindows(const std::function<void(Hwnd)>& visit) {
    // Collected first: the visitor may throw, which must not cross EnumWindows.
    // The top-level windows of our desktop, as EnumWindows lists them, in
    // the same order; EnumWindows itself asks the system once more about
    // each window whether it still exists (under Wine a round trip to the
    // server per window, 70 ms for a thousand), which the visitor finds
    // out anyway.
    std::vector<HWND> all;
    all.reserve(256);
    HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
    if (!desktop || !EnumDesktopWindows(desktop, collect, reinterpret_cast<LPARAM>(&all))) {
        all.clear();
        EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
    }
    for (HWND h : all) visit(fromHwnd(h));
}

bool WinWindowSystem::isWindow(Hwnd w) { return w && IsWindow(toHwnd(w)); }
bool WinWindowSystem::isVisible(Hwnd w) { return w && IsWindowVisible(toHwnd(w)); }
bool WinWindowSystem::isIconic(Hwnd w) { return w && IsIconic(toHwnd(w)); }
bool WinWindowSystem::isZoomed(Hwnd w) { return w && IsZoomed(toHwnd(w)); }

std::uint32_t WinWindowSystem::style(Hwnd w) {
    return static_cast<std::uint32_t>(GetWindowLongW(toHwnd(w), GWL_STYLE));
}

std::string WinWindowSystem::className(Hwnd w) {
    wchar_t buffer[256];
    const int n = GetClassNameW(toHwnd(w), buffer, 256);
    return n > 0 ? narrow(buffer, n) : std::string();
}

std::string WinWindowSystem::windowText(Hwnd w) {
    HWND h = toHwnd(w);
    // Most titles fit a short buffer and take one call.
    wchar_t shortText[256];
    const int got = GetWindowTextW(h, shortText, 256);
    if (got < 255) return got > 0 ? narrow(shortText, got) : std::string();
    const int length = GetWindowTextLengthW(h);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int n = GetWindowTextW(h, text.data(), length + 1);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return narrow(text);
}

ProcessId WinWindowSystem::processId(Hwnd w) {
    DWORD pid = 0;
    GetWindowThreadProcessId(toHwnd(w), &pid);
    return pid;
}

Hwnd WinWindowSystem::owner(Hwnd w) { return fromHwnd(GetWindow(toHwnd(w), GW_OWNER)); }

Rect WinWindowSystem::windowRect(Hwnd w) {
    RECT r{};
    if (!GetWindowRect(toHwnd(w), &r)) return {};
    return fromRECT(r);
}

bool WinWindowSystem::dwmAttribute(HWND h, DWORD attribute, void* value, DWORD size) {
    if (!dwmLooked_) {
        dwmLooked_ = true;
        dwm_.reset(LoadSystemLibrary(L"dwmapi.dll"));
        dwmGetWindowAttribute_ = lookup<DwmGetWindowAttributeFn>(dwm_.get(), "DwmGetWindowAttribute");
    }
    return dwmGetWindowAttribute_ && SUCCEEDED(dwmGetWindowAttribute_(h, attribute, value, size));
}

bool WinWindowSystem::isCloaked(Hwnd w) {
    constexpr DWORD kCloaked = 14;  // DWMWA_CLOAKED
    DWORD cloaked = 0;
    return dwmAttribute(toHwnd(w), kCloaked, &cloaked, sizeof cloaked) && cloaked != 0;
}

bool WinWindowSystem::isHung(Hwnd w) {
    if (!hungLooked_) {
        hungLooked_ = true;
        isHungAppWindow_ = lookup<IsHungAppWindowFn>(GetModuleHandleW(L"user32.dll"), "IsHungAppWindow");
    }
    return w && isHungAppWindow_ && isHungAppWindow_(toHwnd(w));
}

std::optional<Rect> WinWindowSystem::visibleFrame(Hwnd w) {
    constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS
    RECT r{};
    if (!w || !dwmAttribute(toHwnd(w), kExtendedFrameBounds, &r, sizeof r)) return std::nullopt;
    return fromRECT(r);
}

Hwnd WinWindowSystem::findWindow(const std::string& cls, const std::string& title) {
    const std::wstring c = widen(cls), t = widen(title);
    return fromHwnd(FindWindowW(cls.empty() ? nullptr : c.c_str(), title.empty() ? nullptr : t.c_str()));
}

Hwnd WinWindowSystem::foreground() { return fromHwnd(GetForegroundWindow()); }

// Neither call waits for the window's thread itself, but the window is
// only brought forward once its thread has shown that it answers.
bool WinWindowSystem::setForeground(Hwnd w, std::uint32_t limitMs) {
    ++changes_;
    if (!sendWithin(toHwnd(w), WM_NULL, 0, limitMs)) return false;
    SetForegroundWindow(toHwnd(w));
    return true;
}

bool WinWindowSystem::setActive(Hwnd w, std::uint32_t limitMs) {
    ++changes_;
    if (!sendWithin(toHwnd(w), WM_NULL, 0, limitMs)) return false;
    SetActiveWindow(toHwnd(w));
    return true;
}

bool WinWindowSystem::sysCommand(Hwnd w, std::uint32_t command, std::uint32_t limitMs) {
    ++changes_;
    return sendWithin(toHwnd(w), WM_SYSCOMMAND, command, limitMs);
}

void WinWindowSystem::postSysCommand(Hwnd w, std::uint32_t command) {
    ++changes_;
    PostMessageW(toHwnd(w), WM_SYSCOMMAND, command, 0);
}

void WinWindowSystem::postClose(Hwnd w) {
    ++changes_;
    PostMessageW(toHwnd(w), WM_CLOSE, 0, 0);
}

void WinWindowSystem::postNull(Hwnd w) { PostMessageW(toHwnd(w), WM_NULL, 0, 0); }

// MoveWindow with repainting, but posted to the window's thread rather than
// sent, so that a program that stops answering meanwhile cannot hold us.
void WinWindowSystem::moveWindow(Hwnd w, int left, int top, int width, int height) {
    ++changes_;
    SetWindowPos(toHwnd(w), nullptr, left, top, width, height, SWP_ASYNCWINDOWPOS | SWP_NOZORDER | SWP_NOACTIVATE);
}

// OpenIcon restores through the window's own thread and waits for it as
// long as that takes; the system command it amounts to can be given a limit.
bool WinWindowSystem::openIcon(Hwnd w, std::uint32_t limitMs) {
    ++changes_;
    if (!IsIconic(toHwnd(w))) return true;
    return sendWithin(toHwnd(w), WM_SYSCOMMAND, SC_RESTORE, limitMs);
}

void WinWindowSystem::showWindow(Hwnd w, int command) {
    ++changes_;
    ShowWindowAsync(toHwnd(w), command);
}

void WinWindowSystem::keyEvent(std::uint8_t virtualKey, bool up) {
    ++changes_;
    keybd_event(virtualKey, 0, up ? KEYEVENTF_KEYUP : 0, 0);
}

Point WinWindowSystem::screenSize() { return Point{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

std::optional<MonitorInfo> WinWindowSystem::monitorOf(Hwnd w) {
    return infoOf(MonitorFromWindow(toHwnd(w), MONITOR_DEFAULTTONEAREST));
}

std::vector<Rect> WinWindowSystem::workAreas() {
    std::vector<Rect> areas;
    EnumDisplayMonitors(nullptr, nullptr, collectWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

std::uint32_t WinWindowSystem::registerHotKey(Hwnd w, int id, std::uint32_t modifiers, std::uint32_t key) {
    // Held down, the key repeats; without MOD_NOREPEAT each repeat would
    // fold or show WinDeck again. Systems before 7 refuse the flag.
    constexpr UINT kNoRepeat = 0x4000;
    if (RegisterHotKey(toHwnd(w), id, modifiers | kNoRepeat, key)) return 0;
    if (const DWORD error = GetLastError(); error == ERROR_HOTKEY_ALREADY_REGISTERED) return error;
    if (RegisterHotKey(toHwnd(w), id, modifiers, key)) return 0;
    return GetLastError();
}

void WinWindowSystem::unregisterHotKey(Hwnd w, int id) { UnregisterHotKey(toHwnd(w), id); }

// GetCursorPos fails while a secure desktop (the lock screen, an elevation
// prompt) has the input: the pointer has not moved for us meanwhile, and
// (0, 0) would be the corner that shows the form. Before any point is
// known, the middle of the screen stands for it.
Point WinWindowSystem::cursorPos() {
    POINT p{};
    if (GetCursorPos(&p)) lastCursor_ = Point{p.x, p.y};
    if (!lastCursor_) {
        const Point screen = screenSize();
        return Point{screen.x / 2, screen.y / 2};
    }
    return *lastCursor_;
}

void WinWindowSystem::setCursorPos(Point p) { SetCursorPos(p.x, p.y); }

}  // namespace wd::win32
