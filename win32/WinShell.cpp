// The shell: icons, program starts, special folders, the notification area,
// the registry value and version block the shell level is read from.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

#include "SystemLibrary.h"
#include "platform/Redirection.h"
#include "Wide.h"
#include "WinPlatform.h"

namespace wd::win32 {

namespace {

// The shell takes no path of MAX_PATH characters or more: such a path is
// handed over in its short form, where the volume keeps short names.
std::wstring shellPath(const std::string& path) {
    std::wstring p = widen(path);
    if (p.size() < MAX_PATH || p.size() < 3 || p[1] != L':') return p;
    const std::wstring extended = L"\\\\?\\" + p;
    std::wstring brief(p.size() + 1, L'\0');
    const DWORD n = GetShortPathNameW(extended.c_str(), brief.data(), static_cast<DWORD>(brief.size()));
    if (n == 0 || n >= brief.size()) return p;
    brief.resize(n);
    if (brief.rfind(L"\\\\?\\", 0) == 0) brief.erase(0, 4);
    return brief.size() < MAX_PATH ? brief : p;
}

}  // namespace

int WinShell::systemIconIndex(const std::string& path, IconKind kind) {
    const std::wstring p = shellPath(path);
    SHFILEINFOW info{};
    UINT flags = SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (kind == IconKind::OpenFolder) flags |= SHGFI_OPENICON;
    if (kind != IconKind::File) attributes = FILE_ATTRIBUTE_DIRECTORY;
    if (!SHGetFileInfoW(p.c_str(), attributes, &info, sizeof info, flags)) return -1;
    return info.iIcon;
}

void WinShell::shellExecute(Hwnd owner, const std::string& verb, const std::string& file,
                            const std::string& parameters, const std::string& folder, int showCommand) {
    shellExecuteResult(owner, verb, file, parameters, folder, showCommand);
}

int WinShell::shellExecuteResult(Hwnd owner, const std::string& verb, const std::string& file,
                                 const std::string& parameters, const std::string& folder, int showCommand) {
    const std::wstring v = widen(verb), f = widen(file), p = widen(parameters), d = widen(folder);
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(toHwnd(owner), v.empty() ? nullptr : v.c_str(),
                                                                f.c_str(), p.empty() ? nullptr : p.c_str(),
                                                                d.empty() ? nullptr : d.c_str(), showCommand));
    // Success is any number above 32; it says nothing more.
    return result > 32 ? 33 : static_cast<int>(result);
}

std::optional<std::string> WinShell::findExecutable(const std::string& file) {
    const std::wstring f = widen(file);
    wchar_t result[MAX_PATH] = {};
    const auto code = reinterpret_cast<INT_PTR>(FindExecutableW(f.c_str(), nullptr, result));
    if (code <= 32) return std::nullopt;
    return narrow(result);
}

int WinShell::iconCount(const std::string& file) {
    const std::wstring f = widen(file);
    return static_cast<int>(ExtractIconExW(f.c_str(), -1, nullptr, nullptr, 0));
}

std::string WinShell::specialFolderPath(int csidl) {
    LPITEMIDLIST pidl = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &pidl)) || !pidl) return {};
    wchar_t path[MAX_PATH] = {};
    const BOOL ok = SHGetPathFromIDListW(pidl, path);
    CoTaskMemFree(pidl);
    return ok ? narrow(path) : std::string();
}

bool WinShell::notifyIcon(TrayOp op, const TrayIcon& icon) {
    if (holdTray_) {
        heldTray_.push_back({op, icon});
        return true;
    }
    return sendNotifyIcon(op, icon);
}

void WinShell::holdTrayIcons(bool hold) {
    holdTray_ = hold;
    if (hold) return;
    for (const auto& [op, icon] : std::exchange(heldTray_, {})) sendNotifyIcon(op, icon);
}

bool WinShell::sendNotifyIcon(TrayOp op, const TrayIcon& icon) {
    if (!trayIcon_)
        trayIcon_.reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"ICON1", IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0)));
    NOTIFYICONDATAW data{};
    // The size every shell since 2000 accepts: the record without the
    // later additions.
    data.cbSize = static_cast<DWORD>(offsetof(NOTIFYICONDATAW, guidItem));
    data.hWnd = toHwnd(icon.window);
    data.uID = icon.id;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = icon.callbackMessage;
    data.hIcon = trayIcon_.get();
    const std::wstring tip = widen(icon.tip);
    lstrcpynW(data.szTip, tip.c_str(), static_cast<int>(std::size(data.szTip)));
    const DWORD message = op == TrayOp::Add ? NIM_ADD : op == TrayOp::Modify ? NIM_MODIFY : NIM_DELETE;
    return Shell_NotifyIconW(message, &data) != FALSE;
}

void WinShell::clearRecentDocs() { SHAddToRecentDocs(SHARD_PATHW, nullptr); }

std::string WinShell::userName() {
    wchar_t name[128];
    DWORD size = 128;
    if (!GetUserNameW(name, &size)) return {};
    return narrow(name);
}

namespace {

// The key's default value as a string. Missing, or of a type that holds no
// text, it reads as empty: only a key that cannot be opened has no path.
std::wstring defaultValueText(HKEY key) {
    DWORD type = 0, bytes = 0;
    LONG status = RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &bytes);
    std::vector<wchar_t> value;
    // The value can grow between the size query and the read.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
        value.assign(bytes / sizeof(wchar_t) + 1, L'\0');  // the stored text need not end in a null
        status = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes);
        if (status == ERROR_SUCCESS) break;
    }
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
    std::wstring text(value.data());
#ifdef _WIN64
    // Expanded as the 32-bit program the value is read for.
    if (type == REG_EXPAND_SZ) text = widen(WithThe32BitProgramFolders(narrow(text)));
#endif
    if (type == REG_EXPAND_SZ) {
        const DWORD length = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
        if (length == 0) return text;
        std::wstring expanded(length, L'\0');
        const DWORD written = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), length);
        if (written == 0 || written > length) return text;
        expanded.resize(written - 1);
        return expanded;
    }
    return text;
}

}  // namespace

std::optional<std::string> WinShell::registryDefault(const std::string& key) {
    const std::wstring k = widen(key);
    HKEY h = nullptr;
    // Read access is all the gate needs, and all a standard user is granted
    // under HKEY_LOCAL_MACHINE. The view is the 32-bit one, for both widths
    // of the program: the program the gate was made for is a 32-bit one,
    // which on 64-bit Windows reads the 32-bit view (Wow6432Node) by
    // default, and so finds the 32-bit browser there; KEY_WOW64_64KEY
    // or the default view of the 64-bit program would find the 64-bit one,
    // and a system with only one of them would answer differently for
    // each width. 32-bit Windows has one view and ignores the flag.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, k.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &h) != ERROR_SUCCESS)
        return std::nullopt;
    const std::wstring value = defaultValueText(h);
    RegCloseKey(h);
    return narrow(value);
}

namespace {
// The version functions, from the system folder when a version is read:
// not imported, so that no copy of the library beside the program is
// loaded at start-up.
struct VersionLibrary {
    using SizeFn = DWORD(WINAPI*)(LPCWSTR, LPDWORD);
    using InfoFn = BOOL(WINAPI*)(LPCWSTR, DWORD, DWORD, LPVOID);
    using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCWSTR, LPVOID*, PUINT);
    Module module{LoadSystemLibrary(L"version.dll")};
    SizeFn size = lookup<SizeFn>(module.get(), "GetFileVersionInfoSizeW");
    InfoFn info = lookup<InfoFn>(module.get(), "GetFileVersionInfoW");
    QueryFn query = lookup<QueryFn>(module.get(), "VerQueryValueW");
};
}  // namespace

std::optional<FileVersion> WinShell::fileVersion(const std::string& path) {
    const VersionLibrary version;
    if (!version.size || !version.info || !version.query) return std::nullopt;
    const std::wstring p = widen(path);
    DWORD ignored = 0;
    const DWORD size = version.size(p.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<BYTE> block(size);
    if (!version.info(p.c_str(), 0, size, block.data())) return std::nullopt;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!version.query(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
        return std::nullopt;
    FileVersion v;
    v.major = HIWORD(fixed->dwFileVersionMS);
    v.minor = LOWORD(fixed->dwFileVersionMS);
    v.build = HIWORD(fixed->dwFileVersionLS);
    v.revision = LOWORD(fixed->dwFileVersionLS);
    struct Translation {
        WORD language, codePage;
    }* translations = nullptr;
    if (version.query(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                       &length) &&
        translations && length >= sizeof(Translation)) {
        wchar_t query[64];
        wsprintfW(query, L"\\StringFileInfo\\%04x%04x\\FileVersion", translations->language,
                  translations->codePage);
        wchar_t* text = nullptr;
        if (version.query(block.data(), query, reinterpret_cast<void**>(&text), &length) && text)
            v.text = narrow(text);
    }
    return v;
}

}  // namespace wd::win32
