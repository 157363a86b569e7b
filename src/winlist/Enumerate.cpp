// Which windows are listed, and the rows built for them.
#include <algorithm>
#include <cctype>
#include <map>
#include <new>
#include <optional>
#include <utility>
#include <unordered_map>

#include "form/Events.h"
#include "form/Frame.h"
#include "form/MainOperations.h"
#include "platform/ClassName.h"
#include "platform/Redirection.h"
#include "text/Cp932.h"
#include "ui/Texts.h"
#include "winlist/Listing.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

namespace {
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

// The path that picks a row's icon: the full image name of the row's own
// process, where it can be had. Where it cannot: the first module path of
// all processes that holds the process's executable name from a snapshot;
// without a name, the process's own first module; without PSAPI, the name
// itself. The path depends on the process alone, so in one fill each
// process's is looked up once, with the names from one snapshot, and the
// module paths of all processes are read only when some row needs them.
// Looking up row by row (RowLookup::PerRow) asks again for every row.
class TaskBarTab::ProcessLookup {
public:
    ProcessLookup(TaskBarTab& tab, RowLookup lookup) : tab_(tab), p_(tab.p), perRow_(lookup == RowLookup::PerRow) {}

    std::string pathOf(Hwnd window, ProcessId pid) {
        if (perRow_) return find(window, pid);
        if (auto known = byPid_.find(pid); known != byPid_.end()) {
            fromImage_ = known->second.fromImage;
            return known->second.path;
        }
        std::string path = find(window, pid);
        byPid_[pid] = Found{path, fromImage_};
        return path;
    }
    // Whether the last path came from the process's own full image name
    // (and so stays the same while the process lives).
    bool fromImage() const { return fromImage_; }

private:
    std::string find(Hwnd window, ProcessId pid) {
        std::string path = p_.proc.fullImageName(pid);
        fromImage_ = !path.empty();
        if (fromImage_) return path;
        const std::string exeName = perRow_ ? tab_.ExeNameFromSnapshot(window) : snapshotName(pid);
        if (!modulePaths()) return exeName;
        path = TaskBarTab::FindProcessPath(exeName, *paths_);
        if (exeName.empty()) {
            ModuleQuery q = p_.proc.firstModulePath(pid);
            if (q.opened && !q.path.empty()) path = q.path;
        }
        return path;
    }
    std::string snapshotName(ProcessId pid) {
        if (!names_) {
            names_.emplace();
            // As in a walk of the snapshot, the first entry of an id counts.
            for (const ProcessEntry& e : p_.proc.snapshotProcesses()) names_->emplace(e.pid, e.exeName);
        }
        const auto name = names_->find(pid);
        return name == names_->end() ? std::string() : name->second;
    }
    // The module paths of all processes, read once; null without PSAPI.
    const ProcessPaths* modulePaths() {
        if (!pathsRead_) {
            pathsRead_ = true;
            paths_.emplace();
            if (!tab_.ListProcessPaths(*paths_)) paths_.reset();
        }
        return paths_ ? &*paths_ : nullptr;
    }
    TaskBarTab& tab_;
    Platform& p_;
    const bool perRow_;
    bool pathsRead_ = false;
    std::optional<ProcessPaths> paths_;
    std::optional<std::unordered_map<ProcessId, std::string>> names_;
    struct Found {
        std::string path;
        bool fromImage = false;
    };
    std::unordered_map<ProcessId, Found> byPid_;
    bool fromImage_ = false;
};

void TaskBarTab::EnumerateWindows() {
    WindowTable& t = table;
    if (t.WindowHandles && t.WindowClasses) {
        t.WindowHandles->clear();
        t.WindowClasses->clear();
    } else {
        t.WindowHandles.emplace();
        t.WindowClasses.emplace();
    }
    listedFacts_.clear();
    listedStyles_.clear();
    const ProcessId own = p.proc.currentProcessId();
    std::unordered_map<Hwnd, KnownWindow> known;
    p.win.enumWindows([&](Hwnd w) {
        ++EnumerationCount;
        winlist::WindowFacts facts;
        if (t.Lookup == RowLookup::PerRow) {
            if (!p.win.isVisible(w)) return;
            // Suspended store apps and other virtual desktops are "visible"
            // but not to the user.
            if (p.win.isCloaked(w)) return;
            facts.style = p.win.style(w);
            facts.iconic = p.win.isIconic(w);
        } else {
            // For a top-level window IsWindowVisible and IsIconic are its
            // style's bits, and the style alone may rule it out before its
            // class, title and process are read.
            facts.style = p.win.style(w);
            listedStyles_.emplace(w, facts.style);
            if (!(facts.style & ws::Visible) || !winlist::MayBeListed(facts.style) || p.win.isCloaked(w)) return;
            facts.iconic = (facts.style & ws::Minimize) != 0;
        }
        if (t.Lookup == RowLookup::PerRow) {
            facts.className = ComparedClassName(p.win, w);
            facts.pid = p.win.processId(w);
        } else {
            // A handle is not given to another window while its window
            // lives: one seen by the last enumeration is that window still.
            auto seen = knownWindows_.find(w);
            KnownWindow& k = known[w];
            if (seen != knownWindows_.end()) k = std::move(seen->second);
            else k = KnownWindow{ComparedClassName(p.win, w), p.win.processId(w), {}};
            facts.className = k.className;
            facts.pid = k.pid;
        }
        facts.title = p.win.windowText(w);
        if (!winlist::IsListed(facts, own)) return;
        t.WindowHandles->push_back(w);
        t.WindowClasses->push_back(facts.className);
        listedFacts_.push_back({facts.pid, std::move(facts.title), facts.className});
    });
    knownWindows_ = std::move(known);
    listedFresh_ = true;
    frame.ShowProgress(EnumerationCount);
}

void TaskBarTab::FillWindowList() {
    WindowTable& t = table;
    t.NextRow = 0;
    fire(onFilling);
    listView1->items.clear();
    // Right after the enumeration (nothing runs between the two) the rows'
    // process, title and class are what it has just read.
    const bool fresh = std::exchange(listedFresh_, false) && t.Lookup == RowLookup::OneWalk && t.WindowHandles &&
                       listedFacts_.size() == t.WindowHandles->size();
    if (t.WindowHandles && !t.WindowHandles->empty()) {
        ProcessLookup processes(*this, t.Lookup);
        std::map<std::pair<std::string, IconKind>, int> icons;
        if (t.Lookup == RowLookup::OneWalk) fillIcons_ = &icons;
        struct Done {
            std::map<std::pair<std::string, IconKind>, int>*& icons;
            ~Done() { icons = nullptr; }
        } done{fillIcons_};
        try {
            for (std::size_t i = 0; i < t.WindowHandles->size(); ++i) {
                const Hwnd w = t.CurrentWindow = (*t.WindowHandles)[i];
                const ListedFacts* read = fresh ? &listedFacts_[i] : nullptr;
                KnownWindow* known = nullptr;
                if (auto it = knownWindows_.find(w); read && it != knownWindows_.end()) known = &it->second;
                std::string path;
                if (known && !known->imagePath.empty()) {
                    path = known->imagePath;
                } else {
                    path = processes.pathOf(w, read ? read->pid : p.win.processId(w));
                    if (known && processes.fromImage()) known->imagePath = path;
                }
                const std::string title = text::cutToBytes(read ? read->title : p.win.windowText(w), 70);
                if (winlist::IsFolderClass(read ? read->className : p.win.className(w))) AddFolderWindowRow(path, title);
                else AddWindowRow(path, title);
            }
        } catch (const std::bad_alloc&) {
            host.message(ui::Text(form, "List.OutOfMemory"));
            ops.RequestClose();
            return;
        }
    }
    t.RestoreChecks();
    // The snapshot of the recount below may take the styles just read.
    if (fresh) t.StylesJustRead(std::move(listedStyles_));
    listedStyles_.clear();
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
    addRow(iconIndex(path, IconKind::File), title);
}

// Folder windows get the open-folder icon whatever their path.
void TaskBarTab::AddFolderWindowRow(const std::string& path, const std::string& title) {
    addRow(iconIndex(path, IconKind::OpenFolder), title);
}

// Within a fill the shell is asked once for each path: many rows share a
// program, and its answer for a path does not change meanwhile.
int TaskBarTab::iconIndex(const std::string& path, IconKind kind) {
    // A program's icon is read from its file: the one the process's path
    // names, as the system names it (a 64-bit program's System32 for a
    // 32-bit WinDeck too).
    auto ask = [&] { return p.shell.systemIconIndex(kind == IconKind::File ? OpenedPath(p, path) : path, kind); };
    if (!fillIcons_) return ask();
    const auto key = std::pair{path, kind};
    if (auto known = fillIcons_->find(key); known != fillIcons_->end()) return known->second;
    return (*fillIcons_)[key] = ask();
}

void TaskBarTab::addRow(int imageIndex, const std::string& title) {
    listView1->systemSmallImages = true;
    ui::ListItem item;
    item.imageIndex = imageIndex;
    item.text = title;  // read by screen readers
    item.label = title;
    listView1->items.push_back(item);
    ++table.NextRow;
}

}  // namespace wd
