#include "launcher/PanelRules.h"

#include <algorithm>
#include <charconv>

#include "launcher/CommandLine.h"

namespace wd::launcher {

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // ASCII letters only: what differs in the names the shell hands back
    // is the case of their Latin letters.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

RowPlace RowBounds(int n) {
    const int top = 22 * n;
    return RowPlace{rectXYWH(4, top, 17, 20), rectXYWH(19, top, 20, 20), rectXYWH(42, top, 0, 20)};
}

std::optional<int> TypedRowCount(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.front() == '-') return std::nullopt;
    return std::clamp(value, kMinRows, kMaxRows);
}

bool CountFieldTakes(char32_t ch) { return (ch >= U'0' && ch <= U'9') || ch < 0x20; }

std::string RowCountTip(int count, lang::Language l) {
    return lang::Format(l, "Launcher.RowCount", {std::to_string(count)});
}

std::optional<TProgState> StoredStateValue(int stored) {
    switch (stored) {
    case 0: return TProgState::psNormal;
    case 1: return TProgState::psMaximized;
    case 2: return TProgState::psMinimized;
    default: return std::nullopt;
    }
}

std::optional<int> StateToStore(TProgState state) {
    switch (state) {
    case TProgState::psMaximized: return 1;
    case TProgState::psMinimized: return 2;
    case TProgState::psNormal: break;
    }
    return std::nullopt;
}

std::string PasteQuestion(const std::string& targetTitle, const std::string& clipboardTitle, lang::Language l) {
    return lang::Format(l, "Launcher.OverwriteQuestion", {targetTitle, clipboardTitle});
}

std::string DeleteQuestion(const std::string& title, lang::Language l) {
    return lang::Format(l, "Launcher.DeleteQuestion", {title});
}

Rect LaunchPlacement(const std::optional<groups::FavouritePlace>& current, Point corner) {
    const Rect none = rectXYWH(corner.x, corner.y, 640, 480);
    if (!current || current->width <= 0 || current->height <= 0) return none;
    return rectXYWH(current->left, current->top, current->width, current->height);
}

bool StartsThroughShell(const std::string& path, const std::optional<std::string>& executable) {
    return path.empty() || !executable || executable->empty() || FileNamePart(path) == "IEXPLORE.EXE";
}

ProcessCommand LaunchCommand(const std::string& path, const std::string& options, const std::string& executable) {
    if (sameIgnoringCase(executable, path))
        return ProcessCommand{path, options.empty() ? QuotedArgument(path) : QuotedArgument(path) + " " + options};
    return ProcessCommand{executable, QuotedArgument(executable) + " " + QuotedArgument(path)};
}

bool ListsAfterAPause(const std::string& className) {
    return className == "IEFrame" || className == "MozillaWindowClass" || className == "CabinetWClass" ||
           className == "ExploreWClass";
}

}  // namespace wd::launcher
