#pragma once
// The platform seam: every operation the logic asks of the window system,
// the processes, the shell and the file system. Texts cross it as UTF-8;
// the win32 side converts at the W calls.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace wd {

// A monitor as the system reports it: its rectangle on the desktop and its
// work area (the rectangle less its own taskbar and other docked bars).
struct MonitorInfo {
    Rect monitor;
    Rect work;
};

// The longest one call waits for another program's window (all the calls
// a command makes on one window together), and the longest one command
// waits for all the windows it visits.
inline constexpr std::uint32_t kWindowWaitMs = 200;
inline constexpr std::uint32_t kCommandWaitMs = 1000;

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Every top-level window, top to bottom; the visitor never stops it.
    virtual void enumWindows(const std::function<void(Hwnd)>& visit) = 0;
    // A number that moves whenever the windows may have changed under the
    // program: at every message it dispatches (a tick inside a wait too)
    // and at every command it gives a window. What was read of the windows
    // at one number is what they still say while it stands.
    virtual std::uint64_t changes() = 0;
    virtual bool isWindow(Hwnd w) = 0;
    virtual bool isVisible(Hwnd w) = 0;
    virtual bool isIconic(Hwnd w) = 0;  // a null window is not minimized
    virtual bool isZoomed(Hwnd w) = 0;
    virtual std::uint32_t style(Hwnd w) = 0;
    virtual std::string className(Hwnd w) = 0;
    virtual std::string windowText(Hwnd w) = 0;  // the whole title
    virtual ProcessId processId(Hwnd w) = 0;
    virtual Hwnd owner(Hwnd w) = 0;  // 0 when it has none
    virtual Rect windowRect(Hwnd w) = 0;
    // Desktop window manager's cloaked state (false where there is none).
    virtual bool isCloaked(Hwnd w) = 0;
    // The system reports the window's thread as not responding: anything
    // sent to it, or waiting for it, would hold us up.
    virtual bool isHung(Hwnd w) = 0;
    // The part of the window rectangle that shows (the desktop window
    // manager's extended frame bounds, without the invisible resize
    // borders); none where the system reports none.
    virtual std::optional<Rect> visibleFrame(Hwnd w) = 0;
    // A top-level window by class or by title (an empty text matches any).
    virtual Hwnd findWindow(const std::string& className, const std::string& title) = 0;
    virtual Hwnd foreground() = 0;
    // Calls that another program's thread must answer take a limit in
    // milliseconds and return whether the thread answered within it. One
    // that did not is not waited for any longer, and is cancelled if the
    // thread has not taken it yet (it usually has not). A limit of 0 waits
    // for nothing: the call is posted and counts as not answered.
    //
    // SetForegroundWindow and SetActiveWindow, once the window's thread has
    // answered within the limit; a window that did not is left as it is.
    virtual bool setForeground(Hwnd w, std::uint32_t limitMs) = 0;
    virtual bool setActive(Hwnd w, std::uint32_t limitMs) = 0;
    // SendMessage WM_SYSCOMMAND: the target carried it out.
    virtual bool sysCommand(Hwnd w, std::uint32_t command, std::uint32_t limitMs) = 0;
    // PostMessage WM_SYSCOMMAND: returns at once. For the move and size
    // loops, which last as long as the user drags.
    virtual void postSysCommand(Hwnd w, std::uint32_t command) = 0;
    virtual void postClose(Hwnd w) = 0;  // WM_CLOSE, without waiting for an answer
    virtual void postNull(Hwnd w) = 0;   // WM_NULL
    // Placed without waiting for the window's thread (it lands once that
    // thread takes it); neither the z-order nor the activation changes.
    virtual void moveWindow(Hwnd w, int left, int top, int width, int height) = 0;
    // OpenIcon: a minimized window is restored (by the system command
    // SC_RESTORE, which can be given a limit; OpenIcon itself waits for
    // the window's thread as long as that takes).
    virtual bool openIcon(Hwnd w, std::uint32_t limitMs) = 0;
    virtual void showWindow(Hwnd w, int command) = 0;  // without waiting, as moveWindow
    virtual void keyEvent(std::uint8_t virtualKey, bool up) = 0;
    virtual Point screenSize() = 0;  // primary screen, pixels
    // The monitor that holds most of the window (the nearest one when none
    // does); none when the system cannot say.
    virtual std::optional<MonitorInfo> monitorOf(Hwnd w) = 0;
    // The work area of every monitor; empty when the system cannot say.
    virtual std::vector<Rect> workAreas() = 0;
    // A system-wide key combination for the window (WM_HOTKEY with `id`):
    // 0 when had, else the system's error code (1409 when another program
    // holds it). Modifiers and key as RegisterHotKey takes them.
    virtual std::uint32_t registerHotKey(Hwnd w, int id, std::uint32_t modifiers, std::uint32_t key) = 0;
    virtual void unregisterHotKey(Hwnd w, int id) = 0;
    // The pointer; where the system cannot tell (at a secure desktop), the
    // last point it told.
    virtual Point cursorPos() = 0;
    virtual void setCursorPos(Point p) = 0;
};

struct ModuleQuery {
    bool opened = false;  // the process opened and its first module was found
    std::string path;     // empty when its file name could not be read
};

// One entry of a process snapshot.
struct ProcessEntry {
    ProcessId pid = 0;
    std::string exeName;  // the executable's file name, as Tool Help gives it
};

struct StartInfo {
    std::string application;  // may be empty: the command line names it
    std::string commandLine;
    std::string folder;
    int showCommand = sw::ShowNormal;
    bool usePlacement = false;
    Rect placement;
};

// A process this program started, held open from its start for as long as
// this lives: a wait reaches that very process, also once it has ended and
// its id may belong to another. Its thread is not held.
class StartedProcess {
public:
    virtual ~StartedProcess() = default;
    // WaitForInputIdle: returns once the process waits for input, has
    // ended, or `ms` milliseconds passed.
    virtual void waitForInputIdle(std::uint32_t ms) = 0;
};

struct StartResult {
    bool started = false;
    std::uint32_t errorCode = 0;
    ProcessId pid = 0;
    std::unique_ptr<StartedProcess> process;  // set when started
};

class Processes {
public:
    virtual ~Processes() = default;
    virtual ProcessId currentProcessId() = 0;
    // Tool Help: the executable name of that process, or empty.
    virtual std::string snapshotExeName(ProcessId pid) = 0;
    // Tool Help: every process of one snapshot, in the snapshot's order
    // (empty when there is no snapshot).
    virtual std::vector<ProcessEntry> snapshotProcesses() = 0;
    virtual bool psapiAvailable() = 0;
    // EnumProcesses into a buffer of `capacity` ids; false on failure.
    // `ids` receives what came back; a full buffer may be cut.
    virtual bool enumProcesses(std::size_t capacity, std::vector<ProcessId>& ids) = 0;
    virtual ModuleQuery firstModulePath(ProcessId pid) = 0;
    // QueryFullProcessImageNameW, where the system has it.
    virtual std::string fullImageName(ProcessId pid) = 0;
    // The process comes back held; dropping the result releases it.
    virtual StartResult createProcess(const StartInfo& info) = 0;
    virtual void winExec(const std::string& commandLine) = 0;
    virtual std::string errorText(std::uint32_t code) = 0;
};

// Shell icon queries as SHGetFileInfo gives them.
// Folder: the generic closed folder, whatever the path is.
enum class IconKind { File, OpenFolder, Folder };

struct TrayIcon {
    Hwnd window = 0;
    std::uint32_t id = 1;
    std::uint32_t callbackMessage = 0x401;
    std::string tip;  // at most 63 bytes of code page 932
};
enum class TrayOp { Add, Modify, Delete };

struct FileVersion {
    // From the fixed file information: major and minor are the high and
    // low words of its most significant file version double word.
    std::uint16_t major = 0, minor = 0, build = 0, revision = 0;
    std::string text;  // the FileVersion string of the version block
};

class Shell {
public:
    virtual ~Shell() = default;
    virtual int systemIconIndex(const std::string& path, IconKind kind) = 0;
    virtual void shellExecute(Hwnd owner, const std::string& verb, const std::string& file,
                              const std::string& parameters, const std::string& folder,
                              int showCommand) = 0;
    // ShellExecute as above, with what it returned: greater than 32 when
    // the shell took it, otherwise the shell's own error number.
    virtual int shellExecuteResult(Hwnd owner, const std::string& verb, const std::string& file,
                                   const std::string& parameters, const std::string& folder,
                                   int showCommand) = 0;
    virtual std::optional<std::string> findExecutable(const std::string& file) = 0;
    // The number of icons the file holds; 0 or less when it holds none or
    // cannot be read.
    virtual int iconCount(const std::string& file) = 0;
    virtual std::string specialFolderPath(int csidl) = 0;
    // "Shell.Application.1", the method invoked by name without arguments;
    // throws AppError when it cannot be created or invoked.
    virtual void shellAutomation(const std::string& method) = 0;
    virtual bool notifyIcon(TrayOp op, const TrayIcon& icon) = 0;
    virtual void clearRecentDocs() = 0;
    virtual std::string userName() = 0;
    // Registry, read only: the default value of a key under HKLM, the key
    // named without a leading backslash. An expandable value comes with its
    // environment variables expanded. Empty when the key has no default
    // value (or one that is not text); nullopt only when the key cannot be
    // opened.
    virtual std::optional<std::string> registryDefault(const std::string& key) = 0;
    // The file's version block; nullopt when it has none or it cannot be read.
    virtual std::optional<FileVersion> fileVersion(const std::string& path) = 0;
};

enum class LayeredSupport { NoLibrary, Missing, Available };

// Where the system's own programs live, as the system reports them.
struct SystemFolders {
    std::string system;   // GetSystemDirectory, without a trailing backslash
    std::string windows;  // GetSystemWindowsDirectory, likewise
    // A 32-bit program on 64-bit Windows: `system` is the 32-bit folder,
    // and the 64-bit one is reached as "Sysnative" under `windows`.
    bool wow64 = false;
};

class System {
public:
    virtual ~System() = default;
    virtual std::uint32_t tickCount() = 0;
    // The time of day now, in the user's long time format.
    virtual std::string longTimeText() = 0;
    virtual void processPendingMessages() = 0;
    // Sleeps until a message arrives (a timer that falls due counts) or
    // `ms` milliseconds pass, whichever comes first.
    virtual void waitForMessages(std::uint32_t ms) = 0;
    virtual bool isNtPlatform() = 0;
    virtual LayeredSupport layeredSupport() = 0;
    // The named single-instance lock: false when another copy holds it.
    // An abandoned lock counts as taken.
    virtual bool acquireSingleInstance(const std::string& name) = 0;
    virtual SystemFolders systemFolders() = 0;
};

// What Files::read found.
struct FileRead {
    std::optional<std::string> bytes;  // the whole file; none when missing, unreadable or too large
    bool tooLarge = false;             // longer than the limit asked for, and so not read
};

class Files {
public:
    virtual ~Files() = default;
    virtual std::string exePath() = 0;
    // A file longer than `limit` bytes is not read at all.
    virtual FileRead read(const std::string& path, std::size_t limit) = 0;
    // Replaces the file whole or not at all; throws FileWriteError with
    // the system's text when it cannot.
    virtual void writeAtomic(const std::string& path, const std::string& bytes) = 0;
    // Whether the path names an existing file (not a folder), or folder.
    // A store that only holds contents has a file where it can read one,
    // and no folders.
    virtual bool fileExists(const std::string& path) {
        const FileRead r = read(path, 0);
        return r.bytes || r.tooLarge;
    }
    virtual bool directoryExists(const std::string& /*path*/) { return false; }
};

// The seam as handed to the core.
struct Platform {
    WindowSystem& win;
    Processes& proc;
    Shell& shell;
    System& sys;
    Files& files;
};

}  // namespace wd
