// What every widget shares: creating its window, the generic part of the
// push, mouse input and context menus, and the notifications a parent
// window passes on to the child they came from.
#include "Widget.h"

#include <shellapi.h>
#include <windowsx.h>

#include <vector>

#include "Renderer.h"
#include "Wide.h"
#include "ui/Gestures.h"

namespace wd::win32 {

namespace {

struct Press {
    UINT msg;
    ui::MouseButton button;
    bool doubleClick;
};
constexpr Press kPresses[] = {
    {WM_LBUTTONDOWN, ui::MouseButton::Left, false},   {WM_LBUTTONDBLCLK, ui::MouseButton::Left, true},
    {WM_RBUTTONDOWN, ui::MouseButton::Right, false},  {WM_RBUTTONDBLCLK, ui::MouseButton::Right, true},
    {WM_MBUTTONDOWN, ui::MouseButton::Middle, false}, {WM_MBUTTONDBLCLK, ui::MouseButton::Middle, true},
};

// Labels, check boxes and frames show their parent's colour unless they
// were given one of their own, as such controls do by default.
bool takesParentColor(ui::Kind k) {
    return k == ui::Kind::Label || k == ui::Kind::CheckBox || k == ui::Kind::GroupBox ||
           k == ui::Kind::RadioGroup || k == ui::Kind::TrackBar;
}

// Fields the user types or picks in show the window colour unless they were
// given one of their own.
bool isField(ui::Kind k) { return k == ui::Kind::Edit || k == ui::Kind::ListView || k == ui::Kind::ComboBox; }

// The names of the dropped files; the drop is released on every path.
std::vector<std::string> takeDroppedFiles(HDROP drop) {
    std::vector<std::string> names;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring name(static_cast<std::size_t>(length) + 1, L'\0');
        const UINT got = DragQueryFileW(drop, i, name.data(), length + 1);
        name.resize(got);
        names.push_back(narrow(name));
    }
    DragFinish(drop);
    return names;
}

}  // namespace

Widget::Widget(FormView& v, ui::Control& c)
    : view(v), control(c), kind(c.kind), name(c.name), parentControl(c.parent) {}

Widget::~Widget() { destroyWindow(); }

ui::Control* Widget::live() const { return view.alive(&control) ? &control : nullptr; }
Renderer& Widget::renderer() const { return view.renderer; }

void Widget::destroyWindow() {
    if (HWND h = hwnd()) {
        DestroyWindow(h);  // WM_NCDESTROY releases window_
        if (window_.get() == h) windowGone();
    }
}

void Widget::adopt(HWND h) {
    if (window_.get() == h) return;
    window_.reset(h);
    renderer().mapWindow(h, this);
}

void Widget::windowGone() {
    HWND h = window_.release();
    if (!h) return;
    renderer().unmapWindow(h);
    renderer().hints().forget(h);
    released();
}

// The window is made at its place and size, with its caption and font,
// shown or hidden as the model has it, so that the first push has nothing
// of that left to do.
HWND Widget::createWindow(const wchar_t* cls, DWORD style, DWORD exStyle, HWND parent, bool ownClass) {
    const auto id = static_cast<INT_PTR>(renderer().nextControlId());
    const RECT r = placeRect();
    const bool visible = effectiveVisible();
    const std::string caption = showsCaption() ? control.caption : std::string();
    HWND h = CreateWindowExW(exStyle, cls, widen(caption).c_str(),
                             style | WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0), r.left, r.top,
                             r.right - r.left, r.bottom - r.top, parent, reinterpret_cast<HMENU>(id),
                             GetModuleHandleW(nullptr), ownClass ? this : nullptr);
    if (!h) return nullptr;
    adopt(h);
    if (!ownClass) {
        // The window procedure is replaced rather than chained with
        // SetWindowSubclass, whose every message looks the chain up in a
        // window property: under Wine a round trip to the server, twice
        // per message.
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        native_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
        subclassed_ = native_ != nullptr;
    }
    HFONT font = view.font(control.bold, control.underline);
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Its place among its siblings is the view's to give (FormView::stack).
    pushed_ = Pushed{};
    pushed_.valid = true;
    pushed_.rect = r;
    pushed_.visible = visible;
    pushed_.caption = caption;
    pushed_.font = font;
    pushed_.color = background();
    pushed_.fontColor = control.fontColor;
    return h;
}

LRESULT Widget::callNative(UINT msg, WPARAM w, LPARAM l) {
    return subclassed_ ? CallWindowProcW(native_, hwnd(), msg, w, l) : DefWindowProcW(hwnd(), msg, w, l);
}

void Widget::fire(const std::function<void()>& handler) { renderer().fire(handler); }

RECT Widget::childRect(const ui::Control& child) const {
    const POINT o = childOrigin();
    RECT r = view.px(child.bounds);
    OffsetRect(&r, -o.x, -o.y);
    return r;
}

COLORREF Widget::background() const {
    const ui::Control* c = &control;
    while (c->parent && c->color == cl::BtnFace && takesParentColor(c->kind)) c = c->parent;
    if (c->color == cl::BtnFace && isField(c->kind)) return GetSysColor(COLOR_WINDOW);
    return colorRef(c->color);
}

HBRUSH Widget::paintColors(HDC dc, bool text) {
    const COLORREF wanted = background();
    SetBkColor(dc, wanted);
    if (text) SetTextColor(dc, colorRef(control.fontColor));
    if (!background_ || backgroundMade_ != wanted) {
        background_.reset(CreateSolidBrush(wanted));
        backgroundMade_ = wanted;
    }
    return background_.get();
}

bool Widget::effectiveVisible() const { return control.visible; }

RECT Widget::placeRect() const {
    Widget* parent = view.widgetOf(parentControl);
    RECT r = parent ? parent->childRect(control) : view.px(control.bounds);
    r.bottom += dropHeight();
    return r;
}

void Widget::pushGeometry() {
    RECT r = placeRect();
    if (control.autoSize) {
        // As wide as the text with the margins a label paints, as high as
        // a line; measured again only when the text or the font changed.
        HFONT font = view.font(control.bold, control.underline);
        if (!pushed_.valid || control.caption != pushed_.fitCaption || font != pushed_.fitFont) {
            HDC dc = GetDC(hwnd());
            HGDIOBJ old = SelectObject(dc, font);
            const std::wstring text = widen(control.caption);
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
            TEXTMETRICW tm{};
            GetTextMetricsW(dc, &tm);
            SelectObject(dc, old);
            ReleaseDC(hwnd(), dc);
            pushed_.fitCaption = control.caption;
            pushed_.fitFont = font;
            pushed_.fit = SIZE{extent.cx + view.px(4), tm.tmHeight};
        }
        r.right = r.left + pushed_.fit.cx;
        r.bottom = r.top + pushed_.fit.cy;
    }
    if (!pushed_.valid || !EqualRect(&r, &pushed_.rect)) {
        SetWindowPos(hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        pushed_.rect = r;
    }
    const bool visible = effectiveVisible();
    if (!pushed_.valid || visible != pushed_.visible) {
        ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE);
        pushed_.visible = visible;
    }
}

void Widget::push() {
    if (!hwnd()) return;
    const ui::Control& c = control;
    pushing_ = true;
    pushGeometry();
    const bool enable = !pushed_.valid || c.enabled != pushed_.enabled;
    const bool retitle = showsCaption() && (!pushed_.valid || c.caption != pushed_.caption);
    // A system control draws itself at once on each of these changes; it
    // is drawn once, with all of them, when the push is done.
    const bool hold = (enable || retitle) && subclassed_ && IsWindowVisible(hwnd());
    if (hold) SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
    if (enable) {
        EnableWindow(hwnd(), c.enabled);
        pushed_.enabled = c.enabled;
    }
    if (retitle) {
        pushed_.caption = c.caption;
        SetWindowTextW(hwnd(), widen(c.caption).c_str());
    }
    if (hold) SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
    if (enable || retitle) InvalidateRect(hwnd(), nullptr, TRUE);
    if (!pushed_.valid || c.hint != pushed_.hint) {
        renderer().hints().set(hwnd(), c.hint);
        pushed_.hint = c.hint;
    }
    if (pushed_.valid ? c.acceptFiles != pushed_.acceptFiles : c.acceptFiles) {
        DragAcceptFiles(hwnd(), c.acceptFiles ? TRUE : FALSE);
        pushed_.acceptFiles = c.acceptFiles;
    }
    // A font of its own weight, or the form's at a new DPI.
    if (HFONT font = view.font(c.bold, c.underline); !pushed_.valid || font != pushed_.font) {
        SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        pushed_.font = font;
    }
    const Color bg = background();
    if (!pushed_.valid || bg != pushed_.color || c.fontColor != pushed_.fontColor) {
        pushed_.color = bg;
        pushed_.fontColor = c.fontColor;
        InvalidateRect(hwnd(), nullptr, TRUE);
    }
    pushOwn();
    pushed_.valid = true;
    pushing_ = false;
}

LRESULT Widget::handle(UINT msg, WPARAM w, LPARAM l) {
    LRESULT result = 0;
    renderer().hints().relay(hwnd(), msg, w, l);
    if (msg == WM_GETDLGCODE) return dialogCode(w, l);
    if (message(msg, w, l, result)) return result;
    if (route(msg, w, l, result)) return result;
    if (msg == WM_CONTEXTMENU && contextMenu(w, l)) return 0;
    if (msg == WM_SETCURSOR && LOWORD(l) == HTCLIENT && reinterpret_cast<HWND>(w) == hwnd()) {
        // A link shows the hand over it.
        if (ui::Control* c = live(); c && c->handCursor) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
    }
    if (msg == WM_CAPTURECHANGED) capturedClick_ = false;
    if (msg == WM_MOUSEMOVE || msg == WM_LBUTTONUP) {
        result = callNative(msg, w, l);
        const int x = GET_X_LPARAM(l), y = GET_Y_LPARAM(l);
        ui::Control* c = live();
        // The pointer on a translucent form makes it opaque: the first move
        // over any of its windows is its arrival.
        if (msg == WM_MOUSEMOVE && c && view.form.onMouseEnter && view.form.alpha != 255) fire(view.form.onMouseEnter);
        c = live();
        if (msg == WM_MOUSEMOVE && c && c->onMouseMove) {
            auto f = c->onMouseMove;
            fire([f, x, y] { f(x, y); });
        } else if (msg == WM_LBUTTONUP && !subclassed_) {
            // Our own windows click on a press and release inside them.
            const bool click = capturedClick_;
            capturedClick_ = false;
            if (GetCapture() == hwnd()) ReleaseCapture();
            RECT client;
            GetClientRect(hwnd(), &client);
            const POINT p{x, y};
            if (click && c && c->onClick && PtInRect(&client, p)) fire(c->onClick);
        }
        if (msg == WM_LBUTTONUP) mouseReleased(ui::MouseButton::Left, x, y);
        return result;
    }
    if (msg == WM_RBUTTONUP || msg == WM_MBUTTONUP) {
        result = callNative(msg, w, l);
        mouseReleased(msg == WM_RBUTTONUP ? ui::MouseButton::Right : ui::MouseButton::Middle, GET_X_LPARAM(l),
                      GET_Y_LPARAM(l));
        return result;
    }
    if (msg == WM_DROPFILES) {
        filesDropped(w);
        return 0;
    }
    if (mouse(msg, w, l)) return 0;
    return callNative(msg, w, l);
}

bool Widget::mouse(UINT msg, WPARAM w, LPARAM l) {
    const Press* press = nullptr;
    for (const Press& p : kPresses)
        if (p.msg == msg) press = &p;
    if (!press) return false;
    callNative(msg, w, l);
    if (!subclassed_ && press->button == ui::MouseButton::Left && hwnd()) {
        SetCapture(hwnd());
        capturedClick_ = !press->doubleClick;
    }
    pressed(press->button, press->doubleClick, w, GET_X_LPARAM(l), GET_Y_LPARAM(l));
    return true;
}

void Widget::pressed(ui::MouseButton button, bool doubleClick, WPARAM keys, int x, int y) {
    ui::MouseEvent e;
    e.button = button;
    e.doubleClick = doubleClick;
    e.leftHeld = (keys & MK_LBUTTON) != 0;
    e.rightHeld = (keys & MK_RBUTTON) != 0;
    e.middleHeld = (keys & MK_MBUTTON) != 0;
    e.x = x;
    e.y = y;
    ui::Control* c = live();
    if (!c) return;
    beforeEvent();
    if (!(c = live())) return;
    ui::MouseDown(*c, e, [this](const std::function<void()>& handler) { fire(handler); });
}

void Widget::mouseReleased(ui::MouseButton button, int x, int y) {
    ui::Control* c = live();
    if (!c || !c->onMouseUp) return;
    ui::MouseEvent e;
    e.button = button;
    e.x = x;
    e.y = y;
    auto f = c->onMouseUp;
    fire([f, e] { f(e); });
}

void Widget::filesDropped(WPARAM drop) {
    const std::vector<std::string> files = takeDroppedFiles(reinterpret_cast<HDROP>(drop));
    ui::Control* c = live();
    if (!c || !c->acceptFiles || !c->onDropFiles) return;
    auto f = c->onDropFiles;
    fire([f, files] { f(files); });
}

// What the control takes of the dialog keys: the system control's own
// answer, and the whole message for a key its model takes itself, so that
// no dialog manager turns it into a press of the form's buttons.
LRESULT Widget::dialogCode(WPARAM w, LPARAM l) {
    LRESULT code = callNative(WM_GETDLGCODE, w, l);
    const auto* m = reinterpret_cast<const MSG*>(l);
    const ui::Control* c = live();
    if (c && m && (m->message == WM_KEYDOWN || m->message == WM_KEYUP) && c->wantsKey(static_cast<unsigned>(m->wParam)))
        code |= DLGC_WANTMESSAGE;
    return code;
}

bool Widget::contextMenu(WPARAM, LPARAM l) {
    ui::Control* c = live();
    if (!c || !c->popupMenu || !c->popupMenu->autoPopup) return false;
    POINT p{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
    if (l == -1) {  // from the keyboard: at the control's corner
        p = POINT{4, 4};
        ClientToScreen(hwnd(), &p);
    }
    ui::PopupMenu* menu = c->popupMenu;
    Renderer* r = &renderer();
    fire([r, menu, p] { r->popup(*menu, Point{p.x, p.y}); });
    return true;
}

bool Widget::route(UINT msg, WPARAM w, LPARAM l, LRESULT& result) {
    HWND from = nullptr;
    if (msg == WM_COMMAND || msg == WM_HSCROLL || msg == WM_VSCROLL ||
        (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC))
        from = reinterpret_cast<HWND>(l);
    else if (msg == WM_NOTIFY)
        from = reinterpret_cast<NMHDR*>(l)->hwndFrom;
    else if (msg == WM_DRAWITEM)
        from = reinterpret_cast<DRAWITEMSTRUCT*>(l)->hwndItem;
    Widget* child = from ? renderer().widgetOf(from) : nullptr;
    if (!child) return false;
    result = 0;
    if (msg == WM_COMMAND) {
        child->command(HIWORD(w), from);
        return true;
    }
    if (msg == WM_NOTIFY) return child->notify(*reinterpret_cast<NMHDR*>(l), result);
    if (msg == WM_HSCROLL || msg == WM_VSCROLL) {
        child->scrolled(LOWORD(w), from);
        return true;
    }
    if (msg == WM_DRAWITEM) {
        result = TRUE;
        return child->drawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
    }
    HBRUSH brush = child->controlColor(reinterpret_cast<HDC>(w), from);
    result = reinterpret_cast<LRESULT>(brush);
    return brush != nullptr;
}

LRESULT CALLBACK ownWindowProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCCREATE) {
        auto* created = reinterpret_cast<Widget*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        if (created) created->adopt(h);
    }
    auto* widget = reinterpret_cast<Widget*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (!widget) return DefWindowProcW(h, msg, w, l);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(h, GWLP_USERDATA, 0);
        widget->windowGone();
        return DefWindowProcW(h, msg, w, l);
    }
    return widget->handle(msg, w, l);
}

LRESULT CALLBACK subclassProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    auto* widget = reinterpret_cast<Widget*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (msg == WM_NCDESTROY) {
        const WNDPROC native = widget->native_;
        SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native));
        SetWindowLongPtrW(h, GWLP_USERDATA, 0);
        widget->windowGone();
        return CallWindowProcW(native, h, msg, w, l);
    }
    return widget->handle(msg, w, l);
}

}  // namespace wd::win32
