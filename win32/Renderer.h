#pragma once
// The win32 renderer: real windows and common controls made from the ui
// model, their events fed to the model's handlers, and the model pushed
// back to them after every handled event.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FormView.h"
#include "Handles.h"
#include "Hints.h"
#include "ui/Model.h"

namespace wd::win32 {

class StartTraceFile;

class Renderer final : public ui::Host {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // ui::Host
    void message(const std::string& text) override;
    bool confirm(const std::string& text) override;
    bool confirmAt(const std::string& text, Point screen) override;
    void popup(ui::PopupMenu& menu, Point screen) override;
    void showModal(ui::Form& form) override;
    void refresh() override;
    Point clientToScreen(const ui::Control& control, Point p) override;
    Rect screenRect(const ui::Control& control) override;
    Point screenToClient(const ui::Control& control, Point p) override;
    void applyHintStyle(const ui::HintStyle& style) override;
    void beginFormDrag(ui::Form& form) override;
    void createApplicationWindow(const std::string& title) override;
    void attach(ui::Form& form) override;
    void closeForm(ui::Form& form) override;
    std::string openFileName(const ui::Form& owner) override;
    void releaseForm(ui::Form& form) override;
    void focus(ui::Control& control) override;

    // The message loop of the program; returns the exit code.
    int run();
    // From now on a form's windows are made when it first shows, and the
    // windows on a page when that page first shows.
    void makeWindowsWhenShown() { whenShown_ = true; }
    // A topmost main form states its place in the topmost band again.
    void restateTopmost();
    // Work that can wait until the shown windows are painted: run by the
    // loop, in order, once no message (a paint neither) waits.
    void whenIdle(std::function<void()> task) { idle_.push_back(std::move(task)); }
    // The main form's windows that its first unfold would make, made now.
    void makeMainPages();
    // Frees every window while the model still exists.
    void shutdown();

    // The start-up trace, when one runs: the main form's first push and
    // its title's first paint end it.
    StartTraceFile* startTrace = nullptr;

    // --- For the views and widgets ---
    // Runs a handler behind the error boundary, then pushes the model.
    void fire(const std::function<void()>& handler);
    // Told before every handler runs (the window system's count of changes).
    std::function<void()> dispatched;
    void syncAll();
    void mapWindow(HWND h, Widget* widget) { windows_[h] = widget; }
    void unmapWindow(HWND h) { windows_.erase(h); }
    Widget* widgetOf(HWND h) const;
    Hints& hints() { return hints_; }
    HWND appWindow() const { return app_.get(); }
    UINT taskbarCreatedMessage() const { return taskbarCreated_; }
    int nextControlId() { return nextId_++; }
    // Keeps a widget whose window is gone until the loop is back at its top.
    void bury(std::unique_ptr<Widget> widget) { deadWidgets_.push_back(std::move(widget)); }
    using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    SetLayeredFn setLayered() const { return setLayered_; }
    bool underWine() const { return underWine_; }
    bool menuOpen() const { return menuOpen_; }
    // The chosen item of the last menu, delivered after the menu closed.
    void menuCommand();
    LRESULT appMessage(HWND h, UINT msg, WPARAM w, LPARAM l);

private:
    FormView* viewOf(const ui::Form& form) const;
    // Makes the windows of a form whose making waited.
    void create(FormView& view);
    FormView* viewOwning(const ui::Control& control) const;
    HWND boxOwner() const;
    bool dialogKey(MSG& msg);
    ui::Control* controlAt(HWND focus, HWND top) const;
    void flush();
    Point origin(const ui::Control& control);

    Window app_;
    std::string appTitle_ = "WinDeck";
    std::vector<std::unique_ptr<FormView>> views_;
    std::vector<std::unique_ptr<FormView>> deadViews_;
    std::vector<std::unique_ptr<Widget>> deadWidgets_;
    FormView* main_ = nullptr;
    std::unordered_map<HWND, Widget*> windows_;
    Hints hints_;
    Module user32_;
    SetLayeredFn setLayered_ = nullptr;
    UINT taskbarCreated_ = 0;
    struct Chosen {
        ui::Form* form;
        ui::MenuItem* item;
    };
    std::deque<Chosen> chosen_;
    std::deque<std::function<void()>> idle_;
    int nextId_ = 100;
    bool shuttingDown_ = false;
    bool underWine_ = false;
    bool menuOpen_ = false;
    bool whenShown_ = false;
};

// Messages of our own, posted to the application window.
constexpr UINT kMenuChosenMessage = WM_APP + 1;

}  // namespace wd::win32
