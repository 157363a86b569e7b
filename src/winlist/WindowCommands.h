#pragma once
// The window commands that several surfaces offer (the "Task Bar" tab's
// buttons, the title menu, the per-window menu's "選択して" submenu, and the
// title strip's small button for minimize), and the one rule that gives
// each command's state on each surface, from the mode and the checked
// rows' tallies.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "winlist/SelectionRules.h"

namespace wd::winlist {

enum class WindowCommand { Minimize, Maximize, Restore, TileHorizontal, TileVertical, Cascade, Close, Undo };
inline constexpr std::size_t kWindowCommands = 8;

enum class CommandSurface { TaskBarButtons, TitleMenu, SelectionMenu, SmallButton };

// When a surface reads its states: the recount switched (or kept) the mode,
// the minimize-all toggle flipped, or the surface is opening.
enum class CommandOccasion { ModeChange, MinimizeAllToggled, Opening };

// A command's state on one surface; what is empty is left as it is.
struct CommandState {
    std::optional<bool> enabled, visible;
    std::optional<std::string> caption, hint;
    std::optional<bool> menuOpens;  // the control's right-button menu
};

struct CommandStates {
    std::array<CommandState, kWindowCommands> of;
    CommandState& operator[](WindowCommand c) { return of[static_cast<std::size_t>(c)]; }
    const CommandState& operator[](WindowCommand c) const { return of[static_cast<std::size_t>(c)]; }
};

// What the states are decided from. The row lists are gathered by the
// surface that opens, only where its rule looks at them.
struct CommandFacts {
    bool selectionActive = false;
    bool minimizeAllToggle = false;
    bool anyWindowShown = false;  // the title menu's walk
    bool allMinimized = false;
    bool undoAvailable = false;
    bool hasRows = false;
    bool tableComplete = false;  // rows, handles and the snapshot
    std::vector<MinimizeRow> minimizeRows;    // checked rows, in order
    std::vector<SelectionRow> selectionRows;  // checked rows, in order
    lang::Language language = lang::Language::Japanese;  // of the surface's form
};

CommandStates CommandStatesFor(CommandSurface surface, CommandOccasion occasion, const CommandFacts& facts);

}  // namespace wd::winlist
