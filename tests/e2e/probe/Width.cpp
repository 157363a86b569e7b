// A probe of the other width for a program of the other width. A hook
// library runs only in a process of its own width, and a list view's items
// are read through structures of its process's width; so on 64-bit Windows
// a 32-bit probe hands the commands that reach into a 64-bit program (and a
// 64-bit probe those into a 32-bit one) to the probe of the other build in
// "other-width\" beside it, when there is one, and passes on its output and
// exit code.
#include "Probe.h"

#include <cwchar>
#include <map>

namespace probe {

namespace {

// The process of the window a command reaches into, or 0 when the command
// reaches into none.
DWORD targetProcess(const std::wstring& command, const Args& a) {
    static const std::map<std::wstring, int> byHandle{
        {L"list-items", 1}, {L"set-check", 1}, {L"tab-rect", 1}, {L"drop", 1},
        {L"menu", 1},       {L"settle", 1},    {L"click-ping", 1}, {L"fit", 1},
    };
    HWND window = nullptr;
    if (auto it = byHandle.find(command); it != byHandle.end() && a.size() >= 1) {
        window = parseHwnd(a[0]);
    } else if (command == L"settle-at" && a.size() >= 2) {
        window = WindowFromPoint(POINT{static_cast<LONG>(std::wcstol(a[0].c_str(), nullptr, 10)),
                                       static_cast<LONG>(std::wcstol(a[1].c_str(), nullptr, 10))});
    } else if (command == L"settle-focus") {
        window = GetForegroundWindow();
    }
    DWORD pid = 0;
    if (window) GetWindowThreadProcessId(window, &pid);
    return pid;
}

// Whether a process runs under WOW64 (a 32-bit program on 64-bit Windows);
// false also when it cannot be asked.
bool underWow64(HANDLE process) {
    BOOL wow = FALSE;
    return IsWow64Process(process, &wow) && wow;
}

std::wstring otherProbe() {
    wchar_t path[MAX_PATH] = {};
    DWORD cut = GetModuleFileNameW(nullptr, path, MAX_PATH);
    while (cut > 0 && path[cut - 1] != L'\\' && path[cut - 1] != L'/') --cut;
    path[cut] = 0;
    return std::wstring(path) + L"other-width\\wdprobe.exe";
}

// One argument of a command line, quoted as the C runtime splits it.
std::wstring quotedArg(const std::wstring& arg) {
    std::wstring q = L"\"";
    std::size_t slashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        q.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        q += c;
    }
    q.append(slashes * 2, L'\\');
    return q + L"\"";
}

}  // namespace

// wdprobe program HWND: the width and image path of the window's program,
// "bits=32|64" and "path=..." (exit 1: it cannot be asked).
int program(const Args& a) {
    if (int e = need(a, 1)) return e;
    DWORD pid = 0;
    GetWindowThreadProcessId(parseHwnd(a[0]), &pid);
    HANDLE process = pid ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid) : nullptr;
    if (!process) return 1;
    const bool system64 = sizeof(void*) == 8 || underWow64(GetCurrentProcess());
    wchar_t path[MAX_PATH * 4] = {};
    DWORD size = MAX_PATH * 4;
    const bool named = QueryFullProcessImageNameW(process, 0, path, &size);
    out(std::string("bits=") + (system64 && !underWow64(process) ? "64" : "32"));
    out("path=" + (named ? utf8(path) : std::string()));
    CloseHandle(process);
    return 0;
}

bool runByOtherWidth(const std::wstring& command, const Args& a, int& exitCode) {
    const DWORD pid = targetProcess(command, a);
    if (!pid) return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return false;
    const bool otherWidth = underWow64(process) != underWow64(GetCurrentProcess());
    CloseHandle(process);
    const std::wstring probe = otherProbe();
    if (!otherWidth || GetFileAttributesW(probe.c_str()) == INVALID_FILE_ATTRIBUTES) return false;

    std::wstring line = quotedArg(probe) + L" " + quotedArg(command);
    for (const auto& arg : a) line += L" " + quotedArg(arg);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(probe.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &started)) {
        out("error: the probe of the other width did not start (" + std::to_string(GetLastError()) + ")");
        exitCode = 2;
        return true;
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 2;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    exitCode = static_cast<int>(code);
    return true;
}

}  // namespace probe
