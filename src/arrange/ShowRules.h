#pragma once
// The show-state commands' rules for one checked window: when a command is
// refused, and which system commands an owned window and its owner get.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Language.h"

namespace wd::arrange {

// The text shown after the row's label when the window cannot take the
// command ("は最小化出来ません"), or nothing when it can.
std::optional<std::string> ShowRefusal(std::uint32_t command, std::uint32_t style, bool owned,
                                       std::string_view className, lang::Language l = lang::Language::Japanese);

// A minimized application window without a maximize box is restored
// first, so that the main window it owns shows and can be maximized.
bool RestoresBeforeMaximize(std::uint32_t command, std::uint32_t style, std::string_view className);

enum class Target { Window, Owner };
struct SysStep {
    Target target;
    std::uint32_t command;
    bool operator==(const SysStep&) const = default;
};
// An owned window: what it and its owner are sent, in order.
std::vector<SysStep> OwnedShowSteps(std::uint32_t command, bool maximized);

}  // namespace wd::arrange
