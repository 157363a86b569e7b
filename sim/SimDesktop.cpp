/*
 * Simulates the Windows desktop in memory, so that the program can run against a Platform without
 * a real one. Windows are kept front to back in windows_, with processes, files, registry keys and
 * shell settings in containers beside them, and calls read or change these and leave their traces
 * in logs. Time is virtual: it moves as messages are pumped, as a wait is taken, or as a window
 * takes its time to answer. Posted work runs when processPendingMessages is called, and commands
 * on windows, immediate or posted, end in carryOut.
 */
#include "sim/SimDesktop.h"

#include <algorithm>
#include <cstdio>
#include <cctype>

namespace wd::sim {

namespace {
// Where Windows parks a minimized window.
const Rect kIconic{-32000, -32000, -31840, -31976};
}  // namespace

// The key in ops is the bare name of the enclosing function, so overloads share one count, and
// renaming a method changes the key that the benchmarks look up. Inside a lambda the name would be
// that of its call operator. Calls made by other methods here count too: showWindow with
// sw::Minimize adds one to "showWindow" and one to "sysCommand".
#define COUNT() (++ops[__func__])

SimDesktop::SimDesktop() = default;

// A new window goes to the front of the list, the top of the stacking order. Inserting can move
// the other entries, so a pointer got from window() earlier has to be looked up again.
Hwnd SimDesktop::addWindow(SimWindow w) {
    if (w.handle == 0) w.handle = nextHandle_, nextHandle_ += 0x10;
    // The normal place is saved before the maximized one replaces rect; the other way round, a
    // restore would lead back to the maximized size.
    if (w.restoreRect == Rect{}) w.restoreRect = w.rect;
    if (w.maximized) w.rect = maximizedRect();
    windows_.insert(windows_.begin(), w);
    return w.handle;
}

// Null for a handle that was never given out or whose window has closed; the callers test for it,
// because a handle may outlive its window.
SimWindow* SimDesktop::window(Hwnd h) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [h](const SimWindow& w) { return w.handle == h; });
    return it == windows_.end() ? nullptr : &*it;
}

// The other overload only searches, so casting const away here changes nothing.
const SimWindow* SimDesktop::window(Hwnd h) const { return const_cast<SimDesktop*>(this)->window(h); }

void SimDesktop::setTaskbar(Rect r) {
    // A taskbar that exists is moved and keeps its handle and its place in the stack.
    for (auto& w : windows_)
        if (w.className == "Shell_TrayWnd") {
            w.rect = w.restoreRect = r;
            return;
        }
    SimWindow bar;
    bar.className = "Shell_TrayWnd";
    bar.style = 0;
    bar.rect = r;
    bar.pid = 4;
    // At the back of the list, unlike addWindow: the taskbar is enumerated last and does not cover
    // the top window's place in the order.
    windows_.push_back(bar);
    windows_.back().handle = nextHandle_, nextHandle_ += 0x10;
}

void SimDesktop::removeTaskbar() {
    std::erase_if(windows_, [](const SimWindow& w) { return w.className == "Shell_TrayWnd"; });
}

// Computed from the taskbar's present rectangle at each call. On a screen of 1024 x 768 with the
// taskbar at (0, 738, 1024, 768), it is wider than high and its top is not 0, so the area ends at
// 738; without a taskbar it is the whole screen.
Rect SimDesktop::workArea() const {
    Rect area{0, 0, screen.x, screen.y};
    for (const auto& w : windows_) {
        if (w.className != "Shell_TrayWnd") continue;
        const Rect& t = w.rect;
        if (t.width() >= t.height()) {
            if (t.top <= 0) area.top = t.bottom;
            else area.bottom = t.top;
        } else {
            if (t.left <= 0) area.left = t.right;
            else area.right = t.left;
        }
    }
    return area;
}

// A maximized window reaches 4 pixels past the work area on each side: (0, 0, 1024, 738) gives
// (-4, -4, 1028, 742).
Rect SimDesktop::maximizedRect() const {
    Rect a = workArea();
    return Rect{a.left - 4, a.top - 4, a.right + 4, a.bottom + 4};
}

// A pid of 0 asks for the next free number; another one is kept as given and not checked for
// duplicates, and the lookups by pid take the first match.
ProcessId SimDesktop::addProcess(SimProcess proc) {
    if (proc.pid == 0) proc.pid = nextPid_++;
    processes_.push_back(proc);
    return proc.pid;
}

void SimDesktop::raise(Hwnd h) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [h](const SimWindow& w) { return w.handle == h; });
    // Rotating the one entry to the front keeps the order of the others: A, B, C with C raised
    // becomes C, A, B. An unknown handle changes nothing.
    if (it != windows_.end()) std::rotate(windows_.begin(), it, it + 1);
}

// --- Clock and queue ---

void SimDesktop::post(std::function<void()> message) { queue_.push_back(std::move(message)); }

// The pointer is kept, so the timer has to live until removeTimers. It first falls due a whole
// interval from now.
void SimDesktop::addTimer(ui::Timer& timer) { timers_.push_back({&timer, now + timer.interval}); }

void SimDesktop::removeTimers() { timers_.clear(); }

// Each round of the loop adds at least a millisecond, and more when a handler waits, so the clock
// may end past the target. The signed difference keeps the comparison right when the counter wraps
// past 2^32; it needs ms to be at most 2^31. With ms at 0 nothing runs.
void SimDesktop::advance(std::uint32_t ms) {
    const std::uint32_t end = now + ms;
    while (static_cast<std::int32_t>(now - end) < 0) processPendingMessages();
}

std::uint32_t SimDesktop::tickCount() {
    COUNT();
    return now;
}

// A fixed format, "H:mm:ss", of the time of day that the virtual clock
// has reached.
std::string SimDesktop::longTimeText() {
    COUNT();
    // The seconds since a clock reading of 1000000, added to the starting time of day and wrapped
    // at midnight: a start of 86399 and a clock of 1002000 give 86401 % 86400 = 1, shown as
    // "0:00:01".
    const std::uint32_t seconds = (timeOfDayAtStart + (now - 1'000'000u) / 1000u) % 86400u;
    char text[16];
    std::snprintf(text, sizeof text, "%u:%02u:%02u", seconds / 3600u, seconds / 60u % 60u, seconds % 60u);
    return text;
}

// One round of the message loop: what is queued runs, then any timer that
// is due; each round takes a millisecond of virtual time.
void SimDesktop::processPendingMessages() {
    COUNT();
    // The function is taken by value, so a timer's handler that replaces its own onTimer does not
    // destroy the code it is running in.
    auto run = [this](std::function<void()> f) {
        noteDispatch();
        if (dispatcher) dispatcher(f);
        else f();
    };
    // Runs until the queue is empty, so what a message posts runs in the same round. Each message
    // leaves the queue before it runs; otherwise a handler that pumps again would run it a second
    // time.
    while (!queue_.empty()) {
        auto message = std::move(queue_.front());
        queue_.pop_front();
        run(message);
    }
    // By index, with the size read anew each time, because a handler may add timers or clear them
    // all, which would break an iterator.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        ui::Timer* t = timers_[i].timer;
        // Missed ticks are not made up: with an interval of 100, due at 1100 and reached at 1350,
        // a timer fires once and is next due at 1450. A stopped timer's due time moves on as well,
        // so enabling it does not set off an overdue tick.
        if (static_cast<std::int32_t>(now - timers_[i].due) < 0) continue;
        timers_[i].due = now + t->interval;  // before the handler, which may pump
        if (t->enabled && t->onTimer) run(t->onTimer);
    }
    ++now;
}

// The clock jumps to the end of the wait, or to the first timer that falls
// due before it; a queued message ends the wait at once.
void SimDesktop::waitForMessages(std::uint32_t ms) {
    COUNT();
    // Nothing is run here; the caller pumps afterwards. With a wait of 500 and an enabled timer
    // due in 200, the clock moves by 200, and a timer already due returns without moving it.
    if (!queue_.empty()) return;
    std::uint32_t wait = ms;
    for (const TimerEntry& t : timers_) {
        // A stopped timer sends nothing, so it wakes nobody.
        if (!t.timer->enabled || !t.timer->onTimer) continue;
        const auto untilDue = static_cast<std::int32_t>(t.due - now);
        if (untilDue <= 0) return;
        if (static_cast<std::uint32_t>(untilDue) < wait) wait = static_cast<std::uint32_t>(untilDue);
    }
    now += wait;
}

bool SimDesktop::isNtPlatform() { return ntPlatform; }
LayeredSupport SimDesktop::layeredSupport() { return layered; }

bool SimDesktop::acquireSingleInstance(const std::string& name) {
    COUNT();
    // True for the first caller of a name and false while the name is still in the set; nothing in
    // this code takes it out again.
    return mutexes.insert(name).second;
}

SystemFolders SimDesktop::systemFolders() {
    COUNT();
    return systemPaths;
}

// The maps hold the 64-bit system's own paths. A 32-bit program there has
// its System32 sent to SysWOW64, and reaches the real one as Sysnative;
// elsewhere no Sysnative is there.
std::string SimDesktop::seen(const std::string& path) const {
    if (!systemPaths.wow64) return path;
    // Matches the folder itself or something below it, ignoring case. The separator check keeps a
    // longer name such as "System32X" from passing as "System32".
    const auto under = [&](const std::string& folder) {
        const std::string f = systemPaths.windows + "\\" + folder;
        if (path.size() < f.size() || (path.size() > f.size() && path[f.size()] != '\\')) return false;
        for (std::size_t i = 0; i < f.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(path[i])) != std::tolower(static_cast<unsigned char>(f[i])))
                return false;
        return true;
    };
    // Where the folder's name starts in the path; 8 and 9 below are the lengths of "System32" and
    // "Sysnative". With windows at "C:\\Windows" rest is 11, so "C:\\Windows\\System32\\calc.exe"
    // is cut at 19 and becomes "C:\\Windows\\SysWOW64\\calc.exe".
    const std::size_t rest = systemPaths.windows.size() + 1;
    if (under("System32")) return systemPaths.windows + "\\SysWOW64" + path.substr(rest + 8);
    if (under("Sysnative")) return systemPaths.windows + "\\System32" + path.substr(rest + 9);
    return path;
}

// --- Windows ---

void SimDesktop::enumWindows(const std::function<void(Hwnd)>& visit) {
    COUNT();
    // The handles are copied first, so visit may close, raise or add windows. A handle may then be
    // gone when its turn comes, and windows added meanwhile are not visited.
    std::vector<Hwnd> order;
    order.reserve(windows_.size());
    for (const auto& w : windows_) order.push_back(w.handle);
    for (Hwnd h : order) visit(h);
}

namespace {
template <class T>
void mix(std::uint64_t& h, const T& v) {
    // The result depends on the order of the values, which is how a mere change of stacking shows
    // in changes().
    h ^= std::hash<T>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}
}  // namespace

// A fingerprint of the desktop to compare with an earlier one: a different value means that
// something changed, an equal one that, barring a hash collision, nothing mixed in here did. A
// field added to SimWindow goes unnoticed until it is mixed in too. It is not counted in ops.
std::uint64_t SimDesktop::changes() {
    std::uint64_t h = windows_.size();
    for (const SimWindow& w : windows_) {
        for (auto v : {std::uint64_t(w.handle), std::uint64_t(w.style), std::uint64_t(w.pid), std::uint64_t(w.owner)})
            mix(h, v);
        for (const Rect& r : {w.rect, w.restoreRect})
            for (int v : {r.left, r.top, r.right, r.bottom}) mix(h, v);
        for (bool v : {w.visible, w.minimized, w.maximized, w.cloaked, w.hung}) mix(h, v);
        mix(h, w.className);
        mix(h, w.title);
    }
    mix(h, std::uint64_t(foregroundWindow));
    mix(h, dispatches_);
    return h;
}

// This and the queries below take a handle that may have closed: they answer false, 0 or an empty
// string for it instead of failing.
bool SimDesktop::isWindow(Hwnd w) { COUNT(); return window(w) != nullptr; }
bool SimDesktop::isVisible(Hwnd w) { COUNT(); auto* x = window(w); return x && x->visible; }
bool SimDesktop::isIconic(Hwnd w) { COUNT(); auto* x = window(w); return x && x->minimized; }
// A window minimized from the maximized state keeps both flags; it counts as iconic, not zoomed.
bool SimDesktop::isZoomed(Hwnd w) { COUNT(); auto* x = window(w); return x && x->maximized && !x->minimized; }

std::uint32_t SimDesktop::style(Hwnd w) {
    COUNT();
    auto* x = window(w);
    if (!x) return 0;
    // The state bits come from the flags, whatever the stored style says, so style() agrees with
    // isIconic and isZoomed: a window with both flags shows Minimize alone.
    std::uint32_t s = x->style & ~(ws::Minimize | ws::Maximize | ws::Visible);
    if (x->visible) s |= ws::Visible;
    if (x->minimized) s |= ws::Minimize;
    else if (x->maximized) s |= ws::Maximize;
    return s;
}

std::string SimDesktop::className(Hwnd w) { COUNT(); auto* x = window(w); return x ? x->className : std::string(); }
std::string SimDesktop::windowText(Hwnd w) { COUNT(); auto* x = window(w); return x ? x->title : std::string(); }
ProcessId SimDesktop::processId(Hwnd w) { COUNT(); auto* x = window(w); return x ? x->pid : 0; }
Hwnd SimDesktop::owner(Hwnd w) { COUNT(); auto* x = window(w); return x ? x->owner : 0; }

Rect SimDesktop::windowRect(Hwnd w) {
    COUNT();
    auto* x = window(w);
    if (!x) return {};
    // The window's own rect stays as it was under the parked one.
    return x->minimized ? kIconic : x->rect;
}

bool SimDesktop::isCloaked(Hwnd w) { COUNT(); auto* x = window(w); return x && x->cloaked; }
bool SimDesktop::isHung(Hwnd w) { COUNT(); auto* x = window(w); return x && x->hung; }

std::optional<Rect> SimDesktop::visibleFrame(Hwnd w) {
    COUNT();
    auto* x = window(w);
    if (!x || !x->invisibleBorders) return std::nullopt;
    if (x->minimized) return kIconic;
    // The borders are widths to take off each side: a window at (100, 100, 500, 400) with borders
    // of 7, 0, 7, 7 shows as (107, 100, 493, 393).
    const Rect& b = *x->invisibleBorders;
    return Rect{x->rect.left + b.left, x->rect.top + b.top, x->rect.right - b.right, x->rect.bottom - b.bottom};
}

// More than a query: each true answer is recorded in hungWaits with the name of the call that
// would have blocked. The caller then leaves the window unchanged.
bool SimDesktop::waitsOnHung(Hwnd w, const char* call) {
    auto* x = window(w);
    if (!x || !x->hung) return false;
    hungWaits.emplace_back(w, call);
    return true;
}

// An empty class or title matches any window, and of several matches the one nearest the front is
// returned.
Hwnd SimDesktop::findWindow(const std::string& cls, const std::string& title) {
    COUNT();
    for (const auto& w : windows_)
        if ((cls.empty() || w.className == cls) && (title.empty() || w.title == title)) return w.handle;
    return 0;
}

// Closing a window does not clear foregroundWindow, so a handle that no longer exists is reported
// as 0 here.
Hwnd SimDesktop::foreground() { COUNT(); return window(foregroundWindow) ? foregroundWindow : 0; }

// The common path of the calls with a time limit. True means that the action was done or the
// window is gone; false, that the caller gave up. For a limit of 200, a window that answers after
// 50 moves the clock by 50 and obeys; one that needs 300 moves it by 200 and the action is
// dropped. A hung window costs no virtual time but is recorded.
bool SimDesktop::answer(Hwnd h, const char* call, std::uint32_t limitMs, bool postable,
                        const std::function<void()>& carryOut) {
    limitedCalls.push_back({h, call, limitMs});
    const SimWindow* w = window(h);
    if (!w) return true;  // nothing left to wait for
    if (waitsOnHung(h, call)) return false;
    // Without any time to wait the answer is false even for a quick window, yet a postable action
    // still happens at the next pump. carryOut is copied into the queue and outlives this call, so
    // the callers' lambdas capture their arguments by value.
    if (limitMs == 0) {
        if (postable) post(carryOut);
        return false;
    }
    if (w->answersAfterMs > limitMs) {
        now += limitMs;
        return false;
    }
    now += w->answersAfterMs;
    carryOut();
    return true;
}

bool SimDesktop::setForeground(Hwnd h, std::uint32_t limitMs) {
    COUNT();
    if (!window(h)) return true;
    // Not postable: with a limit of 0 the foreground stays as it is.
    return answer(h, "setForeground", limitMs, false, [this, h] {
        foregroundWindow = h;
        raise(h);
    });
}

bool SimDesktop::setActive(Hwnd h, std::uint32_t limitMs) {
    COUNT();
    if (!window(h)) return true;
    // Unlike setForeground, this leaves the stacking order alone.
    return answer(h, "setActive", limitMs, false, [this, h] { foregroundWindow = h; });
}

bool SimDesktop::sysCommand(Hwnd h, std::uint32_t command, std::uint32_t limitMs) {
    COUNT();
    if (!window(h)) return true;
    // Logged before the answer is known, so sysCommands also holds commands that timed out or met
    // a hung window.
    sysCommands.emplace_back(h, command);
    return answer(h, "sysCommand", limitMs, true, [this, h, command] { carryOut(h, command); });
}

// The form without a limit takes effect at once and does not move the clock, however slow the
// window is to answer.
void SimDesktop::sysCommand(Hwnd h, std::uint32_t command) {
    COUNT();
    if (!window(h)) return;
    sysCommands.emplace_back(h, command);
    if (!waitsOnHung(h, "sysCommand")) carryOut(h, command);
}

void SimDesktop::carryOut(Hwnd h, std::uint32_t command) {
    SimWindow* w = window(h);
    if (!w) return;  // closed before a late command landed
    // Windows hides the windows an owner owns while the owner is minimized.
    auto showOwned = [this, h](bool show) {
        // hiddenWithOwner marks the windows that were visible when the owner was minimized, so a
        // dialog already hidden stays hidden on restore. Only direct children of the owner are
        // touched.
        for (auto& o : windows_)
            if (o.owner == h && (show ? o.hiddenWithOwner : o.visible)) o.visible = show, o.hiddenWithOwner = !show;
    };
    switch (command) {
    case sc::Minimize:
        // The place is saved from the normal state only; saving while maximized would lose the one
        // to return to. The maximized flag is left set, so that Restore knows which state came
        // before.
        if (!w->minimized && !w->maximized) w->restoreRect = w->rect;
        w->minimized = true;
        if (foregroundWindow == h) foregroundWindow = 0;
        showOwned(false);
        break;
    case sc::Maximize:
        if (!w->minimized && !w->maximized) w->restoreRect = w->rect;
        // Tested before the flag is cleared on the next line, or the owned windows would stay
        // hidden.
        if (w->minimized) showOwned(true);
        w->minimized = false;
        w->maximized = true;
        w->rect = maximizedRect();
        break;
    case sc::Restore:
        // Minimized is undone first: a window maximized and then minimized comes back maximized,
        // and a second Restore takes it to restoreRect.
        if (w->minimized) {
            w->minimized = false;
            w->rect = w->maximized ? maximizedRect() : w->restoreRect;
            showOwned(true);
        } else if (w->maximized) {
            w->maximized = false;
            w->rect = w->restoreRect;
        }
        break;
    case sc::Close:
        // The erased entry is what w points at, so nothing may use w after this. Windows owned by
        // the closed one remain, and one with ignoresClose stays open.
        if (!w->ignoresClose) std::erase_if(windows_, [h](const SimWindow& x) { return x.handle == h; });
        break;
    default:
        break;
    }
}

// The target carries it out once messages are dispatched.
void SimDesktop::postSysCommand(Hwnd h, std::uint32_t command) {
    COUNT();
    if (!window(h)) return;
    // The command appears here when it is posted, and in sysCommands as well once the queue runs
    // it, if the window still exists by then.
    postedSysCommands.emplace_back(h, command);
    post([this, h, command] { sysCommand(h, command); });
}

void SimDesktop::closeRequest(Hwnd w) {
    if (auto* x = window(w); x && x->className == "Shell_TrayWnd") shellLog.push_back("shutdown dialog");
}

// The taskbar answers with its shut-down dialog once messages are dispatched.
void SimDesktop::postClose(Hwnd w) {
    COUNT();
    if (!window(w)) return;
    post([this, w] { closeRequest(w); });
}

void SimDesktop::postNull(Hwnd) { COUNT(); }

void SimDesktop::moveWindow(Hwnd h, int left, int top, int width, int height) {
    COUNT();
    SimWindow* w = window(h);
    if (!w || waitsOnHung(h, "moveWindow")) return;
    Rect r = rectXYWH(left, top, width, height);
    // A minimized window stays parked; the new place shows when it is restored.
    if (w->minimized) {
        w->restoreRect = r;
        return;
    }
    w->rect = r;
    // A maximized window moves but keeps its flag and its old normal place, to which Restore
    // returns.
    if (!w->maximized) w->restoreRect = r;
}

// As the system command it amounts to, which shows in sysCommands.
bool SimDesktop::openIcon(Hwnd h, std::uint32_t limitMs) {
    COUNT();
    const SimWindow* w = window(h);
    // A window that is gone or already open needs nothing, which counts as done; no command is
    // logged.
    if (!w || !w->minimized) return true;
    sysCommands.emplace_back(h, sc::Restore);
    return answer(h, "openIcon", limitMs, true, [this, h] { carryOut(h, sc::Restore); });
}

void SimDesktop::showWindow(Hwnd h, int command) {
    COUNT();
    SimWindow* w = window(h);
    if (!w || waitsOnHung(h, "showWindow")) return;
    switch (command) {
    case sw::Hide: w->visible = false; break;
    case sw::Show: w->visible = true; break;
    case sw::ShowMinimized:
    case sw::Minimize: w->visible = true; sysCommand(h, sc::Minimize); break;
    case sw::ShowMaximized: w->visible = true; sysCommand(h, sc::Maximize); break;
    case sw::ShowNormal:
    case sw::Restore:
        w->visible = true;
        // A window in its normal state gets no Restore, so none appears in sysCommands.
        if (w->minimized || w->maximized) sysCommand(h, sc::Restore);
        break;
    default: break;
    }
}

void SimDesktop::keyEvent(std::uint8_t virtualKey, bool up) { COUNT(); keys.emplace_back(virtualKey, up); }
Point SimDesktop::screenSize() { COUNT(); return screen; }
MonitorInfo SimDesktop::infoOf(const SimMonitor& m) const {
    // The monitor whose corner is at the origin is the primary one. A work area set on the monitor
    // wins; otherwise the primary takes the one left by the taskbar, and the others are free in
    // full.
    const bool primary = m.rect.left == 0 && m.rect.top == 0;
    return MonitorInfo{m.rect, m.work ? *m.work : primary ? workArea() : m.rect};
}

std::vector<Rect> SimDesktop::workAreas() {
    COUNT();
    if (monitors.empty()) return {workArea()};
    std::vector<Rect> areas;
    for (const SimMonitor& m : monitors) areas.push_back(infoOf(m).work);
    return areas;
}

std::optional<MonitorInfo> SimDesktop::monitorOf(Hwnd w) {
    COUNT();
    const SimWindow* win = window(w);
    if (!win) return std::nullopt;
    if (monitors.empty()) return infoOf(SimMonitor{Rect{0, 0, screen.x, screen.y}, std::nullopt});
    // Most of the window, else the nearest, as MONITOR_DEFAULTTONEAREST.
    const Rect r = windowRect(w);
    // The rectangle compared is the one windowRect reports, so a minimized window is judged by its
    // parked place and goes to the nearest monitor.
    const SimMonitor* best = nullptr;
    long long bestArea = 0, bestDistance = 0;
    for (const SimMonitor& m : monitors) {
        // Overlap in each direction, 0 when there is none. A window from 900 to 1300 across
        // monitors 0 to 1024 and 1024 to 2048 has 124 on the first and 276 on the second, which
        // wins if the heights covered are equal.
        const long long across = std::max(0, std::min(r.right, m.rect.right) - std::max(r.left, m.rect.left));
        const long long down = std::max(0, std::min(r.bottom, m.rect.bottom) - std::max(r.top, m.rect.top));
        // The gap between the two in each direction, 0 where they overlap. 64 bits leave room for
        // the squares: a gap of 50000 gives 2500000000, more than an int holds.
        const long long dx = std::max({0, m.rect.left - r.right, r.left - m.rect.right});
        const long long dy = std::max({0, m.rect.top - r.bottom, r.top - m.rect.bottom});
        const long long distance = dx * dx + dy * dy;
        // Distance decides only while no monitor overlaps the window at all, and a tie keeps the
        // monitor listed earlier.
        if (!best || across * down > bestArea || (bestArea == 0 && across * down == 0 && distance < bestDistance)) {
            best = &m;
            bestArea = across * down;
            bestDistance = distance;
        }
    }
    return infoOf(*best);
}

std::uint32_t SimDesktop::registerHotKey(Hwnd w, int id, std::uint32_t modifiers, std::uint32_t key) {
    COUNT();
    constexpr std::uint32_t kAlreadyRegistered = 1409;
    // Returns 0 on success, else an error number. A set hotKeyError fails every registration;
    // hotKeysTaken holds combinations that are refused without an owner in hotKeys.
    if (hotKeyError) return hotKeyError;
    if (hotKeysTaken.count({modifiers, key})) return kAlreadyRegistered;
    // A combination can be held once across all windows, and an id once per window, so changing
    // the key of an id takes an unregisterHotKey first.
    for (const HotKey& k : hotKeys)
        if ((k.modifiers == modifiers && k.key == key) || (k.window == w && k.id == id)) return kAlreadyRegistered;
    hotKeys.push_back({w, id, modifiers, key});
    return 0;
}

void SimDesktop::unregisterHotKey(Hwnd w, int id) {
    COUNT();
    std::erase_if(hotKeys, [&](const HotKey& k) { return k.window == w && k.id == id; });
}

Point SimDesktop::cursorPos() { COUNT(); return cursor; }
void SimDesktop::setCursorPos(Point p) { COUNT(); cursor = p; }

// --- Processes ---

ProcessId SimDesktop::currentProcessId() { COUNT(); return ownPid; }

std::string SimDesktop::snapshotExeName(ProcessId pid) {
    COUNT();
    for (const auto& p : processes_)
        if (p.pid == pid) return p.exeName;
    return {};
}

std::vector<ProcessEntry> SimDesktop::snapshotProcesses() {
    COUNT();
    std::vector<ProcessEntry> all;
    for (const auto& p : processes_) all.push_back({p.pid, p.exeName});
    return all;
}

bool SimDesktop::psapiAvailable() { return psapi; }

bool SimDesktop::enumProcesses(std::size_t capacity, std::vector<ProcessId>& ids) {
    COUNT();
    if (!psapi) return false;
    ids.clear();
    // The list is cut at capacity and the result is still true, so a caller that gets exactly
    // capacity ids has to ask again with more room.
    for (std::size_t i = 0; i < processes_.size() && i < capacity; ++i) ids.push_back(processes_[i].pid);
    return true;
}

ModuleQuery SimDesktop::firstModulePath(ProcessId pid) {
    COUNT();
    for (const auto& p : processes_)
        if (p.pid == pid) {
            // A 32-bit program on a 64-bit system cannot read a 64-bit process's modules, the same
            // as a process that may not be opened. One that opens but hides its path gives true
            // with an empty path.
            if (!psapi || !p.openable || (p.bits64 && systemPaths.wow64)) return {};
            return ModuleQuery{true, p.pathReadable ? p.path : std::string()};
        }
    return {};
}

std::string SimDesktop::fullImageName(ProcessId pid) {
    COUNT();
    // Here a 64-bit or unopenable process still gives its path, so this call can succeed where
    // firstModulePath does not.
    if (!fullImageNames) return {};
    for (const auto& p : processes_)
        if (p.pid == pid) return p.path;
    return {};
}

namespace {

// The handle of a started process, counted while it is held.
class SimStartedProcess final : public StartedProcess {
public:
    // Construction and destruction keep heldProcesses in balance, so a handle not released shows
    // as a count above 0. The desktop has to outlive the handle, which refers to it.
    SimStartedProcess(SimDesktop& desk, ProcessId pid) : desk_(desk), pid_(pid) { ++desk_.heldProcesses; }
    ~SimStartedProcess() override { --desk_.heldProcesses; }
    void waitForInputIdle(std::uint32_t ms) override {
        // Counted by hand, since ops belongs to the desktop and not to this class. The wait is
        // recorded and takes no virtual time.
        ++desk_.ops["waitForInputIdle"];
        desk_.idleWaits.push_back({pid_, ms});
    }

private:
    SimDesktop& desk_;
    ProcessId pid_;
};

}  // namespace

StartResult SimDesktop::createProcess(const StartInfo& info) {
    COUNT();
    if (startError) return StartResult{false, startError, 0, nullptr};
    // As Windows refuses them: a working folder that is not there
    // (ERROR_DIRECTORY), a program that is not there (ERROR_FILE_NOT_FOUND).
    // No folder at all is the program's own default.
    if (!info.folder.empty() && !folders.count(seen(info.folder))) return StartResult{false, 267, 0, nullptr};
    const std::string application = seen(info.application);
    if (!programs.count(application) && !files.count(application)) return StartResult{false, 2, 0, nullptr};
    // Only starts that were not refused are recorded, with the path as the caller named it and not
    // as seen() maps it.
    started.push_back(info);
    const ProcessId pid = programs.count(application)
                              ? startProgram(application, info.commandLine, info.showCommand,
                                             info.usePlacement ? &info.placement : nullptr)
                              // A program without a window of its own.
                              : addProcess(SimProcess{0, application, application});
    return StartResult{true, 0, pid, std::make_unique<SimStartedProcess>(*this, pid)};
}

ProcessId SimDesktop::startProgram(const std::string& path, const std::string& parameters, int showCommand,
                                   const Rect* placement) {
    // The path must already be mapped by seen() and present in programs; at() throws otherwise, so
    // callers check first.
    const SimProgram& program = programs.at(path);
    // Without a backslash find_last_of gives npos, and npos + 1 is 0, so the whole path is the
    // name.
    const std::string exeName = path.substr(path.find_last_of('\\') + 1);
    launches.push_back(path + " " + parameters);
    SimWindow w;
    w.className = program.className;
    w.title = program.title.empty() ? exeName : program.title;
    SimProcess process{0, exeName, path};
    process.bits64 = program.bits64;
    w.pid = addProcess(process);
    // Its first window takes the start information's place, as a window
    // made at the default place does.
    w.rect = placement ? *placement : rectXYWH(100, 100, 640, 480);
    const Hwnd h = addWindow(w);
    // Goes through the counted call, so a launch adds to ops for showWindow, and for sysCommand
    // when it starts minimized or maximized.
    showWindow(h, showCommand);
    if (showCommand != sw::ShowMinimized) foregroundWindow = h;
    return w.pid;
}

void SimDesktop::winExec(const std::string& commandLine) {
    COUNT();
    shellLog.push_back("winexec " + commandLine);
    // The program at the head of the line, quoted or up to the first blank.
    const bool quoted = !commandLine.empty() && commandLine.front() == '"';
    // For "notepad a.txt" end is 7, the head is "notepad" and the parameters start at 8. In a
    // quoted line the head starts at 1, so its length is end - 1; without a closing quote it runs
    // to the end of the line.
    const std::size_t end = quoted ? commandLine.find('"', 1) : commandLine.find(' ');
    const std::string head = quoted ? commandLine.substr(1, end == std::string::npos ? end : end - 1)
                                    : commandLine.substr(0, end);
    const std::size_t rest =
        end == std::string::npos ? commandLine.size() : commandLine.find_first_not_of(' ', end + 1);
    // An unknown program starts nothing, and the line in shellLog is the only trace. rest is npos
    // when only blanks follow the head.
    if (programs.count(seen(head)))
        startProgram(seen(head), rest == std::string::npos ? "" : commandLine.substr(rest), sw::ShowNormal);
}
std::string SimDesktop::errorText(std::uint32_t code) { return "system error " + std::to_string(code); }

// --- Shell ---

int SimDesktop::systemIconIndex(const std::string& path, IconKind kind) {
    COUNT();
    if (kind == IconKind::OpenFolder) return 4;
    if (kind == IconKind::Folder) return 3;
    auto it = iconIndices.find(seen(path));
    return it == iconIndices.end() ? 1 : it->second;
}

void SimDesktop::shellExecute(Hwnd, const std::string& verb, const std::string& file,
                              const std::string& parameters, const std::string& folder, int showCommand) {
    COUNT();
    // The result is dropped, so a failed start shows in shellLog only as the attempt.
    execute(verb, file, parameters, folder, showCommand);
}

int SimDesktop::shellExecuteResult(Hwnd, const std::string& verb, const std::string& file,
                                   const std::string& parameters, const std::string& folder, int showCommand) {
    COUNT();
    return execute(verb, file, parameters, folder, showCommand);
}

// The shell's "open": a program starts, a document starts the program of
// its type, a folder opens; otherwise the shell's error number.
int SimDesktop::execute(const std::string& verb, const std::string& named, const std::string& parameters,
                        const std::string& folder, int showCommand) {
    // Written before anything is looked up, so failed attempts are logged as well.
    shellLog.push_back("execute " + verb + " " + named + (parameters.empty() ? "" : " " + parameters) +
                       (folder.empty() ? "" : " in " + folder) + " show " + std::to_string(showCommand));
    const std::string file = seen(named);
    constexpr int kStarted = 42, kFileNotFound = 2, kNoAssociation = 31;
    if (programs.count(file)) {
        startProgram(file, parameters, showCommand);
        return kStarted;
    }
    if (folders.count(file)) return kStarted;
    if (!files.count(file)) return kFileNotFound;
    // The dot counts only after the last backslash: "C:\\a.b\\readme" has no type and gives
    // kNoAssociation, while "C:\\a\\readme.txt" is looked up as ".txt".
    const std::size_t dot = file.find_last_of('.');
    const std::size_t slash = file.find_last_of('\\');
    const auto type = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                          ? associations.end()
                          : associations.find(file.substr(dot));
    // The type's program as this program's shell starts it; the document
    // goes to it as it was named.
    if (type == associations.end() || !programs.count(seen(type->second))) return kNoAssociation;
    startProgram(seen(type->second), named, showCommand);
    return kStarted;
}

std::optional<std::string> SimDesktop::findExecutable(const std::string& file) {
    COUNT();
    const std::string real = seen(file);
    // A program is returned under the name it was asked by, not the mapped one. A document gives
    // the program of its type, without a check that this program exists, and a file of no known
    // type gives itself.
    if (programs.count(real)) return file;
    if (const std::size_t dot = file.find_last_of('.'); files.count(real) && dot != std::string::npos)
        if (auto type = associations.find(file.substr(dot)); type != associations.end()) return type->second;
    if (files.count(real)) return file;
    return std::nullopt;
}

int SimDesktop::iconCount(const std::string& file) {
    COUNT();
    auto it = iconCounts.find(seen(file));
    return it == iconCounts.end() ? 1 : it->second;
}

std::string SimDesktop::specialFolderPath(int csidl) {
    COUNT();
    auto it = specialFolders.find(csidl);
    return it == specialFolders.end() ? std::string() : it->second;
}

void SimDesktop::shellAutomation(const std::string& method) {
    COUNT();
    // Thrown before the log line, so shellLog holds only the calls that succeeded.
    if (automationFails) throw AppError("Shell.Application.1: " + method + " failed");
    shellLog.push_back("automation " + method);
}

bool SimDesktop::notifyIcon(TrayOp op, const TrayIcon& icon) {
    COUNT();
    switch (op) {
    case TrayOp::Add:
        trayLog.push_back("add " + icon.tip);
        // emplace does not replace: adding an id a second time keeps the first icon and returns
        // false. The attempt is in trayLog either way.
        return trayIcons.emplace(icon.id, icon).second;
    case TrayOp::Modify:
        trayLog.push_back("modify " + icon.tip);
        // Checked first because the subscript below would create a missing icon.
        if (!trayIcons.count(icon.id)) return false;
        trayIcons[icon.id] = icon;
        return true;
    case TrayOp::Delete:
        trayLog.push_back("delete");
        return trayIcons.erase(icon.id) > 0;
    }
    return false;
}

void SimDesktop::clearRecentDocs() { COUNT(); shellLog.push_back("clear recent"); }
std::string SimDesktop::userName() { COUNT(); return user; }

std::optional<std::string> SimDesktop::registryDefault(const std::string& key) {
    COUNT();
    auto it = registry.find(key);
    // Three outcomes: no value for a missing key, an empty string for a key without a default
    // value, else the value, expanded if it is marked so.
    if (it == registry.end()) return std::nullopt;
    const SimRegistryKey& k = it->second;
    if (!k.value) return std::string();
    return k.expandable ? expandEnvironment(*k.value) : *k.value;
}

// As the system expands a REG_EXPAND_SZ value: "%NAME%" of a defined
// variable becomes its value; an undefined one and a lone "%" stay as they are.
std::string SimDesktop::expandEnvironment(const std::string& text) const {
    const auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('%', i);
        // A missing first "%" is passed on as npos; searching from npos + 1 would start again at
        // 0.
        const std::size_t close = open == std::string::npos ? open : text.find('%', open + 1);
        if (close == std::string::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        // With TEMP as "C:\\T", "%TEMP%\\a" has open at 0 and close at 5; the name is "TEMP", the
        // scan goes on at 6, and the result is "C:\\T\\a". The closing "%" is used up even when
        // the name is undefined, so it never opens the next one.
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto var = std::find_if(environment.begin(), environment.end(),
                                      [&](const auto& e) { return lower(e.first) == lower(name); });
        out += var != environment.end() ? var->second : text.substr(open, close - open + 1);
        i = close + 1;
    }
    return out;
}

std::optional<FileVersion> SimDesktop::fileVersion(const std::string& path) {
    COUNT();
    auto it = versions.find(seen(path));
    if (it == versions.end()) return std::nullopt;
    return it->second;
}

// --- Files ---

std::string SimDesktop::exePath() { return exe; }

FileRead SimDesktop::read(const std::string& path, std::size_t limit) {
    COUNT();
    auto it = files.find(path);
    if (it == files.end()) return {};
    // A file of exactly limit bytes is still read. A larger one gives no content but sets the
    // flag, which tells it from a missing file.
    if (it->second.size() > limit) return {std::nullopt, true};
    return {it->second, false};
}

void SimDesktop::writeAtomic(const std::string& path, const std::string& bytes) {
    COUNT();
    // Thrown before the file is touched, so the old content survives a failed write.
    if (failWrites) throw FileWriteError(path, "Access is denied.");
    files[path] = bytes;
}

bool SimDesktop::fileExists(const std::string& path) {
    COUNT();
    const std::string real = seen(path);
    // An entry in programs counts as a file without one in files; a folder does not.
    return files.count(real) > 0 || programs.count(real) > 0;
}

bool SimDesktop::directoryExists(const std::string& path) {
    COUNT();
    return folders.count(seen(path)) > 0;
}

}  // namespace wd::sim
