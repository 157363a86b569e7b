// The renderer as the logic's host: the application window, forms coming
// and going, boxes, the modal loop and the program's message loop.
#include "Renderer.h"

#include <commdlg.h>

#include <vector>

#include "OnScreen.h"
#include "SystemLibrary.h"
#include "Wide.h"
#include "Widgets.h"

namespace wd::win32 {

namespace {

constexpr const wchar_t* kApplicationClass = L"TApplication";

LRESULT CALLBACK applicationProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCCREATE)
        SetWindowLongPtrW(h, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
    auto* renderer = reinterpret_cast<Renderer*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (msg == WM_NCDESTROY) SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    if (!renderer || msg == WM_NCDESTROY) return DefWindowProcW(h, msg, w, l);
    return renderer->appMessage(h, msg, w, l);
}

// The next message box of this thread, as it is activated, goes to the
// point a question is asked at, if any, and stays inside the work area of
// its monitor.
HHOOK boxHook = nullptr;
bool boxPlaced = false;
POINT boxPlace{};

LRESULT CALLBACK placeBox(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(w);
        wchar_t cls[16] = {};
        GetClassNameW(box, cls, 16);
        if (lstrcmpW(cls, L"#32770") == 0) {
            RECT r{};
            GetWindowRect(box, &r);
            if (boxPlaced) OffsetRect(&r, boxPlace.x - r.left, boxPlace.y - r.top);
            r = keptOnScreen(r);
            SetWindowPos(box, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            HHOOK hook = boxHook;
            boxHook = nullptr;
            UnhookWindowsHookEx(hook);
            return 0;
        }
    }
    return CallNextHookEx(nullptr, code, w, l);
}

// A message box, placed as above; what the system's own box returns.
int showBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT type, const POINT* at) {
    if (!boxHook) {
        boxPlaced = at != nullptr;
        if (at) boxPlace = *at;
        boxHook = SetWindowsHookExW(WH_CBT, placeBox, nullptr, GetCurrentThreadId());
    }
    const int answer = MessageBoxW(owner, text.c_str(), title.c_str(), type);
    // A box that never came (no memory for it) leaves no hook behind.
    if (boxHook) {
        UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
    }
    return answer;
}

}  // namespace

Renderer::Renderer() {
    registerAreaClass();
    user32_.reset(LoadSystemLibrary(L"user32.dll"));
    setLayered_ = lookup<SetLayeredFn>(user32_.get(), "SetLayeredWindowAttributes");
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    underWine_ = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

Renderer::~Renderer() { shutdown(); }

LRESULT Renderer::appMessage(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == kMenuChosenMessage) {
        menuCommand();
        return 0;
    }
    if (msg == WM_CLOSE) {  // closing the application closes its main form
        if (main_ && main_->hwnd()) SendMessageW(main_->hwnd(), WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcW(h, msg, w, l);
}

void Renderer::createApplicationWindow(const std::string& title) {
    if (app_) return;
    appTitle_ = title;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = applicationProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(wc.hInstance, L"ICON1");
    wc.lpszClassName = kApplicationClass;
    RegisterClassExW(&wc);
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
    app_.reset(CreateWindowExW(WS_EX_TOOLWINDOW, kApplicationClass, widen(title).c_str(),
                               WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0, nullptr, nullptr,
                               wc.hInstance, this));
    // Never shown, and a tool window: no taskbar button, ever.
    if (app_) SetWindowLongW(app_.get(), GWL_EXSTYLE, WS_EX_TOOLWINDOW);
}

void Renderer::attach(ui::Form& form) {
    if (viewOf(form)) return;
    const bool isMain = main_ == nullptr;
    views_.push_back(std::make_unique<FormView>(*this, form, isMain));
    FormView* view = views_.back().get();
    if (isMain) main_ = view;
    // Other forms are made hidden, as the class library makes them; they
    // show when the program shows them.
    if (!isMain) form.shown = false;
    // The main form's window is there from the start: the start-up steps
    // give its handle to the tray icon.
    if (isMain || !whenShown_) create(*view);
}

void Renderer::restateTopmost() {
    if (main_ && main_->hwnd() && main_->form.topmost)
        SetWindowPos(main_->hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Renderer::create(FormView& view) {
    // The main form belongs to the application window, so it has no
    // taskbar button; other forms belong to the main form and stay above it.
    HWND owner = &view == main_ || !main_ || !main_->hwnd() ? app_.get() : main_->hwnd();
    view.create(owner, whenShown_);
}

void Renderer::closeForm(ui::Form& form) {
    FormView* view = viewOf(form);
    if (!view) return;
    view->closing = true;
    if (HWND h = view->hwnd()) ShowWindow(h, SW_HIDE);
    form.handle = 0;
    if (view == main_) PostQuitMessage(0);
    // The windows go once the loop is back at its top: a handler of one
    // of them may still be running.
}

void Renderer::releaseForm(ui::Form& form) {
    for (std::size_t i = 0; i < views_.size(); ++i) {
        FormView* v = views_[i].get();
        if (&v->form != &form || v == main_ || v->modal) continue;
        v->closing = true;
        form.handle = 0;
        v->destroyWindows();
        // The view itself goes with the others at the top of the loop; it
        // no longer touches the form.
        deadViews_.push_back(std::move(views_[i]));
        views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

std::string Renderer::openFileName(const ui::Form& owner) {
    const FormView* view = viewOf(owner);
    std::vector<wchar_t> name(32768, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = view && view->hwnd() ? view->hwnd() : boxOwner();
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    // The program's current folder is where the user left it before.
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&ofn)) return {};
    return narrow(name.data());
}

FormView* Renderer::viewOf(const ui::Form& form) const {
    for (const auto& v : views_)
        if (&v->form == &form && !v->closing) return v.get();
    return nullptr;
}

FormView* Renderer::viewOwning(const ui::Control& control) const {
    if (auto* form = dynamic_cast<const ui::Form*>(&control)) return viewOf(*form);
    for (const auto& v : views_)
        if (!v->closing && v->alive(&control)) return v.get();
    return nullptr;
}

Widget* Renderer::widgetOf(HWND h) const {
    auto it = windows_.find(h);
    return it == windows_.end() ? nullptr : it->second;
}

void Renderer::fire(const std::function<void()>& handler) {
    if (shuttingDown_ || !handler) return;
    if (dispatched) dispatched();
    ui::dispatch(*this, handler);
    syncAll();
}

void Renderer::syncAll() {
    if (shuttingDown_) return;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        FormView& view = *views_[i];
        if (!view.hwnd() && !view.closing && view.form.shown) create(view);
        view.sync();
    }
}

void Renderer::refresh() { syncAll(); }

void Renderer::makeMainPages() {
    if (!main_ || shuttingDown_) return;
    main_->makeActivePages();
    syncAll();
}

HWND Renderer::boxOwner() const {
    // A box over a modal form belongs to it: it shows above it, and the
    // form has the focus back when the box closes.
    for (std::size_t i = views_.size(); i-- > 0;)
        if (views_[i]->modal && !views_[i]->closing && views_[i]->hwnd() && IsWindowVisible(views_[i]->hwnd()))
            return views_[i]->hwnd();
    if (main_ && main_->hwnd() && IsWindowVisible(main_->hwnd())) return main_->hwnd();
    return app_.get();
}

void Renderer::message(const std::string& text) {
    showBox(boxOwner(), widen(text), widen(appTitle_), MB_OK, nullptr);
}

bool Renderer::confirm(const std::string& text) {
    return showBox(boxOwner(), widen(text), widen(appTitle_), MB_YESNO | MB_ICONQUESTION, nullptr) == IDYES;
}

bool Renderer::confirmAt(const std::string& text, Point screen) {
    const POINT at{screen.x, screen.y};
    return showBox(boxOwner(), widen(text), widen(appTitle_), MB_YESNO | MB_ICONQUESTION, &at) == IDYES;
}

void Renderer::showModal(ui::Form& form) {
    attach(form);
    FormView* view = viewOf(form);
    if (view && !view->hwnd()) create(*view);
    if (!view || view->modal || !view->hwnd()) return;
    view->modal = true;
    form.modalResult = 0;
    form.shown = true;
    HWND owner = main_ && main_ != view ? main_->hwnd() : nullptr;
    if (owner) EnableWindow(owner, FALSE);
    syncAll();
    SetForegroundWindow(view->hwnd());
    // The default button has the focus, so that Enter and Space press it.
    if (HWND button = view->defaultButton()) SetFocus(button);
    MSG msg;
    while (view->hwnd() && !view->closing && form.shown) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
            break;
        }
        if (!dialogKey(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (owner) EnableWindow(owner, TRUE);
    if (!view->closing) {
        form.shown = false;
        syncAll();
    }
    view->modal = false;
    // Back to the owner, unless the user went to another program meanwhile.
    DWORD pid = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &pid);
    if (owner && pid == GetCurrentProcessId()) SetActiveWindow(owner);
}

Point Renderer::origin(const ui::Control& control) {
    FormView* view = viewOwning(control);
    Widget* widget = view ? view->widgetOf(&control) : nullptr;
    if (widget && widget->hwnd()) {
        POINT p{0, 0};
        ClientToScreen(widget->hwnd(), &p);
        return Point{p.x, p.y};
    }
    // No window of its own: its place inside its parent, at the form's DPI.
    if (control.parent) {
        const Point o = origin(*control.parent);
        const int dpi = ui::DpiOf(control);
        return Point{o.x + ui::Scaled(control.bounds.left, dpi), o.y + ui::Scaled(control.bounds.top, dpi)};
    }
    return Point{control.bounds.left, control.bounds.top};
}

Point Renderer::clientToScreen(const ui::Control& control, Point p) {
    const Point o = origin(control);
    return Point{p.x + o.x, p.y + o.y};
}

Rect Renderer::screenRect(const ui::Control& control) {
    FormView* view = viewOwning(control);
    Widget* widget = view ? view->widgetOf(&control) : nullptr;
    RECT r{};
    if (widget && widget->hwnd() && GetWindowRect(widget->hwnd(), &r)) return Rect{r.left, r.top, r.right, r.bottom};
    // No window of its own: each edge scaled inside its parent.
    const int dpi = ui::DpiOf(control);
    const Point o = control.parent ? origin(*control.parent) : Point{};
    const Rect& b = control.bounds;
    return Rect{o.x + ui::Scaled(b.left, dpi), o.y + ui::Scaled(b.top, dpi), o.x + ui::Scaled(b.right, dpi),
                o.y + ui::Scaled(b.bottom, dpi)};
}

Point Renderer::screenToClient(const ui::Control& control, Point p) {
    const Point o = origin(control);
    return Point{p.x - o.x, p.y - o.y};
}

void Renderer::applyHintStyle(const ui::HintStyle& style) { hints_.applyStyle(style); }

void Renderer::focus(ui::Control& control) {
    syncAll();  // its window may be made by this push (a page shown first)
    if (FormView* view = viewOwning(control))
        if (Widget* widget = view->widgetOf(&control))
            if (widget->hwnd()) SetFocus(widget->hwnd());
}

void Renderer::beginFormDrag(ui::Form& form) {
    FormView* view = viewOf(form);
    if (!view || !view->hwnd()) return;
    // The system's own move loop, as a drag on a caption starts it.
    ReleaseCapture();
    SendMessageW(view->hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void Renderer::flush() {
    for (std::size_t i = views_.size(); i-- > 0;) {
        FormView* v = views_[i].get();
        if (!v->closing || v->modal) continue;
        if (v == main_) {
            hints_.destroy();  // the tooltip belongs to the main form
            main_ = nullptr;
        }
        v->destroyWindows();
        deadViews_.push_back(std::move(views_[i]));
        views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    deadWidgets_.clear();
    deadViews_.clear();
}

// The model control whose window, or a window inside it, has the focus.
ui::Control* Renderer::controlAt(HWND focus, HWND top) const {
    for (HWND h = focus; h && h != top; h = GetParent(h))
        if (Widget* w = widgetOf(h)) return w->live();
    return nullptr;
}

// The form's keys are routed by the model before the system's dialog keys
// see them: Enter, Escape and Tab reach the control with the focus when it
// takes them (its model's keys, for which it answers WM_GETDLGCODE, or a
// system control's own needs: an open drop-down list, a field that takes
// tabs), else they press the form's buttons or move the focus. The other
// keys go the dialog way (arrows between buttons, mnemonics).
bool Renderer::dialogKey(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
    HWND top = GetAncestor(msg.hwnd, GA_ROOT);
    FormView* view = nullptr;
    for (const auto& v : views_)
        if (v->hwnd() == top && !v->closing) view = v.get();
    if (!view) return false;
    const auto key = static_cast<unsigned>(msg.wParam);
    if (msg.message == WM_KEYDOWN && (key == ui::key::Enter || key == ui::key::Escape || key == ui::key::Tab)) {
        const LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
        if ((code & DLGC_WANTMESSAGE) || (key == ui::key::Tab && (code & DLGC_WANTTAB))) return false;
        const ui::KeyRoute route =
            ui::RouteKey(view->form, controlAt(msg.hwnd, top), key, GetKeyState(VK_SHIFT) < 0);
        switch (route.to) {
        case ui::KeyRoute::To::Press: {
            Widget* button = view->widgetOf(route.target);
            HWND h = button ? button->hwnd() : nullptr;
            if (!h || !IsWindowVisible(h) || !IsWindowEnabled(h)) return false;
            SendMessageW(h, BM_CLICK, 0, 0);
            return true;
        }
        case ui::KeyRoute::To::NextControl:
        case ui::KeyRoute::To::PreviousControl:
            // In the model's order (our stacking puts later controls on
            // top, so the system's own walk would go backwards).
            if (HWND next = view->nextTabStop(GetFocus(), route.to == ui::KeyRoute::To::PreviousControl))
                SetFocus(next);
            return true;
        case ui::KeyRoute::To::Control:
            return false;
        }
    }
    return IsDialogMessageW(top, &msg) != FALSE;
}

int Renderer::run() {
    MSG msg{};
    for (;;) {
        while (!idle_.empty() && !shuttingDown_ && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            const std::function<void()> task = std::move(idle_.front());
            idle_.pop_front();
            task();
            flush();
        }
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) break;
        if (got < 0) return 1;
        if (!dialogKey(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        flush();
    }
    return static_cast<int>(msg.wParam);
}

void Renderer::shutdown() {
    if (shuttingDown_) return;
    shuttingDown_ = true;
    hints_.destroy();
    deadWidgets_.clear();
    for (auto& v : views_) v->destroyWindows();
    views_.clear();
    deadViews_.clear();
    main_ = nullptr;
    app_.reset();
}

}  // namespace wd::win32
