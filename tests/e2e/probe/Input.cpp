// Input a program gets from other programs: files dropped on a window, and
// text set in a field.
#include "Probe.h"


#include <cstddef>

namespace probe {

namespace {

// The block a drop hands over (DROPFILES), then the names, each ended by a
// null, and one more null.
struct DropHeader {
    DWORD files;  // offset of the names
    POINT at;
    BOOL nonClient;
    BOOL wide;
};

}  // namespace

// Drops files on a window of another process, as a file manager does: the
// drop's block is written into the target's own memory, and WM_DROPFILES
// posted with it. The target's DragQueryFile reads it there; its DragFinish
// may not free it (it is no global memory block), which leaves a few bytes
// for the rest of its life.
int drop(const Args& a) {
    if (int e = need(a, 2)) return e;
    HWND target = parseHwnd(a[0]);
    std::wstring names;
    for (std::size_t i = 1; i < a.size(); ++i) names += text(a[i]) + L'\0';
    names += L'\0';
    DropHeader header{sizeof(DropHeader), POINT{4, 4}, FALSE, TRUE};
    const SIZE_T size = sizeof header + names.size() * sizeof(wchar_t);
    DWORD pid = 0;
    GetWindowThreadProcessId(target, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) {
        out("error: cannot open the target's process");
        return 1;
    }
    void* block = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    const bool written = block && WriteProcessMemory(process, block, &header, sizeof header, nullptr) &&
                         WriteProcessMemory(process, static_cast<BYTE*>(block) + sizeof header, names.data(),
                                            names.size() * sizeof(wchar_t), nullptr);
    CloseHandle(process);
    if (!written || !PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0)) {
        out("error: the drop did not reach the target");
        return 1;
    }
    out("dropped " + std::to_string(a.size() - 1));
    return 0;
}

// Sets the text of a field of another process (WM_SETTEXT, which the system
// carries across; an edit field then reports its change).
int setText(const Args& a) {
    if (int e = need(a, 2)) return e;
    const std::wstring t = text(a[1]);
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(parseHwnd(a[0]), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()), SMTO_ABORTIFHUNG,
                             2000, &result) ||
        !result)
        return 1;
    return 0;
}

}  // namespace probe
