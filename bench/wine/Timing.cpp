// wdtiming.exe: times what a person waits for in windeck.exe, from another
// process, by polling the windows every millisecond or so.
//
//   wdtiming bare                       a bare window program: one 185 x 18
//                                       popup window and its message loop
//   wdtiming start EXE CLASS RUNS       start EXE, and the bare program, in
//                                       turns, each until its window shows
//   wdtiming start EXE CLASS RUNS TIMING2 EXE2
//                                       and in the same turns EXE2 and the
//                                       bare program of TIMING2 (another
//                                       width's wdtiming.exe)
//   wdtiming unfold RUNS                unfold the running strip (a double
//                                       click on its title) until its list is
//                                       drawn, over a black window of ours
//   wdtiming click RUNS                 click the first row's check box until
//                                       the buttons have switched their mode
//   wdtiming many N                     one program holding N titled windows
//                                       (off the strip's column) and its loop
//   wdtiming delay SECONDS              how long a message to the strip waits
//                                       before its loop takes it, every 100 ms
//
// Each timing prints one line per run and a line "median NAME MS". "start"
// also has the program write its start-up trace (WD_START_TRACE) on each
// run and prints each step's median time since the process was created
// ("trace" lines; EXE2's are "bare2", "start2" and "trace2").
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* kBareClass = L"WdBareWindow";

double nowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void report(const char* name, const std::vector<double>& runs) {
    for (double ms : runs) std::printf("%s %.1f\n", name, ms);
    std::printf("median %s %.1f\n", name, median(runs));
    std::fflush(stdout);
}

// Polls until `done` holds or `limitMs` pass; the time it held, or -1.
template <class Done>
double until(Done done, double limitMs = 20000) {
    const double start = nowMs();
    for (;;) {
        if (done()) return nowMs();
        if (nowMs() - start > limitMs) return -1;
        // Our own windows (the cover under the strip) are drawn meanwhile.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
}

// --- The bare window program -------------------------------------------------

LRESULT CALLBACK bareProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(h, msg, w, l);
}

int bare() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = bareProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kBareClass;
    RegisterClassW(&wc);
    CreateWindowExW(WS_EX_TOPMOST, kBareClass, L"bare", WS_POPUP | WS_VISIBLE, 100, 100, 185, 18, nullptr, nullptr,
                    wc.hInstance, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}

// --- Start to a visible window ---------------------------------------------------

struct Found {
    const wchar_t* cls;
    DWORD pid;
    HWND hwnd;
};

BOOL CALLBACK findVisible(HWND h, LPARAM p) {
    auto* f = reinterpret_cast<Found*>(p);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    wchar_t cls[64];
    if (pid == f->pid && IsWindowVisible(h) && GetClassNameW(h, cls, 64) && std::wcscmp(cls, f->cls) == 0) {
        f->hwnd = h;
        return FALSE;
    }
    return TRUE;
}

// Starts the command line and times it until the process shows a window
// of the class; then ends the process. -1 when it never showed.
// The steps of one start-up trace, in their order: "MS STEP" per line;
// a step marked again keeps its first time.
struct Trace {
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> times;
    void read(const std::wstring& file) {
        FILE* f = _wfopen(file.c_str(), L"r");
        if (!f) return;
        std::map<std::string, bool> seen;
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            double ms = 0;
            int used = 0;
            if (std::sscanf(line, "%lf %n", &ms, &used) < 1) continue;
            std::string step(line + used);
            while (!step.empty() && (step.back() == '\n' || step.back() == '\r')) step.pop_back();
            if (seen[step]) continue;
            seen[step] = true;
            if (!times.count(step)) order.push_back(step);
            times[step].push_back(ms);
        }
        std::fclose(f);
    }
    void report(const char* name) const {
        double last = 0;
        for (const std::string& step : order) {
            const double at = median(times.at(step));
            std::printf("%s %8.1f %+7.1f  %s\n", name, at, at - last, step.c_str());
            last = at;
        }
        std::fflush(stdout);
    }
};

double startUntilVisible(std::wstring commandLine, const std::wstring& folder, const wchar_t* cls,
                         const std::wstring& traceFile = {}) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const double start = nowMs();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi))
        return -1;
    Found f{cls, pi.dwProcessId, nullptr};
    const double shown = until([&] {
        EnumWindows(findVisible, reinterpret_cast<LPARAM>(&f));
        return f.hwnd != nullptr;
    });
    // The trace is written at the first paint, just after the window shows.
    if (shown >= 0 && !traceFile.empty())
        until([&] { return GetFileAttributesW(traceFile.c_str()) != INVALID_FILE_ATTRIBUTES; }, 5000);
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return shown < 0 ? -1 : shown - start;
}

// One program started in turns with the others: the bare window program
// of its width (a wdtiming.exe started with "bare") and the program.
struct Contender {
    Contender(std::wstring bareFrom, std::wstring program) : timing(std::move(bareFrom)), exe(std::move(program)) {}
    std::wstring timing, exe;
    std::vector<double> plain, program;
    Trace trace;
};

int startInTurns(std::vector<Contender> contenders, const std::wstring& cls, int runs) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring traceFile = std::wstring(temp) + L"wdtiming-trace.txt";
    for (int i = 0; i < runs; ++i) {
        for (Contender& c : contenders) {
            c.plain.push_back(startUntilVisible(L"\"" + c.timing + L"\" bare", L"", kBareClass));
            DeleteFileW(traceFile.c_str());
            SetEnvironmentVariableW(L"WD_START_TRACE", traceFile.c_str());
            const std::wstring folder = c.exe.substr(0, c.exe.find_last_of(L"\\/") + 1);
            c.program.push_back(startUntilVisible(L"\"" + c.exe + L"\"", folder, cls.c_str(), traceFile));
            SetEnvironmentVariableW(L"WD_START_TRACE", nullptr);
            Sleep(300);  // the ended copy's lock and windows are gone; its trace is written
            c.trace.read(traceFile);
        }
    }
    // The first program's figures are "bare", "start" and "trace", the
    // second's "bare2", "start2" and "trace2".
    for (std::size_t n = 0; n < contenders.size(); ++n) {
        const std::string suffix = n ? std::to_string(n + 1) : "";
        report(("bare" + suffix).c_str(), contenders[n].plain);
        report(("start" + suffix).c_str(), contenders[n].program);
        contenders[n].trace.report(("trace" + suffix).c_str());
    }
    return 0;
}

// --- The running strip -------------------------------------------------------------

struct Strip {
    HWND form = nullptr, title = nullptr, list = nullptr, close = nullptr;
};

BOOL CALLBACK collect(HWND h, LPARAM p) {
    reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
    return TRUE;
}

RECT rectOf(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

std::wstring textOf(HWND h) {
    wchar_t t[128] = {};
    GetWindowTextW(h, t, 128);  // another process's window: read without a message
    return t;
}

// The strip's title label (185 x 18 at the form's top), the window list
// (178 wide) and the button at the list's top right, whose caption says
// the mode ("リストアップ" or "選択して閉じる").
Strip findStrip() {
    Strip s;
    s.form = FindWindowW(L"TTaskMain", nullptr);
    if (!s.form) return s;
    const RECT f = rectOf(s.form);
    std::vector<HWND> all;
    EnumChildWindows(s.form, collect, reinterpret_cast<LPARAM>(&all));
    wchar_t cls[64];
    for (HWND h : all) {
        const RECT r = rectOf(h);
        GetClassNameW(h, cls, 64);
        if (std::wcscmp(cls, L"WinDeckArea") == 0 && GetParent(h) != s.form && r.top == f.top &&
            r.right - r.left == 185 && r.bottom - r.top == 18)
            s.title = h;
        if (std::wcscmp(cls, L"SysListView32") == 0 && r.right - r.left == 178) s.list = h;
    }
    const std::wstring modes[] = {L"\x30EA\x30B9\x30C8\x30A2\x30C3\x30D7", L"\x9078\x629E\x3057\x3066\x9589\x3058\x308B"};
    for (HWND h : all)
        if (std::find(std::begin(modes), std::end(modes), textOf(h)) != std::end(modes)) s.close = h;
    return s;
}

int height(HWND h) {
    const RECT r = rectOf(h);
    return r.bottom - r.top;
}

void doubleClick(HWND title) { PostMessageW(title, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(40, 9)); }

// A pixel of the screen as 0xBBGGRR.
COLORREF screenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return c;
}

// A black window of ours under the strip's list: what the folded strip
// uncovers is drawn by this program, not by the desktop's, which with a
// thousand windows on its taskbar may not draw it again for minutes.
HWND coverUnder(const RECT& r, HWND strip) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = L"WdTimingCover";
    RegisterClassW(&wc);
    // No title and no minimize box: never one of the strip's rows.
    HWND cover = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, wc.lpszClassName, L"", WS_POPUP, r.left,
                                 r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowPos(cover, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Wine draws a window just shown over those of other processes until
    // they are stacked again: the strip's process is asked to.
    SetWindowPos(strip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return cover;
}

// Unfolded means: the form has its height and the list is drawn (white
// between a row's check box and its title, where the black cover showed).
int unfold(int runs) {
    Strip s = findStrip();
    if (!s.form || !s.title) {
        std::printf("error: no strip\n");
        return 1;
    }
    std::vector<double> times;
    HWND cover = nullptr;
    for (int i = 0; i < runs; ++i) {
        if (height(s.form) != 18) {
            doubleClick(s.title);
            if (until([&] { return height(s.form) == 18; }, 120000) < 0) return 1;
        }
        if (s.list && !cover) cover = coverUnder(rectOf(s.list), s.form);
        until([] { return false; }, 300);
        if (s.list) {
            const RECT r = rectOf(s.list);
            if (until([&] { return screenPixel(r.left + 19, r.top + 10) != RGB(255, 255, 255); }, 60000) < 0) {
                std::printf("error: white under the folded strip\n");
                return 1;
            }
        }
        const double start = nowMs();
        doubleClick(s.title);
        if (until([&] { return height(s.form) > 18; }, 120000) < 0) return 1;
        if (!s.list) s = findStrip();  // made at the first unfold
        if (!s.list) return 1;
        const RECT r = rectOf(s.list);
        const double drawn = until([&] { return screenPixel(r.left + 19, r.top + 10) == RGB(255, 255, 255); }, 120000);
        if (drawn < 0) return 1;
        times.push_back(drawn - start);
    }
    if (cover) DestroyWindow(cover);
    report("unfold", times);
    return 0;
}

int click(int runs) {
    Strip s = findStrip();
    if (s.form && height(s.form) == 18) {
        doubleClick(s.title);
        until([&] { return height(s.form) > 18; });
        Sleep(300);
        s = findStrip();
    }
    if (!s.list || !s.close) {
        std::printf("error: no list or mode button\n");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const std::wstring before = textOf(s.close);
        Sleep(200);
        const double start = nowMs();
        PostMessageW(s.list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 8));  // the first row's check box
        PostMessageW(s.list, WM_LBUTTONUP, 0, MAKELPARAM(5, 8));
        const double switched = until([&] { return textOf(s.close) != before; }, 5000);
        if (switched < 0) return 1;
        times.push_back(switched - start);
    }
    report("click", times);
    return 0;
}

// --- Many windows ---------------------------------------------------------------

int many(int n) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"WdManyWindows";
    RegisterClassW(&wc);
    for (int i = 0; i < n; ++i) {
        wchar_t title[32];
        std::swprintf(title, 32, L"many %d", i + 1);
        // Right of the strip's column, so that its list is seen being drawn.
        CreateWindowExW(0, wc.lpszClassName, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 420 + (i * 7) % 300,
                        (i * 5) % 300, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}

// The wait of a message sent to the strip's form until its loop takes it
// (a handler running, a tick, hold it up as they would a posted one).
int delay(int seconds) {
    HWND form = FindWindowW(L"TTaskMain", nullptr);
    if (!form) {
        std::printf("error: no strip\n");
        return 1;
    }
    std::vector<double> waits;
    const double end = nowMs() + 1000.0 * seconds;
    while (nowMs() < end) {
        const double start = nowMs();
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result)) return 1;
        waits.push_back(nowMs() - start);
        Sleep(100);
    }
    std::printf("median delay %.1f\n", median(waits));
    std::printf("max delay %.1f\n", *std::max_element(waits.begin(), waits.end()));
    std::fflush(stdout);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    auto runs = [&](int i) { return argc > i ? std::max(1, _wtoi(argv[i])) : 5; };
    if (command == L"bare") return bare();
    if (command == L"start" && argc > 3) {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::vector<Contender> contenders{Contender(self, argv[2])};
        if (argc > 6) contenders.emplace_back(argv[5], argv[6]);
        return startInTurns(std::move(contenders), argv[3], runs(4));
    }
    if (command == L"unfold") return unfold(runs(2));
    if (command == L"click") return click(runs(2));
    if (command == L"many") return many(runs(2));
    if (command == L"delay") return delay(runs(2));
    std::printf("usage: wdtiming bare | start EXE CLASS [RUNS [TIMING2 EXE2]] | unfold [RUNS] | click [RUNS] | many N | delay S\n");
    return 2;
}
