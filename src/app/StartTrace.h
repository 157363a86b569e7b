#pragma once
// Marks of the start-up's steps, for timing it: the host installs a
// recorder when asked to (the timing benchmark asks); otherwise a mark
// costs one test of a pointer.
namespace wd {

using StartMarkFn = void (*)(const char* step);
inline StartMarkFn startMarks = nullptr;

inline void markStart(const char* step) {
    if (startMarks) startMarks(step);
}

}  // namespace wd
