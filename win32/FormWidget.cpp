// The top-level window of a form: owned by the application window (so it
// has no taskbar button), borderless for the main form, with the form's
// stacking, opacity, region and visibility, and the form's own messages.
#include <algorithm>
#include <set>

#include "Dpi.h"
#include "FormView.h"
#include "OnScreen.h"
#include "Renderer.h"
#include "Wide.h"
#include "Widgets.h"
#include "ui/Gestures.h"

namespace wd::win32 {

namespace {

constexpr UINT kTrayCallback = 0x401;
constexpr UINT_PTR kRestackTimer = 0x7F01;  // beyond the model's timers
constexpr int kRestacksWhenActivated = 8;    // two seconds of the timer
constexpr int kQuietRestackEvery = 8;        // and, nothing changed, once in two seconds

// The main form is borderless; another form has a caption and either a
// fixed dialog frame or a sizeable one.
DWORD formStyle(bool main, bool dialog) {
    if (main) return WS_POPUP | WS_CLIPCHILDREN;
    const DWORD captioned = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    return dialog ? captioned : captioned | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}
DWORD formExStyle(bool main, bool dialog) { return !main && dialog ? WS_EX_DLGMODALFRAME : 0; }

const wchar_t* registerFormClass(const std::wstring& name) {
    static std::set<std::wstring> registered;
    auto [it, fresh] = registered.insert(name);
    if (fresh) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ownWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hIcon = LoadIconW(wc.hInstance, L"ICON1");
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = it->c_str();
        RegisterClassExW(&wc);
    }
    return it->c_str();
}

Icon loadIcon(const std::string& resource, int metricX, int metricY, int dpi) {
    if (resource.empty()) return Icon();
    const std::wstring r = widen(resource);
    return Icon(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), r.c_str(), IMAGE_ICON,
                                              metricForDpi(metricX, dpi), metricForDpi(metricY, dpi), 0)));
}

}  // namespace

FormWidget::FormWidget(FormView& v) : AreaWidget(v, v.form) {}

void FormWidget::create(HWND owner) {
    // The class is named after the form, as the class library names a
    // form's window class after the form's class.
    const wchar_t* cls = registerFormClass(widen("T" + view.form.name));
    const RECT r = windowRectFor(view.form.bounds);
    const bool dialog = view.form.dialogBorder;
    HWND h = CreateWindowExW(formExStyle(view.main, dialog), cls, widen(view.form.caption).c_str(),
                             formStyle(view.main, dialog),
                             r.left, r.top, r.right - r.left, r.bottom - r.top, owner, nullptr,
                             GetModuleHandleW(nullptr), this);
    if (!h) return;
    form_.rect = r;  // where it was made: the first push moves it only elsewhere
    // The strip shows no icon: the main form's (for the task switcher) are
    // loaded once it is drawn.
    if (!view.main) loadIcons(windowDpi(h));
    else
        renderer().whenIdle([&r = renderer(), h] {
            if (auto* form = dynamic_cast<FormWidget*>(r.widgetOf(h))) form->loadIcons(windowDpi(h));
        });
    if (renderer().underWine()) SetTimer(h, kRestackTimer, 250, nullptr);
}

// The form's icons at the size its monitor asks for.
void FormWidget::loadIcons(int dpi) {
    HWND h = hwnd();
    bigIcon_ = loadIcon(view.form.iconResource, SM_CXICON, SM_CYICON, dpi);
    smallIcon_ = loadIcon(view.form.iconResource, SM_CXSMICON, SM_CYSMICON, dpi);
    if (bigIcon_) SendMessageW(h, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    if (smallIcon_) SendMessageW(h, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

// Wine does not keep the stacking of windows of different programs in
// the X server: a window activated after a topmost one is drawn above it,
// although the stacking order says otherwise. While another program is
// active (and no menu of ours is open), stating the stacking again brings
// the form back to the front. Windows keeps it by itself. Just activated,
// the program states it for a few ticks too: the program it took the
// activation from may still restack its window above ours meanwhile (a
// maximized one does). Each statement restacks the form and its owned
// windows, a few milliseconds under Wine: after another program's window
// became active, moved or changed its size it is stated at every tick
// for a while, and otherwise once in a while for what no window shows.
void FormWidget::restack() {
    if (!view.form.topmost || !IsWindowVisible(hwnd()) || renderer().menuOpen()) return;
    DWORD pid = 0;
    const HWND active = GetForegroundWindow();
    GetWindowThreadProcessId(active, &pid);
    if (pid == GetCurrentProcessId()) {
        otherActive_ = nullptr;
        if (restackActive_ <= 0) return;
        --restackActive_;
    } else {
        RECT r{};
        if (active) GetWindowRect(active, &r);
        if (active != otherActive_ || !EqualRect(&r, &otherActiveRect_)) {
            otherActive_ = active;
            otherActiveRect_ = r;
            otherRestacks_ = kRestacksWhenActivated;
        }
        if (otherRestacks_ > 0) --otherRestacks_;
        else if (++quietTicks_ % kQuietRestackEvery != 0) return;
    }
    // Wine passes a stacking request on to the X server only when the order
    // changes; a form that is already first (a maximized window of another
    // program may still cover it) steps out of the topmost band and back.
    constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (GetWindow(hwnd(), GW_HWNDFIRST) == hwnd()) SetWindowPos(hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, kKeep);
    SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, kKeep);
}

// The main form's bounds are its window; another form's bounds give the
// place of its window and the size of its inside. The place is in screen
// pixels, the size in design pixels. A form given its window's width at
// 96 DPI has the inside that width leaves there, scaled.
RECT FormWidget::windowRectFor(const Rect& bounds) const {
    RECT r{bounds.left, bounds.top, bounds.left + view.px(bounds.width()), bounds.top + view.px(bounds.height())};
    if (view.main) return r;
    const bool dialog = view.form.dialogBorder;
    const DWORD style = formStyle(false, dialog), ex = formExStyle(false, dialog);
    if (view.form.windowWidth > 0)
        r.right = r.left + view.px(view.form.windowWidth - frameWidthForDpi(style, ex, ui::DesignDpi));
    adjustForDpi(r, style, ex, view.form.dpi);
    OffsetRect(&r, bounds.left - r.left, bounds.top - r.top);
    return r;
}

void FormWidget::pushGeometry() {
    ui::Form& f = view.form;
    HWND h = hwnd();
    // A centred form takes the middle of the screen each time it shows, a
    // form placed by a rule the place its rule gives for its window as it
    // is now; either stays inside the work area of its monitor.
    if ((f.centered || f.placeAt) && view.showAllowed() && f.shown && !form_.shown) {
        const RECT w = windowRectFor(f.bounds);
        const int width = w.right - w.left, height = w.bottom - w.top;
        Point at{(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
        if (f.placeAt) at = f.placeAt(Point{width, height});
        const RECT kept = keptOnScreen(RECT{at.x, at.y, at.x + width, at.y + height});
        f.bounds = rectXYWH(kept.left, kept.top, f.bounds.width(), f.bounds.height());
    }
    const RECT r = windowRectFor(f.bounds);
    if (!EqualRect(&r, &form_.rect)) {
        SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        form_.rect = r;
    }
    if (!form_.valid || f.layered != form_.layered || f.alpha != form_.alpha) {
        const LONG ex = GetWindowLongW(h, GWL_EXSTYLE);
        const LONG want = f.layered ? ex | WS_EX_LAYERED : ex & ~WS_EX_LAYERED;
        if (want != ex) SetWindowLongW(h, GWL_EXSTYLE, want);
        if (f.layered && renderer().setLayered())
            renderer().setLayered()(h, 0, static_cast<BYTE>(std::clamp(f.alpha, 0, 255)), LWA_ALPHA);
        form_.layered = f.layered;
        form_.alpha = f.alpha;
    }
    if (!form_.valid || f.region != form_.region || f.dpi != form_.regionDpi) {
        // The system owns a region once the window has it.
        const RECT g = view.px(f.region);
        HRGN region = f.region == Rect{} ? nullptr : CreateRectRgn(g.left, g.top, g.right, g.bottom);
        SetWindowRgn(h, region, TRUE);
        form_.region = f.region;
        form_.regionDpi = f.dpi;
    }
    bool statedNow = false;  // the form's place in the band, in this push
    if (!form_.valid || f.topmost != form_.topmost) {
        SetWindowPos(h, f.topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        form_.topmost = f.topmost;
        form_.topmostStated = f.topmostStated;
        statedNow = true;
    }
    if (f.topmostStated != form_.topmostStated) {
        if (f.topmost) SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        form_.topmostStated = f.topmostStated;
        statedNow = true;
    }
    form_.valid = true;
    if (view.showAllowed() && f.shown != form_.shown) {
        // A modal form gives its owner back first, so that the owner, not
        // another program, becomes active when it hides.
        if (!f.shown && view.modal)
            if (HWND owner = GetWindow(h, GW_OWNER)) EnableWindow(owner, TRUE);
        ShowWindow(h, f.shown ? SW_SHOW : SW_HIDE);
        form_.shown = f.shown;
        // Shown again, a topmost form comes back above the others (unless
        // this push has just put it there).
        if (f.shown && f.topmost && !statedNow)
            SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// The user or another program moved the form: the model follows.
void FormWidget::readBack(const WINDOWPOS& pos) {
    if (pushing_ || (pos.flags & SWP_NOMOVE && pos.flags & SWP_NOSIZE)) return;
    ui::Form& f = view.form;
    RECT window, client;
    GetWindowRect(hwnd(), &window);
    GetClientRect(hwnd(), &client);
    Rect b = f.bounds;
    if (!(pos.flags & SWP_NOMOVE)) {
        b.right += window.left - b.left;
        b.bottom += window.top - b.top;
        b.left = window.left;
        b.top = window.top;
    }
    if (!(pos.flags & SWP_NOSIZE)) {
        // Sized by other hands: the model takes the new size in design
        // pixels; the size we gave the window stays as it was, unrounded.
        const RECT& size = view.main ? window : client;
        const int w = size.right - size.left, h = size.bottom - size.top;
        b.right = b.left + (w == view.px(f.bounds.width()) ? f.bounds.width() : ui::Unscaled(w, f.dpi));
        b.bottom = b.top + (h == view.px(f.bounds.height()) ? f.bounds.height() : ui::Unscaled(h, f.dpi));
    }
    f.bounds = b;
    form_.rect = windowRectFor(b);
}

// The form's background, then the lines its paint handler gives.
void FormWidget::paint(HDC dc, const RECT& client) {
    AreaWidget::paint(dc, client);
    ui::Form& f = view.form;
    if (!f.onPaint) return;
    std::vector<ui::Form::Line> lines;
    auto handler = f.onPaint;
    ui::dispatch(renderer(), [&] { handler(lines); });
    // Lines of design pixels: wide enough at a higher DPI that neighbours
    // still meet.
    const int width = std::max(1, (f.dpi + ui::DesignDpi - 1) / ui::DesignDpi);
    for (const ui::Form::Line& line : lines) {
        Pen pen(CreatePen(PS_SOLID, width, colorRef(line.color)));
        HGDIOBJ old = SelectObject(dc, pen.get());
        MoveToEx(dc, view.px(line.from.x), view.px(line.from.y), nullptr);
        LineTo(dc, view.px(line.to.x), view.px(line.to.y));
        SelectObject(dc, old);
    }
}

bool FormWidget::close() {
    ui::Form& f = view.form;
    // The main form without a say of its own ends the program.
    if (view.main && !f.onCloseRequest) {
        renderer().closeForm(f);
        return true;
    }
    if (ui::CloseBox(f, view.modal, [this](const std::function<void()>& handler) { fire(handler); }))
        renderer().syncAll();
    return true;
}

bool FormWidget::message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) {
    ui::Form& f = view.form;
    result = 0;
    if (msg == WM_CLOSE) return close();
    // Log-off and shut-down: nothing here refuses them; once the session
    // really ends the form keeps what a close would have kept.
    if (msg == WM_QUERYENDSESSION) {
        result = TRUE;
        return true;
    }
    if (msg == WM_ENDSESSION) {
        if (w && f.onEndSession) fire(f.onEndSession);
        return true;
    }
    if (msg == DM_GETDEFID) {
        // Enter in a modal form presses its default button.
        if (HWND button = view.defaultButton()) result = MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
        return true;
    }
    if (msg == WM_TIMER) {
        if (w == kRestackTimer) restack();
        else view.timerTick(w);
        return true;
    }
    if (msg == kTrayCallback) {
        if (f.onTrayMessage) {
            auto handler = f.onTrayMessage;
            const auto mouse = static_cast<std::uint32_t>(l);
            fire([handler, mouse] { handler(mouse); });
        }
        return true;
    }
    if (msg == WM_HOTKEY) {
        if (f.onHotKey) {
            auto handler = f.onHotKey;
            const int id = static_cast<int>(w);
            fire([handler, id] { handler(id); });
        }
        return true;
    }
    if (msg == WM_DISPLAYCHANGE) {
        if (f.onDisplayChange) fire(f.onDisplayChange);
        return true;
    }
    if (msg == renderer().taskbarCreatedMessage() && msg != 0) {
        if (f.onTaskbarCreated) fire(f.onTaskbarCreated);
        return true;
    }
    if (msg == WM_ACTIVATEAPP) {
        restackActive_ = w != 0 && renderer().underWine() ? kRestacksWhenActivated : 0;
        if (f.onActivate) {
            auto handler = f.onActivate;
            const bool active = w != 0;
            fire([handler, active] { handler(active); });
        }
        return true;
    }
    if (msg == WM_NEXTDLGCTL) {  // from the dialog keys: our forms are no dialogs
        HWND next = l ? reinterpret_cast<HWND>(w) : view.nextTabStop(GetFocus(), w != 0);
        if (next) SetFocus(next);
        return true;
    }
    if (msg == WM_DPICHANGED) {
        // Moved to a monitor of another DPI: the system suggests the place.
        const RECT* place = reinterpret_cast<const RECT*>(l);
        loadIcons(HIWORD(w));
        view.dpiChanged(HIWORD(w), place);
        return true;
    }
    if (msg == WM_WINDOWPOSCHANGED) {
        readBack(*reinterpret_cast<WINDOWPOS*>(l));
        result = callNative(msg, w, l);
        return true;
    }
    if (msg == WM_SHOWWINDOW && l == 0 && !pushing_) {
        f.shown = w != 0;  // shown or hidden by a call on the window itself
        form_.shown = f.shown;
    }
    return AreaWidget::message(msg, w, l, result);
}

}  // namespace wd::win32
