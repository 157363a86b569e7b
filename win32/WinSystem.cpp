// The clock, the message pump, the single-instance lock and the files.
#include <algorithm>

#include "SystemLibrary.h"
#include "Wide.h"
#include "WinPlatform.h"

namespace wd::win32 {

std::uint32_t WinSystem::tickCount() { return GetTickCount(); }

// The user's own long time format (GetTimeFormatEx where the system has
// it, which reads the user's locale; the older call otherwise).
std::string WinSystem::longTimeText() {
    using TimeFormatEx = int(WINAPI*)(LPCWSTR, DWORD, const SYSTEMTIME*, LPCWSTR, LPWSTR, int);
    static const auto formatEx = reinterpret_cast<TimeFormatEx>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTimeFormatEx")));
    wchar_t text[80];
    int n = formatEx ? formatEx(nullptr, 0, nullptr, nullptr, text, 80)
                     : GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, 80);
    if (n <= 0) return {};
    return narrow(std::wstring(text, static_cast<std::size_t>(n - 1)));
}

void WinSystem::processPendingMessages() {
    MSG msg;
    quitPending_ = false;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The end of the program belongs to the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            quitPending_ = true;
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void WinSystem::waitForMessages(std::uint32_t ms) {
    // A quit handed back to the outer loop would wake the wait at once,
    // again and again: while it is pending, posted messages do not wake it.
    const DWORD wake = quitPending_ ? QS_ALLINPUT & ~QS_POSTMESSAGE : QS_ALLINPUT;
    MsgWaitForMultipleObjectsEx(0, nullptr, ms, wake, MWMO_INPUTAVAILABLE);
}

// A program built on the UTF-16 calls runs on the NT family only.
bool WinSystem::isNtPlatform() { return true; }

SystemFolders WinSystem::systemFolders() {
    auto folder = [](UINT (WINAPI *get)(LPWSTR, UINT)) {
        wchar_t path[MAX_PATH] = {};
        const UINT n = get(path, MAX_PATH);
        std::string text = n > 0 && n < MAX_PATH ? narrow(path, static_cast<int>(n)) : std::string();
        if (!text.empty() && text.back() == '\\') text.pop_back();
        return text;
    };
    SystemFolders f;
    f.system = folder(GetSystemDirectoryW);
    f.windows = folder(GetSystemWindowsDirectoryW);
    // Looked up: systems before XP SP2 lack it, and are never 64-bit.
    using IsWow64ProcessFn = BOOL(WINAPI*)(HANDLE, BOOL*);
    if (auto isWow64 = lookup<IsWow64ProcessFn>(GetModuleHandleW(L"kernel32.dll"), "IsWow64Process")) {
        BOOL wow64 = FALSE;
        if (isWow64(GetCurrentProcess(), &wow64)) f.wow64 = wow64 != FALSE;
    }
    return f;
}

LayeredSupport WinSystem::layeredSupport() {
    Module user(LoadSystemLibrary(L"user32.dll"));
    if (!user) return LayeredSupport::NoLibrary;
    return GetProcAddress(user.get(), "SetLayeredWindowAttributes") ? LayeredSupport::Available
                                                                     : LayeredSupport::Missing;
}

bool WinSystem::acquireSingleInstance(const std::string& name) {
    const std::wstring n = widen(name);
    Handle lock(CreateMutexW(nullptr, FALSE, n.c_str()));
    // A lock that exists but cannot be opened belongs to another copy.
    if (!lock) return false;
    const DWORD wait = WaitForSingleObject(lock.get(), 0);
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) return false;
    instanceLock_ = std::move(lock);
    return true;
}

std::string WinSystem::exePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

std::optional<std::string> WinSystem::read(const std::string& path) {
    const std::wstring p = widen(path);
    File file(CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

namespace {

[[noreturn]] void cannotWrite(const std::string& path, DWORD code) {
    throw AppError("Cannot create file \"" + path + "\". " + systemMessage(code));
}

}  // namespace

void WinSystem::writeAtomic(const std::string& path, const std::string& bytes) {
    const std::wstring target = widen(path);
    // A read-only file stays as it is. Windows refuses to replace it; Wine
    // would replace it all the same.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        cannotWrite(path, ERROR_ACCESS_DENIED);
    // The temporary file goes beside the target, so the final rename stays
    // on one volume and is atomic.
    const auto slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash + 1);
    wchar_t temp[MAX_PATH + 16];
    if (!GetTempFileNameW(folder.c_str(), L"wdk", 0, temp)) cannotWrite(path, GetLastError());

    DWORD error = ERROR_SUCCESS;
    {
        File file(CreateFileW(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            error = GetLastError();
        } else {
            std::size_t done = 0;
            while (done < bytes.size() && error == ERROR_SUCCESS) {
                DWORD wrote = 0;
                const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
                if (!WriteFile(file.get(), bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0)
                    error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
                done += wrote;
            }
            if (error == ERROR_SUCCESS && !FlushFileBuffers(file.get())) error = GetLastError();
        }
    }
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temp);
        cannotWrite(path, error);
    }
}

namespace {

DWORD attributesOf(const std::string& path) { return GetFileAttributesW(widen(path).c_str()); }

}  // namespace

bool WinSystem::fileExists(const std::string& path) {
    const DWORD a = attributesOf(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool WinSystem::directoryExists(const std::string& path) {
    const DWORD a = attributesOf(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace wd::win32
