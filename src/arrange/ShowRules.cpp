#include "arrange/ShowRules.h"

#include "lang/Texts.h"
#include "platform/Types.h"

namespace wd::arrange {

std::optional<std::string> ShowRefusal(std::uint32_t command, std::uint32_t style, bool owned,
                                       std::string_view className, lang::Language l) {
    if (command == sc::Minimize && !(style & ws::MinimizeBox)) return lang::Text(l, "List.CannotMinimize");
    if (command == sc::Maximize && !(style & ws::MaximizeBox) && !(!owned && className == "TApplication"))
        return lang::Text(l, "List.CannotMaximize");
    return std::nullopt;
}

// Ownership is not checked here, so ask only for an unowned window, as ApplyShowCommand does.
bool RestoresBeforeMaximize(std::uint32_t command, std::uint32_t style, std::string_view className) {
    return command == sc::Maximize && !(style & ws::MaximizeBox) && className == "TApplication";
}

std::vector<SysStep> OwnedShowSteps(std::uint32_t command, bool maximized) {
    switch (command) {
    case sc::Minimize:
        return {{Target::Owner, sc::Minimize}, {Target::Window, sc::Minimize}};
    case sc::Maximize:
        return {{Target::Owner, sc::Restore}, {Target::Window, sc::Maximize}};
    case sc::Restore:
        // A window that is not maximized gets no step of its own.
        if (maximized) return {{Target::Window, sc::Restore}, {Target::Owner, sc::Restore}};
        return {{Target::Owner, sc::Restore}};
    default:
        return {{Target::Window, command}};
    }
}

}  // namespace wd::arrange
