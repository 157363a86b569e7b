#pragma once
// The main form: one window made of areas. It holds the platform, the host,
// the window table and the areas, and runs the start-up and the close
// request in their steps, each step a call into its area. Areas reach one
// another only through it.
#include <memory>

#include "app/Frame.h"
#include "app/PeriodicRefresh.h"
#include "app/TitleStrip.h"
#include "arrange/Arrangement.h"
#include "groups/CategoryFilters.h"
#include "groups/PerWindowMenu.h"
#include "groups/WindowGroups.h"
#include "launcher/LauncherPanel.h"
#include "platform/Platform.h"
#include "settings/Appearance.h"
#include "settings/SettingsFile.h"
#include "shell/ShellCommands.h"
#include "shell/SpecialFolders.h"
#include "ui/Model.h"
#include "winlist/TaskBarTab.h"
#include "winlist/TitleMenu.h"
#include "winlist/WindowTable.h"

namespace wd {

class TaskMain {
public:
    TaskMain(Platform& platform, ui::Host& host);
    TaskMain(const TaskMain&) = delete;
    TaskMain& operator=(const TaskMain&) = delete;

    Platform& p;
    ui::Host& host;
    ui::Form form{"TaskMain"};

    WindowTable table;
    Frame frame;              // panel, title strip's buttons, tabs, life cycle
    TitleStrip strip;         // folding, hiding, tray, About, help
    TaskBarTab taskBar;       // the window list and its selection
    TitleMenu titleMenu;      // the title strip's right-button menu
    Arrangement arrangement;  // show state, tiling, cascade, undo
    PerWindowMenu perWindowMenu;  // the per-window menu and the favourites
    WindowGroups windowGroups;  // the class groups, the personal group, "▼"'s menu
    CategoryFilters filters;  // folder and browser filters
    ShellCommands shell;      // the shell commands and "△"
    SpecialFolders folders;   // the special folders on offer
    LauncherPanel launcher;   // the launcher rows
    Appearance appearance;    // colours, opacity, clock
    SettingsFile settings;    // the settings file
    PeriodicRefresh refresh;  // the one-second refresh

    void FormCreate();
    // Any close request of the main form: settings first, then the question.
    void RequestClose();
    void FormCloseQuery();
    // Log-off or shut-down: the close request's writes, without the
    // question; then the session ends.
    void EndSession();
};

// Program entry: null when another copy already runs (it then ends
// silently, before any window).
std::unique_ptr<TaskMain> StartProgram(Platform& platform, ui::Host& host);

}  // namespace wd
