#pragma once
// The shell commands: the "Launcher" tab's list of nine commands and its
// button, the title strip's "△" with its mode chosen in its own menu, and
// the title menu's date and time, task manager and properties items.
#include <cstdint>
#include <functional>
#include <string>

#include "settings/GeneralSettings.h"
#include "ui/Model.h"

#include "form/Area.h"

namespace wd {

class Tray;
class Arrangement;
class LauncherPanel;
class WindowTable;

class ShellCommands : public Area {
public:
    ShellCommands(Platform& p, ui::Host& host, ui::Form& form, WindowTable& table, Tray& tray,
                  Arrangement& arrangement, LauncherPanel& launcher);

    void build(ui::Control& sheet);
    // "△"'s own menu: the mode, shell command or launcher rows.
    ui::PopupMenu& OpenMenu() { return *popupMenuBtn; }
    // "△"'s hint, as the chosen command and mode say.
    const std::string& OpenHint() const { return openHint_; }
    std::function<void(const std::string&)> onOpenHint;

    // The chosen command (one the list lacks falls back to the first) and
    // "△"'s mode, radio items: a later true one clears an earlier one.
    void Apply(const GeneralSettings& s);
    void Collect(GeneralSettings& s) const;

    // Start-up steps: the command list drops down wider than its box, and
    // its hint names every command, one a line.
    void WidenDropDown();
    void ListCommandsInHint();

    // "△"'s hint and the tray icon's tip follow the chosen command and mode.
    void ComboBox1Select();
    void ButtonShellClick();
    // Shell mode runs the chosen command; otherwise the checked launcher rows.
    void ButtonOpenClick();
    void BtnSelectShellClick();
    void BtnSelectOpenClick();

    void PopupMenuTimeDateClick();
    void PopupTaskmgrClick();
    void PopupPropertyClick();

    // The message box of a failed start: "Error 2 : " and the system's text.
    void ShowStartError(std::uint32_t code);

private:
    Platform& p;
    ui::Host& host;
    ui::Form& form;
    WindowTable& table;
    Tray& tray;
    Arrangement& arrangement;
    LauncherPanel& launcher;

    ui::ItemChoice* comboBox1 = nullptr;  // the shell command "△" runs
    ui::Control* buttonShell = nullptr;
    ui::PopupMenu* popupMenuBtn = nullptr;
    ui::MenuItem* btnSelectShell = nullptr;
    ui::MenuItem* btnSelectOpen = nullptr;
    std::string openHint_;
};

}  // namespace wd
