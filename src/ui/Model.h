#pragma once
// The ui seam: a retained model of the form's controls. Handlers change the
// model; the win32 renderer pushes it to real controls after every event,
// and tests read it directly.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <vector>

#include "lang/Language.h"
#include "platform/Types.h"

namespace wd::ui {

// Design pixels. The form is laid out for 96 pixels per inch, as scaled forms
// are designed: bounds, font heights and the list's pixel rules are given at
// that density, and the host shows them at the DPI of the monitor the form is
// on, each edge scaled and rounded as MulDiv rounds (half away from zero).
// What comes back from the screen (mouse points, scroll origins, the form's
// place) is in real pixels.
constexpr int DesignDpi = 96;
constexpr int Scaled(int design, int dpi) {
    const long long n = static_cast<long long>(design) * dpi;
    return static_cast<int>((n + (n < 0 ? -DesignDpi / 2 : DesignDpi / 2)) / DesignDpi);
}
// Real pixels back to design pixels: Unscaled(Scaled(v, dpi), dpi) == v
// whenever dpi >= 96.
constexpr int Unscaled(int pixels, int dpi) {
    if (dpi <= 0) return pixels;
    const long long n = static_cast<long long>(pixels) * DesignDpi;
    return static_cast<int>((n + (n < 0 ? -dpi / 2 : dpi / 2)) / dpi);
}

enum class Kind {
    Form, Panel, Label, Button, BitBtn, CheckBox, ListView, PageControl, TabSheet,
    ProgressBar, ComboBox, ColorBox, TrackBar, UpDown, Edit, RadioGroup, GroupBox,
    ScrollBox, Timer, PopupMenu, MenuItem,
    ScrollBar
};

enum class MouseButton { Left, Right, Middle };

// Virtual-key codes of the keys the form's rules and the handlers name.
namespace key {
constexpr unsigned Tab = 9, Enter = 13, Escape = 27, Space = 32;
// The keyboard's own request for a context menu: the menu key, and
// Shift+F10, which the system treats as the same request.
constexpr unsigned Menu = 93;
constexpr unsigned F9 = 120, F12 = 123;
}  // namespace key

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    bool doubleClick = false;
    // Buttons held during the event (the shift state).
    bool leftHeld = false, rightHeld = false, middleHeld = false;
    int x = 0, y = 0;  // client coordinates, real pixels
};

class PopupMenu;

// An image made from a file's icon, as a bitmap button shows it: the
// shell's own icon for the file (a folder's, a document type's), or the
// icon at an index of an icon-bearing file, on a button-face square of 16
// or 32 pixels. No file: no image.
struct FileIcon {
    std::string file;
    bool shellIcon = false;
    int index = 0;       // without shellIcon
    int size = 32;       // 16 or 32
    unsigned serial = 0; // raised to render the same file anew (it may have changed)
    bool empty() const { return file.empty(); }
    bool operator==(const FileIcon&) const = default;
};

enum class Align { Left, Right, Center };

class Control {
public:
    Control(std::string name, Kind kind) : kind(kind), name(std::move(name)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const Kind kind;
    const std::string name;
    Control* parent = nullptr;
    std::string caption;
    std::string hint;
    Rect bounds;  // relative to the parent, design pixels
    bool enabled = true;
    bool visible = true;
    Color color = cl::BtnFace;
    Color fontColor = cl::WindowText;
    bool bold = false;
    bool underline = false;
    bool handCursor = false;   // a link
    bool raised = false;       // a raised bevel (panels)
    std::string image;         // an icon or bitmap resource shown on it
    int imageIndex = -1;       // else an icon of the shell's small-icon list (a row's icon)
    int modalResult = 0;       // a button that closes its modal form with this result
    bool isDefault = false;    // the Enter key presses it
    PopupMenu* popupMenu = nullptr;  // context menu
    FileIcon fileIcon;               // a button's image made from a file's icon
    Align alignment = Align::Left;   // a label's text
    bool isCancel = false;           // the Escape key presses it
    bool acceptFiles = false;        // files dropped on it reach onDropFiles
    bool autoSize = false;           // a label: as wide and as high as its text
    // Keys (virtual-key codes, key::...) that its own key handler takes
    // while it has the focus: the form's keys (Enter for the default
    // button, Escape for the cancel button, Tab to the next control) leave
    // these to it. key::Menu stands for the keyboard's context-menu
    // request, which then reaches the key handler instead of opening the
    // control's menu at its corner.
    std::vector<unsigned> wantsKeys;
    bool wantsKey(unsigned key) const;

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(int x, int y)> onMouseMove;
    // A mouse button released over it (the button that was released).
    std::function<void(const MouseEvent&)> onMouseUp;
    // Files dropped on it, full names, as many as were dropped.
    std::function<void(const std::vector<std::string>& files)> onDropFiles;
};

class MenuItem : public Control {
public:
    explicit MenuItem(std::string name) : Control(std::move(name), Kind::MenuItem) {}
    bool checked = false;
    bool radioItem = false;  // checking it clears the other radio items beside it
    bool autoCheck = false;  // a click inverts the check before onClick
    std::string bitmapResource;
    std::vector<MenuItem*> items;  // a submenu
    void setChecked(bool value);
};

class PopupMenu : public Control {
public:
    explicit PopupMenu(std::string name) : Control(std::move(name), Kind::PopupMenu) {}
    std::vector<MenuItem*> items;
    bool autoPopup = true;   // opens by itself on a right click
    bool trackRight = true;  // items can be chosen with the right button
    std::function<void()> onPopup;
};

struct ListItem {
    bool checked = false;
    bool selected = false;
    bool focused = false;
    int imageIndex = -1;
    std::string text;  // for screen readers; the painted title is the label
    std::string label;
    Color labelColor = cl::WindowText;
};

class ListView : public Control {
public:
    explicit ListView(std::string name) : Control(std::move(name), Kind::ListView) {}
    std::vector<ListItem> items;
    bool checkBoxes = false;
    bool systemSmallImages = false;  // the shell's shared small-icon list
    int scrollY = 0;                 // vertical scroll origin, real pixels
    // The pixel rules of the rows, in design pixels: rows 17 apart, the check
    // box in the band x <= 15, each row's label from x = 20.
    static constexpr int DesignRowHeight = 17;
    static constexpr int DesignCheckBand = 15;
    static constexpr int DesignLabelLeft = 20;
    // The same rules in real pixels of the list's client area at its form's
    // DPI: what hit tests, label places, menu points and the scroll snap use,
    // and the height the host gives the real list's rows.
    int rowHeight() const;
    int checkBand() const;
    int labelLeft() const;
    std::function<void(unsigned key)> onKeyDown;
    std::function<void(unsigned key)> onKeyUp;
    std::function<std::string()> onInfoTip;
    // The user scrolled the list (scrollY has the new origin).
    std::function<void()> onScroll;
    // The rows the list shows at its scroll origin: [first, first + count).
    int firstRowInView() const;
    int rowsInView() const;
};

class PageControl : public Control {
public:
    explicit PageControl(std::string name) : Control(std::move(name), Kind::PageControl) {}
    std::vector<Control*> pages;
    int activePage = 0;
};

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name) : Control(std::move(name), Kind::ProgressBar) {}
    int max = 100;
    int position = 0;
    int step = 1;
    void stepIt() { position = position + step > max ? max : position + step; }
};

// Combo boxes, colour boxes and radio groups: a list of texts and a choice.
class ItemChoice : public Control {
public:
    ItemChoice(std::string name, Kind kind) : Control(std::move(name), kind) {}
    std::vector<std::string> items;
    std::vector<Color> itemColors;  // a colour box's sample of each item; a radio item's background
    std::vector<Color> itemFontColors;  // a radio item's text (none: the control's)
    int itemIndex = -1;
    int droppedWidth = 0;  // design pixels
    std::function<void()> onChange;
};

// Track bars, up-downs and scroll bars: a position in a range.
class Range : public Control {
public:
    Range(std::string name, Kind kind) : Control(std::move(name), kind) {}
    int min = 0;
    int max = 100;
    int position = 0;
    Control* associate = nullptr;  // an up-down's text field: it shows the position
    // A track bar's steps (arrow keys, page keys), its tick marks and its
    // selection band; 0 leaves the control's own.
    int lineSize = 0;
    int pageSize = 0;
    int tickFrequency = 0;
    int selStart = 0, selEnd = 0;
    std::function<void()> onChange;
    // Keeps the position inside the range; runs onChange when it moved.
    void setPosition(int value);
    // A new maximum (not below the minimum); a position beyond it moves
    // down to it, and runs onChange.
    void setMax(int value);
};

// A text field that hears the keys typed into it.
class Edit : public Control {
public:
    explicit Edit(std::string name) : Control(std::move(name), Kind::Edit) {}
    // A typed character (a code point; control characters too); false
    // discards it before the field takes it.
    std::function<bool(char32_t ch)> onKeyPress;
    // A key released in it (a virtual-key code), its text as it is then.
    std::function<void(unsigned key)> onKeyUp;
};

class CheckBox : public Control {
public:
    explicit CheckBox(std::string name) : Control(std::move(name), Kind::CheckBox) {}
    bool checked = false;
};

class Timer : public Control {
public:
    explicit Timer(std::string name) : Control(std::move(name), Kind::Timer) {}
    unsigned interval = 1000;
    std::function<void()> onTimer;
};

// The form owns its controls; they are found by name, as composed names
// ("Button" + n) are looked up at run time.
class Form : public Control {
public:
    explicit Form(std::string name) : Control(std::move(name), Kind::Form) {}
    Hwnd handle = 0;  // set by the host when the real window exists
    // A form's bounds are its place on the screen in real pixels (what the
    // settings file stores) and its size in design pixels. `dpi` is the
    // pixels per inch of the monitor the form is on: the host sets it when
    // the window is made and again when the form moves to another monitor.
    int dpi = DesignDpi;
    bool topmost = false;
    unsigned topmostStated = 0;  // raised: a topmost form takes its place on top again
    bool shown = true;
    bool layered = false;
    int alpha = 255;
    Rect region;  // the window region, in window coordinates; empty: none
    std::string fontName;
    int fontHeight = 0;
    lang::Language language = lang::Language::Japanese;  // of every text it shows
    std::string iconResource;  // the form's icon, "ICON1"
    bool dialogBorder = false;  // a fixed dialog frame with a caption
    // When set: the window's outer width at 96 DPI, frame included; the
    // inside is that less the frame, and scales with the form.
    int windowWidth = 0;
    bool centered = false;      // centred on the screen when shown
    // Where the form goes each time it shows, by a rule: the top-left corner
    // of its window on the screen, given the window's size there (real
    // pixels). The host then keeps it inside the work area of its monitor.
    std::function<Point(Point windowSize)> placeAt;
    int modalResult = 0;        // set when a modal form closes

    struct Line {
        Point from, to;
        Color color;
    };
    // Custom painting of the form's background, as lines.
    std::function<void(std::vector<Line>& lines)> onPaint;
    // The form became visible.
    std::function<void()> onShow;

    // Any close of the window (Alt+F4, the system): the form decides.
    std::function<void()> onCloseRequest;
    // The session ends (log-off, shut-down): the program is ended without a
    // close request, right after this returns.
    std::function<void()> onEndSession;
    // The tray icon's callback message; the mouse message comes as argument.
    std::function<void(std::uint32_t mouseMessage)> onTrayMessage;
    // The shell's taskbar was created anew ("TaskbarCreated").
    std::function<void()> onTaskbarCreated;
    // A hotkey the form registered was pressed (WM_HOTKEY with its id).
    std::function<void(int id)> onHotKey;
    // The displays changed: another resolution, a monitor more or less.
    std::function<void()> onDisplayChange;
    // The pointer came onto the form or any control on it.
    std::function<void()> onMouseEnter;
    // The application became active or inactive.
    std::function<void(bool active)> onActivate;

    template <class T, class... Args>
    T& add(const std::string& controlName, Control* parentControl, Args&&... args) {
        auto owned = std::make_unique<T>(controlName, std::forward<Args>(args)...);
        T& ref = *owned;
        ref.parent = parentControl;
        if (!controlName.empty()) byName_[controlName] = &ref;
        held_.insert(&ref);
        controls_.push_back(std::move(owned));
        return ref;
    }
    // Whether the form holds this control now (the form itself counts),
    // without a walk of its controls.
    bool holds(const Control* control) const { return control == this || held_.count(control) > 0; }
    Control* find(const std::string& controlName) const;
    template <class T>
    T* findAs(const std::string& controlName) const {
        return dynamic_cast<T*>(find(controlName));
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // Removes a control and everything it carries (launcher rows).
    void remove(Control& control);

private:
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*> byName_;
    std::set<const Control*> held_;
};

// The DPI of the form a control belongs to (96 outside a form).
int DpiOf(const Control& control);

// Where a key pressed in a form goes, before the control with the focus
// sees it. That control keeps the keys it wants (wantsKeys); otherwise
// Enter presses the focused button, or else the form's default button,
// Escape presses the form's cancel button, and Tab and Shift+Tab move to
// the next or the previous control. Every other key, and Enter or Escape
// in a form without such a button, goes to the control. A button it
// presses takes the press as a click does (ui::Press).
struct KeyRoute {
    enum class To { Control, Press, NextControl, PreviousControl };
    To to = To::Control;
    Control* target = nullptr;  // the control that takes the key, or the button it presses
};
KeyRoute RouteKey(const Form& form, Control* focused, unsigned key, bool shift);

struct HintStyle {
    bool enabled = true;
    int charset = 1;
    int size = 10;
    bool bold = false;
    bool italic = false;
    Color fontColor = cl::Black;
    Color background = cl::Aqua;
};

// What the running host does for the logic beyond the model: modal boxes,
// opening menus, and the things that need the real window right away.
class Host {
public:
    virtual ~Host() = default;
    virtual void message(const std::string& text) = 0;
    virtual bool confirm(const std::string& text) = 0;  // Yes / No
    // The same question in a box whose top-left corner is at that screen
    // point, or as near it as the box stays inside the work area.
    virtual bool confirmAt(const std::string& text, Point /*screen*/) { return confirm(text); }
    virtual void popup(PopupMenu& menu, Point screen) = 0;
    virtual void showModal(Form& form) = 0;
    // Pushes the model to the real controls now (before a wait).
    virtual void refresh() = 0;
    virtual Point clientToScreen(const Control& control, Point p) = 0;
    // The control's rectangle on the screen as it really shows, real pixels.
    virtual Rect screenRect(const Control& control) = 0;
    virtual Point screenToClient(const Control& control, Point p) = 0;
    virtual void applyHintStyle(const HintStyle& style) = 0;
    // The system's own move loop for the form (the caption drag).
    virtual void beginFormDrag(Form& form) = 0;
    // The hidden application window: a tool window, so no taskbar button.
    virtual void createApplicationWindow(const std::string& title) = 0;
    // Creates the real windows of a form from its model.
    virtual void attach(Form& form) = 0;
    // Frees the form; the message loop ends with the main form.
    virtual void closeForm(Form& form) = 0;
    // The file-open dialog over a form: every file on offer, no filter. The
    // chosen file's full name, empty when cancelled; the program's current
    // folder stays as it was.
    virtual std::string openFileName(const Form& owner) = 0;
    // Frees the real windows of a form that has closed, now, so that its
    // model can go right after; never from inside the form's own handlers.
    virtual void releaseForm(Form& form) = 0;
    // The keyboard focus to a control of a shown form.
    virtual void focus(Control& control) = 0;
};

}  // namespace wd::ui

namespace wd::ui {

// The application's default error handler: one catch at the event-dispatch
// boundary that shows the error's message.
template <class F>
void dispatch(Host& host, F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        host.message(e.what());
    }
}

}  // namespace wd::ui
