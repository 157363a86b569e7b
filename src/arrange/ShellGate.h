#pragma once
// Whether the shell's automation object may be used: the shell is judged
// by the file version of the installed Internet Explorer. Nothing is
// cached; every call reads the registry and the file again.
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "platform/Platform.h"

namespace wd::arrange {

// Under HKEY_LOCAL_MACHINE; its default value is the browser's path.
inline constexpr std::string_view kBrowserAppPathKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IEXPLORE.EXE";

// Callers create "Shell.Application.1" only from this level on.
inline constexpr int kAutomationLevel = 4;

struct ShellGate {
    int level = 0;        // 0, 2, 3, 4 or 5
    std::string message;  // to show in a message box when not empty (level 0)
};

// "major.minor" of the file's version (the most significant double word),
// "0.0" for a file without version information.
std::string GetFileVersionText(Shell& shell, const std::string& path);

// The level of a version text: its first four characters read as a
// decimal number, times 100, rounded.
ShellGate ShellLevelOfVersionText(std::string_view versionText, lang::Language l = lang::Language::Japanese);

ShellGate GetShellLevel(Shell& shell, lang::Language l = lang::Language::Japanese);

}  // namespace wd::arrange
