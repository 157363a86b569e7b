/*
 * Reads a hot key written as text, such as "Ctrl+Alt+F5", into modifier bits and a virtual key,
 * and decides what a press of it does. The text is cut at each plus sign: the last part has to be
 * the key, and those before it modifiers. Case and blanks around the parts do not matter.
 */
#include "app/HotKey.h"

#include <cctype>
#include <string>

namespace wd {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string upper(std::string_view s) {
    std::string u(s);
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

std::uint32_t modifierNamed(const std::string& name) {
    if (name == "CTRL") return hotkey::Ctrl;
    if (name == "ALT") return hotkey::Alt;
    if (name == "SHIFT") return hotkey::Shift;
    if (name == "WIN") return hotkey::Win;
    return 0;
}

// The virtual key, 0 when the name is none of ours.
std::uint32_t keyNamed(const std::string& name) {
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<unsigned char>(name[0]);  // their own codes
    // The test for '0' turns away "F0" and forms such as "F05".
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] != '0') {
        int n = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return 0;
            n = n * 10 + (name[i] - '0');
        }
        // "F12" gives n = 12 and so F1 + 11; "F25" falls through to 0.
        if (n >= 1 && n <= 24) return hotkey::F1 + static_cast<std::uint32_t>(n - 1);
    }
    return 0;
}

}  // namespace

ParsedHotKey ParseHotKey(std::string_view text) {
    text = trimmed(text);
    // Empty text gives the default result and not Bad, so the caller can tell no hot key from a
    // wrong one.
    if (text.empty()) return {};
    ParsedHotKey bad{ParsedHotKey::Bad, {}};
    HotKeyChord chord;
    for (;;) {
        const std::size_t plus = text.find('+');
        const std::string part = upper(trimmed(text.substr(0, plus)));
        if (plus == std::string_view::npos) {
            chord.key = keyNamed(part);
            if (chord.key == 0) return bad;
            // A letter or digit alone is refused, as it would be taken from ordinary typing; their
            // codes lie below F1, so "F5" passes without a modifier.
            if (chord.modifiers == 0 && chord.key < hotkey::F1) return bad;
            return {ParsedHotKey::Chord, chord};
        }
        const std::uint32_t modifier = modifierNamed(part);
        // Refuses a repeated modifier, as in "Ctrl+Ctrl+A", and an empty part, as in "Ctrl++A".
        if (modifier == 0 || (chord.modifiers & modifier)) return bad;
        chord.modifiers |= modifier;
        // After "Ctrl+" nothing is left, and the next round refuses the empty key name.
        text.remove_prefix(plus + 1);
    }
}

HotKeyAction HotKeyPressAction(bool shown, bool unfolded, bool inFront) {
    return shown && unfolded && inFront ? HotKeyAction::Fold : HotKeyAction::Show;
}

}  // namespace wd
