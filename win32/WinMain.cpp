// Program entry: the real platform and renderer under the core's start-up.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <cstdlib>

#include "Renderer.h"
#include "StartTrace.h"
#include "SystemLibrary.h"
#include "WinPlatform.h"
#include "app/TaskMain.h"

// An uncaught exception ends the program as abort() does, without the
// library's handler that prints the exception's demangled type (and
// brings the whole demangler into the program).
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wd::win32::StartTraceFile trace;
    wd::win32::RestrictLibrarySearch();
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                     ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    trace.mark("common controls");
    // The shell's automation object needs COM on this thread.
    const HRESULT ole = OleInitialize(nullptr);
    trace.mark("OLE");

    int exitCode = 0;
    {
        wd::win32::WinPlatform platform;
        wd::Platform seam = platform.seam();
        trace.mark("platform");
        wd::win32::Renderer renderer;
        renderer.startTrace = &trace;
        renderer.dispatched = [&platform] { platform.win.noteDispatch(); };
        trace.mark("renderer");
        // A quick start: the windows of the About box and of the pages not
        // shown are made when they first show.
        renderer.makeWindowsWhenShown();
        // The tray icon is added once the strip shows.
        platform.shell.holdTrayIcons(true);
        // A second copy gets nothing back and ends at once, silently.
        std::unique_ptr<wd::TaskMain> app = wd::StartProgram(seam, renderer, trace.recorder());
        if (app) {
            renderer.refresh();
            trace.mark("first push");
            // The shell takes the icon (a round trip to it) once the strip
            // is drawn.
            renderer.whenIdle([&] {
                platform.shell.holdTrayIcons(false);
                // Wine's shell, adding the icon, puts the shown strip out of
                // the topmost band.
                renderer.restateTopmost();
            });
            // So that the first unfold is as quick as the ones after it.
            renderer.whenIdle([&] { renderer.makeMainPages(); });
            exitCode = renderer.run();
        }
        renderer.shutdown();  // every window goes while the model still exists
    }
    if (SUCCEEDED(ole)) OleUninitialize();
    return exitCode;
}
