// wdhook.dll: read from inside WinDeck's thread, where its open popup menu
// can be read (another process cannot read a menu's items under Wine). The
// probe sets the hook on that thread and posts the wake-up message; the
// hook writes the open menu, its submenus included, into "wdhook.txt"
// beside this library, one item a line:
//
//   on|off [checked] CAPTION     enabled or greyed; submenu items follow,
//   sep                          indented by two blanks a level
//
// or "no menu". Hidden items are not in the menu at all.
//
// Woken with "WdProbeIdle", it writes "idle" into "wdhook-idle.txt" when
// no input waits in the thread's queue any more (every press, move and key
// that reached the thread has been handled: the hook runs in the thread's
// next wait for a message), or "busy" while some does.
#include <windows.h>

#include <string>

namespace {

HMODULE self = nullptr;
LPARAM lastWake = 0;
LPARAM lastIdle = 0;

std::string utf8(const std::wstring& w) {
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

void dumpMenu(HMENU menu, int depth, std::string& out) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[512] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = 511;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
        if (info.fType & MFT_SEPARATOR) {
            out += "sep\n";
            continue;
        }
        out += (info.fState & MFS_GRAYED) ? "off" : "on";
        if (info.fState & MFS_CHECKED) out += " checked";
        out += ' ';
        out += utf8(text);
        out += '\n';
        if (info.hSubMenu) dumpMenu(info.hSubMenu, depth + 1, out);
    }
}

struct Search {
    DWORD thread;
    HWND found;
};

// The root popup lies below its open submenus: the last one of the thread.
BOOL CALLBACK findMenu(HWND h, LPARAM param) {
    auto* s = reinterpret_cast<Search*>(param);
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    if (lstrcmpW(cls, L"#32768") == 0 && IsWindowVisible(h) && GetWindowThreadProcessId(h, nullptr) == s->thread)
        s->found = h;
    return TRUE;
}

// Beside this library, written aside first so that it is read whole.
void writeBeside(const wchar_t* name, const std::string& out) {
    wchar_t file[MAX_PATH + 32] = {}, part[MAX_PATH + 32] = {};
    const DWORD n = GetModuleFileNameW(self, file, MAX_PATH);
    DWORD cut = n;
    while (cut > 0 && file[cut - 1] != L'\\' && file[cut - 1] != L'/') --cut;
    lstrcpyW(file + cut, name);
    lstrcpyW(part, file);
    lstrcatW(part, L".part");
    HANDLE h = CreateFileW(part, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(h, out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
    CloseHandle(h);
    MoveFileExW(part, file, MOVEFILE_REPLACE_EXISTING);
}

void report() {
    Search search{GetCurrentThreadId(), nullptr};
    EnumWindows(findMenu, reinterpret_cast<LPARAM>(&search));
    std::string out;
    HMENU menu = search.found ? reinterpret_cast<HMENU>(SendMessageW(search.found, 0x01E1 /* MN_GETHMENU */, 0, 0))
                              : nullptr;
    if (menu) dumpMenu(menu, 0, out);
    else out = "no menu\n";
    writeBeside(L"wdhook.txt", out);
}

void reportIdle() { writeBeside(L"wdhook-idle.txt", HIWORD(GetQueueStatus(QS_INPUT)) ? "busy\n" : "idle\n"); }

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK WdHookGetMessage(int code, WPARAM w, LPARAM l) {
    if (code == HC_ACTION) {
        const MSG* msg = reinterpret_cast<const MSG*>(l);
        static const UINT wake = RegisterWindowMessageW(L"WdProbeReadMenu");
        static const UINT idle = RegisterWindowMessageW(L"WdProbeIdle");
        // Peeked and then removed, a message passes twice: once per wake.
        if (msg->hwnd == nullptr && msg->message == wake && msg->lParam != lastWake) {
            lastWake = msg->lParam;
            report();
        }
        if (msg->hwnd == nullptr && msg->message == idle && msg->lParam != lastIdle) {
            lastIdle = msg->lParam;
            reportIdle();
        }
    }
    return CallNextHookEx(nullptr, code, w, l);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        self = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}
