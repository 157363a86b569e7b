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
//   wdprobe inside HWND               the shown descendants not wholly inside the
//                                     window's client area and region (exit 1: some)
//   wdprobe click HWND CAPTION        BM_CLICK on the descendant button with that caption
//   wdprobe box [MS]                  the text of the message box that shows
//   wdprobe answer yes|no|ok [MS]     prints the box's text and presses that button
//   wdprobe list-items HWND           a list view's rows (client rectangles), read
//                                     from its process
//   wdprobe set-check HWND ROW 0|1    sets a list view row's check through the list's
//                                     own state (LVM_SETITEMSTATE)
//   wdprobe show HWND hide|show|bottom
//                                     hides or shows a window, or puts it at the
//                                     bottom of the z-order
//   wdprobe taskbar                   the texts of the taskbar's buttons
//   wdprobe close HWND                posts WM_CLOSE
//   wdprobe move HWND X Y W H         MoveWindow
//   wdprobe foreground                the active window, as a list line
//   wdprobe post HWND MSG [W [L]]     posts a message (numbers in C notation)
//   wdprobe tab-rect HWND I           a tab control's tab I, screen rectangle
//   wdprobe origin HWND               the screen point of the client's corner
//   wdprobe region HWND               the bounding box of the window's region
//   wdprobe focus                     the window with the keyboard focus
//   wdprobe screen                    the primary screen's width and height
//   wdprobe popup TITLE [MS]          shows a captioned window without a minimize
//                                     box (class WdProbePopup) until it is closed
//                                     or MS milliseconds (default 120000) passed
//   wdprobe user                      the logged-on user's name
//   wdprobe click-at HWND X Y [left|right|middle] [double]
//                                     posts a press and release at a client point
//   wdprobe end-session HWND          tells the window the session ends, as a
//                                     log-off does; prints its answer to the query
//   wdprobe hang TITLE MS             shows an ordinary window (class WdProbeHung)
//                                     that stops taking messages after a second,
//                                     for MS milliseconds, then goes
//   wdprobe hung HWND                 exit 0 when the system reports the window hung
//   wdprobe freeze HWND MS            a window of "popup" or "window" stops answering
//                                     for MS milliseconds from now (exit 0 once it
//                                     no longer answers)
//   wdprobe load NAME                 loads a library by its bare name, searched as a
//                                     program that does not restrict the search does
//   wdprobe in-move HWND              exit 0 while the window's thread runs a move or
//                                     size loop
//   wdprobe menu HWND [MS]            the open popup menu of the window's thread,
//                                     read from inside it by wdhook.dll (exit 1:
//                                     none open, 3: the thread took no messages)
//   wdprobe fit HWND [MS]             every text of the window's thread measured in its
//                                     control's font: "fits|cut CLASS "TEXT" need=N
//                                     room=M in "TITLE"" (exit 1: some cut)
//   wdprobe settle HWND [MS]          waits until the window's thread has handled every
//                                     input that reached it ("idle"; exit 1: still
//                                     "busy" after MS, default 10000)
//   wdprobe settle-at X Y [MS]        the same for the window at a screen point
//   wdprobe settle-focus [MS]         the same for the active window
//   wdprobe hold-hotkey MODS VK MS    holds a hotkey as another program would:
//                                     "held", then "pressed" at each press
//   wdprobe monitors                  every monitor: rectangle, work area
//   wdprobe display-size W H          makes the display W x H (ChangeDisplaySettings;
//                                     under Wine the virtual desktop takes that size)
//   wdprobe click-ping HWND CAPTION [MS]
//                                     BM_CLICK posted to the descendant button with
//                                     that caption, and right behind it a message
//                                     to its thread: "ms=N", the time until the
//                                     thread took that message (exit 3: not
//                                     within MS, default 30000)
//   wdprobe program HWND              the width of the window's program and its image
//                                     path: "bits=32|64", "path=..."
//   wdprobe top-at X Y                the top-level window at a screen point, and the
//                                     file name of its program
//   wdprobe drop HWND FILE...         drops the files on the window (WM_DROPFILES)
//   wdprobe set-text HWND TEXT        sets a field's text (WM_SETTEXT)
//   wdprobe window CLASS TITLE [MS [X Y]]
//                                     shows an ordinary window of that class (a
//                                     folder or browser window of another
//                                     program) until it is closed or MS
//                                     milliseconds (default 120000) passed
//   wdprobe timed-type HWND TEXT PARENT CLASS COUNT [MS]
//                                     types TEXT into the field, then waits until
//                                     PARENT holds COUNT descendants of CLASS; prints
//                                     the milliseconds from the first key
//
// On 64-bit Windows, the commands that reach into a program of the other
// width are run by the probe in "other-width\" beside this one (Width.cpp).
//
// Handles are written as 0x%08X. A text argument "@FILE" is read from a
// UTF-8 file (for Japanese, whatever the locale of the command line).
#include "Probe.h"

#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <functional>
#include <map>

namespace probe {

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

static BOOL CALLBACK collect(HWND h, LPARAM p) {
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

}  // namespace probe

int wmain(int argc, wchar_t** argv) {
    using namespace probe;
    static const std::map<std::wstring, std::function<int(const Args&)>> commands{
        {L"list", list},         {L"find", find},         {L"wait", wait},           {L"wait-gone", waitGone},
        {L"info", info},         {L"children", children}, {L"click", click},         {L"click-at", clickAt},
        {L"box", box},           {L"answer", answer},     {L"list-items", listItems}, {L"taskbar", taskbar},
        {L"close", close},       {L"move", move},         {L"foreground", foreground}, {L"post", post},
        {L"tab-rect", tabRect},  {L"origin", origin},     {L"region", region},       {L"focus", focus},
        {L"screen", screen},     {L"popup", popup},       {L"user", user},       {L"set-check", setCheck},
        {L"show", show},         {L"end-session", endSession}, {L"hang", hang}, {L"hung", hung}, {L"freeze", freeze}, {L"in-move", inMove}, {L"load", load},
        {L"menu", menu},         {L"fit", fit},         {L"settle", settle},     {L"settle-at", settleAt}, {L"settle-focus", settleFocus},
        {L"top-at", topAt},      {L"hold-hotkey", holdHotKey}, {L"monitors", monitors},
        {L"display-size", displaySize},
        {L"click-ping", clickPing},
        {L"drop", drop},         {L"set-text", setText},
        {L"window", window},
        {L"timed-type", timedType},
        {L"inside", inside},
        {L"program", program},
    };
    if (argc < 2 || !commands.count(argv[1])) {
        std::string names;
        for (const auto& entry : commands) {
            if (!names.empty()) names += '|';
            names += utf8(entry.first);
        }
        out("usage: wdprobe " + names + " ...");
        return 2;
    }
    const Args args(argv + 2, argv + argc);
    if (int code = 0; runByOtherWidth(argv[1], args, code)) return code;
    return commands.at(argv[1])(args);
}
