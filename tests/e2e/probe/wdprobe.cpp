// wdprobe: reads and drives real windows for the end-to-end tests. It runs
// inside the same Wine desktop as the program under test and prints plain
// UTF-8 lines that the driver script checks.
//
//   wdprobe list                      every top-level window, one a line
//   wdprobe find CLASS [TITLE]        the first top-level window (exit 1: none)
//   wdprobe wait CLASS MS             waits until a visible one exists
//   wdprobe wait-gone HWND MS         waits until the window is gone
//   wdprobe info HWND                 key=value lines: class, title, rect, styles...
//   wdprobe children HWND             every descendant window, one a line
//   wdprobe click HWND CAPTION        BM_CLICK on the descendant button with that caption
//   wdprobe box [MS]                  the text of the message box that shows
//   wdprobe answer yes|no|ok [MS]     prints the box's text and presses that button
//   wdprobe list-items HWND           a list view's rows (client rectangles), read
//                                     from its process
//   wdprobe taskbar                   the texts of the taskbar's buttons
//   wdprobe close HWND                posts WM_CLOSE
//   wdprobe move HWND X Y W H         MoveWindow
//   wdprobe foreground                the active window, as a list line
//   wdprobe post HWND MSG [W [L]]     posts a message (numbers in C notation)
//   wdprobe tab-rect HWND I           a tab control's tab I, screen rectangle
//   wdprobe origin HWND               the screen point of the client's corner
//   wdprobe region HWND               the bounding box of the window's region
//   wdprobe popup TITLE [MS]          shows a captioned window without a minimize
//                                     box (class WdProbePopup) until it is closed
//                                     or MS milliseconds (default 120000) passed
//   wdprobe user                      the logged-on user's name
//
// Handles are written as 0x%08X. A text argument "@FILE" is read from a
// UTF-8 file (for Japanese, whatever the locale of the command line).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& w) {
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::wstring wide(const std::string& s) {
    if (s.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

// Raw bytes to standard output: UTF-8 whatever the console thinks.
void out(const std::string& line) {
    const std::string s = line + "\n";
    DWORD wrote = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), s.data(), static_cast<DWORD>(s.size()), &wrote, nullptr);
}

std::string hex(HWND h) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%08X", static_cast<unsigned>(reinterpret_cast<uintptr_t>(h)));
    return b;
}

HWND parseHwnd(const std::wstring& s) {
    return reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int>(std::wcstoul(s.c_str(), nullptr, 0))));
}

// An argument, or the UTF-8 contents of the file it names after '@'.
std::wstring text(const std::wstring& arg) {
    if (arg.empty() || arg[0] != L'@') return arg;
    HANDLE f = CreateFileW(arg.c_str() + 1, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return arg;
    std::string bytes;
    char buf[4096];
    for (DWORD n = 0; ReadFile(f, buf, sizeof buf, &n, nullptr) && n > 0;) bytes.append(buf, n);
    CloseHandle(f);
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
    return wide(bytes);
}

std::wstring className(HWND h) {
    wchar_t b[256] = {};
    GetClassNameW(h, b, 256);
    return b;
}

std::wstring windowText(HWND h) {
    // WM_GETTEXT reads a control of another process too.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(h, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length) || length == 0) return {};
    std::wstring t(length + 1, L'\0');
    DWORD_PTR got = 0;
    SendMessageTimeoutW(h, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(t.data()), SMTO_ABORTIFHUNG, 2000, &got);
    t.resize(got);
    return t;
}

std::string rectText(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    char b[64];
    std::snprintf(b, sizeof b, "%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
    return b;
}

std::string quoted(const std::wstring& s) {
    std::string q = "\"";
    for (char c : utf8(s)) q += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return q + "\"";
}

BOOL CALLBACK collect(HWND h, LPARAM p) {
    reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
    return TRUE;
}

std::vector<HWND> topLevel() {
    std::vector<HWND> all;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

std::vector<HWND> descendants(HWND parent) {
    std::vector<HWND> all;
    EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

std::string line(HWND h) {
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    char b[160];
    std::snprintf(b, sizeof b, " %s vis=%d ex=0x%08lX style=0x%08lX owner=%s pid=%lu", rectText(h).c_str(),
                  IsWindowVisible(h) ? 1 : 0, static_cast<unsigned long>(GetWindowLongW(h, GWL_EXSTYLE)),
                  static_cast<unsigned long>(GetWindowLongW(h, GWL_STYLE)), hex(GetWindow(h, GW_OWNER)).c_str(),
                  static_cast<unsigned long>(pid));
    return hex(h) + " " + utf8(className(h)) + " " + quoted(windowText(h)) + b;
}

using Args = std::vector<std::wstring>;

int need(const Args& a, std::size_t n) {
    if (a.size() >= n) return 0;
    out("error: missing arguments");
    return 2;
}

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

HWND waitBox(DWORD ms) {
    const DWORD until = GetTickCount() + ms;
    do {
        for (HWND h : topLevel())
            if (className(h) == L"#32770" && IsWindowVisible(h)) return h;
        Sleep(50);
    } while (static_cast<LONG>(GetTickCount() - until) < 0);
    return nullptr;
}

// The message text of a box: its static controls other than the icon.
std::wstring boxText(HWND box) {
    std::wstring t;
    for (HWND h : descendants(box))
        if (lstrcmpiW(className(h).c_str(), L"Static") == 0) {
            const std::wstring s = windowText(h);
            if (!s.empty()) t += (t.empty() ? L"" : L"\n") + s;
        }
    return t;
}

int box(const Args& a) {
    HWND h = waitBox(a.empty() ? 3000 : std::wcstoul(a[0].c_str(), nullptr, 10));
    if (!h) return 1;
    out("title=" + utf8(windowText(h)));
    out("text=" + utf8(boxText(h)));
    return 0;
}

int answer(const Args& a) {
    if (int e = need(a, 1)) return e;
    static const std::map<std::wstring, int> ids{{L"yes", IDYES}, {L"no", IDNO}, {L"ok", IDOK}, {L"cancel", IDCANCEL}};
    auto id = ids.find(a[0]);
    if (id == ids.end()) return 2;
    HWND h = waitBox(a.size() > 1 ? std::wcstoul(a[1].c_str(), nullptr, 10) : 3000);
    if (!h) return 1;
    out("title=" + utf8(windowText(h)));
    out("text=" + utf8(boxText(h)));
    HWND button = GetDlgItem(h, id->second);
    if (!button) return 1;
    PostMessageW(button, BM_CLICK, 0, 0);
    return 0;
}

// Memory in the process of another program's window, for the messages
// whose answer is written through a pointer.
class Remote {
public:
    explicit Remote(HWND window) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_) base_ = static_cast<BYTE*>(VirtualAllocEx(process_, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
    }
    ~Remote() {
        if (base_) VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;

    static constexpr SIZE_T kSize = 8192;
    bool ok() const { return base_ != nullptr; }
    LPARAM at(SIZE_T offset) const { return reinterpret_cast<LPARAM>(base_ + offset); }
    void write(SIZE_T offset, const void* data, SIZE_T n) { WriteProcessMemory(process_, base_ + offset, data, n, nullptr); }
    void read(SIZE_T offset, void* data, SIZE_T n) { ReadProcessMemory(process_, base_ + offset, data, n, nullptr); }

private:
    HANDLE process_ = nullptr;
    BYTE* base_ = nullptr;
};

// The rows of a list view of another process: client rectangles, states
// and texts.
int listItems(const Args& a) {
    if (int e = need(a, 1)) return e;
    HWND list = parseHwnd(a[0]);
    Remote remote(list);
    if (!remote.ok()) return 1;
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    out("count=" + std::to_string(count));
    constexpr SIZE_T kText = 1024, kRect = 512;
    for (int i = 0; i < count; ++i) {
        wchar_t buffer[512] = {};
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_STATE | LVIF_IMAGE;
        item.iItem = i;
        item.stateMask = LVIS_STATEIMAGEMASK | LVIS_SELECTED | LVIS_FOCUSED;
        item.pszText = reinterpret_cast<wchar_t*>(remote.at(kText));
        item.cchTextMax = 511;
        remote.write(0, &item, sizeof item);
        SendMessageW(list, LVM_GETITEMW, 0, remote.at(0));
        remote.read(0, &item, sizeof item);
        remote.read(kText, buffer, sizeof buffer - sizeof(wchar_t));
        RECT r{LVIR_BOUNDS, 0, 0, 0};
        remote.write(kRect, &r, sizeof r);
        SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(i), remote.at(kRect));
        remote.read(kRect, &r, sizeof r);
        char b[160];
        std::snprintf(b, sizeof b, "%d checked=%d selected=%d focused=%d image=%d rect=%ld %ld %ld %ld ", i,
                      ((item.state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 0, (item.state & LVIS_SELECTED) ? 1 : 0,
                      (item.state & LVIS_FOCUSED) ? 1 : 0, item.iImage, r.left, r.top, r.right, r.bottom);
        out(b + quoted(buffer));
    }
    return 0;
}

// A tab's rectangle on the screen.
int tabRect(const Args& a) {
    if (int e = need(a, 2)) return e;
    HWND tabs = parseHwnd(a[0]);
    Remote remote(tabs);
    if (!remote.ok()) return 1;
    RECT r{};
    if (!SendMessageW(tabs, TCM_GETITEMRECT, std::wcstoul(a[1].c_str(), nullptr, 10), remote.at(0))) return 1;
    remote.read(0, &r, sizeof r);
    MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&r), 2);
    char b[64];
    std::snprintf(b, sizeof b, "%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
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

int move(const Args& a) {
    if (int e = need(a, 5)) return e;
    int v[4];
    for (int i = 0; i < 4; ++i) v[i] = static_cast<int>(std::wcstol(a[static_cast<std::size_t>(i) + 1].c_str(), nullptr, 10));
    return MoveWindow(parseHwnd(a[0]), v[0], v[1], v[2], v[3], TRUE) ? 0 : 1;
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

// --- For the window list and the title strip ---

LRESULT CALLBACK popupProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_TIMER) DestroyWindow(h);
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(h, msg, w, l);
}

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

int user(const Args&) {
    wchar_t name[256];
    DWORD size = 256;
    if (!GetUserNameW(name, &size)) return 1;
    out(utf8(name));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    static const std::map<std::wstring, std::function<int(const Args&)>> commands{
        {L"list", list},       {L"find", find},         {L"wait", wait},
        {L"wait-gone", waitGone}, {L"info", info},       {L"children", children},
        {L"click", click},     {L"box", box},           {L"answer", answer},
        {L"list-items", listItems}, {L"taskbar", taskbar}, {L"close", close},
        {L"move", move},       {L"foreground", foreground}, {L"post", post},
        {L"tab-rect", tabRect}, {L"origin", origin},   {L"region", region},
        {L"popup", popup},     {L"user", user},
    };
    if (argc < 2 || !commands.count(argv[1])) {
        out("usage: wdprobe list|find|wait|wait-gone|info|children|click|box|answer|list-items|taskbar|close|move|"
            "foreground|post|tab-rect|origin|region|popup|user ...");
        return 2;
    }
    return commands.at(argv[1])(Args(argv + 2, argv + argc));
}
