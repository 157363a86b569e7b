#pragma once
// The shell commands: the "Launcher" tab's list of nine commands, and the
// mode of the title strip's "△" chosen in its own menu.
#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class ShellCommands : public Area {
public:
    using Area::Area;

    ui::ItemChoice* comboBox1 = nullptr;
    ui::PopupMenu* popupMenuBtn = nullptr;
    ui::MenuItem* btnSelectShell = nullptr;
    ui::MenuItem* btnSelectOpen = nullptr;

    void build(ui::Control& sheet);

    // Start-up steps: the command list drops down wider than its box, and
    // its hint names every command, one a line.
    void WidenDropDown();
    void ListCommandsInHint();

};

}  // namespace wd
