#pragma once
// An area of the main form: it owns its controls and state, and holds
// references to the collaborators its constructor names. It is never
// copied.
namespace wd {

class Area {
public:
    Area() = default;
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

protected:
    ~Area() = default;
};

}  // namespace wd
