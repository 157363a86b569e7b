#pragma once
// The arrangement commands: minimize, maximize and restore of the checked
// windows (or minimize-all through the shell), tiling, cascade and undo,
// and the gate that decides whether the shell's own commands may be used.
#include <optional>
#include <string>

#include "arrange/OwnMonitor.h"
#include "platform/Platform.h"
#include "platform/Types.h"
#include "platform/WindowWaits.h"
#include "settings/GeneralSettings.h"
#include "ui/Model.h"
#include "winlist/WindowCommands.h"

#include "form/Area.h"

namespace wd {

class TaskBarTab;
class MessagePump;
class MainOperations;
class WindowTable;

class CommandRows;

class Arrangement : public Area {
public:
    Arrangement(Platform& p, ui::Host& host, ui::Form& form, WindowTable& table, MessagePump& pump, MainOperations& ops,
                TaskBarTab& taskBar);

    bool TileVertical = false;
    // Tiling, cascade and the placements take WinDeck's own monitor.
    bool OwnMonitor = false;

    // Builds the cascade menu and binds the tab's buttons and the title
    // menu's items to their commands.
    void build();

    // The cascade's direction, as two independent marks, and the monitor.
    void Apply(const GeneralSettings& s);
    void Collect(GeneralSettings& s) const;

    // Every surface's window commands run here.
    void Run(winlist::WindowCommand command);

    // --- Show-state commands ---
    void ButtonMinimizeClick();
    void PopupMinimizeClick() { ButtonMinimizeClick(); }
    void ButtonMaximizeClick();
    void ButtonRestoreClick();
    // The show-state command to every checked row's window.
    void ApplyShowCommand(std::uint32_t command);
    void ButtonSmallMouseDown(const ui::MouseEvent& e);

    // --- Tiling, cascade, undo, the shell gate ---
    void ButtonHorizontalClick();
    void ButtonVerticalClick();
    void PopupHorizontalClick() { ButtonHorizontalClick(); }
    void PopupVerticalClick() { ButtonVerticalClick(); }
    void ButtonCascadeClick();
    void PopupCascadeClick() { ButtonCascadeClick(); }
    void PopupMenuLeftCascadeClick();
    void ButtonUndoClick();
    void PopupUndoClick() { ButtonUndoClick(); }
    // The shell level; shows the gate's message when it has one.
    int GetShellLevel();
    // Runs a method of the shell's automation object when the level allows.
    bool RunShellAutomation(const std::string& method);

    // The screen the commands arrange on, and the area the favourites'
    // defaults and the launch's fallback are taken in: the primary screen,
    // or WinDeck's own monitor when that is chosen.
    arrange::ArrangeScreen ArrangeScreen();
    Rect PlacementArea();

    // Brings a window out of the minimized state before it is moved;
    // `rows`, when a command visits many, hears of the windows it restores.
    // Gives the window to move: the same one, or the main window that a
    // restored class-library program shows (resolved with the row's
    // title); none when the window did not answer in time: it is to be
    // left where it is.
    std::optional<Hwnd> RestoreBeforePlacing(Hwnd w, const std::string& title, WindowWaits& waits,
                                             CommandRows* rows = nullptr);

private:
    // The cascade's direction, on the cascade button's right button.
    ui::PopupMenu* popupMenuCascade = nullptr;
    ui::MenuItem* popupMenuLeftCascade = nullptr;
    ui::MenuItem* popupMenuRightCascade = nullptr;

    Platform& p;
    ui::Host& host;
    ui::Form& form;
    WindowTable& table;
    MessagePump& pump;
    MainOperations& ops;
    TaskBarTab& taskBar;
    // The waits of a command made of others (the small button's switch),
    // which its parts share; set while it runs.
    WindowWaits* sharedWaits_ = nullptr;
    // Moves a window to a place; a fixed-size window keeps its size.
    void placeWindow(Hwnd w, const std::string& title, const Rect& place, WindowWaits& waits, CommandRows& rows);
    // The red notice over the buttons, for a second.
    void showNotice(const std::string& text);
    void minimizeAllChord(bool undo);
};

}  // namespace wd
