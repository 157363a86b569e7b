// The launch from a row's label: the row's file started so that its first
// window opens at the current favourite placement, in the row's start
// state; then its window is waited for and the window list built anew,
// so that the new window is listed at once.
#include "form/MainOperations.h"
#include "form/MessagePump.h"
#include "groups/PerWindowMenu.h"
#include "launcher/LauncherPanel.h"
#include "launcher/PanelRules.h"
#include "platform/Redirection.h"
#include "settings/IniFile.h"
#include "winlist/Listing.h"
#include "winlist/WindowTable.h"

namespace wd {

namespace {

constexpr std::uint32_t kPollMs = 50;
constexpr std::uint32_t kTitlePauseMs = 1000;

}  // namespace

Rect LauncherPanel::CurrentPlacement() {
    const PerWindowMenu::CurrentFavourite current = perWindowMenu.CurrentFavouritePlace();
    return launcher::LaunchPlacement(current.place, Point{current.area.left, current.area.top});
}

Hwnd LauncherPanel::WaitForWindowOf(ProcessId pid) {
    const std::uint32_t start = p.sys.tickCount();
    const ProcessId own = p.proc.currentProcessId();
    for (;;) {
        // Top to bottom: the program's front window when it has several.
        Hwnd found = 0;
        p.win.enumWindows([&](Hwnd w) {
            if (found || p.win.processId(w) != pid || !p.win.isVisible(w)) return;
            const winlist::WindowFacts facts{p.win.isIconic(w), p.win.style(w), p.win.className(w),
                                             p.win.windowText(w), pid};
            if (winlist::IsListed(facts, own)) found = w;
        });
        if (found) return found;
        if (p.sys.tickCount() - start >= kWindowLimitMs) return 0;
        pump.WaitPumping(kPollMs);
    }
}

Hwnd LauncherPanel::WaitForForeground() {
    const std::uint32_t start = p.sys.tickCount();
    const ProcessId own = p.proc.currentProcessId();
    for (;;) {
        const Hwnd w = p.win.foreground();
        if (w && p.win.processId(w) != own) return w;
        if (p.sys.tickCount() - start >= kWindowLimitMs) return 0;
        pump.WaitPumping(kPollMs);
    }
}

void LauncherPanel::ListAfterLaunch(Hwnd window, bool pauseForTitle) {
    if (window) {
        table.CurrentWindow = window;
        if (pauseForTitle && launcher::ListsAfterAPause(p.win.className(window))) pump.WaitPumping(kTitlePauseMs);
    }
    ops.Relist();
}

void LauncherPanel::LabelOnDblClick(int n) {
    const TLaunchButton* b = Button(n);
    if (!b) return;
    const Rect place = CurrentPlacement();
    LaunchShowCommand = launcher::ShowCommandOf(b->ProgramState);
    // The waits below let other events run, and the row may go with them:
    // what the launch needs is taken now.
    const std::string path = b->ProgramPath(), option = b->ProgramOption, dir = b->ProgramDir;
    if (path.empty()) return;

    const std::optional<std::string> executable = FindExecutableOf(p, path);
    if (!launcher::StartsThroughShell(path, executable)) {
        const launcher::ProcessCommand command = launcher::LaunchCommand(path, option, *executable);
        StartInfo info;
        info.application = StartedPath(p, command.application);
        info.commandLine = command.commandLine;
        info.folder = dir;  // empty: the program's own default
        info.showCommand = LaunchShowCommand;
        info.usePlacement = true;
        info.placement = place;
        const StartResult started = p.proc.createProcess(info);
        if (!started.started) {
            host.message(launcher::StartErrorText(p.proc, started.errorCode, form.language));
            return;
        }
        // The process stays held until its window is found: its id is
        // only ours while the process is.
        started.process->waitForInputIdle(kIdleLimitMs);
        ListAfterLaunch(WaitForWindowOf(started.pid), true);
        return;
    }

    // Through the shell, which takes no placement.
    const int result =
        p.shell.shellExecuteResult(form.handle, "open", StartedPath(p, path), option, dir, LaunchShowCommand);
    if (result <= 32) {
        host.message(launcher::StartErrorText(p.proc, launcher::SystemCodeOfShellResult(result), form.language));
        return;
    }
    pump.WaitPumping(kTitlePauseMs);
    ListAfterLaunch(WaitForForeground(), false);
}

}  // namespace wd
