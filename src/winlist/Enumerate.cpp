// Which windows are listed, and the rows built for them.
#include <algorithm>
#include <cctype>
#include <new>

#include "app/TaskMain.h"
#include "text/Cp932.h"

namespace wd {

namespace {
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
// The class is compared on at most its first 256 characters.
std::string classKey(std::string cls) {
    if (cls.size() > 256) cls.resize(256);
    return cls;
}
}  // namespace

void TaskMain::EnumerateWindows() {
    if (WindowHandles && WindowClasses) {
        WindowHandles->clear();
        WindowClasses->clear();
    } else {
        WindowHandles.emplace();
        WindowClasses.emplace();
    }
    const ProcessId own = p.proc.currentProcessId();
    p.win.enumWindows([&](Hwnd w) {
        ++EnumerationCount;
        if (!p.win.isVisible(w)) return;
        // Suspended store apps and other virtual desktops are "visible"
        // but not to the user.
        if (p.win.isCloaked(w)) return;
        const std::uint32_t style = p.win.style(w);
        const std::string cls = classKey(p.win.className(w));
        const std::string title = p.win.windowText(w);
        const ProcessId pid = p.win.processId(w);
        auto append = [&] {
            WindowHandles->push_back(w);
            WindowClasses->push_back(cls);
        };
        if (p.win.isIconic(w) && !(style & ws::MaximizeBox) && cls == "TApplication") append();
        if (!(style & ws::MinimizeBox)) return;
        if (cls == "Progman") return;
        if (title.empty()) return;
        if (pid == own) return;
        if (cls == "TApplication") return;
        if (cls == "CiceroUIWndFrame" || cls == "msime98toolbar" || cls == "msime97mode") return;
        append();
    });
    progressBar1->visible = true;
    progressBar1->max = EnumerationCount;
    progressBar1->position = 0;
    for (int i = 0; i <= EnumerationCount; ++i) progressBar1->stepIt();
    progressBar1->visible = false;
}

void TaskMain::FillWindowList() {
    NextRow = 0;
    // FavouriteArmed is cleared here once favourites exist.
    listView1->items.clear();
    if (WindowHandles && !WindowHandles->empty()) {
        // The process list is taken once per fill: it is the same for every row.
        ProcessPaths processes;
        bool havePaths = false;
        try {
            havePaths = ListProcessPaths(processes);
        } catch (const std::bad_alloc&) {
            host.message("メモリ不足です。終了します。");
            RequestClose();
            return;
        }
        for (std::size_t i = 0; i < WindowHandles->size(); ++i) {
            CurrentWindow = (*WindowHandles)[i];
            const std::string exeName = ExeNameFromSnapshot(CurrentWindow);
            const std::string title = text::cutToBytes(p.win.windowText(CurrentWindow), 70);
            std::string path;
            if (havePaths) {
                path = FindProcessPath(exeName, processes);
                if (exeName.empty()) {
                    ModuleQuery q = p.proc.firstModulePath(p.win.processId(CurrentWindow));
                    if (q.opened && !q.path.empty()) path = q.path;
                }
            } else {
                path = exeName;
            }
            // A 32-bit program cannot read a 64-bit process's modules.
            if (path.empty()) path = p.proc.fullImageName(p.win.processId(CurrentWindow));
            std::string cls = p.win.className(CurrentWindow);
            if (cls.size() > 254) cls.resize(254);
            if (cls == "CabinetWClass" || cls == "ExploreWClass") AddFolderWindowRow(path, title);
            else AddWindowRow(path, title);
        }
    }
    RestoreChecks();
    ListView1Click();
}

void TaskMain::ButtonListupClick() {
    EnumerateWindows();
    FillWindowList();
}

std::string TaskMain::ExeNameFromSnapshot(Hwnd window) {
    return p.proc.snapshotExeName(p.win.processId(window));
}

bool TaskMain::ListProcessPaths(ProcessPaths& list) {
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

std::string TaskMain::FindProcessPath(const std::string& exeName, const ProcessPaths& list) {
    if (exeName.empty()) return {};
    const std::string name = upper(exeName);
    for (const std::string& path : list.paths)
        if (upper(path).find(name) != std::string::npos) return path;
    return {};
}

void TaskMain::AddWindowRow(const std::string& path, const std::string& title) {
    addRow(p.shell.systemIconIndex(path, IconKind::File), title);
}

// Folder windows get the open-folder icon whatever their path.
void TaskMain::AddFolderWindowRow(const std::string& path, const std::string& title) {
    addRow(p.shell.systemIconIndex(path, IconKind::OpenFolder), title);
}

void TaskMain::addRow(int imageIndex, const std::string& title) {
    listView1->systemSmallImages = true;
    ui::ListItem item;
    item.imageIndex = imageIndex;
    item.text = title;  // read by screen readers
    item.label = title;
    listView1->items.push_back(item);
    ++NextRow;
}

}  // namespace wd
