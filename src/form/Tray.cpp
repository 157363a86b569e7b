#include "form/Tray.h"

#include "form/Events.h"
#include "text/Cp932.h"
#include "ui/Texts.h"

namespace wd {

namespace {
std::string tipFor(const ui::Form& form, const std::string& commandHint) {
    return text::cutToBytes(ui::Format(form, "Tray.Tip", {commandHint}), 63);
}
}  // namespace

Tray::Tray(Platform& platform, ui::Host& h, ui::Form& f) : p(platform), host(h), form(f) {
    form.onTrayMessage = [this](std::uint32_t message) { this->message(message); };
    form.onTaskbarCreated = [this] { shellRestarted(); };
}

void Tray::Add(const std::string& commandHint) {
    record.window = form.handle;
    record.id = 1;
    record.callbackMessage = 0x401;
    record.tip = tipFor(form, commandHint);
    if (shown_) p.shell.notifyIcon(TrayOp::Add, record);
}

void Tray::Toggle() {
    p.shell.notifyIcon(shown_ ? TrayOp::Delete : TrayOp::Add, record);
    shown_ = !shown_;
}

void Tray::SetTip(const std::string& commandHint) {
    record.tip = tipFor(form, commandHint);
    if (shown_ && record.window) p.shell.notifyIcon(TrayOp::Modify, record);
}

void Tray::Remove() {
    if (shown_) p.shell.notifyIcon(TrayOp::Delete, record);
}

void Tray::shellRestarted() {
    if (shown_) p.shell.notifyIcon(TrayOp::Add, record);
}

void Tray::message(std::uint32_t mouseMessage) {
    switch (mouseMessage) {
    case wm::LButtonDown:
        fire(onLeftClick);
        break;
    case wm::RButtonDown:
        if (menu) {
            menu->trackRight = false;
            const Point at = p.win.cursorPos();
            p.sys.processPendingMessages();
            host.popup(*menu, at);
            // Without it the menu stays open when the user clicks elsewhere.
            p.win.postNull(form.handle);
        }
        break;
    case wm::MButtonDown:
        fire(onMiddleClick);
        break;
    default:
        break;
    }
}

}  // namespace wd
