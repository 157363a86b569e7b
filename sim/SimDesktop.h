#pragma once
// An in-memory desktop with Windows' semantics for the operations the
// program uses. Every operation it serves is counted in `ops`.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ui/Model.h"

namespace wd::sim {

struct SimWindow {
    Hwnd handle = 0;
    std::string className;
    std::string title;
    std::uint32_t style = ws::MinimizeBox | ws::MaximizeBox | ws::ThickFrame;
    ProcessId pid = 0;
    Hwnd owner = 0;
    Rect rect;         // as reported while neither minimized nor maximized
    Rect restoreRect;  // the normal placement
    bool visible = true;
    bool minimized = false;
    bool maximized = false;
    bool cloaked = false;
    bool ignoresClose = false;  // answers SC_CLOSE without closing
    bool hiddenWithOwner = false;  // hidden because its owner was minimized
    // Its thread handles nothing: a system command times out, and every
    // call that reaches it is logged in SimDesktop::hungWaits and changes
    // nothing.
    bool hung = false;
    // Its thread takes this long to take a call that waits for it: a call
    // given less time waits its whole limit, returns unanswered and is
    // cancelled, as the system cancels a sent message that the thread has
    // not taken yet.
    std::uint32_t answersAfterMs = 0;
    // How far its rectangle reaches beyond its visible frame on each side
    // (left, top, right, bottom), as the invisible resize borders of
    // Windows 10; none: the system reports no frame.
    std::optional<Rect> invisibleBorders;
};

// A key under HKEY_LOCAL_MACHINE and its default value.
struct SimRegistryKey {
    std::optional<std::string> value;  // none: the key exists without a default value
    bool expandable = false;           // REG_EXPAND_SZ: %NAME% is taken from `environment`
    SimRegistryKey() = default;
    SimRegistryKey(std::string v, bool expand = false) : value(std::move(v)), expandable(expand) {}
    SimRegistryKey(const char* v, bool expand = false) : SimRegistryKey(std::string(v), expand) {}
};

struct SimProcess {
    ProcessId pid = 0;
    std::string exeName;  // what Tool Help reports
    std::string path;     // the first module's full path
    bool openable = true;
    bool pathReadable = true;
    // A 64-bit process: a 32-bit program on 64-bit Windows cannot read its
    // module list, only its image name.
    bool bits64 = false;
};

// A program the desktop can start: each start opens one window of it.
struct SimProgram {
    std::string className = "Notepad";
    std::string title;  // empty: the program's file name
    bool bits64 = false;  // its processes are 64-bit ones
};

// A monitor of the desktop. Without a work area of its own it has none of
// the taskbar: all of it is work area, except for the primary monitor (the
// one at 0, 0), whose work area is what the taskbar window leaves.
struct SimMonitor {
    Rect rect;
    std::optional<Rect> work;
};

class SimDesktop final : public WindowSystem, public Processes, public Shell, public System, public Files {
public:
    SimDesktop();
    Platform platform() { return Platform{*this, *this, *this, *this, *this}; }

    // --- Building the desktop ---
    Hwnd addWindow(SimWindow w);  // handle assigned when 0; goes on top
    SimWindow* window(Hwnd h);
    const SimWindow* window(Hwnd h) const;
    void setTaskbar(Rect r);  // creates or moves "Shell_TrayWnd"
    void removeTaskbar();
    Rect workArea() const;
    ProcessId addProcess(SimProcess proc);  // pid assigned when 0
    Point screen{1024, 768};  // the primary monitor
    // The monitors when there are several; none: the primary one alone.
    std::vector<SimMonitor> monitors;
    // Key combinations that other programs hold, as (modifiers, key).
    std::set<std::pair<std::uint32_t, std::uint32_t>> hotKeysTaken;
    std::uint32_t hotKeyError = 0;  // non-zero: registerHotKey fails with it
    struct HotKey {
        Hwnd window;
        int id;
        std::uint32_t modifiers, key;
    };
    std::vector<HotKey> hotKeys;  // ours, registered
    Point cursor{500, 500};
    ProcessId ownPid = 1000;
    bool ntPlatform = true;
    LayeredSupport layered = LayeredSupport::Available;
    bool psapi = true;
    bool fullImageNames = true;

    // --- The clock and the message queue ---
    std::uint32_t now = 1'000'000;
    // The time of day, in seconds, when `now` is 1'000'000: 12:34:56.
    std::uint32_t timeOfDayAtStart = 12 * 3600 + 34 * 60 + 56;
    void post(std::function<void()> message);
    // Runs timers of a form at their interval from now on.
    void addTimer(ui::Timer& timer);
    void removeTimers();
    // Lets `ms` of virtual time pass while dispatching messages.
    void advance(std::uint32_t ms);
    std::function<void(std::function<void()>&)> dispatcher;  // the error boundary

    // --- What the shell was asked ---
    std::vector<std::string> shellLog;  // "execute open <file> <params>", "automation <method>", ...
    bool automationFails = false;
    std::map<std::uint32_t, TrayIcon> trayIcons;  // by id
    std::vector<std::string> trayLog;
    std::map<int, std::string> specialFolders;
    std::string user = "tester";
    std::map<std::string, SimRegistryKey> registry;  // by key name, without a leading backslash
    std::map<std::string, std::string> environment;  // names match without regard to case
    std::map<std::string, FileVersion> versions;
    std::map<std::string, int> iconIndices;  // path -> index; others get 1, folders 4
    std::map<std::string, int> iconCounts;   // icons in a file; others hold 1
    // Programs by full path; starting one (shell or process) opens its window.
    std::map<std::string, SimProgram> programs;
    // Document types: extension with its dot (".txt") -> the program's path.
    std::map<std::string, std::string> associations;
    // What started programs were given, "<program> <parameters>", in order.
    std::vector<std::string> launches;

    // --- Files ---
    std::string exe = "C:\\WinDeck\\windeck.exe";
    std::map<std::string, std::string> files;
    std::set<std::string> folders;  // existing folders
    bool failWrites = false;

    // --- Named locks held on this desktop ---
    std::set<std::string> mutexes;

    std::map<std::string, long> ops;

    // WindowSystem
    void enumWindows(const std::function<void(Hwnd)>& visit) override;
    // The sim sees every change: the number is a digest of what its
    // windows would answer and of the messages dispatched so far, so it
    // stands while neither moves, as the program's count does on Windows.
    std::uint64_t changes() override;
    void noteDispatch() { ++dispatches_; }
    bool isWindow(Hwnd w) override;
    bool isVisible(Hwnd w) override;
    bool isIconic(Hwnd w) override;
    bool isZoomed(Hwnd w) override;
    std::uint32_t style(Hwnd w) override;
    std::string className(Hwnd w) override;
    std::string windowText(Hwnd w) override;
    ProcessId processId(Hwnd w) override;
    Hwnd owner(Hwnd w) override;
    Rect windowRect(Hwnd w) override;
    bool isCloaked(Hwnd w) override;
    bool isHung(Hwnd w) override;
    std::optional<Rect> visibleFrame(Hwnd w) override;
    Hwnd findWindow(const std::string& className, const std::string& title) override;
    Hwnd foreground() override;
    bool setForeground(Hwnd w, std::uint32_t limitMs) override;
    bool setActive(Hwnd w, std::uint32_t limitMs) override;
    bool sysCommand(Hwnd w, std::uint32_t command, std::uint32_t limitMs) override;
    // The window's thread carries out a system command now, as when its own
    // user chose it; logged in sysCommands as a sent one is.
    void sysCommand(Hwnd w, std::uint32_t command);
    void postSysCommand(Hwnd w, std::uint32_t command) override;
    void postClose(Hwnd w) override;
    void postNull(Hwnd w) override;
    void moveWindow(Hwnd w, int left, int top, int width, int height) override;
    bool openIcon(Hwnd w, std::uint32_t limitMs) override;
    void showWindow(Hwnd w, int command) override;
    void keyEvent(std::uint8_t virtualKey, bool up) override;
    Point screenSize() override;
    std::optional<MonitorInfo> monitorOf(Hwnd w) override;
    std::vector<Rect> workAreas() override;
    std::uint32_t registerHotKey(Hwnd w, int id, std::uint32_t modifiers, std::uint32_t key) override;
    void unregisterHotKey(Hwnd w, int id) override;
    Point cursorPos() override;
    void setCursorPos(Point p) override;
    std::vector<std::pair<std::uint8_t, bool>> keys;  // keyEvent log
    std::vector<std::pair<Hwnd, std::uint32_t>> sysCommands;  // sysCommand log
    std::vector<std::pair<Hwnd, std::string>> hungWaits;  // calls that reached a hung window
    // Every call that waits for a window's thread, with the limit it was given.
    struct LimitedCall {
        Hwnd window;
        std::string call;  // "sysCommand", "openIcon", "setForeground", "setActive"
        std::uint32_t limitMs;
        bool operator==(const LimitedCall&) const = default;
    };
    std::vector<LimitedCall> limitedCalls;
    std::vector<std::pair<Hwnd, std::uint32_t>> postedSysCommands;  // postSysCommand log
    Hwnd foregroundWindow = 0;

    // Processes
    ProcessId currentProcessId() override;
    std::string snapshotExeName(ProcessId pid) override;
    std::vector<ProcessEntry> snapshotProcesses() override;
    bool psapiAvailable() override;
    bool enumProcesses(std::size_t capacity, std::vector<ProcessId>& ids) override;
    ModuleQuery firstModulePath(ProcessId pid) override;
    std::string fullImageName(ProcessId pid) override;
    StartResult createProcess(const StartInfo& info) override;
    void winExec(const std::string& commandLine) override;
    std::string errorText(std::uint32_t code) override;
    std::vector<StartInfo> started;
    // Every wait for a started process to be idle: which one, and the
    // limit it was given (counted as "waitForInputIdle" in ops).
    struct IdleWait {
        ProcessId pid = 0;
        std::uint32_t ms = 0;
        bool operator==(const IdleWait&) const = default;
    };
    std::vector<IdleWait> idleWaits;
    int heldProcesses = 0;  // started processes whose handle is still held
    std::uint32_t startError = 0;  // non-zero: createProcess fails with it

    // Shell
    int systemIconIndex(const std::string& path, IconKind kind) override;
    void shellExecute(Hwnd owner, const std::string& verb, const std::string& file,
                      const std::string& parameters, const std::string& folder, int showCommand) override;
    int shellExecuteResult(Hwnd owner, const std::string& verb, const std::string& file,
                           const std::string& parameters, const std::string& folder, int showCommand) override;
    std::optional<std::string> findExecutable(const std::string& file) override;
    int iconCount(const std::string& file) override;
    std::string specialFolderPath(int csidl) override;
    void shellAutomation(const std::string& method) override;
    bool notifyIcon(TrayOp op, const TrayIcon& icon) override;
    void clearRecentDocs() override;
    std::string userName() override;
    std::optional<std::string> registryDefault(const std::string& key) override;
    std::optional<FileVersion> fileVersion(const std::string& path) override;

    // System
    std::uint32_t tickCount() override;
    std::string longTimeText() override;
    void processPendingMessages() override;
    void waitForMessages(std::uint32_t ms) override;
    bool isNtPlatform() override;
    LayeredSupport layeredSupport() override;
    bool acquireSingleInstance(const std::string& name) override;
    SystemFolders systemFolders() override;
    // With `wow64` this program is a 32-bit one on 64-bit Windows: the
    // paths it names are seen through the system's redirection (`seen`).
    SystemFolders systemPaths{"C:\\Windows\\system32", "C:\\Windows", false};
    // The 64-bit system's own path of what this program names.
    std::string seen(const std::string& path) const;

    // Files
    std::string exePath() override;
    FileRead read(const std::string& path, std::size_t limit) override;
    void writeAtomic(const std::string& path, const std::string& bytes) override;
    bool fileExists(const std::string& path) override;
    bool directoryExists(const std::string& path) override;

private:
    std::vector<SimWindow> windows_;  // z-order, top first
    std::uint64_t dispatches_ = 0;
    std::vector<SimProcess> processes_;
    std::deque<std::function<void()>> queue_;
    struct TimerEntry {
        ui::Timer* timer;
        std::uint32_t due;
    };
    std::vector<TimerEntry> timers_;
    Hwnd nextHandle_ = 0x10010;
    ProcessId nextPid_ = 2000;
    Rect maximizedRect() const;
    MonitorInfo infoOf(const SimMonitor& m) const;
    void raise(Hwnd w);
    // True (and logged) when the window is hung: the call leaves it alone.
    bool waitsOnHung(Hwnd w, const char* call);
    // A call that waits for the window's thread, logged with its limit: the
    // thread carries it out in time, or never (late or hung). With a limit
    // of 0 a postable call lands once messages are dispatched.
    bool answer(Hwnd w, const char* call, std::uint32_t limitMs, bool postable, const std::function<void()>& carryOut);
    void carryOut(Hwnd w, std::uint32_t command);  // the system command's effect
    void closeRequest(Hwnd w);                     // WM_CLOSE reaching the window
    std::string expandEnvironment(const std::string& text) const;
    int execute(const std::string& verb, const std::string& file, const std::string& parameters,
                const std::string& folder, int showCommand);
    // Opens the program's window in that show state, at the placement
    // when there is one; its process is new.
    ProcessId startProgram(const std::string& path, const std::string& parameters, int showCommand,
                           const Rect* placement = nullptr);
};

}  // namespace wd::sim
