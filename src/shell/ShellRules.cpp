#include "shell/ShellRules.h"

#include <algorithm>

#include "lang/Texts.h"
#include "launcher/CommandLine.h"

namespace wd::shell {

ShellCommand ShellCommandFor(int index) {
    switch (index) {
    case 0: return {ShellAction::ScreenSaver};
    case 1: return {ShellAction::ClearRecent};
    case 2: return {ShellAction::Automation, "SetTime"};
    case 3: return {ShellAction::Automation, "TrayProperties"};
    case 4: return {ShellAction::Automation, "FindFiles"};
    case 5: return {ShellAction::Automation, "FindComputer"};
    case 6: return {ShellAction::Automation, "Help"};
    case 7: return {ShellAction::Automation, "FileRun"};
    case 8: return {ShellAction::ShutDownDialog};
    default: return {};
    }
}

std::string OpenButtonHint(bool shellMode, const std::string& chosenCommand, lang::Language l) {
    return shellMode ? chosenCommand : lang::Text(l, "Shell.StartLaunchers:hint");
}

std::string SystemProgramPath(const SystemFolders& folders, ProgramHome home, std::string_view exe) {
    std::string folder;
    switch (home) {
    case ProgramHome::System: folder = folders.system; break;
    // A 32-bit program asking for System32 is sent to the 32-bit folder;
    // "Sysnative" is the way past that redirection.
    case ProgramHome::Native: folder = folders.wow64 ? WithoutTrailingBackslash(folders.windows) + "\\Sysnative" : folders.system; break;
    case ProgramHome::Windows: folder = folders.windows; break;
    }
    folder = WithoutTrailingBackslash(folder);
    return folder + "\\" + std::string(exe);
}

std::string WithoutTrailingBackslash(const std::string& path) {
    if (path.empty() || path.back() != '\\') return path;
    if (path.size() == 3 && path[1] == ':') return path;  // "C:\"
    return path.substr(0, path.size() - 1);
}

std::string LastPathComponent(const std::string& path) {
    std::string p = path;
    if (!p.empty() && p.back() == '\\') p.pop_back();
    // UTF-8 never has the backslash byte inside a character, so the last
    // one is a separator even after double-byte names.
    const auto slash = p.find_last_of('\\');
    return slash == std::string::npos ? std::string() : p.substr(slash + 1);
}

std::string FileManagerArgument(const std::string& path) {
    const std::string p = WithoutTrailingBackslash(path);
    // The file manager reads its command line by rules of its own: a
    // quoted path that ends in a backslash opens nothing there. A root
    // keeps its backslash and goes unquoted; it has neither blanks nor
    // commas to protect, and the system's splitting gives it back too.
    if (!p.empty() && p.back() == '\\') return p;
    return launcher::QuotedArgument(p);
}

int FolderShowCommand(bool normal, bool maximized, bool minimized, bool favourite) {
    int command = sw::ShowNormal;
    // In menu order; a later checked item wins, as the settings file may
    // hold more than one.
    if (normal) command = sw::ShowNormal;
    if (maximized) command = sw::ShowMaximized;
    if (minimized) command = sw::ShowMinimized;
    if (favourite) command = sw::ShowNormal;
    return command;
}

Hwnd PickFolderWindow(const std::vector<SeenWindow>& appeared, const std::string& name, const std::string& path,
                      bool fullPathTitle, Hwnd foreground) {
    const std::string full = WithoutTrailingBackslash(path);
    auto titled = [&](const SeenWindow& w) {
        if (w.title.empty()) return false;
        if (w.title == full || w.title == path) return true;
        return !fullPathTitle && !name.empty() && w.title == name;
    };
    auto fileManager = [](const SeenWindow& w) {
        return !w.title.empty() &&
               (w.className == "CabinetWClass" || w.className == "ExploreWClass" || w.className == "ExplorerWClass");
    };
    auto pick = [&](auto matches) -> Hwnd {
        Hwnd first = 0;
        for (const SeenWindow& w : appeared) {
            if (!matches(w)) continue;
            if (w.handle == foreground) return w.handle;
            if (!first) first = w.handle;
        }
        return first;
    };
    if (const Hwnd w = pick(titled)) return w;
    // Titles may be the shell's own names of the folders; a single new
    // folder window is then ours.
    const auto managers = std::count_if(appeared.begin(), appeared.end(), fileManager);
    return managers == 1 ? pick(fileManager) : 0;
}

}  // namespace wd::shell
