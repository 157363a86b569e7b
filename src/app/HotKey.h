#pragma once
// The hotkey of "[Setting] HotKey=": the text of a key combination, and
// what a press does to the form.
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Language.h"

namespace wd {

// Modifier bits and virtual keys as RegisterHotKey takes them.
namespace hotkey {
constexpr std::uint32_t Alt = 0x1;
constexpr std::uint32_t Ctrl = 0x2;
constexpr std::uint32_t Shift = 0x4;
constexpr std::uint32_t Win = 0x8;
constexpr std::uint32_t F1 = 0x70;  // F1 to F24: 0x70 to 0x87
constexpr std::uint32_t F12 = F1 + 11;
// The system's error when another program holds the combination.
constexpr std::uint32_t AlreadyRegistered = 1409;
}  // namespace hotkey

struct HotKeyChord {
    std::uint32_t modifiers = 0;
    std::uint32_t key = 0;
    bool operator==(const HotKeyChord&) const = default;
};

struct ParsedHotKey {
    enum Kind { None, Chord, Bad } kind = None;
    HotKeyChord chord;
    std::string why;  // Bad: what is wrong with the text, for the user
};

// "Ctrl+Alt+W": modifiers Ctrl, Alt, Shift, Win joined by "+", then one
// key: a letter, a digit or F1 to F24; letter case and spaces around the
// parts do not count. A letter or a digit needs a modifier (alone it would
// take that key from every program); each modifier comes once. F12 is
// refused with any modifiers: the system keeps it for the debugger. Empty
// text is none; anything else is bad.
ParsedHotKey ParseHotKey(std::string_view text, lang::Language l = lang::Language::Japanese);

// What the user is told at start-up: the text of "HotKey=" does not parse
// (with why), or the system refused the combination with that error and
// its text for it.
std::string HotKeyUnreadMessage(const std::string& text, const std::string& why, lang::Language l = lang::Language::Japanese);
std::string HotKeyRefusedMessage(const std::string& text, std::uint32_t error, const std::string& errorText,
                                 lang::Language l = lang::Language::Japanese);

// What a press does, by the form's state.
enum class HotKeyAction {
    Show,  // shown, unfolded, to the front, its window list focused
    Fold,  // it was in front already: back to its strip
};
HotKeyAction HotKeyPressAction(bool shown, bool unfolded, bool inFront);

}  // namespace wd
