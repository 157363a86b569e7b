#pragma once
// Each surface of the window commands as a table of (control, command):
// one loop binds a surface's controls to the command runner, one loop
// gives them the states the rule decides.
#include <functional>
#include <span>

#include "ui/Model.h"
#include "winlist/WindowCommands.h"

namespace wd::winlist {

struct CommandBinding {
    const char* control;  // the control's name on the main form
    WindowCommand command;
};

std::span<const CommandBinding> CommandTable(CommandSurface surface);

// A click on each of the surface's controls runs its command.
void BindCommands(ui::Form& form, CommandSurface surface, const std::function<void(WindowCommand)>& run);

// The surface's controls take the states that the rule gives them.
void ShowCommandStates(ui::Form& form, CommandSurface surface, CommandOccasion occasion, const CommandFacts& facts);

}  // namespace wd::winlist
