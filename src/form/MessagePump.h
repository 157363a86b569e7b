#pragma once
// The short waits of the program's own commands: time passes while the
// messages that arrive are dispatched, so that the form stays drawn and a
// timer's tick still runs.
#include <cstdint>

#include "platform/Platform.h"

namespace wd {

class MessagePump {
public:
    explicit MessagePump(Platform& platform) : p(platform) {}
    MessagePump(const MessagePump&) = delete;
    MessagePump& operator=(const MessagePump&) = delete;

    // Waits at least `ms` milliseconds while dispatching pending messages.
    void WaitPumping(std::uint32_t ms);

private:
    Platform& p;
};

}  // namespace wd
