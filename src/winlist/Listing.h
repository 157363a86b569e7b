#pragma once
// Which top-level windows the list shows: the enumeration's rules, applied
// in their fixed order to what was read of one visible window.
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace wd::winlist {

struct WindowFacts {
    bool iconic = false;
    std::uint32_t style = 0;
    std::string className;  // compared on at most its first 256 characters
    std::string title;
    ProcessId pid = 0;
};

// True when the window is listed. A minimized application window without
// a maximize box is listed before every other rule is asked, so also
// without a minimize box and also when it is our own.
bool IsListed(const WindowFacts& w, ProcessId ownProcess);

// False when the style alone keeps a window off the list (no minimize box,
// and not a minimized window without a maximize box): its class, title and
// process need not be read.
bool MayBeListed(std::uint32_t style);

// File-manager folder windows, which get the open-folder icon.
bool IsFolderClass(const std::string& className);

}  // namespace wd::winlist
