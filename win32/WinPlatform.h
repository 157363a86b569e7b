#pragma once
// The real platform seam: user32, kernel32, shell32, ole32 and the optional
// libraries looked up at run time.
#include <windows.h>

#include <utility>
#include <vector>

#include "Handles.h"
#include "platform/Platform.h"

namespace wd::win32 {

class WinWindowSystem final : public WindowSystem {
public:
    void enumWindows(const std::function<void(Hwnd)>& visit) override;
    std::uint64_t changes() override { return changes_; }
    // A message of the program's was dispatched: its handler may have
    // waited, and other programs' windows may have changed meanwhile.
    void noteDispatch() { ++changes_; }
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

private:
    std::uint64_t changes_ = 0;  // raised by every dispatch and every command given
    using DwmGetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);
    using IsHungAppWindowFn = BOOL(WINAPI*)(HWND);
    // A window attribute of the desktop window manager; false where it has none.
    bool dwmAttribute(HWND h, DWORD attribute, void* value, DWORD size);
    // Kept apart from the pointer, because a null pointer alone could mean either not looked for
    // yet or looked for and not there.
    bool dwmLooked_ = false;
    // The function pointer below leads into this library and is good only while the library stays
    // loaded.
    Module dwm_;
    DwmGetWindowAttributeFn dwmGetWindowAttribute_ = nullptr;
    bool hungLooked_ = false;
    IsHungAppWindowFn isHungAppWindow_ = nullptr;
    // Optional because every point, 0,0 included, is a possible position, so no value could stand
    // for "none yet".
    std::optional<Point> lastCursor_;
};

// Offers several routes to a program's name: the snapshot gives the bare file name, while PSAPI
// and fullImageName give a path. Each can fail for a given process or system, and each then
// answers with an empty result instead of throwing an error of its own.
class WinProcesses final : public Processes {
public:
    WinProcesses();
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

private:
    // Reached through psapiAvailable(), which enumProcesses and firstModulePath call before they
    // touch the three PSAPI pointers. A new user of those pointers has to do the same.
    void loadPsapi();
    using EnumProcessesFn = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
    using EnumProcessModulesFn = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
    using GetModuleFileNameExFn = DWORD(WINAPI*)(HANDLE, HMODULE, wchar_t*, DWORD);
    using QueryFullProcessImageNameFn = BOOL(WINAPI*)(HANDLE, DWORD, wchar_t*, DWORD*);
    // Set on the first attempt even if that attempt fails, so a missing library is looked for
    // once.
    bool psapiLooked_ = false;
    // Has to stay loaded as long as the three pointers below are in use.
    Module psapi_;
    EnumProcessesFn enumProcesses_ = nullptr;
    EnumProcessModulesFn enumProcessModules_ = nullptr;
    GetModuleFileNameExFn getModuleFileNameEx_ = nullptr;
    // Comes from kernel32 in the constructor, not from psapi_, so it does not depend on
    // loadPsapi(). Null where the system lacks the function.
    QueryFullProcessImageNameFn queryFullProcessImageName_ = nullptr;
};

// holdTrayIcons is no part of the Shell interface: wWinMain calls it on this class directly, and
// the core, which sees only the interface, does not know that its tray calls may wait.
class WinShell final : public Shell {
public:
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
    // While held, the icon's additions, changes and removals wait, in their
    // order (the shell takes its time with them; start-up need not wait).
    void holdTrayIcons(bool hold);

private:
    bool sendNotifyIcon(TrayOp op, const TrayIcon& icon);
    Icon trayIcon_;  // the program's small icon, for the notification area
    bool holdTray_ = false;
    // Holds copies of the icons, so a caller's TrayIcon need not outlive its call. The order
    // matters: an addition and a removal sent the other way round would leave the icon standing.
    std::vector<std::pair<TrayOp, TrayIcon>> heldTray_;
};

// One object serves two interfaces, which is why seam() passes `sys` twice.
class WinSystem final : public System, public Files {
public:
    std::uint32_t tickCount() override;
    std::string longTimeText() override;
    void processPendingMessages() override;
    void waitForMessages(std::uint32_t ms) override;
    bool isNtPlatform() override;
    LayeredSupport layeredSupport() override;
    bool acquireSingleInstance(const std::string& name) override;
    SystemFolders systemFolders() override;

    std::string exePath() override;
    FileRead read(const std::string& path, std::size_t limit) override;
    void writeAtomic(const std::string& path, const std::string& bytes) override;
    bool fileExists(const std::string& path) override;
    bool directoryExists(const std::string& path) override;

private:
    Handle instanceLock_;  // held for the life of the process
    bool quitPending_ = false;  // the end of the program was handed back to the outer loop
};

// Where the system's programs are, as this process sees them.
SystemFolders CurrentSystemFolders();

// Everything the core gets, built once in WinMain.
struct WinPlatform {
    WinWindowSystem win;
    WinProcesses proc;
    WinShell shell;
    WinSystem sys;
    Platform seam() { return Platform{win, proc, shell, sys, sys}; }
};

}  // namespace wd::win32
