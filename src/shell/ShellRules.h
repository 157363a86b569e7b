#pragma once
// The decisions of the shell commands and the special folders, as plain
// functions: what each command runs, where the system's programs are, a
// folder's name and command line, the state it opens in, and which new
// window is the folder's.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Language.h"
#include "platform/Platform.h"

namespace wd::shell {

// What an item of the command list runs.
enum class ShellAction { None, ScreenSaver, ClearRecent, Automation, ShutDownDialog };

struct ShellCommand {
    ShellAction action = ShellAction::None;
    const char* method = "";  // the automation method, for Automation
};

// The command of the list's item `index`; None for no item.
ShellCommand ShellCommandFor(int index);

// "△"'s hint: the chosen command in shell mode, else the launcher's text.
std::string OpenButtonHint(bool shellMode, const std::string& chosenCommand,
                           lang::Language l = lang::Language::Japanese);

// Which of the system's folders a program is started from.
enum class ProgramHome {
    System,  // the system folder as this program sees it
    Native,  // the system folder of the system's own bitness
    Windows  // the Windows folder itself
};

// A system program's full path; never looked for in our own folder or the
// current one.
std::string SystemProgramPath(const SystemFolders& folders, ProgramHome home, std::string_view exe);

// A path without one trailing backslash (a drive root keeps its own).
std::string WithoutTrailingBackslash(const std::string& path);

// A folder's name: the text after the last backslash, one trailing
// backslash ignored; empty for a path without a backslash or a root.
std::string LastPathComponent(const std::string& path);

// The file manager's argument for a folder: quoted, so that spaces and
// commas stay in it, and without the trailing backslash that would escape
// the closing quote.
std::string FileManagerArgument(const std::string& path);

// The show command of the four open states, in menu order; none checked
// opens normally.
int FolderShowCommand(bool normal, bool maximized, bool minimized, bool favourite);

// A top-level window as seen after the file manager was started.
struct SeenWindow {
    Hwnd handle = 0;
    std::string className;
    std::string title;
};

// The folder's window among those that appeared since the start: titled
// with the full path (with the full-path option), or with the folder's
// name or full path; failing that, the one new window of a file-manager
// class. An empty title never matches. The foreground window wins a tie.
Hwnd PickFolderWindow(const std::vector<SeenWindow>& appeared, const std::string& name, const std::string& path,
                      bool fullPathTitle, Hwnd foreground);

}  // namespace wd::shell
