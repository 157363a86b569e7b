#pragma once
// An area of the main form: it owns its controls and state, reaches the
// other areas only through the main form, and is never copied.
namespace wd {

class TaskMain;

class Area {
public:
    explicit Area(TaskMain& main) : m(main) {}
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

protected:
    ~Area() = default;
    TaskMain& m;
};

}  // namespace wd
