#include "Hints.h"

#include <commctrl.h>

#include "Dpi.h"
#include "SystemLibrary.h"
#include "Wide.h"

namespace wd::win32 {

namespace {

// The part a hint shows: a hint may carry a longer text after '|'.
std::wstring shortHint(const std::string& hint) { return widen(hint.substr(0, hint.find('|'))); }

TOOLINFOW toolFor(HWND tool) {
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    // The tool's mouse messages are relayed by its widget (Hints::relay):
    // the tooltip's own subclass of the tool would look itself up in a
    // window property on every message of the tool. The hint lets the
    // pointer's input through to what lies beneath it: a click meant for
    // a row or a tab under it reaches that row or tab.
    info.uFlags = TTF_IDISHWND | TTF_TRANSPARENT;
    info.hwnd = (GetWindowLongW(tool, GWL_STYLE) & WS_CHILD) ? GetParent(tool) : tool;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    return info;
}

}  // namespace

bool Hints::ensure() {
    if (tip_) return true;
    if (!owner_) return false;
    tip_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr,
                               GetModuleHandleW(nullptr), nullptr));
    if (!tip_) return false;
    // Multi-line hints (one line per item) need a width limit.
    SendMessageW(tip_.get(), TTM_SETMAXTIPWIDTH, 0, MulDiv(600, dpi(), 96));
    if (style_) style(*style_);
    return true;
}

void Hints::set(HWND tool, const std::string& text) {
    if (!tool) return;
    if (text.empty()) {
        forget(tool);
        return;
    }
    if (!ensure()) return;
    std::wstring t = shortHint(text);
    TOOLINFOW info = toolFor(tool);
    info.lpszText = t.data();
    if (tools_.insert(tool).second)
        SendMessageW(tip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    else
        SendMessageW(tip_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void Hints::forget(HWND tool) {
    if (!tools_.erase(tool) || !tip_) return;
    TOOLINFOW info = toolFor(tool);
    SendMessageW(tip_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void Hints::relay(HWND window, UINT msg, WPARAM w, LPARAM l) const {
    switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        break;
    default:
        return;
    }
    if (!tip_) return;
    const DWORD at = GetMessagePos();
    const POINT pointer{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (msg == WM_MOUSEMOVE) keepOffPointer(pointer);
    if (!tools_.count(window)) return;
    MSG m{};
    m.hwnd = window;
    m.message = msg;
    m.wParam = w;
    m.lParam = l;
    m.time = static_cast<DWORD>(GetMessageTime());
    m.pt = pointer;
    SendMessageW(tip_.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
}

// A hint opens below the pointer and stays there while the pointer moves
// inside its tool (a whole list is one tool), so the pointer can come onto
// it. Its input passes to the window beneath, whose move brings us here:
// the hint goes, and opens again below the pointer's new place after the
// usual pause when the pointer is still on a tool.
void Hints::keepOffPointer(POINT pointer) const {
    HWND tip = tip_.get();
    if (!(GetWindowLongW(tip, GWL_STYLE) & WS_VISIBLE)) return;
    // A press that came with the move is on its way through the hint; the
    // hint goes with that press.
    if (HIWORD(GetQueueStatus(QS_MOUSEBUTTON))) return;
    RECT shown;
    if (GetWindowRect(tip, &shown) && PtInRect(&shown, pointer)) SendMessageW(tip, TTM_POP, 0, 0);
}

void Hints::applyStyle(const ui::HintStyle& chosen) {
    // Stored first, because ensure applies it to the tooltip it makes.
    style_ = chosen;
    if (tip_) style(chosen);
    else ensure();
}

void Hints::style(const ui::HintStyle& style) {
    HWND tip = tip_.get();
    // Our own colours only show without the visual style's.
    using SetWindowThemeFn = HRESULT(WINAPI*)(HWND, const wchar_t*, const wchar_t*);
    Module theme(LoadSystemLibrary(L"uxtheme.dll"));
    if (auto setTheme = lookup<SetWindowThemeFn>(theme.get(), "SetWindowTheme")) setTheme(tip, L"", L"");

    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, MulDiv(600, dpi(), 96));
    LOGFONTW lf{};
    // Points to pixels: 9 points give -12 at 96 DPI and -18 at 144. The negative sign asks for
    // character height, not cell height.
    lf.lfHeight = -MulDiv(style.size, dpi(), 72);
    lf.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = style.italic ? TRUE : FALSE;
    lf.lfCharSet = static_cast<BYTE>(style.charset);
    lstrcpynW(lf.lfFaceName, L"MS UI Gothic", LF_FACESIZE);
    font_.reset(CreateFontIndirectW(&lf));
    SendMessageW(tip, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    SendMessageW(tip, TTM_SETTIPTEXTCOLOR, colorRef(style.fontColor), 0);
    SendMessageW(tip, TTM_SETTIPBKCOLOR, colorRef(style.background), 0);
    SendMessageW(tip, TTM_ACTIVATE, style.enabled ? TRUE : FALSE, 0);
}

void Hints::menuOpens() {
    if (tip_) SendMessageW(tip_.get(), TTM_ACTIVATE, FALSE, 0);
}

void Hints::menuCloses() {
    if (tip_) SendMessageW(tip_.get(), TTM_ACTIVATE, !style_ || style_->enabled ? TRUE : FALSE, 0);
}

int Hints::dpi() const { return dpi_ > 0 ? dpi_ : systemDpi(); }

void Hints::setDpi(int dpi) {
    if (dpi == dpi_) return;
    dpi_ = dpi;
    // With no tooltip yet there is nothing to redo: ensure reads the new DPI later.
    if (tip_ && style_) style(*style_);
}

void Hints::destroy() {
    // A tool left here would pass for registered in a later tooltip, and set would update it
    // instead of adding it. The window then goes before the font it draws with.
    tools_.clear();
    tip_.reset();
    font_.reset();
}

}  // namespace wd::win32
