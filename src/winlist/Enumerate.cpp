// Which windows are listed, and the rows built for them.
#include <algorithm>
#include <cctype>
#include <new>
#include <optional>
#include <unordered_map>

#include "app/TaskMain.h"
#include "text/Cp932.h"
#include "winlist/Listing.h"

namespace wd {

namespace {
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

// The path that picks a row's icon, tried in this order: the first listed
// module path that holds the snapshot's name for the process; without a
// name, the process's own first module; without PSAPI, the name itself;
// when all of that is empty, the process's full image name.
class TaskBarTab::ProcessLookup {
public:
    ProcessLookup(TaskBarTab& tab, const ProcessPaths& paths, bool havePaths)
        : p_(tab.p), paths_(paths), havePaths_(havePaths) {}

    // From a name already read; the process id is asked for where needed.
    template <class Pid>
    std::string pathOf(const std::string& exeName, Pid pid) {
        std::string path;
        if (havePaths_) {
            path = byName(exeName);
            if (exeName.empty()) {
                ModuleQuery q = p_.proc.firstModulePath(pid());
                if (q.opened && !q.path.empty()) path = q.path;
            }
        } else {
            path = exeName;
        }
        // A 32-bit program cannot read a 64-bit process's modules.
        if (path.empty()) path = p_.proc.fullImageName(pid());
        return path;
    }

    // The same, with the name from one snapshot of every process, once
    // for each process however many windows it has.
    std::string pathOf(ProcessId pid) {
        if (!names_) {
            names_.emplace();
            // As in a walk of the snapshot, the first entry of an id counts.
            for (const ProcessEntry& e : p_.proc.snapshotProcesses()) names_->emplace(e.pid, e.exeName);
        }
        if (auto known = byPid_.find(pid); known != byPid_.end()) return known->second;
        const auto name = names_->find(pid);
        const std::string exeName = name == names_->end() ? std::string() : name->second;
        return byPid_[pid] = pathOf(exeName, [pid] { return pid; });
    }

private:
    std::string byName(const std::string& exeName) {
        if (auto known = byName_.find(exeName); known != byName_.end()) return known->second;
        return byName_[exeName] = FindProcessPath(exeName, paths_);
    }
    Platform& p_;
    const ProcessPaths& paths_;
    const bool havePaths_;
    std::optional<std::unordered_map<ProcessId, std::string>> names_;
    std::unordered_map<ProcessId, std::string> byPid_;
    std::unordered_map<std::string, std::string> byName_;
};

void TaskBarTab::EnumerateWindows() {
    WindowTable& t = m.table;
    if (t.WindowHandles && t.WindowClasses) {
        t.WindowHandles->clear();
        t.WindowClasses->clear();
    } else {
        t.WindowHandles.emplace();
        t.WindowClasses.emplace();
    }
    const ProcessId own = p.proc.currentProcessId();
    p.win.enumWindows([&](Hwnd w) {
        ++EnumerationCount;
        if (!p.win.isVisible(w)) return;
        // Suspended store apps and other virtual desktops are "visible"
        // but not to the user.
        if (p.win.isCloaked(w)) return;
        winlist::WindowFacts facts;
        facts.style = p.win.style(w);
        facts.className = p.win.className(w).substr(0, 256);
        facts.title = p.win.windowText(w);
        facts.pid = p.win.processId(w);
        facts.iconic = p.win.isIconic(w);
        if (!winlist::IsListed(facts, own)) return;
        t.WindowHandles->push_back(w);
        t.WindowClasses->push_back(facts.className);
    });
    ui::ProgressBar& bar = *m.frame.progressBar1;
    bar.visible = true;
    bar.max = EnumerationCount;
    bar.position = 0;
    for (int i = 0; i <= EnumerationCount; ++i) bar.stepIt();
    bar.visible = false;
}

void TaskBarTab::FillWindowList() {
    WindowTable& t = m.table;
    t.NextRow = 0;
    // FavouriteArmed is cleared here once favourites exist.
    listView1->items.clear();
    if (t.WindowHandles && !t.WindowHandles->empty()) {
        // The process list is taken once per fill: it is the same for every row.
        ProcessPaths processes;
        bool havePaths = false;
        try {
            havePaths = ListProcessPaths(processes);
        } catch (const std::bad_alloc&) {
            host.message("メモリ不足です。終了します。");
            m.RequestClose();
            return;
        }
        // The path depends on the row's process alone: each process's is
        // found once, from one snapshot of the processes' names.
        ProcessLookup lookup(*this, processes, havePaths);
        for (std::size_t i = 0; i < t.WindowHandles->size(); ++i) {
            t.CurrentWindow = (*t.WindowHandles)[i];
            std::string path;
            std::string title;
            if (t.Lookup == RowLookup::PerRow) {
                const std::string exeName = ExeNameFromSnapshot(t.CurrentWindow);
                title = text::cutToBytes(p.win.windowText(t.CurrentWindow), 70);
                path = lookup.pathOf(exeName, [&] { return p.win.processId(t.CurrentWindow); });
            } else {
                const ProcessId pid = p.win.processId(t.CurrentWindow);
                title = text::cutToBytes(p.win.windowText(t.CurrentWindow), 70);
                path = lookup.pathOf(pid);
            }
            if (winlist::IsFolderClass(p.win.className(t.CurrentWindow))) AddFolderWindowRow(path, title);
            else AddWindowRow(path, title);
        }
    }
    t.RestoreChecks();
    ListView1Click();
}

void TaskBarTab::ButtonListupClick() {
    EnumerateWindows();
    FillWindowList();
}

std::string TaskBarTab::ExeNameFromSnapshot(Hwnd window) {
    return p.proc.snapshotExeName(p.win.processId(window));
}

bool TaskBarTab::ListProcessPaths(ProcessPaths& list) {
    std::size_t capacity = 256;
    std::vector<ProcessId> ids;
    for (;;) {
        if (!p.proc.enumProcesses(capacity, ids)) return false;
        if (ids.size() < capacity) break;
        capacity *= 2;  // the list may have been cut
    }
    for (ProcessId id : ids) {
        ModuleQuery q = p.proc.firstModulePath(id);
        if (!q.opened) continue;
        list.ids.push_back(std::to_string(id));
        list.paths.push_back(q.path);
    }
    return true;
}

std::string TaskBarTab::FindProcessPath(const std::string& exeName, const ProcessPaths& list) {
    if (exeName.empty()) return {};
    const std::string name = upper(exeName);
    for (const std::string& path : list.paths)
        if (upper(path).find(name) != std::string::npos) return path;
    return {};
}

void TaskBarTab::AddWindowRow(const std::string& path, const std::string& title) {
    addRow(p.shell.systemIconIndex(path, IconKind::File), title);
}

// Folder windows get the open-folder icon whatever their path.
void TaskBarTab::AddFolderWindowRow(const std::string& path, const std::string& title) {
    addRow(p.shell.systemIconIndex(path, IconKind::OpenFolder), title);
}

void TaskBarTab::addRow(int imageIndex, const std::string& title) {
    listView1->systemSmallImages = true;
    ui::ListItem item;
    item.imageIndex = imageIndex;
    item.text = title;  // read by screen readers
    item.label = title;
    listView1->items.push_back(item);
    ++m.table.NextRow;
}

}  // namespace wd
