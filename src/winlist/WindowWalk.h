#pragma once
// One walk of the top-level windows, kept in its order, so that any number
// of owner resolutions, also ones that start where another ended, are
// answered from it: each gives what ResolveOwnedWindow(start, title)
// would give, as long as no window changes meanwhile (nothing is
// dispatched while it is used).
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Platform.h"

namespace wd {

// A class name or title as GetClassNameA and GetWindowTextA give it into
// a 260-character buffer.
std::string cut259(std::string s);

// The owners earlier walks read, by window, for walks that repeat (the
// refresh's, every second, and the snapshot's, at every change of checks):
// a walk asks the system only about windows no walk before it saw (a
// window that appears, an owned one too, is new to it), and about all of
// them again every kRereadEvery walks, so that an owner given later to a
// window that was already there is seen within that many walks. Windows
// that went are forgotten.
struct OwnerMemory {
    static constexpr int kRereadEvery = 10;
    std::unordered_map<Hwnd, Hwnd> owners;
    int walks = 0;
};

// The owners of one walk's windows: recalled from the memory, or asked
// (every window on a walk that rereads, or without a memory). Done() hands
// what the walk read and recalled to the memory; a window the walk passed
// by unasked keeps what the memory had of it (Pass).
class OwnerReader {
public:
    OwnerReader(WindowSystem& win, OwnerMemory* memory);
    Hwnd operator()(Hwnd w);
    void Pass(Hwnd w);
    void Done();

private:
    WindowSystem& win_;
    OwnerMemory* memory_;
    bool recall_;
    std::unordered_map<Hwnd, Hwnd> seen_;
};

class WindowWalk {
public:
    // Walks the windows once, reading each one's owner (with a memory:
    // each new one's).
    explicit WindowWalk(WindowSystem& win, OwnerMemory* memory = nullptr);
    Hwnd Resolve(Hwnd start, const std::string& title);
    // The owner the walk read (or recalled) of a window it saw; a window
    // it did not see is asked about.
    Hwnd OwnerOf(Hwnd w);

private:
    struct Facts {
        bool read = false;
        bool visible = false;
        std::string title;
        int application = -1;  // of class "TApplication": unknown, no, yes
    };
    WindowSystem& win_;
    OwnerMemory* memory_;
    std::vector<Hwnd> order_;
    std::vector<Facts> facts_;
    std::unordered_map<Hwnd, std::vector<std::size_t>> owned_;  // by owner: places in the walk
    bool moves(std::size_t at, const std::string& title);
};

}  // namespace wd
