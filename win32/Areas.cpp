// Panels, labels, frames, tab sheets and scroll boxes: windows of our own
// class that paint their colour and caption.
#include <windowsx.h>

#include <algorithm>

#include "FormView.h"
#include "StartTrace.h"
#include "Renderer.h"
#include "Wide.h"
#include "Widgets.h"

namespace wd::win32 {

// Both create methods below name this class, so registerAreaClass has to run before the first area
// or scroll box is made.
const wchar_t* const kAreaClass = L"WinDeckArea";

// The class has no background brush, so AreaWidget::message answers the erase request and paint
// fills the area itself. CS_DBLCLKS is what makes Windows send double-click messages to these
// windows.
void registerAreaClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ownWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kAreaClass;
    RegisterClassExW(&wc);
}

// WS_CLIPCHILDREN keeps the full fill in paint from running over the child windows.
void AreaWidget::create(HWND parent) { createWindow(kAreaClass, WS_CLIPCHILDREN, 0, parent, true); }

bool AreaWidget::effectiveVisible() const {
    if (kind != ui::Kind::TabSheet) return control.visible;
    // A tab sheet shows while its page is the active one.
    const auto* pages = dynamic_cast<const ui::PageControl*>(control.parent);
    // A tab sheet whose parent is not a page control goes by its own flag.
    if (!pages) return control.visible;
    const auto& list = pages->pages;
    const auto at = std::find(list.begin(), list.end(), &control);
    // With activePage 1, only the second sheet in the list can show, and only if its own flag is
    // set too. An activePage of -1 matches no position, and a sheet absent from the list stays
    // hidden.
    return control.visible && at != list.end() && at - list.begin() == pages->activePage;
}

bool AreaWidget::message(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    // The font its caption is drawn in, as a standard control tells it.
    if (msg == WM_GETFONT) {
        result = reinterpret_cast<LRESULT>(view.font(control.bold, control.underline));
        return true;
    }
    if (msg == WM_ERASEBKGND) {
        result = 1;  // WM_PAINT fills the whole area
        return true;
    }
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd(), &ps);
        RECT client;
        GetClientRect(hwnd(), &client);
        if (live()) paint(dc, client);
        EndPaint(hwnd(), &ps);
        StartTraceFile* trace = view.renderer.startTrace;
        if (trace && view.main && control.name == "LabelTitle") trace->end("title painted");
        result = 0;
        return true;
    }
    return false;
}

// Paints from back to front: fill, raised edge, image, then the frame or caption. Each step draws
// over the one before, so the order matters.
void AreaWidget::paint(HDC dc, const RECT& client) {
    Brush fill(CreateSolidBrush(background()));
    FillRect(dc, &client, fill.get());
    if (control.raised) {
        RECT edge = client;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    }
    if (!control.image.empty()) paintImage(dc, client);
    const std::wstring text = widen(control.caption);
    if (kind == ui::Kind::GroupBox || kind == ui::Kind::RadioGroup) {
        paintFrame(dc, client);
        return;
    }
    // Tab sheets and scroll boxes stop here; their captions are not drawn.
    if (text.empty() || (kind != ui::Kind::Label && kind != ui::Kind::Panel)) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, control.enabled ? colorRef(control.fontColor) : GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ old = SelectObject(dc, view.font(control.bold, control.underline));
    RECT r = client;
    if (kind == ui::Kind::Panel) {
        DrawTextW(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        const UINT align = control.alignment == ui::Align::Right    ? DT_RIGHT
                           : control.alignment == ui::Align::Center ? DT_CENTER
                                                                    : DT_LEFT;
        if (align == DT_LEFT) r.left += view.px(2);
        // A one-line caption sits in the middle of the label's height.
        const bool oneLine = text.find(L'\n') == std::wstring::npos;
        // DT_VCENTER works only together with DT_SINGLELINE, so a caption with line breaks starts
        // at the top instead.
        DrawTextW(dc, text.c_str(), -1, &r, align | DT_EXPANDTABS | (oneLine ? DT_SINGLELINE | DT_VCENTER : 0));
    }
    SelectObject(dc, old);
}

// Keeps the loaded picture between paints. It is loaded again when the name changes or, for an
// icon, when the area's size does. A name that loads as neither icon nor bitmap is remembered as
// well, so it is not looked up at every paint.
void AreaWidget::paintImage(HDC dc, const RECT& client) {
    const int w = client.right - client.left, h = client.bottom - client.top;
    // An icon is made at the size it shows (which follows the DPI).
    if (control.image != imageName_ || (icon_ && (w != imageSize_.cx || h != imageSize_.cy))) {
        imageName_ = control.image;
        imageSize_ = SIZE{w, h};
        const std::wstring name = widen(imageName_);
        HINSTANCE module = GetModuleHandleW(nullptr);
        // The name is tried as an icon resource first, and as a bitmap only if that fails, so at
        // most one of the two handles is set.
        icon_.reset(static_cast<HICON>(LoadImageW(module, name.c_str(), IMAGE_ICON, w, h, 0)));
        bitmap_.reset(icon_ ? nullptr : static_cast<HBITMAP>(LoadImageW(module, name.c_str(), IMAGE_BITMAP, 0, 0, 0)));
    }
    if (icon_) {
        DrawIconEx(dc, client.left, client.top, icon_.get(), w, h, 0, nullptr, DI_NORMAL);
    } else if (bitmap_) {
        // A bitmap is drawn at its design size, scaled with the form.
        BITMAP info{};
        GetObjectW(bitmap_.get(), sizeof info, &info);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, bitmap_.get());
        // A bitmap larger than the area is cropped, not squeezed, because the source size is
        // worked back from the clipped target. At one and a half times the design size, a bitmap
        // 100 wide would take 150; in an area 90 wide, bw is 90 and the source width 60.
        const int bw = std::min<int>(w, view.px(info.bmWidth)), bh = std::min<int>(h, view.px(info.bmHeight));
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, client.left, client.top, bw, bh, memory, 0, 0, ui::Unscaled(bw, view.form.dpi),
                   ui::Unscaled(bh, view.form.dpi), SRCCOPY);
        // The cached bitmap has to leave the memory DC before that is deleted, as the next paint
        // selects it again.
        SelectObject(memory, old);
        DeleteDC(memory);
    }
}

// The frame's top edge is lowered by half a text line so that it runs behind the middle of the
// caption: with a text height of 16 it starts 8 pixels down.
void AreaWidget::paintFrame(HDC dc, const RECT& client) {
    const std::wstring text = widen(control.caption);
    HGDIOBJ old = SelectObject(dc, view.font(control.bold, control.underline));
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    RECT frame = client;
    frame.top += tm.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (!text.empty()) {
        // Opaque text in the area's own colour blots out the stretch of frame line behind it, so
        // the caption must be drawn after the edge.
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, background());
        SetTextColor(dc, control.enabled ? colorRef(control.fontColor) : GetSysColor(COLOR_GRAYTEXT));
        RECT t{client.left + view.px(8), client.top, client.right - view.px(4), client.top + tm.tmHeight};
        DrawTextW(dc, text.c_str(), -1, &t, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
    }
    SelectObject(dc, old);
}

// --- Scroll boxes: children move up by the scroll offset ---

void ScrollBoxWidget::create(HWND parent) {
    createWindow(kAreaClass, WS_CLIPCHILDREN | WS_VSCROLL, WS_EX_CLIENTEDGE, parent, true);
}

// Measures how far down the visible children reach and fits the bar to it. extent_ has to be
// stored before scrollTo is called, which clamps against it.
void ScrollBoxWidget::pushOwn() {
    int extent = 0;
    for (const auto& c : view.form.controls())
        if (c->parent == &control && c->visible) extent = std::max(extent, view.px(c->bounds.bottom));
    RECT client;
    GetClientRect(hwnd(), &client);
    extent_ = extent;
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // The range includes its last value. With an extent of 500 and a client height of 200, nMax is
    // 499 and nPage 200, so the bar stops at 300, the same as limit.
    si.nMax = std::max(0, extent - 1);
    si.nPage = static_cast<UINT>(std::max<LONG>(1, client.bottom));
    const int limit = std::max(0, extent - static_cast<int>(client.bottom));
    // When the content shrinks or the box grows, the old offset can lie past the end; it is pulled
    // back before nPos is read.
    if (offset_ > limit) scrollTo(limit);
    si.nPos = offset_;
    if (si.nMax == barMax_ && static_cast<int>(si.nPage) == barPage_ && si.nPos == barPos_) return;
    barMax_ = si.nMax;
    barPage_ = static_cast<int>(si.nPage);
    barPos_ = si.nPos;
    SetScrollInfo(hwnd(), SB_VERT, &si, TRUE);
}

// Takes any offset and clamps it, so callers need not check theirs. An unchanged offset returns
// early and spares the sync of the whole form.
void ScrollBoxWidget::scrollTo(int offset) {
    RECT client;
    GetClientRect(hwnd(), &client);
    offset = std::clamp(offset, 0, std::max(0, extent_ - static_cast<int>(client.bottom)));
    if (offset == offset_) return;
    offset_ = offset;
    SetScrollPos(hwnd(), SB_VERT, offset_, TRUE);
    renderer().syncAll();  // the children take their new places
}

bool ScrollBoxWidget::message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) {
    const int line = view.px(17);
    RECT client;
    // The window's own bar sends zero in l; a separate scroll bar control would send its handle.
    if (msg == WM_VSCROLL && l == 0) {
        GetClientRect(hwnd(), &client);
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        // The thumb position is read from here because the message itself carries only 16 bits of
        // it.
        si.fMask = SIF_ALL;
        GetScrollInfo(hwnd(), SB_VERT, &si);
        int to = offset_;
        switch (LOWORD(w)) {
        case SB_LINEUP: to -= line; break;
        case SB_LINEDOWN: to += line; break;
        case SB_PAGEUP: to -= client.bottom; break;
        case SB_PAGEDOWN: to += client.bottom; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: to = si.nTrackPos; break;
        case SB_TOP: to = 0; break;
        // This is past the last valid offset; scrollTo cuts it down to the end.
        case SB_BOTTOM: to = extent_; break;
        default: break;
        }
        scrollTo(to);
        result = 0;
        return true;
    }
    if (msg == WM_MOUSEWHEEL) {
        // One notch is a delta of 120 and moves three lines: at design size 3 * 17 = 51 pixels.
        // Turning the wheel away from the user gives a positive delta, so the offset falls.
        scrollTo(offset_ - GET_WHEEL_DELTA_WPARAM(w) / WHEEL_DELTA * 3 * line);
        result = 0;
        return true;
    }
    return AreaWidget::message(msg, w, l, result);
}

}  // namespace wd::win32
