#pragma once
// The hints: one tooltip control for every control that has a hint, in the
// hint style the program chose.
#include <windows.h>

#include <optional>
#include <set>
#include <string>

#include "Handles.h"
#include "ui/Model.h"

namespace wd::win32 {

class Hints {
public:
    // The window that owns the tooltip (the main form); set before use.
    void setOwner(HWND owner) { owner_ = owner; }
    // Gives `tool` its hint; an empty text takes the hint away.
    void set(HWND tool, const std::string& text);
    void forget(HWND tool);
    // A mouse message of any of our windows: the tooltip sees it first when
    // the window has a hint (the pointer arriving, leaving, pressing), and
    // a hint the pointer has come onto goes.
    void relay(HWND window, UINT msg, WPARAM w, LPARAM l) const;
    void applyStyle(const ui::HintStyle& style);
    // While a popup menu of ours is open no hint shows: one opening below
    // the pointer would lie over the menu's items.
    void menuOpens();
    void menuCloses();
    // The owner's DPI: the hint font's points and the width limit follow it.
    void setDpi(int dpi);
    void destroy();

private:
    bool ensure();
    void keepOffPointer(POINT pointer) const;
    int dpi() const;
    void style(const ui::HintStyle& style);
    HWND owner_ = nullptr;
    Window tip_;
    Font font_;
    std::set<HWND> tools_;
    std::optional<ui::HintStyle> style_;  // kept for a tooltip made later
    int dpi_ = 0;  // 0: the system's
};

}  // namespace wd::win32
