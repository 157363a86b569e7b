#pragma once
// The launcher panel's decisions, as plain functions: where a row's
// controls lie, the row count a typed text gives, how a registration is
// stored, the questions of the copy buffer, and how a label's launch
// starts its file (the command line, the placement, the shell's way).
#include <optional>
#include <string>

#include "groups/FavouriteSlots.h"
#include "launcher/LaunchRules.h"
#include "platform/Types.h"

namespace wd::launcher {

inline constexpr int kMinRows = 1;
inline constexpr int kMaxRows = 100;

// The three controls of row n (from 1), in design pixels inside the
// scroll box. The label's width follows its text; this is its start.
struct RowPlace {
    Rect checkBox, button, label;
    bool operator==(const RowPlace&) const = default;
};
RowPlace RowBounds(int n);

// The row count a text typed into the count field gives: its number kept
// within 1 to 100; none for an empty text, one with anything but digits,
// or one too long to be a number.
std::optional<int> TypedRowCount(const std::string& text);
// Whether the count field takes a typed character: digits, and the keys
// that edit rather than type (Backspace and the other control codes).
bool CountFieldTakes(char32_t ch);
// The count field's tooltip.
std::string RowCountTip(int count, lang::Language l = lang::Language::Japanese);

// The stored start state (key ProgState): 0 normal, 1 maximized, 2
// minimized; any other number leaves the state as it was (none).
std::optional<TProgState> StoredStateValue(int stored);
// What is written for a state: none (the key is deleted) for normal.
std::optional<int> StateToStore(TProgState state);

// The copy buffer's questions.
std::string PasteQuestion(const std::string& targetTitle, const std::string& clipboardTitle,
                          lang::Language l = lang::Language::Japanese);
std::string DeleteQuestion(const std::string& title, lang::Language l = lang::Language::Japanese);

// --- The launch from a row's label, at the current favourite placement ---

// Where the new window is asked to open: the current favourite, or 640 x
// 480 at `corner` (the screen's top-left) when none is current or the
// stored one has no area.
Rect LaunchPlacement(const std::optional<groups::FavouritePlace>& current, Point corner = {});

// Whether the row's file starts through the shell's "open" (no placement):
// when the shell names no program for it, or it is the browser itself.
// `executable` is what the shell names as the program that opens `path`.
bool StartsThroughShell(const std::string& path, const std::optional<std::string>& executable);

// A process start of the row's file with its own program.
struct ProcessCommand {
    std::string application;
    std::string commandLine;
    bool operator==(const ProcessCommand&) const = default;
};
// The file is a program when the shell names the file itself as its
// program (letter case aside): "<exe>" <options>. A document gets its
// program: "<exe>" "<document>". Names are quoted as the program's
// splitting gives them back (see QuotedArgument).
ProcessCommand LaunchCommand(const std::string& path, const std::string& options, const std::string& executable);

// Windows of these classes take a moment to show their title: the launch
// lets a second pass before it lists them.
bool ListsAfterAPause(const std::string& className);

}  // namespace wd::launcher
