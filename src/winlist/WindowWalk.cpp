/*
 * Enumerates the top-level windows once, groups their places in the walk by owner, and then
 * answers owner resolutions from that record. OwnerReader supplies the owners, from the memory
 * shared between walks where it may, and its Done must follow the last window.
 */
#include "winlist/WindowWalk.h"

namespace wd {

std::string cut259(std::string s) {
    if (s.size() > 259) s.resize(259);
    return s;
}

// The count is tested before it goes up: walk 0 asks about every window, walks 1 to 9 recall, walk
// 10 asks again. A null memory never recalls.
OwnerReader::OwnerReader(WindowSystem& win, OwnerMemory* memory)
    : win_(win), memory_(memory), recall_(memory && memory->walks++ % OwnerMemory::kRereadEvery != 0) {}

Hwnd OwnerReader::operator()(Hwnd w) {
    const Hwnd* remembered = nullptr;
    if (recall_)
        if (const auto it = memory_->owners.find(w); it != memory_->owners.end()) remembered = &it->second;
    const Hwnd owner = remembered ? *remembered : win_.owner(w);
    if (memory_) seen_.emplace(w, owner);
    return owner;
}

void OwnerReader::Pass(Hwnd w) {
    if (!memory_) return;
    if (const auto it = memory_->owners.find(w); it != memory_->owners.end()) seen_.emplace(w, it->second);
}

void OwnerReader::Done() {
    // Replaces the whole map, so a window neither read nor passed in this walk drops out.
    if (memory_) memory_->owners = std::move(seen_);
}

WindowWalk::WindowWalk(WindowSystem& win, OwnerMemory* memory) : win_(win), memory_(memory) {
    OwnerReader ownerOf(win, memory);
    win_.enumWindows([&](Hwnd w) {
        // The size before the push is the place this window is about to take.
        owned_[ownerOf(w)].push_back(order_.size());
        order_.push_back(w);
    });
    ownerOf.Done();
    facts_.resize(order_.size());
}

// Whether the window at that place of the walk takes a resolution that is
// at its owner with this title on to itself. Its facts are read once, and
// only as far as some resolution needs them.
bool WindowWalk::moves(std::size_t at, const std::string& title) {
    Facts& f = facts_[at];
    const Hwnd w = order_[at];
    if (!f.read) {
        f.read = true;
        f.visible = win_.isVisible(w);
        if (f.visible) f.title = cut259(win_.windowText(w));
    }
    if (!f.visible || f.title != title) return false;
    if (f.application < 0) f.application = cut259(win_.className(w)) == "TApplication" ? 1 : 0;
    return f.application == 0;
}

Hwnd WindowWalk::OwnerOf(Hwnd w) {
    if (memory_)
        if (const auto it = memory_->owners.find(w); it != memory_->owners.end()) return it->second;
    return win_.owner(w);
}

// Follows owned windows forward only. With A at place 0, B owned by A at 1 and C owned by B at 2,
// all fitting, A resolves to C; were C placed before B, the answer would be B. As from grows with
// each move, the loop ends.
Hwnd WindowWalk::Resolve(Hwnd start, const std::string& title) {
    Hwnd current = start;
    std::size_t from = 0;
    for (;;) {
        const auto here = owned_.find(current);
        if (here == owned_.end()) return current;
        bool moved = false;
        for (std::size_t at : here->second) {
            if (at < from || !moves(at, title)) continue;
            current = order_[at];
            from = at + 1;
            moved = true;
            break;
        }
        if (!moved) return current;
    }
}

}  // namespace wd
