#include "winlist/ProcessPaths.h"

#include <algorithm>
#include <cctype>

namespace wd::winlist {

namespace {
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

std::string ExeNameFromSnapshot(Platform& p, Hwnd window) { return p.proc.snapshotExeName(p.win.processId(window)); }

bool ListProcessPaths(Processes& proc, ProcessPaths& list) {
    std::size_t capacity = 256;
    std::vector<ProcessId> ids;
    for (;;) {
        if (!proc.enumProcesses(capacity, ids)) return false;
        if (ids.size() < capacity) break;
        capacity *= 2;  // the list may have been cut
    }
    for (ProcessId id : ids) {
        ModuleQuery q = proc.firstModulePath(id);
        if (!q.opened) continue;
        list.paths.push_back(q.path);
    }
    return true;
}

std::string FindProcessPath(const std::string& exeName, const ProcessPaths& list) {
    if (exeName.empty()) return {};
    const std::string name = upper(exeName);
    for (const std::string& path : list.paths)
        if (upper(path).find(name) != std::string::npos) return path;
    return {};
}

std::string FirstModulePathOr(Processes& proc, ProcessId pid, std::string path) {
    ModuleQuery q = proc.firstModulePath(pid);
    if (q.opened && !q.path.empty()) path = q.path;
    return path;
}

}  // namespace wd::winlist
