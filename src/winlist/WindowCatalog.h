#pragma once
// What the system says about windows, asked in one place: which windows
// are listed and their class, process, image path and title; their style
// and state; their owners and the owned windows a row stands for. Every
// cache of these facts is inside the catalog, under one rule: a fact read
// while the window system's count of changes stood at some number is
// taken as current while it still stands at it. Facts that do not change
// while a window lives (its class, its process, that process's image path)
// are kept for as long as the enumeration still finds the window; owners
// are recalled as OwnerMemory says.
//
// WindowCatalog is what the areas ask. The program's catalog serves all
// the rows of one operation from one walk of the windows; the plain form,
// one walk per row, lives beside the tests and benchmarks that compare the
// two.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Platform.h"
#include "winlist/WindowWalk.h"

namespace wd {

class WindowTable;

// A window to resolve, and the label it is resolved with.
struct OwnerQuery {
    Hwnd window = 0;
    std::string title;
};

// What one resolution gave: the window to act on, and every window that
// was the current one on the way (the listed window first).
struct OwnerChain {
    Hwnd window = 0;
    std::vector<Hwnd> chain;
};

// ResolveOwnedWindow: from `window`, the visible window it owns that bears
// `title` and is no "TApplication", and on along the chain; one walk.
Hwnd ResolveOwnedWindow(WindowSystem& win, Hwnd window, const std::string& title);

// The style of windows a walk has just read, by window.
using KnownStyles = std::unordered_map<Hwnd, std::uint32_t>;

// For every query, what one ResolveOwnedWindow gives, all from one walk of
// the windows. Each query follows its own chain in the walk's order; a
// window is read further than its owner only when some query is at that
// owner, and one known to be hidden is passed by unasked. With a memory,
// owners are recalled as a repeated walk recalls them.
std::vector<OwnerChain> ResolveOwnedWindows(WindowSystem& win, const std::vector<OwnerQuery>& queries,
                                            const KnownStyles* known = nullptr, OwnerMemory* memory = nullptr);

// A listed window, in the system's order, with its class.
struct ListedWindow {
    Hwnd window = 0;
    std::string className;
};

// What a fill shows of one row: the path that picks its icon, its title
// (whole) and its class.
struct RowLook {
    std::string path;
    std::string title;
    std::string className;
};

// The questions of one fill, row after row.
class FillLookup {
public:
    virtual ~FillLookup() = default;
    virtual RowLook Look(Hwnd window) = 0;
    virtual int IconIndex(const std::string& path, IconKind kind) = 0;
};

// A listed window's rectangle as the geometry snapshot keeps it, and the
// window it was read of.
struct SavedPlace {
    Hwnd resolved = 0;
    int SavedLeft = 0, SavedTop = 0, SavedWidth = 0, SavedHeight = 0;
    // As the snapshot records a window: a minimized one as 160 x 24 at the
    // left and top reported.
    static SavedPlace Of(Hwnd w, const Rect& r, std::uint32_t style) {
        SavedPlace place{w, r.left, r.top, r.width(), r.height()};
        if (style & ws::Minimize) place.SavedWidth = 160, place.SavedHeight = 24;
        return place;
    }
    // Whether the window stands elsewhere now.
    bool Differs(const Rect& r) const {
        return r.left != SavedLeft || r.top != SavedTop || r.width() != SavedWidth || r.height() != SavedHeight;
    }
};

// Owner resolutions that may start anywhere, also where another ended.
class OwnerWalk {
public:
    virtual ~OwnerWalk() = default;
    virtual Hwnd Resolve(Hwnd start, const std::string& title) = 0;
    virtual Hwnd OwnerOf(Hwnd w) = 0;
};

// The windows of the rows a command visits one after the other. A command
// that sends a window a show-state command reports it (Changed), and all
// after messages were dispatched (ChangedAll): every row gets what its own
// walk would give at the moment it is selected.
class CommandRows {
public:
    virtual ~CommandRows() = default;
    // The window to act on for the row.
    virtual Hwnd Select(int row) = 0;
    virtual void Changed(Hwnd w) = 0;
    virtual void ChangedAll() = 0;
};

// A row's window state for its colour.
struct WindowState {
    bool iconic = false;
    bool visible = false;  // and not minimized
    bool zoomed = false;
};

class WindowCatalog {
public:
    virtual ~WindowCatalog() = default;
    // The windows to list, in the system's order; `walked` counts every
    // window the enumeration passed.
    virtual std::vector<ListedWindow> ListWindows(ProcessId own, int& walked) = 0;
    virtual std::unique_ptr<FillLookup> BeginFill() = 0;
    // The geometry snapshot of these rows (listed window, label).
    virtual std::vector<SavedPlace> Snapshot(const std::vector<OwnerQuery>& rows) = 0;
    // A walk for the resolutions of one operation; the one-second refresh's
    // walks remember owners from one to the next.
    enum class WalkUse { Once, Repeated };
    virtual std::unique_ptr<OwnerWalk> Walk(WalkUse use) = 0;
    // `rows`: the rows of the table that the command is to visit, in order.
    virtual std::unique_ptr<CommandRows> RowsOf(const WindowTable& table, std::vector<int> rows) = 0;
    virtual WindowState StateOf(Hwnd w) = 0;
};

// The program's catalog: one walk of the windows, and one process
// snapshot, serve all the rows of an operation.
class OneWalkCatalog final : public WindowCatalog {
public:
    explicit OneWalkCatalog(Platform& p) : p_(p) {}
    std::vector<ListedWindow> ListWindows(ProcessId own, int& walked) override;
    std::unique_ptr<FillLookup> BeginFill() override;
    std::vector<SavedPlace> Snapshot(const std::vector<OwnerQuery>& rows) override;
    std::unique_ptr<OwnerWalk> Walk(WalkUse use) override;
    std::unique_ptr<CommandRows> RowsOf(const WindowTable& table, std::vector<int> rows) override;
    WindowState StateOf(Hwnd w) override;
    // What the walks remember of owners (for the tests).
    const OwnerMemory& owners() const { return owners_; }

private:
    class Fill;
    Platform& p_;
    // What stays as it is while a window lives, for the windows the last
    // enumeration saw.
    struct Lasting {
        std::string className;
        ProcessId pid = 0;
        std::string imagePath;  // empty until its process's full image name was had
    };
    std::unordered_map<Hwnd, Lasting> lasting_;
    // What the last enumeration read, current while `listedAt_` stands.
    struct Listed {
        ProcessId pid = 0;
        std::string title;
        std::string className;
    };
    std::unordered_map<Hwnd, Listed> listed_;
    KnownStyles styles_;  // of every window it saw
    std::uint64_t listedAt_ = 0;
    bool listedOnce_ = false;
    bool current(std::uint64_t at) const;
    // The last snapshot, current while `snapshotAt_` stands.
    std::vector<OwnerQuery> snapshotOf_;
    std::vector<SavedPlace> snapshot_;
    std::uint64_t snapshotAt_ = 0;
    bool snapshotTaken_ = false;
    // The owners the refresh's and the snapshots' walks read.
    OwnerMemory owners_;
};

}  // namespace wd
