// A library planted beside a program under a system library's name (here
// dwmapi.dll), as a downloaded file could be: when a process loads it, it
// writes the process's file name into "planted-loaded.txt" beside itself.
// It exports nothing; a process that took it for the system's would fail.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t file[MAX_PATH + 32] = {}, host[MAX_PATH] = {};
    DWORD cut = GetModuleFileNameW(instance, file, MAX_PATH);
    while (cut > 0 && file[cut - 1] != L'\\' && file[cut - 1] != L'/') --cut;
    lstrcpyW(file + cut, L"planted-loaded.txt");
    const DWORD n = GetModuleFileNameW(nullptr, host, MAX_PATH);
    HANDLE h = CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(h, host, n * sizeof(wchar_t), &written, nullptr);
        CloseHandle(h);
    }
    return TRUE;
}
