// The clock, the message pump, the single-instance lock and the files.
#include <algorithm>

#include "SystemLibrary.h"
#include "settings/TemporaryFiles.h"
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

SystemFolders WinSystem::systemFolders() { return CurrentSystemFolders(); }

SystemFolders CurrentSystemFolders() {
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

namespace {

// The longest path the system has (its extended form).
constexpr std::size_t kLongestPath = 32768;

// A path as the file calls take it: one of MAX_PATH characters or more
// in its extended form ("\\?\C:\..." or "\\?\UNC\server\..."), which the
// system takes at any length without the user's long-path setting.
std::wstring fileApiPath(const std::string& path) {
    std::wstring p = widen(path);
    if (p.size() < MAX_PATH - 12 || p.rfind(L"\\\\?\\", 0) == 0 || p.rfind(L"\\\\.\\", 0) == 0) return p;
    // The extended form is taken as it stands: made whole and plain first.
    std::wstring full(p.size() + 16, L'\0');
    for (;;) {
        const DWORD n = GetFullPathNameW(p.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (n == 0) return p;
        if (n < full.size()) {
            full.resize(n);
            break;
        }
        full.resize(n + 1);
    }
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    if (full.size() > 2 && full[1] == L':') return L"\\\\?\\" + full;
    return p;
}

}  // namespace

std::string WinSystem::exePath() {
    // A folder of any length: the buffer grows until the name fits (a cut
    // name fills it to the last character).
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size() || path.size() >= kLongestPath) {
            path.resize(n);
            return narrow(path);
        }
        path.resize(path.size() * 2);
    }
}

FileRead WinSystem::read(const std::string& path, std::size_t limit) {
    const std::wstring p = fileApiPath(path);
    File file(CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {};
    // Told by its size before anything is read; a file that grows while it
    // is read is cut off at the limit all the same.
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) return {};
    if (static_cast<unsigned long long>(size.QuadPart) > limit) return {std::nullopt, true};
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return {};
        if (got == 0) break;
        if (got > limit - bytes.size()) return {std::nullopt, true};
        bytes.append(buffer, got);
    }
    return {std::move(bytes), false};
}

namespace {

[[noreturn]] void cannotWrite(const std::string& path, DWORD code) {
    throw FileWriteError(path, systemMessage(code));
}

// Leftovers of a write that was cut off, in the target's folder (which
// ends in a backslash): only plain files named as our temporaries are.
// One that cannot be removed now is tried again at the next write.
void removeStaleTemporaries(const std::wstring& folder) {
    const std::wstring pattern = folder + widen(settings::kTemporaryPrefix) + L"*.tmp";
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(pattern.c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    // The pattern also matches short names: the long name decides.
    constexpr DWORD kNotOurs = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                               FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_REPARSE_POINT;
    do {
        if (!(found.dwFileAttributes & kNotOurs) && settings::IsOwnTemporaryName(narrow(found.cFileName)))
            DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(find, &found));
    FindClose(find);
}

// A new temporary file in the folder, named as IsOwnTemporaryName says.
// GetTempFileName is not used: it cannot make a name in a folder whose
// path is longer than MAX_PATH - 14 characters.
File createTemporary(const std::wstring& folder, std::wstring& name, DWORD& error) {
    const DWORD start = GetTickCount() ^ (GetCurrentProcessId() << 8);
    for (DWORD i = 0; i < 0xFFFF; ++i) {
        const DWORD unique = (start + i) % 0xFFFF + 1;
        std::wstring digits;
        for (int shift = 12; shift >= 0; shift -= 4) digits += L"0123456789ABCDEF"[(unique >> shift) & 0xF];
        name = folder + widen(settings::kTemporaryPrefix) + digits + L".tmp";
        File file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) return file;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return File(INVALID_HANDLE_VALUE);
    }
    return File(INVALID_HANDLE_VALUE);
}

}  // namespace

void WinSystem::writeAtomic(const std::string& path, const std::string& bytes) {
    const std::wstring target = fileApiPath(path);
    // A read-only file stays as it is. Windows refuses to replace it; Wine
    // would replace it all the same.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        cannotWrite(path, ERROR_ACCESS_DENIED);
    // The temporary file goes beside the target, so the final rename stays
    // on one volume and is atomic.
    const auto slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L".\\" : target.substr(0, slash + 1);
    removeStaleTemporaries(folder);
    std::wstring temp;
    DWORD error = ERROR_SUCCESS;
    {
        File file = createTemporary(folder, temp, error);
        if (!file) cannotWrite(path, error == ERROR_SUCCESS ? ERROR_FILE_EXISTS : error);
        error = ERROR_SUCCESS;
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
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temp.c_str());
        cannotWrite(path, error);
    }
}

namespace {

DWORD attributesOf(const std::string& path) { return GetFileAttributesW(fileApiPath(path).c_str()); }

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
