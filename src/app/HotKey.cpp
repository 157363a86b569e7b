#include "app/HotKey.h"

#include <cctype>
#include <string>
#include <utility>

namespace wd {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string upper(std::string_view s) {
    std::string u(s);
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
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] != '0') {
        int n = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return 0;
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 24) return hotkey::F1 + static_cast<std::uint32_t>(n - 1);
    }
    return 0;
}

}  // namespace

ParsedHotKey ParseHotKey(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return {};
    auto bad = [](std::string why) { return ParsedHotKey{ParsedHotKey::Bad, {}, std::move(why)}; };
    HotKeyChord chord;
    for (;;) {
        const std::size_t plus = text.find('+');
        const std::string_view written = trimmed(text.substr(0, plus));
        const std::string part = upper(written);
        if (part.empty()) return bad("「+」の前か後ろにキーの名前がありません。");
        const std::uint32_t modifier = modifierNamed(part);
        if (plus == std::string_view::npos) {
            if (modifier) return bad(std::string(written) + " のあとにキーがありません。");
            chord.key = keyNamed(part);
            if (chord.key == 0)
                return bad("「" + std::string(written) + "」はキーの名前ではありません（英字、数字、F1～F24 が使えます）。");
            if (chord.key == hotkey::F12) return bad("F12 はシステムがデバッガのために取ってあるので、Ctrl などを付けても使えません。");
            if (chord.modifiers == 0 && chord.key < hotkey::F1)
                return bad("英字と数字には Ctrl、Alt、Shift、Win のどれかを付けて下さい。");
            return {ParsedHotKey::Chord, chord, {}};
        }
        if (modifier == 0 && keyNamed(part))
            return bad(std::string(written) + " のあとには何も書けません（キーは最後に一つだけです）。");
        if (modifier == 0)
            return bad("「" + std::string(written) + "」は Ctrl、Alt、Shift、Win のどれでもありません。");
        if (chord.modifiers & modifier) return bad(std::string(written) + " が二度あります。");
        chord.modifiers |= modifier;
        text.remove_prefix(plus + 1);
    }
}

std::string HotKeyUnreadMessage(const std::string& text, const std::string& why) {
    return "設定ファイルの HotKey=" + text + " はキーの組み合わせとして読めません。\r\n" + why +
           "\r\nホットキーなしで動きます。";
}

std::string HotKeyRefusedMessage(const std::string& text, std::uint32_t error, const std::string& errorText) {
    if (error == hotkey::AlreadyRegistered)
        return "ホットキー " + text + " は他のプログラムが使っています。\r\nホットキーなしで動きます。";
    return "ホットキー " + text + " をシステムが受け付けません。\r\nError " + std::to_string(error) + " : " +
           errorText + "\r\nホットキーなしで動きます。";
}

HotKeyAction HotKeyPressAction(bool shown, bool unfolded, bool inFront) {
    return shown && unfolded && inFront ? HotKeyAction::Fold : HotKeyAction::Show;
}

}  // namespace wd
