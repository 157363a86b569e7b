/*
 * Turns the text of a key combination into modifier bits and a virtual key, words the messages
 * about it, and chooses what a press does. ParseHotKey cuts the text at each plus sign, trims and
 * upper-cases the piece, and looks it up among the modifiers and the keys. The first piece that
 * does not fit ends the parse with a message in the given language. No state is kept between
 * calls.
 */
#include "app/HotKey.h"

#include <cctype>
#include <string>
#include <utility>

#include "lang/Texts.h"

namespace wd {

namespace {

// Narrows the view without copying, so the result lives only as long as the caller's characters.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string upper(std::string_view s) {
    std::string u(s);
    // toupper is undefined for negative values, which non-ASCII bytes have where char is signed;
    // hence the cast.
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
    // A leading zero is refused, so "F05" is not F5, and the length limit keeps n at 99 or less.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] != '0') {
        int n = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return 0;
            n = n * 10 + (name[i] - '0');
        }
        // "F5" gives 0x70 + 4 = 0x74; "F25" falls through to 0.
        if (n >= 1 && n <= 24) return hotkey::F1 + static_cast<std::uint32_t>(n - 1);
    }
    return 0;
}

}  // namespace

ParsedHotKey ParseHotKey(std::string_view text, lang::Language l) {
    text = trimmed(text);
    if (text.empty()) return {};
    // Why it does not parse, with the part of the text it stumbled on.
    auto bad = [l](const char* name, std::string_view part = {}) {
        return ParsedHotKey{ParsedHotKey::Bad, {}, lang::Format(l, name, {part})};
    };
    HotKeyChord chord;
    for (;;) {
        const std::size_t plus = text.find('+');
        const std::string_view written = trimmed(text.substr(0, plus));
        const std::string part = upper(written);
        // Catches "Ctrl++A" and also "Ctrl+", where nothing is left after the last plus.
        if (part.empty()) return bad("HotKey.EmptyPart");
        const std::uint32_t modifier = modifierNamed(part);
        if (plus == std::string_view::npos) {
            if (modifier) return bad("HotKey.NoKeyAfter", written);
            chord.key = keyNamed(part);
            if (chord.key == 0)
                return bad("HotKey.NotAKey", written);
            if (chord.key == hotkey::F12) return bad("HotKey.F12");
            // Letters and digits end at 0x5A, below F1's 0x70, so one comparison tells them from
            // the function keys.
            if (chord.modifiers == 0 && chord.key < hotkey::F1)
                return bad("HotKey.NeedsModifier");
            return {ParsedHotKey::Chord, chord, {}};
        }
        if (modifier == 0 && keyNamed(part))
            return bad("HotKey.NothingAfterKey", written);
        if (modifier == 0)
            return bad("HotKey.NotAModifier", written);
        if (chord.modifiers & modifier) return bad("HotKey.Twice", written);
        chord.modifiers |= modifier;
        // Each round drops a piece and its plus, so the loop ends: "Ctrl+Alt+W" gathers 0x2, then
        // 0x3, then takes W as the key.
        text.remove_prefix(plus + 1);
    }
}

std::string HotKeyUnreadMessage(const std::string& text, const std::string& why, lang::Language l) {
    return lang::Format(l, "HotKey.Unread", {text, why});
}

std::string HotKeyRefusedMessage(const std::string& text, std::uint32_t error, const std::string& errorText,
                                 lang::Language l) {
    if (error == hotkey::AlreadyRegistered) return lang::Format(l, "HotKey.Taken", {text});
    return lang::Format(l, "HotKey.Refused", {text, std::to_string(error), errorText});
}

HotKeyAction HotKeyPressAction(bool shown, bool unfolded, bool inFront) {
    return shown && unfolded && inFront ? HotKeyAction::Fold : HotKeyAction::Show;
}

}  // namespace wd
