#pragma once
// The launch button's decisions, as plain functions: the parts of a path,
// the caption and tooltip a title or a path gives, the image a registration
// shows, the show command of a start state, and the text of a failed start.
#include <cstdint>
#include <string>

#include "lang/Texts.h"
#include "platform/Platform.h"
#include "ui/Model.h"

namespace wd {

// The start state of a launched window; the stored numbers are these.
enum class TProgState : std::uint8_t { psNormal = 0, psMinimized = 1, psMaximized = 2 };

namespace launcher {

// The parts of a path, found by characters: "\" and ":" delimit. The texts
// are UTF-8 here, where a byte below 0x80 is always a whole character, so a
// delimiter found is never the second byte of a double-byte character of
// code page 932 (ソ is 0x83 0x5C there).
//
// The text after the last delimiter; the whole path when there is none.
std::string FileNamePart(const std::string& path);
// Up to and including the last delimiter, less that delimiter when it is a
// "\" after a character that is no delimiter: C:\Tools\edit.exe gives
// C:\Tools, C:\edit.exe gives C:\.
std::string FolderPart(const std::string& path);
// Without the last "." and what follows, when that "." comes after the
// last delimiter.
std::string WithoutExtension(const std::string& path);

// What a button shows of its registration.
struct ButtonFace {
    std::string caption;
    std::string hint;  // the tooltip
    bool operator==(const ButtonFace&) const = default;
};

// The tooltip of a button without a registration, in Japanese.
inline const std::string kUnregistered = lang::Text(lang::Language::Japanese, "Launcher.Unregistered");

// After writing the title `title` (the button's path is `path`). The
// tooltip is the title, or the file name of an assigned button's path when
// the title is empty.
ButtonFace TitleRule(const ButtonFace& face, const std::string& title, const std::string& path,
                     lang::Language l = lang::Language::Japanese);
// After writing a non-empty path `path` other than the one the button had.
ButtonFace PathRule(const ButtonFace& face, const std::string& title, const std::string& path);

// The image of a registration with a non-empty path: the icon numbered
// `iconNo` of the icon file (or of the path itself when there is none), and
// for number 0 the shell's own icon of that file.
ui::FileIcon IconSelection(const std::string& path, const std::string& iconPath, int iconNo, bool small);

// The show command (SW_ value) a launch in this state asks for.
int ShowCommandOf(TProgState state);

// The system's error code for what ShellExecute returned (32 or less): its
// own numbers for a missing association, DDE and sharing become the
// system's; the others are the system's already.
std::uint32_t SystemCodeOfShellResult(int result);
// What a failed start shows: "Error 2 : " and the system's text.
std::string StartErrorText(Processes& proc, std::uint32_t code, lang::Language l);

// Whether the settings file (code page 932) can hold the text as it is.
bool Storable(const std::string& text);
// The refusal of a text it cannot hold; `what` names the text.
std::string UnstorableText(const std::string& what, lang::Language l = lang::Language::Japanese);

// Where the settings dialog of a button opens: at the button's left edge,
// or flush with the screen's right edge when it would reach it; one pixel
// below the button.
Point DialogPlace(const Rect& buttonOnScreen, int screenWidth, int dialogWidth);

}  // namespace launcher
}  // namespace wd
