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
// Woken with "WdProbeFit", it writes into "wdhook-fit.txt" one line for
// each text of every window of the thread (its buttons, labels, group
// boxes and list items) measured in the control's own font:
//
//   fits|cut CLASS "TEXT" need=N room=M in "TOP-LEVEL TITLE"
//
// N is the text's width in pixels, M the room the control gives it.
//
// Woken with "WdProbeIdle", it writes "idle" into "wdhook-idle.txt" when
// no input waits in the thread's queue any more (every press, move and key
// that reached the thread has been handled: the hook runs in the thread's
// next wait for a message), or "busy" while some does.
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

HMODULE self = nullptr;
LPARAM lastWake = 0;
LPARAM lastIdle = 0;
LPARAM lastFit = 0;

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

// A text as a control draws it: one '&' marks an accelerator, "&&" is '&'.
std::wstring withoutPrefix(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// The widest line of the text in the window's font.
int textWidth(HWND h, const std::wstring& text) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
    if (!font) font = reinterpret_cast<HFONT>(SendMessageW(GetParent(h), WM_GETFONT, 0, 0));
    HDC dc = GetDC(h);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    int widest = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find(L'\n', from);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(from, end - from);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        SIZE size{};
        GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
        if (size.cx > widest) widest = size.cx;
        from = end + 1;
    }
    if (old) SelectObject(dc, old);
    ReleaseDC(h, dc);
    return widest;
}

struct Fit {
    std::string out;
    std::string top;
    int dpi = 96;
    int px(int design) const { return MulDiv(design, dpi, 96); }
    void line(HWND h, const std::wstring& cls, const std::wstring& text, int need, int room) {
        out += need > room ? "cut " : "fits ";
        out += utf8(cls) + " \"" + utf8(text) + "\" need=" + std::to_string(need) + " room=" + std::to_string(room) +
               " in \"" + top + "\"\n";
        (void)h;
    }
    void measure(HWND h) {
        wchar_t cls[64] = {};
        GetClassNameW(h, cls, 64);
        RECT r{};
        GetClientRect(h, &r);
        const int width = r.right - r.left;
        const LONG style = GetWindowLongW(h, GWL_STYLE);
        wchar_t buffer[1024] = {};
        GetWindowTextW(h, buffer, 1024);
        const std::wstring text = buffer;
        if (lstrcmpiW(cls, L"Button") == 0 && !text.empty()) {
            const LONG type = style & BS_TYPEMASK;
            int margin = px(2);  // inside its border
            if (type == BS_GROUPBOX) margin = px(14);
            else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                     type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE)
                margin = px(17);  // the box and the gap after it
            line(h, cls, text, textWidth(h, withoutPrefix(text)), width - margin);
        } else if (lstrcmpiW(cls, L"Static") == 0 && !text.empty()) {
            line(h, cls, text, textWidth(h, (style & SS_NOPREFIX) ? text : withoutPrefix(text)), width);
        } else if (lstrcmpiW(cls, L"WinDeckArea") == 0 && !text.empty()) {
            // WinDeck's own labels, and its group boxes (which hold
            // controls): a caption from 2 pixels in, a frame's from 8 to 4
            // before its right edge. A tab's page shows its caption on the tab.
            wchar_t parent[64] = {};
            GetClassNameW(GetParent(h), parent, 64);
            if (lstrcmpiW(parent, WC_TABCONTROLW) == 0) return;
            const bool frame = GetWindow(h, GW_CHILD) != nullptr;
            line(h, frame ? L"GroupBox" : L"Label", text, textWidth(h, text), width - px(frame ? 12 : 2));
        } else if (lstrcmpiW(cls, L"ComboBox") == 0) {
            // The items are read in the open list, as wide as the dropped
            // width, and the chosen one on the closed box's face, which any
            // of them may be.
            const int listWidth = static_cast<int>(SendMessageW(h, CB_GETDROPPEDWIDTH, 0, 0));
            const int room = (listWidth > width ? listWidth : width) - px(4) - GetSystemMetrics(SM_CXVSCROLL);
            COMBOBOXINFO info{};
            info.cbSize = sizeof info;
            const int face = GetComboBoxInfo(h, &info) ? info.rcItem.right - info.rcItem.left - px(2) : room;
            const int count = static_cast<int>(SendMessageW(h, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                const int n = static_cast<int>(SendMessageW(h, CB_GETLBTEXTLEN, i, 0));
                if (n <= 0 || n > 1000) continue;
                std::wstring item(static_cast<std::size_t>(n) + 1, L'\0');
                SendMessageW(h, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
                item.resize(static_cast<std::size_t>(n));
                const int need = textWidth(h, item);
                line(h, cls, item, need, room);
                line(h, L"ComboBoxFace", item, need, face);
            }
        }
    }
};

BOOL CALLBACK measureChild(HWND h, LPARAM param) {
    reinterpret_cast<Fit*>(param)->measure(h);
    return TRUE;
}

BOOL CALLBACK measureTop(HWND h, LPARAM param) {
    auto* fit = reinterpret_cast<Fit*>(param);
    wchar_t title[256] = {};
    GetWindowTextW(h, title, 256);
    fit->top = utf8(title);
    HDC dc = GetDC(h);
    fit->dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(h, dc);
    EnumChildWindows(h, measureChild, param);
    return TRUE;
}

void reportFit() {
    Fit fit;
    EnumThreadWindows(GetCurrentThreadId(), measureTop, reinterpret_cast<LPARAM>(&fit));
    writeBeside(L"wdhook-fit.txt", fit.out.empty() ? "nothing\n" : fit.out);
}

void reportIdle() { writeBeside(L"wdhook-idle.txt", HIWORD(GetQueueStatus(QS_INPUT)) ? "busy\n" : "idle\n"); }

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK WdHookGetMessage(int code, WPARAM w, LPARAM l) {
    if (code == HC_ACTION) {
        const MSG* msg = reinterpret_cast<const MSG*>(l);
        static const UINT wake = RegisterWindowMessageW(L"WdProbeReadMenu");
        static const UINT idle = RegisterWindowMessageW(L"WdProbeIdle");
        static const UINT fit = RegisterWindowMessageW(L"WdProbeFit");
        // Peeked and then removed, a message passes twice: once per wake.
        if (msg->hwnd == nullptr && msg->message == wake && msg->lParam != lastWake) {
            lastWake = msg->lParam;
            report();
        }
        if (msg->hwnd == nullptr && msg->message == fit && msg->lParam != lastFit) {
            lastFit = msg->lParam;
            reportFit();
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
