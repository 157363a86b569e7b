// Input a program gets from other programs: files dropped on a window, text
// set in a field, and keys typed into one.
#include "Probe.h"

#include <cwchar>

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

// Types a text into a field of another process (each character's WM_CHAR
// and its key's WM_KEYUP, posted as the keyboard posts them), then waits
// until a window holds exactly COUNT descendants of CLASS and prints how
// long that took from the first key: the program's own time to handle the
// keys and make or free its windows, without this probe's start-up.
int timedType(const Args& a) {
    if (int e = need(a, 5)) return e;
    HWND field = parseHwnd(a[0]);
    const std::wstring typed = text(a[1]);
    HWND parent = parseHwnd(a[2]);
    const std::wstring cls = a[3];
    const std::size_t count = std::wcstoul(a[4].c_str(), nullptr, 10);
    const DWORD limit = a.size() > 5 ? std::wcstoul(a[5].c_str(), nullptr, 10) : 10000;
    const DWORD start = GetTickCount();
    for (wchar_t ch : typed) {
        PostMessageW(field, WM_CHAR, ch, 1);
        const SHORT key = VkKeyScanW(ch);
        PostMessageW(field, WM_KEYUP, key == -1 ? ch : (key & 0xFF), 0xC0000001);
    }
    for (;;) {
        std::size_t n = 0;
        for (HWND h : descendants(parent)) n += lstrcmpiW(className(h).c_str(), cls.c_str()) == 0 ? 1 : 0;
        const DWORD took = GetTickCount() - start;
        if (n == count) {
            out("ms=" + std::to_string(took));
            return 0;
        }
        if (took > limit) {
            out("error: " + std::to_string(n) + " windows of the class after " + std::to_string(took) + " ms");
            return 1;
        }
        Sleep(5);
    }
}

}  // namespace probe
