#include "platform/WindowWaits.h"

#include <algorithm>
#include <cstdint>

namespace wd {

void WindowWaits::nextWindow() {
    windowSpent_ = 0;
    windowLeft_ = false;
}

bool WindowWaits::left(Hwnd w) const { return std::find(late_.begin(), late_.end(), w) != late_.end(); }

template <class Call>
bool WindowWaits::ask(Hwnd w, Call call) {
    if (windowLeft_) return false;
    // One left before (an owner the rows share): so is what this row's
    // calls serve, which would wait on the same thread.
    if (left(w)) {
        windowLeft_ = true;
        return false;
    }
    const std::uint32_t windowLeft = windowSpent_ < kWindowWaitMs ? kWindowWaitMs - windowSpent_ : 0;
    const std::uint32_t commandLeft = commandSpent_ < kCommandWaitMs ? kCommandWaitMs - commandSpent_ : 0;
    const std::uint32_t limit = std::min(windowLeft, commandLeft);
    // Only the time spent waiting counts: a message box the command shows
    // meanwhile does not use up its windows' time.
    const std::uint32_t before = sys_.tickCount();
    const bool answered = call(limit);
    const std::uint32_t took = sys_.tickCount() - before;
    auto add = [took](std::uint32_t& spent) { spent = took > UINT32_MAX - spent ? UINT32_MAX : spent + took; };
    add(windowSpent_);
    add(commandSpent_);
    if (!answered && limit > 0) {
        late_.push_back(w);
        windowLeft_ = true;
    }
    return answered;
}

bool WindowWaits::sysCommand(Hwnd w, std::uint32_t command) {
    return ask(w, [&](std::uint32_t limit) { return win_.sysCommand(w, command, limit); });
}

bool WindowWaits::openIcon(Hwnd w) {
    return ask(w, [&](std::uint32_t limit) { return win_.openIcon(w, limit); });
}

bool WindowWaits::setForeground(Hwnd w) {
    return ask(w, [&](std::uint32_t limit) { return win_.setForeground(w, limit); });
}

bool WindowWaits::setActive(Hwnd w) {
    return ask(w, [&](std::uint32_t limit) { return win_.setActive(w, limit); });
}

}  // namespace wd
