#include "form/MessagePump.h"

namespace wd {

// Between rounds it sleeps until a message comes or the time is up, so a
// wait costs next to no processor time.
void MessagePump::WaitPumping(std::uint32_t ms) {
    const std::uint32_t start = p.sys.tickCount();
    for (;;) {
        p.sys.processPendingMessages();
        const auto waited = static_cast<std::int32_t>(p.sys.tickCount() - start);
        if (waited >= static_cast<std::int32_t>(ms)) return;
        p.sys.waitForMessages(ms - static_cast<std::uint32_t>(waited < 0 ? 0 : waited));
    }
}

}  // namespace wd
