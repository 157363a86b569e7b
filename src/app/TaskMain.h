#pragma once
// The main form: one window made of areas, and the composition root. It
// holds the platform, the host, the window table, the services and the
// areas, gives each area the collaborators it names, and runs the
// sequences that span areas, each in one place: the start-up, the listing,
// the settings, the tick, the fold and the close request.
#include <memory>

#include "app/PeriodicRefresh.h"
#include "app/TitleStrip.h"
#include "arrange/Arrangement.h"
#include "form/Frame.h"
#include "form/MainOperations.h"
#include "form/MessagePump.h"
#include "form/StartTrace.h"
#include "form/Tray.h"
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

class TaskMain final : public MainOperations {
public:
    TaskMain(Platform& platform, ui::Host& host, StartTrace trace = {});
    TaskMain(const TaskMain&) = delete;
    TaskMain& operator=(const TaskMain&) = delete;

    Platform& p;
    ui::Host& host;
    ui::Form form{"TaskMain"};
    StartTrace trace;  // each start-up step marks it once done

    WindowTable table;
    MessagePump pump;         // the short waits that keep dispatching
    Tray tray;                // the tray icon
    SettingsFile settings;    // the settings file's general keys
    Frame frame;              // panel, title strip's buttons, tabs, folding, life cycle
    TitleStrip strip;         // dragging, hiding, the "x" menu, About, help
    TaskBarTab taskBar;       // the window list and its selection
    TitleMenu titleMenu;      // the title strip's right-button menu
    Arrangement arrangement;  // show state, tiling, cascade, undo
    PerWindowMenu perWindowMenu;  // the per-window menu and the favourites
    WindowGroups windowGroups;  // the class groups, the personal group, "▼"'s menu
    CategoryFilters filters;  // folder and browser filters
    LauncherPanel launcher;   // the launcher rows
    ShellCommands shell;      // the shell commands and "△"
    SpecialFolders folders;   // the special folders on offer
    Appearance appearance;    // colours, opacity, clock
    PeriodicRefresh refresh;  // the one-second refresh's own state

    void FormCreate();
    void FormCloseQuery();
    // Log-off or shut-down: the close request's writes, without the
    // question; then the session ends.
    void EndSession();

    // What the areas ask of the whole form.
    void RequestClose() override;
    void Relist() override;
    void Refill() override;
    void ModeChanged() override;
    void SaveSettings() override;
    void ToggleFold() override;

    // Start-up: every area takes its part of the general settings.
    void LoadSettings();
    // Every form's texts from the language's table: the controls' own ones.
    void ApplyLanguage(lang::Language language);
    // The user's switch: every text at once, the ones that follow a state too.
    void SwitchLanguage(lang::Language language);
    // One tick of the one-second timer, its steps in their order.
    void Tick();
    // Rows scrolled into view take their colours at once.
    void ColourRowsInView();
    // Shows the form in front with its window list focused; folds it
    // when it was in front already.
    void HotKeyPressed();

private:
    // The handlers that join one area's event to another's work, and the
    // menus one area's control opens from another.
    void joinForm();
    void joinTitleStrip();
    void joinTaskBarTab();
    void joinTrayAndFolders();
};

// Program entry: null when another copy already runs (it then ends
// silently, before any window).
std::unique_ptr<TaskMain> StartProgram(Platform& platform, ui::Host& host, StartTrace trace = {});

}  // namespace wd
