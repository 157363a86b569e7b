#pragma once
// One walk of the top-level windows, kept in its order, so that any number
// of owner resolutions, also ones that start where another ended, are
// answered from it: each gives what ResolveOwnedWindow would give with
// CurrentWindow := its start and CurrentTitle := its title, as long as no
// window changes meanwhile (nothing is dispatched while it is used).
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Platform.h"

namespace wd {

class WindowWalk {
public:
    // Walks the windows once, reading each one's owner.
    explicit WindowWalk(WindowSystem& win);
    Hwnd Resolve(Hwnd start, const std::string& title);

private:
    struct Facts {
        bool read = false;
        bool visible = false;
        std::string title;
        int application = -1;  // of class "TApplication": unknown, no, yes
    };
    WindowSystem& win_;
    std::vector<Hwnd> order_;
    std::vector<Facts> facts_;
    std::unordered_map<Hwnd, std::vector<std::size_t>> owned_;  // by owner: places in the walk
    bool moves(std::size_t at, const std::string& title);
};

}  // namespace wd
