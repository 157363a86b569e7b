#include "platform/Redirection.h"

#include <optional>
#include <string_view>

namespace wd {

namespace {

char folded(char c) {
    if (c == '/') return '\\';
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return false;
    return true;
}

std::string withoutTrailingSlash(std::string folder) {
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

// The rest of `path` after the folder `under` + "\" + `name` (from its
// separator on, or empty for the folder itself); none when it is not there.
std::optional<std::string_view> restUnder(std::string_view path, const std::string& under, std::string_view name) {
    const std::string folder = withoutTrailingSlash(under) + "\\" + std::string(name);
    if (under.empty() || path.size() < folder.size() || !sameText(path.substr(0, folder.size()), folder))
        return std::nullopt;
    const std::string_view rest = path.substr(folder.size());
    if (!rest.empty() && rest.front() != '\\' && rest.front() != '/') return std::nullopt;
    return rest;
}

// The path with its system folder named `name` instead, the Windows folder
// written as it was.
std::string moved(std::string_view path, const SystemFolders& f, std::string_view name, std::string_view rest) {
    return std::string(path.substr(0, withoutTrailingSlash(f.windows).size())) + "\\" + std::string(name) +
           std::string(rest);
}

constexpr std::string_view kSystem32 = "System32";
constexpr std::string_view kSysnative = "Sysnative";

// Only such paths can change: the others need not ask the system anything.
bool mayBeSystemPath(const std::string& path) {
    const auto holds = [&](std::string_view name) {
        for (std::size_t i = 0; i + name.size() <= path.size(); ++i)
            if (sameText(std::string_view(path).substr(i, name.size()), name)) return true;
        return false;
    };
    return holds(kSystem32) || holds(kSysnative);
}

PathExists existsOn(Platform& p) {
    return [&p](const std::string& path) { return p.files.fileExists(path) || p.files.directoryExists(path); };
}

}  // namespace

std::string OpenedPath(const std::string& path, const SystemFolders& folders, const PathExists& exists) {
    const std::string_view from = folders.wow64 ? kSystem32 : kSysnative;
    const std::string_view to = folders.wow64 ? kSysnative : kSystem32;
    const auto rest = restUnder(path, folders.windows, from);
    if (!rest) return path;
    std::string other = moved(path, folders, to, *rest);
    return exists(other) ? other : path;
}

std::string StartedPath(const std::string& path, const SystemFolders& folders, const PathExists& exists) {
    return IsProgramFile(path) ? OpenedPath(path, folders, exists) : path;
}

std::string SystemNamedPath(const std::string& path, const SystemFolders& folders) {
    if (!folders.wow64) return path;
    const auto rest = restUnder(path, folders.windows, kSysnative);
    return rest ? moved(path, folders, kSystem32, *rest) : path;
}

std::string WithThe32BitProgramFolders(const std::string& text) {
    static constexpr std::string_view kNames[] = {"%ProgramFiles%", "%CommonProgramFiles%"};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (std::string_view name : kNames) {
            if (!sameText(std::string_view(text).substr(i, name.size()), name)) continue;
            out += std::string(name.substr(0, name.size() - 1)) + "(x86)%";
            i += name.size();
            replaced = true;
            break;
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

bool IsProgramFile(const std::string& path) {
    const auto slash = path.find_last_of("\\/:");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    const std::string_view extension = std::string_view(path).substr(dot);
    return sameText(extension, ".exe") || sameText(extension, ".com");
}

std::string OpenedPath(Platform& p, const std::string& path) {
    if (!mayBeSystemPath(path)) return path;
    return OpenedPath(path, p.sys.systemFolders(), existsOn(p));
}

std::string StartedPath(Platform& p, const std::string& path) {
    if (!IsProgramFile(path) || !mayBeSystemPath(path)) return path;
    return StartedPath(path, p.sys.systemFolders(), existsOn(p));
}

std::string SystemNamedPath(Platform& p, const std::string& path) {
    if (!mayBeSystemPath(path)) return path;
    return SystemNamedPath(path, p.sys.systemFolders());
}

std::optional<std::string> FindExecutableOf(Platform& p, const std::string& path) {
    const std::string opened = OpenedPath(p, path);
    std::optional<std::string> program = p.shell.findExecutable(opened);
    if (!program) return program;
    if (sameText(*program, opened)) return path;
    return SystemNamedPath(p, *program);
}

}  // namespace wd
