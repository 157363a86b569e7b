// Message boxes: their text, and answering them.
#include "Probe.h"

#include <cwchar>
#include <map>

namespace probe {

// Finds a message box by looking through the top-level windows every 50 ms for a visible one of
// the dialog class, at least once even when ms is 0. Both commands start from it and print the
// box's title and text; exit code 1 means that no box, or no such button, was found.
HWND waitBox(DWORD ms) {
    // The loop compares by signed difference, which stays right when the tick count wraps to zero.
    const DWORD until = GetTickCount() + ms;
    do {
        for (HWND h : topLevel())
            if (className(h) == L"#32770" && IsWindowVisible(h)) return h;
        Sleep(50);
    } while (static_cast<LONG>(GetTickCount() - until) < 0);
    return nullptr;
}

// The message text of a box: its static controls other than the icon.
std::wstring boxText(HWND box) {
    std::wstring t;
    for (HWND h : descendants(box))
        if (lstrcmpiW(className(h).c_str(), L"Static") == 0) {
            const std::wstring s = windowText(h);
            if (!s.empty()) t += (t.empty() ? L"" : L"\n") + s;
        }
    return t;
}

int box(const Args& a) {
    HWND h = waitBox(a.empty() ? 3000 : std::wcstoul(a[0].c_str(), nullptr, 10));
    if (!h) return 1;
    out("title=" + utf8(windowText(h)));
    out("text=" + utf8(boxText(h)));
    return 0;
}

int answer(const Args& a) {
    if (int e = need(a, 1)) return e;
    static const std::map<std::wstring, int> ids{{L"yes", IDYES}, {L"no", IDNO}, {L"ok", IDOK}, {L"cancel", IDCANCEL}};
    auto id = ids.find(a[0]);
    // An unknown word ends the command before any waiting.
    if (id == ids.end()) return 2;
    HWND h = waitBox(a.size() > 1 ? std::wcstoul(a[1].c_str(), nullptr, 10) : 3000);
    if (!h) return 1;
    out("title=" + utf8(windowText(h)));
    out("text=" + utf8(boxText(h)));
    HWND button = GetDlgItem(h, id->second);
    if (!button) return 1;
    // Posted, not sent, so the probe does not wait for the click to be handled.
    PostMessageW(button, BM_CLICK, 0, 0);
    return 0;
}

}  // namespace probe
