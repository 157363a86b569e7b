// Reading another program's open popup menu through wdhook.dll, which runs
// inside that program's thread (see tests/e2e/hook/Hook.cpp).
#include "Probe.h"

#include <cwchar>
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
}  // namespace

// wdprobe menu HWND [MS]: the open menu of the window's thread, one item a
// line (exit 0); "no menu" (exit 1); nothing when the thread did not take
// its messages within MS milliseconds (exit 3).
int menu(const Args& a) {
    if (int e = need(a, 1)) return e;
    HWND window = parseHwnd(a[0]);
    const DWORD ms = a.size() > 1 ? std::wcstoul(a[1].c_str(), nullptr, 10) : 3000;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (!thread) return 2;
    HMODULE hook = LoadLibraryW(besideProbe(L"wdhook.dll").c_str());
    auto proc = hook ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "WdHookGetMessage")))
                     : nullptr;
    if (!proc) {
        out("no wdhook.dll");
        return 2;
    }
    const std::wstring file = besideProbe(L"wdhook.txt");
    DeleteFileW(file.c_str());
    HHOOK h = SetWindowsHookExW(WH_GETMESSAGE, proc, hook, thread);
    if (!h) {
        out("hook failed " + std::to_string(GetLastError()));
        return 2;
    }
    const UINT wake = RegisterWindowMessageW(L"WdProbeReadMenu");
    PostThreadMessageW(thread, wake, 0, static_cast<LPARAM>(GetTickCount() | 1));
    const DWORD start = GetTickCount();
    std::string text;
    bool got = false;
    while (!(got = readFile(file, text)) && GetTickCount() - start < ms) Sleep(20);
    UnhookWindowsHookEx(h);
    if (!got) return 3;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out(line);
    return text == "no menu\n" ? 1 : 0;
}

}  // namespace probe
