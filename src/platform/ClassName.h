#pragma once
// A window's class name as the rules compare it. A registered class name
// has at most 256 characters, so the first 256 of what the query gives
// are the whole name of any class a rule names ("TApplication",
// "Progman", ...); anything past them cannot make two classes differ.
#include <cstddef>
#include <string>

#include "platform/Platform.h"

namespace wd {

inline constexpr std::size_t kClassNameCompared = 256;

inline std::string ComparedClassName(std::string name) {
    if (name.size() > kClassNameCompared) name.resize(kClassNameCompared);
    return name;
}

inline std::string ComparedClassName(WindowSystem& win, Hwnd w) { return ComparedClassName(win.className(w)); }

}  // namespace wd
