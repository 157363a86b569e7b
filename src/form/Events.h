#pragma once
// An area's events are std::function members that the composition root
// joins to another area's work; one nobody joined does nothing.
#include <utility>

namespace wd {

template <class Event, class... Args>
void fire(const Event& event, Args&&... args) {
    if (event) event(std::forward<Args>(args)...);
}

}  // namespace wd
