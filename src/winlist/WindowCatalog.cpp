// The program's catalog of what the system says about windows: one walk of
// the windows and one process snapshot for all the rows of an operation.
#include "winlist/WindowCatalog.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/ClassName.h"
#include "platform/Redirection.h"
#include "winlist/Listing.h"
#include "winlist/ProcessPaths.h"
#include "winlist/WindowTable.h"

namespace wd {

namespace {
std::optional<std::uint32_t> StyleIfKnown(const KnownStyles* known, Hwnd w) {
    if (!known) return std::nullopt;
    const auto it = known->find(w);
    return it == known->end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
}

template <class Map>
auto* Find(Map& map, Hwnd w) {
    const auto it = map.find(w);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

Hwnd ResolveOwnedWindow(WindowSystem& win, Hwnd window, const std::string& title) {
    win.enumWindows([&](Hwnd w) {
        if (!win.isVisible(w)) return;
        const std::string cls = cut259(win.className(w));
        const std::string text = cut259(win.windowText(w));
        if (cls == "TApplication") return;
        if (text == title && win.owner(w) == window) window = w;
    });
    return window;
}

std::vector<OwnerChain> ResolveOwnedWindows(WindowSystem& win, const std::vector<OwnerQuery>& queries,
                                            const KnownStyles* known, OwnerMemory* memory) {
    std::vector<OwnerChain> out(queries.size());
    if (queries.empty()) return out;
    // The queries that are at each window: a window owned by it that bears
    // a query's title moves that query on.
    std::unordered_map<Hwnd, std::vector<std::size_t>> at;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        out[i].window = queries[i].window;
        out[i].chain.push_back(queries[i].window);
        at[queries[i].window].push_back(i);
    }
    OwnerReader ownerOf(win, memory);
    win.enumWindows([&](Hwnd w) {
        // For a top-level window IsWindowVisible is its style's bit.
        const std::optional<std::uint32_t> style = StyleIfKnown(known, w);
        if (style && !(*style & ws::Visible)) return ownerOf.Pass(w);
        const auto here = at.find(ownerOf(w));
        if (here == at.end() || !(style || win.isVisible(w))) return;
        const std::string title = cut259(win.windowText(w));
        auto bearsTitle = [&](std::size_t i) { return queries[i].title == title; };
        if (std::none_of(here->second.begin(), here->second.end(), bearsTitle)) return;
        if (cut259(win.className(w)) == "TApplication") return;
        std::vector<std::size_t> moving;
        std::copy_if(here->second.begin(), here->second.end(), std::back_inserter(moving), bearsTitle);
        std::erase_if(here->second, bearsTitle);
        if (here->second.empty()) at.erase(here);
        std::vector<std::size_t>& there = at[w];
        for (std::size_t i : moving) {
            out[i].window = w;
            out[i].chain.push_back(w);
            there.push_back(i);
        }
    });
    ownerOf.Done();
    return out;
}

bool OneWalkCatalog::current(std::uint64_t at) const { return p_.win.changes() == at; }

std::vector<ListedWindow> OneWalkCatalog::ListWindows(ProcessId own, int& walked) {
    std::vector<ListedWindow> out;
    listed_.clear();
    styles_.clear();
    std::unordered_map<Hwnd, Lasting> seen;
    WindowSystem& win = p_.win;
    win.enumWindows([&](Hwnd w) {
        ++walked;
        // For a top-level window IsWindowVisible and IsIconic are its
        // style's bits, and the style alone may rule it out before its
        // class, title and process are read.
        winlist::WindowFacts facts;
        facts.style = win.style(w);
        styles_.emplace(w, facts.style);
        // Suspended store apps and other virtual desktops are "visible"
        // but not to the user.
        if (!(facts.style & ws::Visible) || !winlist::MayBeListed(facts.style) || win.isCloaked(w)) return;
        facts.iconic = (facts.style & ws::Minimize) != 0;
        // A handle is not given to another window while its window lives:
        // one seen by the last enumeration is that window still.
        Lasting& k = seen[w];
        if (Lasting* known = Find(lasting_, w)) k = std::move(*known);
        else k = Lasting{ComparedClassName(win, w), win.processId(w), {}};
        facts.className = k.className;
        facts.pid = k.pid;
        facts.title = win.windowText(w);
        if (!winlist::IsListed(facts, own)) return;
        out.push_back({w, facts.className});
        listed_[w] = Listed{facts.pid, std::move(facts.title), facts.className};
    });
    lasting_ = std::move(seen);
    listedAt_ = win.changes();
    listedOnce_ = true;
    return out;
}

// The path that picks a row's icon: the full image name of the row's own
// process, where it can be had. Where it cannot: the first module path of
// all processes that holds the process's executable name from a snapshot;
// without a name, the process's own first module; without PSAPI, the name
// itself. The path depends on the process alone, so in one fill each
// process's is looked up once, with the names from one snapshot, and the
// module paths of all processes are read only when some row needs them.
// Within a fill the shell is asked once for each path's icon: many rows
// share a program, and its answer for a path does not change meanwhile.
class OneWalkCatalog::Fill final : public FillLookup {
public:
    explicit Fill(OneWalkCatalog& c) : c_(c), p_(c.p_), fresh_(c.listedOnce_ && c.current(c.listedAt_)) {}

    RowLook Look(Hwnd w) override {
        // Right after the enumeration, with nothing changed since, a row's
        // process, title and class are what it has just read.
        const Listed* read = fresh_ ? Find(c_.listed_, w) : nullptr;
        Lasting* known = read ? Find(c_.lasting_, w) : nullptr;
        RowLook look;
        if (known && !known->imagePath.empty()) {
            look.path = known->imagePath;
        } else {
            look.path = pathOf(read ? read->pid : p_.win.processId(w));
            if (known && fromImage_) known->imagePath = look.path;
        }
        look.title = read ? read->title : p_.win.windowText(w);
        look.className = read ? read->className : p_.win.className(w);
        return look;
    }

    int IconIndex(const std::string& path, IconKind kind) override {
        const auto key = std::pair{path, kind};
        if (auto known = icons_.find(key); known != icons_.end()) return known->second;
        // A program's icon is read from its file: the one the process's
        // path names, as the system names it (a 64-bit program's System32
        // for a 32-bit WinDeck too).
        return icons_[key] = p_.shell.systemIconIndex(kind == IconKind::File ? OpenedPath(p_, path) : path, kind);
    }

private:
    std::string pathOf(ProcessId pid) {
        if (auto known = byPid_.find(pid); known != byPid_.end()) {
            fromImage_ = known->second.fromImage;
            return known->second.path;
        }
        std::string path = find(pid);
        byPid_[pid] = Found{path, fromImage_};
        return path;
    }
    // Whether the last path came from the process's own full image name
    // (and so stays the same while the process lives) is `fromImage_`.
    std::string find(ProcessId pid) {
        std::string path = p_.proc.fullImageName(pid);
        fromImage_ = !path.empty();
        if (fromImage_) return path;
        const std::string exeName = snapshotName(pid);
        if (!modulePaths()) return exeName;
        path = winlist::FindProcessPath(exeName, *paths_);
        if (exeName.empty()) path = winlist::FirstModulePathOr(p_.proc, pid, path);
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
    const winlist::ProcessPaths* modulePaths() {
        if (!pathsRead_) {
            pathsRead_ = true;
            paths_.emplace();
            if (!winlist::ListProcessPaths(p_.proc, *paths_)) paths_.reset();
        }
        return paths_ ? &*paths_ : nullptr;
    }
    OneWalkCatalog& c_;
    Platform& p_;
    const bool fresh_;
    bool pathsRead_ = false;
    std::optional<winlist::ProcessPaths> paths_;
    std::optional<std::unordered_map<ProcessId, std::string>> names_;
    struct Found {
        std::string path;
        bool fromImage = false;
    };
    std::unordered_map<ProcessId, Found> byPid_;
    bool fromImage_ = false;
    std::map<std::pair<std::string, IconKind>, int> icons_;
};

std::unique_ptr<FillLookup> OneWalkCatalog::BeginFill() { return std::make_unique<Fill>(*this); }

std::vector<SavedPlace> OneWalkCatalog::Snapshot(const std::vector<OwnerQuery>& rows) {
    const auto same = [](const OwnerQuery& a, const OwnerQuery& b) { return a.window == b.window && a.title == b.title; };
    // Reading the windows changes none of them: the number stands throughout.
    const std::uint64_t now = p_.win.changes();
    if (snapshotTaken_ && snapshotAt_ == now && std::ranges::equal(rows, snapshotOf_, same)) return snapshot_;
    // The styles the enumeration read, while they are current.
    const KnownStyles* styles = listedOnce_ && listedAt_ == now ? &styles_ : nullptr;
    const std::vector<OwnerChain> resolved = ResolveOwnedWindows(p_.win, rows, styles, &owners_);
    std::vector<SavedPlace> out;
    for (const OwnerChain& r : resolved) {
        const std::optional<std::uint32_t> known = StyleIfKnown(styles, r.window);
        const std::uint32_t style = known ? *known : p_.win.style(r.window);
        out.push_back(SavedPlace::Of(r.window, p_.win.windowRect(r.window), style));
    }
    snapshotOf_ = rows;
    snapshot_ = out;
    snapshotAt_ = now;
    snapshotTaken_ = true;
    return out;
}

namespace {
class SharedWalk final : public OwnerWalk {
public:
    SharedWalk(WindowSystem& win, OwnerMemory* memory) : walk_(win, memory) {}
    Hwnd Resolve(Hwnd start, const std::string& title) override { return walk_.Resolve(start, title); }
    Hwnd OwnerOf(Hwnd w) override { return walk_.OwnerOf(w); }

private:
    WindowWalk walk_;
};

// The windows of the rows a command visits, resolved together in one walk
// when the first of them is selected. The rows whose resolution a change
// can alter, and all rows after messages were dispatched, are walked
// again, together, when next selected.
class SharedWalkRows final : public CommandRows {
public:
    SharedWalkRows(WindowSystem& win, const WindowTable& table, std::vector<int> rows)
        : win_(win), t_(table), rows_(std::move(rows)) {}

    Hwnd Select(int row) override {
        const Hwnd listed = t_.RowWindow(row);
        const std::string& label = t_.RowLabel(row);
        auto fresh = [&](const Entry& e) { return e.valid && e.row == row && e.listed == listed && e.label == label; };
        auto it = std::find_if(entries_.begin(), entries_.end(), fresh);
        if (it == entries_.end()) {
            walkFrom(row);
            it = std::find_if(entries_.begin(), entries_.end(), fresh);
        }
        return it->resolved.window;
    }

    // `w` got a show-state command: its visibility, its place in the
    // z-order and the visibility of the windows it owns may have changed.
    // That matters to a row whose chain holds `w` or `w`'s owner.
    void Changed(Hwnd w) override {
        std::optional<Hwnd> owner;
        for (Entry& e : entries_) {
            if (!e.valid) continue;
            const auto& chain = e.resolved.chain;
            if (std::find(chain.begin(), chain.end(), w) != chain.end()) {
                e.valid = false;
                continue;
            }
            if (!owner) owner = win_.owner(w);
            if (std::find(chain.begin(), chain.end(), *owner) != chain.end()) e.valid = false;
        }
    }

    void ChangedAll() override {
        for (Entry& e : entries_) e.valid = false;
    }

private:
    struct Entry {
        int row = 0;
        Hwnd listed = 0;
        std::string label;
        OwnerChain resolved;
        bool valid = false;
    };
    WindowSystem& win_;
    const WindowTable& t_;
    std::vector<int> rows_;
    std::vector<Entry> entries_;

    // The row and every row of the command after it, in one walk.
    void walkFrom(int row) {
        std::vector<int> rows{row};
        for (int r : rows_)
            if (r > row && r < t_.RowCount()) rows.push_back(r);
        std::vector<OwnerQuery> queries;
        for (int r : rows) queries.push_back({t_.RowWindow(r), t_.RowLabel(r)});
        std::vector<OwnerChain> resolved = ResolveOwnedWindows(win_, queries);
        entries_.clear();
        for (std::size_t i = 0; i < rows.size(); ++i)
            entries_.push_back({rows[i], queries[i].window, queries[i].title, std::move(resolved[i]), true});
    }
};
}  // namespace

std::unique_ptr<OwnerWalk> OneWalkCatalog::Walk(WalkUse use) {
    return std::make_unique<SharedWalk>(p_.win, use == WalkUse::Repeated ? &owners_ : nullptr);
}

std::unique_ptr<CommandRows> OneWalkCatalog::RowsOf(const WindowTable& table, std::vector<int> rows) {
    return std::make_unique<SharedWalkRows>(p_.win, table, std::move(rows));
}

// For a top-level window the three states are its style's bits: one
// question instead of three.
WindowState OneWalkCatalog::StateOf(Hwnd w) {
    const std::uint32_t style = p_.win.style(w);
    WindowState s;
    s.iconic = (style & ws::Minimize) != 0;
    s.visible = !s.iconic && (style & ws::Visible) != 0;
    s.zoomed = (style & ws::Maximize) != 0;
    return s;
}

}  // namespace wd
