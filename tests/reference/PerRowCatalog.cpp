#include "reference/PerRowCatalog.h"

#include <optional>

#include "platform/ClassName.h"
#include "platform/Redirection.h"
#include "winlist/Listing.h"
#include "winlist/ProcessPaths.h"
#include "winlist/WindowTable.h"

namespace wd::test {

std::vector<ListedWindow> PerRowCatalog::ListWindows(ProcessId own, int& walked) {
    std::vector<ListedWindow> out;
    WindowSystem& win = p_.win;
    win.enumWindows([&](Hwnd w) {
        ++walked;
        if (!win.isVisible(w) || win.isCloaked(w)) return;
        winlist::WindowFacts facts;
        facts.style = win.style(w);
        facts.iconic = win.isIconic(w);
        facts.className = ComparedClassName(win, w);
        facts.pid = win.processId(w);
        facts.title = win.windowText(w);
        if (winlist::IsListed(facts, own)) out.push_back({w, facts.className});
    });
    return out;
}

namespace {
// Every row's path looked up anew: its image name, else its executable's
// name from a snapshot matched against the module paths of all processes
// (read once for the fill), else its own first module.
class Fill final : public FillLookup {
public:
    explicit Fill(Platform& p) : p_(p) {}
    RowLook Look(Hwnd w) override {
        RowLook look;
        look.path = pathOf(w, p_.win.processId(w));
        look.title = p_.win.windowText(w);
        look.className = p_.win.className(w);
        return look;
    }
    int IconIndex(const std::string& path, IconKind kind) override {
        return p_.shell.systemIconIndex(kind == IconKind::File ? OpenedPath(p_, path) : path, kind);
    }

private:
    std::string pathOf(Hwnd w, ProcessId pid) {
        std::string path = p_.proc.fullImageName(pid);
        if (!path.empty()) return path;
        const std::string exeName = winlist::ExeNameFromSnapshot(p_, w);
        if (!pathsRead_) {
            pathsRead_ = true;
            paths_.emplace();
            if (!winlist::ListProcessPaths(p_.proc, *paths_)) paths_.reset();
        }
        if (!paths_) return exeName;
        path = winlist::FindProcessPath(exeName, *paths_);
        if (exeName.empty()) path = winlist::FirstModulePathOr(p_.proc, pid, path);
        return path;
    }
    Platform& p_;
    bool pathsRead_ = false;
    std::optional<winlist::ProcessPaths> paths_;
};

class PlainWalk final : public OwnerWalk {
public:
    explicit PlainWalk(WindowSystem& win) : win_(win) {}
    Hwnd Resolve(Hwnd start, const std::string& title) override { return ResolveOwnedWindow(win_, start, title); }
    Hwnd OwnerOf(Hwnd w) override { return win_.owner(w); }

private:
    WindowSystem& win_;
};

// Each row resolved when it is selected, by a walk of its own.
class PlainRows final : public CommandRows {
public:
    PlainRows(WindowSystem& win, const WindowTable& t) : win_(win), t_(t) {}
    Hwnd Select(int row) override {
        return ResolveOwnedWindow(win_, t_.RowWindow(row), t_.RowLabel(row));
    }
    void Changed(Hwnd) override {}
    void ChangedAll() override {}

private:
    WindowSystem& win_;
    const WindowTable& t_;
};
}  // namespace

std::unique_ptr<FillLookup> PerRowCatalog::BeginFill() { return std::make_unique<Fill>(p_); }

std::vector<SavedPlace> PerRowCatalog::Snapshot(const std::vector<OwnerQuery>& rows) {
    std::vector<SavedPlace> out;
    for (const OwnerQuery& row : rows) {
        const Hwnd w = ResolveOwnedWindow(p_.win, row.window, row.title);
        const std::uint32_t style = p_.win.style(w);
        out.push_back(SavedPlace::Of(w, p_.win.windowRect(w), style));
    }
    return out;
}

std::unique_ptr<OwnerWalk> PerRowCatalog::Walk(WalkUse) { return std::make_unique<PlainWalk>(p_.win); }

std::unique_ptr<CommandRows> PerRowCatalog::RowsOf(const WindowTable& table, std::vector<int>) {
    return std::make_unique<PlainRows>(p_.win, table);
}

WindowState PerRowCatalog::StateOf(Hwnd w) {
    WindowState s;
    s.iconic = p_.win.isIconic(w);
    s.visible = !s.iconic && p_.win.isVisible(w);
    s.zoomed = p_.win.isZoomed(w);
    return s;
}

}  // namespace wd::test
