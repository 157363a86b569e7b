#include "arrange/ShellGate.h"

#include <cmath>
#include <optional>

#include "lang/Texts.h"

namespace wd::arrange {

namespace {

// Digits with at most one point, at least one digit; read as a float.
std::optional<float> readDecimal(std::string_view text) {
    int digits = 0, points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            if (++points > 1) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > 15) return std::nullopt;
    // Exact in a double (at most 15 digits), then rounded once to a float:
    // the correctly rounded value for texts as short as a version's.
    double whole = 0, scale = 1;
    bool fraction = false;
    for (char c : text) {
        if (c == '.') {
            fraction = true;
            continue;
        }
        whole = whole * 10 + (c - '0');
        if (fraction) scale *= 10;
    }
    return static_cast<float>(whole / scale);
}

}  // namespace

std::string GetFileVersionText(Shell& shell, const std::string& path) {
    const std::optional<FileVersion> v = shell.fileVersion(path);
    if (!v) return "0.0";
    return std::to_string(v->major) + "." + std::to_string(v->minor);
}

ShellGate ShellLevelOfVersionText(std::string_view versionText, lang::Language l) {
    const std::optional<float> value = readDecimal(versionText.substr(0, 4));
    if (!value) return {0, lang::Text(l, "Arrange.NoBrowserVersion")};
    const long n = std::lround(static_cast<double>(*value) * 100.0);
    if (n >= 440 && n <= 469) return {2, {}};
    if (n >= 470 && n <= 471) return {3, {}};
    if (n >= 472 && n <= 499) return {4, {}};
    if (n >= 500) return {5, {}};
    return {0, lang::Text(l, "Arrange.UnknownBrowserVersion")};
}

ShellGate GetShellLevel(Shell& shell, lang::Language l) {
    const std::optional<std::string> path = shell.registryDefault(std::string(kBrowserAppPathKey));
    if (!path) return {0, lang::Text(l, "Arrange.NoBrowserPath")};
    return ShellLevelOfVersionText(GetFileVersionText(shell, *path), l);
}

}  // namespace wd::arrange
