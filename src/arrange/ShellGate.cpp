#include "arrange/ShellGate.h"

#include <charconv>
#include <cmath>
#include <optional>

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
    if (digits == 0) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string GetFileVersionText(Shell& shell, const std::string& path) {
    const std::optional<FileVersion> v = shell.fileVersion(path);
    if (!v) return "0.0";
    return std::to_string(v->major) + "." + std::to_string(v->minor);
}

ShellGate ShellLevelOfVersionText(std::string_view versionText) {
    const std::optional<float> value = readDecimal(versionText.substr(0, 4));
    if (!value) return {0, "IEのバージョン取得に失敗しました。"};
    const long n = std::lround(static_cast<double>(*value) * 100.0);
    if (n >= 440 && n <= 469) return {2, {}};
    if (n >= 470 && n <= 471) return {3, {}};
    if (n >= 472 && n <= 499) return {4, {}};
    if (n >= 500) return {5, {}};
    return {0, "IEのバージョンは不明です。"};
}

ShellGate GetShellLevel(Shell& shell) {
    const std::optional<std::string> path = shell.registryDefault(std::string(kBrowserAppPathKey));
    if (!path) return {0, "Internet Explorerのインストール先が不明です。"};
    return ShellLevelOfVersionText(GetFileVersionText(shell, *path));
}

}  // namespace wd::arrange
