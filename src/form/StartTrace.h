#pragma once
// Marks of the start-up's steps, for timing it: the host hands the
// program's entry a recorder when asked to (the timing benchmark asks);
// without one a mark costs one test.
#include <functional>
#include <utility>

namespace wd {

class StartTrace {
public:
    using Recorder = std::function<void(const char* step)>;
    StartTrace() = default;
    explicit StartTrace(Recorder recorder) : record_(std::move(recorder)) {}

    void mark(const char* step) const {
        if (record_) record_(step);
    }

private:
    Recorder record_;
};

}  // namespace wd
