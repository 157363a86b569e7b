#pragma once
// One model control and the real window that shows it. The widget pushes
// the model to the window (only what changed since the last push) and
// turns the window's input into calls of the model's handlers.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>

#include "Handles.h"
#include "ui/Model.h"

namespace wd::win32 {

class FormView;
class Renderer;

class Widget {
public:
    Widget(FormView& view, ui::Control& control);
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    FormView& view;
    // Only touched while the model still holds it: see live().
    ui::Control& control;
    const ui::Kind kind;
    const std::string name;
    const ui::Control* const parentControl;

    HWND hwnd() const { return window_.get(); }
    // The model control, or null once the model has removed it.
    ui::Control* live() const;
    Renderer& renderer() const;

    // Creates the real window inside `parent`.
    virtual void create(HWND parent) = 0;
    // Pushes the model's state where it differs from the last push.
    void push();
    // Frees the real window now (the object itself lives on until the
    // message loop is back at its top).
    void destroyWindow();

    // Where this control's children live, and where their bounds start.
    virtual HWND childHost() const { return hwnd(); }
    virtual POINT childOrigin() const { return POINT{0, 0}; }
    // A child's rectangle in childHost's client coordinates, real pixels.
    virtual RECT childRect(const ui::Control& child) const;
    // The colour the control paints its background with.
    COLORREF background() const;

    // Notifications forwarded by the parent window.
    virtual void command(WORD /*code*/, HWND /*from*/) {}
    virtual bool notify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    virtual void scrolled(WORD /*code*/, HWND /*from*/) {}
    virtual HBRUSH controlColor(HDC /*dc*/, HWND /*from*/) { return nullptr; }
    virtual bool drawItem(DRAWITEMSTRUCT& /*item*/) { return false; }

    // Every message of the window, from its window procedure or subclass.
    LRESULT handle(UINT msg, WPARAM w, LPARAM l);
    // Our own window classes hand the window over while it is created.
    void adopt(HWND h);
    void windowGone();

protected:
    // The kind's own share of the push, and of the messages.
    virtual void pushOwn() {}
    virtual bool message(UINT /*msg*/, WPARAM /*w*/, LPARAM /*l*/, LRESULT& /*result*/) { return false; }
    // Whether the real window shows the caption as its text.
    virtual bool showsCaption() const { return true; }
    virtual bool effectiveVisible() const;
    virtual void pushGeometry();
    // Extra height below the bounds (a combo box's window holds its list).
    virtual int dropHeight() const { return 0; }
    // The window's rectangle in its parent's client area, as the model has it.
    RECT placeRect() const;
    // Runs just before a handler of this control is called (read back
    // state the user changed in the real control).
    virtual void beforeEvent() {}
    // The window is gone: forget what belongs to it.
    virtual void released() {}

    // Creates the window of a system class (subclassed) or of our own.
    HWND createWindow(const wchar_t* cls, DWORD style, DWORD exStyle, HWND parent, bool ownClass = false);
    LRESULT callNative(UINT msg, WPARAM w, LPARAM l);
    // A press of a mouse button, for the model: onDblClick, then onMouseDown.
    void pressed(ui::MouseButton button, bool doubleClick, WPARAM keys, int x, int y);
    // Runs a handler of this control behind the error boundary.
    void fire(const std::function<void()>& handler);
    // The answer to WM_CTLCOLOR*: the control's background (and, with
    // `text`, its font colour), painted with a brush kept for that colour.
    HBRUSH paintColors(HDC dc, bool text);

    Window window_;
    bool subclassed_ = false;
    bool pushing_ = false;  // our own change: the control's echo is no user input
    bool capturedClick_ = false;  // a left press in our own window, for onClick
    struct Pushed {
        bool valid = false;
        RECT rect{};
        bool visible = false;
        bool enabled = true;
        std::string caption, hint;
        Color color = 0, fontColor = 0;
        HFONT font = nullptr;
        bool acceptFiles = false;
        // An auto-sized label's text and font, and the size they took.
        std::string fitCaption;
        HFONT fitFont = nullptr;
        SIZE fit{};
    } pushed_;

private:
    Brush background_;
    COLORREF backgroundMade_ = 0;
    bool mouse(UINT msg, WPARAM w, LPARAM l);
    void mouseReleased(ui::MouseButton button, int x, int y);
    void filesDropped(WPARAM drop);  // an HDROP
    bool contextMenu(WPARAM w, LPARAM l);
    LRESULT dialogCode(WPARAM w, LPARAM l);
    bool route(UINT msg, WPARAM w, LPARAM l, LRESULT& result);

    WNDPROC native_ = nullptr;  // the system control's own procedure
    friend LRESULT CALLBACK subclassProc(HWND, UINT, WPARAM, LPARAM);
};

// The widget for a model control of this kind (null for kinds without a
// window: timers, menus and their items).
std::unique_ptr<Widget> makeWidget(FormView& view, ui::Control& control);

// Window procedure of our own window classes (areas, labels, forms).
LRESULT CALLBACK ownWindowProc(HWND h, UINT msg, WPARAM w, LPARAM l);
// Window procedure of the system's controls we made (theirs runs beneath).
LRESULT CALLBACK subclassProc(HWND h, UINT msg, WPARAM w, LPARAM l);

}  // namespace wd::win32
