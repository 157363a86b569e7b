// Reads of controls whose answer is written through a pointer: the memory
// for it lives in the control's own process.
#include "Probe.h"

#include <commctrl.h>

#include <cstdio>
#include <cwchar>

namespace probe {

// Memory in the process of another program's window, for the messages
// whose answer is written through a pointer.
class Remote {
public:
    explicit Remote(HWND window) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_) base_ = static_cast<BYTE*>(VirtualAllocEx(process_, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
    }
    ~Remote() {
        if (base_) VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;

    static constexpr SIZE_T kSize = 8192;
    bool ok() const { return base_ != nullptr; }
    LPARAM at(SIZE_T offset) const { return reinterpret_cast<LPARAM>(base_ + offset); }
    void write(SIZE_T offset, const void* data, SIZE_T n) { WriteProcessMemory(process_, base_ + offset, data, n, nullptr); }
    void read(SIZE_T offset, void* data, SIZE_T n) { ReadProcessMemory(process_, base_ + offset, data, n, nullptr); }

private:
    HANDLE process_ = nullptr;
    BYTE* base_ = nullptr;
};

// The rows of a list view of another process: client rectangles, states
// and texts.
int listItems(const Args& a) {
    if (int e = need(a, 1)) return e;
    HWND list = parseHwnd(a[0]);
    Remote remote(list);
    if (!remote.ok()) return 1;
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    out("count=" + std::to_string(count));
    constexpr SIZE_T kText = 1024, kRect = 512;
    for (int i = 0; i < count; ++i) {
        wchar_t buffer[512] = {};
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_STATE | LVIF_IMAGE;
        item.iItem = i;
        item.stateMask = LVIS_STATEIMAGEMASK | LVIS_SELECTED | LVIS_FOCUSED;
        item.pszText = reinterpret_cast<wchar_t*>(remote.at(kText));
        item.cchTextMax = 511;
        remote.write(0, &item, sizeof item);
        SendMessageW(list, LVM_GETITEMW, 0, remote.at(0));
        remote.read(0, &item, sizeof item);
        remote.read(kText, buffer, sizeof buffer - sizeof(wchar_t));
        RECT r{LVIR_BOUNDS, 0, 0, 0};
        remote.write(kRect, &r, sizeof r);
        SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(i), remote.at(kRect));
        remote.read(kRect, &r, sizeof r);
        char b[160];
        std::snprintf(b, sizeof b, "%d checked=%d selected=%d focused=%d image=%d rect=%ld %ld %ld %ld ", i,
                      ((item.state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 0, (item.state & LVIS_SELECTED) ? 1 : 0,
                      (item.state & LVIS_FOCUSED) ? 1 : 0, item.iImage, r.left, r.top, r.right, r.bottom);
        out(b + quoted(buffer));
    }
    return 0;
}

// Sets a row's check in a list view of another process, as an assistive
// tool does: the list's own state, through LVM_SETITEMSTATE.
int setCheck(const Args& a) {
    if (int e = need(a, 3)) return e;
    HWND list = parseHwnd(a[0]);
    Remote remote(list);
    if (!remote.ok()) return 1;
    LVITEMW item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(a[2] == L"1" ? 2 : 1);
    remote.write(0, &item, sizeof item);
    const WPARAM row = static_cast<WPARAM>(std::wcstol(a[1].c_str(), nullptr, 10));
    return SendMessageW(list, LVM_SETITEMSTATE, row, remote.at(0)) ? 0 : 1;
}

// A tab's rectangle on the screen.
int tabRect(const Args& a) {
    if (int e = need(a, 2)) return e;
    HWND tabs = parseHwnd(a[0]);
    Remote remote(tabs);
    if (!remote.ok()) return 1;
    RECT r{};
    if (!SendMessageW(tabs, TCM_GETITEMRECT, std::wcstoul(a[1].c_str(), nullptr, 10), remote.at(0))) return 1;
    remote.read(0, &r, sizeof r);
    MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&r), 2);
    char b[64];
    std::snprintf(b, sizeof b, "%ld %ld %ld %ld", r.left, r.top, r.right, r.bottom);
    out(b);
    return 0;
}

}  // namespace probe
