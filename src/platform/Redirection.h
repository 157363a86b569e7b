#pragma once
// A path names the same file for both widths of the program; what the
// system opens for it does not. A 32-bit program on 64-bit Windows has
// every "<Windows>\System32" it names sent to the 32-bit folder
// (SysWOW64), and reaches the real one only as "<Windows>\Sysnative",
// which a 64-bit program (and 32-bit Windows) does not have. Paths are
// kept and shown as the user chose them; they are turned into the path
// to call only at the call that opens the file in this program (starts
// it, reads its icons, asks whether it is there). A path handed to
// another program as its argument stays as chosen: that program sees the
// folders as the system names them.
#include <functional>
#include <string>

#include "platform/Platform.h"

namespace wd {

// Whether a path names a file or folder, as this program sees it.
using PathExists = std::function<bool(const std::string&)>;

// The path that opens what `path` names. Under WOW64 a path in System32
// becomes the same path in Sysnative, when that is there: the file the
// user chose is the 64-bit system's, also when the 32-bit folder has one
// of that name, and also when it is only in the 64-bit one. Where
// Sysnative has none, the path is left to the redirection (a 32-bit file
// chosen through it). Elsewhere a path in Sysnative (chosen by a 32-bit
// program on 64-bit Windows) becomes the same path in System32, when
// that is there. Any other path is unchanged; letter case and either
// slash are taken as the system takes them.
std::string OpenedPath(const std::string& path, const SystemFolders& folders, const PathExists& exists);

// The path a start hands to the system: a program (".exe", ".com") as
// OpenedPath gives it; a document or folder as it stands, since the shell
// hands it on to the program that opens it.
std::string StartedPath(const std::string& path, const SystemFolders& folders, const PathExists& exists);

// The name of a path this program called as the system names it: under
// WOW64 a path in Sysnative is the one in System32 (what the shell gives
// back for a path it was asked with). Any other path is unchanged.
std::string SystemNamedPath(const std::string& path, const SystemFolders& folders);

// An expandable registry text of the 32-bit view as a 32-bit program on
// 64-bit Windows expands it: its program folders are the 32-bit ones, so
// %ProgramFiles% and %CommonProgramFiles% name those ("(x86)"). For the
// 64-bit program, which would expand them to the 64-bit folders.
std::string WithThe32BitProgramFolders(const std::string& text);

// Whether the path's file is a program the system starts itself.
bool IsProgramFile(const std::string& path);

// The same rules with the platform's folders and files.
std::string OpenedPath(Platform& p, const std::string& path);
std::string StartedPath(Platform& p, const std::string& path);
std::string SystemNamedPath(Platform& p, const std::string& path);

// FindExecutable of the file the path names. A program is its own: it
// comes back as `path`, named as it was chosen; a document's program
// comes back as the system names it.
std::optional<std::string> FindExecutableOf(Platform& p, const std::string& path);

}  // namespace wd
