#pragma once
// The executable behind a window, for the icon of its row: a process
// snapshot's executable name, and the first module path of every process
// that PSAPI can open.
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace wd::winlist {

struct ProcessPaths {
    std::vector<std::string> paths;
};

std::string ExeNameFromSnapshot(Platform& p, Hwnd window);
// False without PSAPI (or when the process list cannot be had).
bool ListProcessPaths(Processes& proc, ProcessPaths& list);
// The first path holding the name, both in upper case; none for no name.
std::string FindProcessPath(const std::string& exeName, const ProcessPaths& list);
// Without a snapshot name the process's own first module names it.
std::string FirstModulePathOr(Processes& proc, ProcessId pid, std::string path);

}  // namespace wd::winlist
