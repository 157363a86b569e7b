/*
 * Ties commands to the named controls of each surface, so that click handlers and shown states
 * come from the same tables. BindCommands sets the handlers, and ShowCommandStates copies the
 * states computed from the facts onto the controls. Both skip a name the form does not hold.
 */
#include "winlist/CommandSurfaces.h"

namespace wd::winlist {

namespace {

using C = WindowCommand;

// The names must equal the controls' names in the form exactly; a misspelt one is passed over
// without an error.
constexpr CommandBinding kTaskBarButtons[] = {
    {"ButtonMinimize", C::Minimize},     {"ButtonMaximize", C::Maximize}, {"ButtonRestore", C::Restore},
    {"ButtonHorizontal", C::TileHorizontal}, {"ButtonVertical", C::TileVertical},
    {"ButtonCascade", C::Cascade},       {"ButtonClose", C::Close},       {"ButtonUndo", C::Undo},
};
constexpr CommandBinding kTitleMenu[] = {
    {"PopupCascade", C::Cascade},   {"PopupHorizontal", C::TileHorizontal}, {"PopupVertical", C::TileVertical},
    {"PopupRestore", C::Restore},   {"PopupMinimize", C::Minimize},         {"PopupMaximize", C::Maximize},
    {"PopupClose", C::Close},       {"PopupUndo", C::Undo},
};
constexpr CommandBinding kSelectionMenu[] = {
    {"MenuItemCascade", C::Cascade}, {"MenuItemHorizontal", C::TileHorizontal}, {"MenuItemVertical", C::TileVertical},
    {"MenuItemRestore", C::Restore}, {"MenuItemMinimize", C::Minimize},         {"MenuItemMaximize", C::Maximize},
    {"MenuItemClose", C::Close},     {"MenuItemUndo", C::Undo},
};
// Only its hint: its presses (left to minimize, middle to switch) are its own.
constexpr CommandBinding kSmallButton[] = {{"ButtonSmall", C::Minimize}};

}  // namespace

// The span views constant tables that last as long as the program, so callers may keep it. A value
// outside the enum gives an empty span, and the loops over it do nothing.
std::span<const CommandBinding> CommandTable(CommandSurface surface) {
    switch (surface) {
    case CommandSurface::TaskBarButtons:
        return kTaskBarButtons;
    case CommandSurface::TitleMenu:
        return kTitleMenu;
    case CommandSurface::SelectionMenu:
        return kSelectionMenu;
    case CommandSurface::SmallButton:
        return kSmallButton;
    }
    return {};
}

// Each handler keeps its own copy of run, so whatever run refers to must outlive the controls. A
// click handler set earlier is replaced.
void BindCommands(ui::Form& form, CommandSurface surface, const std::function<void(WindowCommand)>& run) {
    for (const CommandBinding& b : CommandTable(surface))
        if (ui::Control* c = form.find(b.control)) c->onClick = [run, command = b.command] { run(command); };
}

void ShowCommandStates(ui::Form& form, CommandSurface surface, CommandOccasion occasion, const CommandFacts& facts) {
    // The form's own language overrides the one in the facts, so callers need not fill it in.
    CommandFacts inForm = facts;
    inForm.language = form.language;
    const CommandStates states = CommandStatesFor(surface, occasion, inForm);
    for (const CommandBinding& b : CommandTable(surface)) {
        ui::Control* c = form.find(b.control);
        if (!c) continue;
        const CommandState& s = states[b.command];
        // The test asks whether a value is given, not whether it is true: a given false disables
        // the control, while no value leaves it as it is.
        if (s.enabled) c->enabled = *s.enabled;
        if (s.visible) c->visible = *s.visible;
        if (s.caption) c->caption = *s.caption;
        if (s.hint) c->hint = *s.hint;
        if (s.menuOpens && c->popupMenu) c->popupMenu->autoPopup = *s.menuOpens;
    }
}

}  // namespace wd::winlist
