#pragma once
// The tray icon: its record, whether it shows, its tip, its return after
// the shell restarts, and what its clicks do.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Platform.h"
#include "ui/Model.h"

namespace wd {

class Tray {
public:
    Tray(Platform& platform, ui::Host& host, ui::Form& form);
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    TrayIcon record;

    // The setting, before the icon is made.
    void SetChosen(bool show) { shown_ = show; }
    bool Shown() const { return shown_; }
    // Start-up: the record for the form, with its tip; the icon when chosen.
    void Add(const std::string& commandHint);
    // The user's switch: the icon goes or comes back.
    void Toggle();
    // The tip follows "△"'s hint.
    void SetTip(const std::string& commandHint);
    // The end of the program: the icon goes with it.
    void Remove();

    // The left and middle clicks; the right one opens `menu` at the pointer.
    std::function<void()> onLeftClick, onMiddleClick;
    ui::PopupMenu* menu = nullptr;

private:
    Platform& p;
    ui::Host& host;
    ui::Form& form;
    bool shown_ = true;
    void message(std::uint32_t mouseMessage);
    // A restarted shell forgets the icons of the notification area.
    void shellRestarted();
};

}  // namespace wd
