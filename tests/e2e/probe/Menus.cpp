// Reading another program's open popup menu through wdhook.dll, which runs
// inside that program's thread (see tests/e2e/hook/Hook.cpp).
#include "Probe.h"

#include <cwchar>
#include <functional>
#include <sstream>

namespace probe {

namespace {
std::wstring besideProbe(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    DWORD cut = GetModuleFileNameW(nullptr, path, MAX_PATH);
    while (cut > 0 && path[cut - 1] != L'\\' && path[cut - 1] != L'/') --cut;
    path[cut] = 0;
    return std::wstring(path) + name;
}

// The whole file, or false while it does not exist.
bool readFile(const std::wstring& name, std::string& text) {
    HANDLE h = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    char buffer[4096];
    DWORD got = 0;
    text.clear();
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(h);
    return true;
}

// Sets wdhook.dll's hook on the thread, posts it the wake-up message and
// waits up to MS milliseconds for the file the hook writes: false when none
// came (the thread took no messages). `before` runs once the hook is set,
// just before the wake-up is posted; `took` is the time from then until
// the file came.
bool askHook(DWORD thread, const wchar_t* wakeName, const wchar_t* fileName, DWORD ms, std::string& text,
             std::string& error, const std::function<void()>& before = {}, DWORD* took = nullptr) {
    HMODULE hook = LoadLibraryW(besideProbe(L"wdhook.dll").c_str());
    auto proc = hook ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "WdHookGetMessage")))
                     : nullptr;
    if (!proc) {
        error = "no wdhook.dll";
        return false;
    }
    const std::wstring file = besideProbe(fileName);
    DeleteFileW(file.c_str());
    HHOOK h = SetWindowsHookExW(WH_GETMESSAGE, proc, hook, thread);
    if (!h) {
        error = "hook failed " + std::to_string(GetLastError());
        return false;
    }
    // A token of its own for each wake: the hook answers each once.
    static DWORD asked = 0;
    ++asked;
    const auto token = static_cast<LPARAM>((GetTickCount() | 1) + 2 * asked);
    const DWORD start = GetTickCount();
    if (before) before();
    PostThreadMessageW(thread, RegisterWindowMessageW(wakeName), 0, token);
    bool got = false;
    while (!(got = readFile(file, text)) && GetTickCount() - start < ms) Sleep(20);
    if (took) *took = GetTickCount() - start;
    UnhookWindowsHookEx(h);
    return got;
}

// Asks the hook in the thread of the window of the first argument for its
// report and prints it, one line a line: the exit code (2: no hook or no
// thread, 3: the thread took no messages within MS milliseconds, the
// second argument), or -1 with the report in `text`.
int reportOf(const Args& a, const wchar_t* wake, const wchar_t* file, DWORD defaultMs, std::string& text) {
    if (int e = need(a, 1)) return e;
    const DWORD ms = a.size() > 1 ? std::wcstoul(a[1].c_str(), nullptr, 10) : defaultMs;
    const DWORD thread = GetWindowThreadProcessId(parseHwnd(a[0]), nullptr);
    if (!thread) return 2;
    std::string error;
    if (!askHook(thread, wake, file, ms, text, error)) {
        if (error.empty()) return 3;
        out(error);
        return 2;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out(line);
    return -1;
}
}  // namespace

// wdprobe menu HWND [MS]: the open menu of the window's thread, one item a
// line (exit 0); "no menu" (exit 1); nothing when the thread did not take
// its messages within MS milliseconds (exit 3).
int menu(const Args& a) {
    std::string text;
    if (int e = reportOf(a, L"WdProbeReadMenu", L"wdhook.txt", 3000, text); e >= 0) return e;
    return text == "no menu\n" ? 1 : 0;
}

// wdprobe fit HWND [MS]: every text of the windows of the window's thread,
// measured there in its control's font, one a line ("fits ..." or
// "cut ..."); exit 1 when any is cut, 3 when the thread took no messages
// within MS milliseconds (default 10000).
int fit(const Args& a) {
    std::string text;
    if (int e = reportOf(a, L"WdProbeFit", L"wdhook-fit.txt", 10000, text); e >= 0) return e;
    return text.find("cut ") == 0 || text.find("\ncut ") != std::string::npos ? 1 : 0;
}

// wdprobe settle HWND [MS], settle-at X Y [MS], settle-focus [MS]: waits
// until the thread of the window (of the window at the screen point, of the
// active window) has handled every input that reached it: "idle" (exit 0);
// "busy" when MS milliseconds (default 10000) were not enough (exit 1);
// "no answer" when its thread took no messages meanwhile (exit 3). A window
// that is gone, or none at the point, has nothing left to handle.
namespace {
int settleThread(DWORD thread, DWORD ms) {
    if (!thread) {
        out("idle");
        return 0;
    }
    const DWORD start = GetTickCount();
    std::string text = "busy\n", error;
    for (;;) {
        const DWORD spent = GetTickCount() - start;
        if (spent >= ms) break;
        if (!askHook(thread, L"WdProbeIdle", L"wdhook-idle.txt", ms - spent, text, error)) {
            if (!error.empty()) {
                out(error);
                return 2;
            }
            out("no answer");
            return 3;
        }
        if (text == "idle\n") {
            out("idle");
            return 0;
        }
        Sleep(20);
    }
    out("busy");
    return 1;
}
DWORD msArg(const Args& a, std::size_t i, DWORD fallback = 10000) {
    return a.size() > i ? std::wcstoul(a[i].c_str(), nullptr, 10) : fallback;
}
// The screen point of the first two arguments.
POINT pointArg(const Args& a) {
    return POINT{static_cast<LONG>(std::wcstol(a[0].c_str(), nullptr, 10)),
                 static_cast<LONG>(std::wcstol(a[1].c_str(), nullptr, 10))};
}
}  // namespace

int settle(const Args& a) {
    if (int e = need(a, 1)) return e;
    return settleThread(GetWindowThreadProcessId(parseHwnd(a[0]), nullptr), msArg(a, 1));
}

int settleAt(const Args& a) {
    if (int e = need(a, 2)) return e;
    const POINT p = pointArg(a);
    HWND h = WindowFromPoint(p);
    return settleThread(h ? GetWindowThreadProcessId(h, nullptr) : 0, msArg(a, 2));
}

int settleFocus(const Args& a) {
    HWND h = GetForegroundWindow();
    return settleThread(h ? GetWindowThreadProcessId(h, nullptr) : 0, msArg(a, 0));
}

// wdprobe click-ping HWND CAPTION [MS]: posts BM_CLICK to the descendant
// button with that caption and, right behind it, a message to the same
// thread; prints "ms=N", the time until the thread took that message (it
// takes it once the click's command has returned: a thread that waits in
// a cross-thread send takes no posted message, whatever sent messages it
// answers meanwhile). Exit 3 when MS (default 30000) passed first, 1 when
// there is no such button.
int clickPing(const Args& a) {
    if (int e = need(a, 2)) return e;
    const std::wstring caption = text(a[1]);
    HWND button = nullptr;
    for (HWND h : descendants(parseHwnd(a[0])))
        if (lstrcmpiW(className(h).c_str(), L"Button") == 0 && windowText(h) == caption) button = h;
    if (!button) {
        out("error: no button " + quoted(caption));
        return 1;
    }
    std::string text, error;
    DWORD took = 0;
    const bool answered = askHook(GetWindowThreadProcessId(button, nullptr), L"WdProbeIdle", L"wdhook-idle.txt",
                                  msArg(a, 2, 30000), text, error, [button] { PostMessageW(button, BM_CLICK, 0, 0); },
                                  &took);
    if (!error.empty()) {
        out(error);
        return 2;
    }
    out("ms=" + std::to_string(took));
    return answered ? 0 : 3;
}

// wdprobe top-at X Y: the top-level window at a screen point and the file
// name of its program, "HWND NAME" (exit 1: none).
int topAt(const Args& a) {
    if (int e = need(a, 2)) return e;
    const POINT p = pointArg(a);
    HWND h = WindowFromPoint(p);
    if (!h) return 1;
    h = GetAncestor(h, GA_ROOT);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    std::wstring name = L"?";
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
        wchar_t path[MAX_PATH * 4] = {};
        DWORD size = MAX_PATH * 4;
        if (QueryFullProcessImageNameW(process, 0, path, &size)) {
            name = path;
            const std::size_t cut = name.find_last_of(L"\\/");
            if (cut != std::wstring::npos) name = name.substr(cut + 1);
        }
        CloseHandle(process);
    }
    out(hex(h) + " " + utf8(name));
    return 0;
}

}  // namespace probe
