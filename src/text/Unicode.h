#pragma once
// UTF-8 one character at a time, shared by the code page 932 codec and the
// settings file's Unicode encodings.
#include <cstddef>
#include <string>

namespace wd::text {

constexpr char32_t kNoCharacter = 0xFFFFFFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character at i and its length; a byte that starts no well-formed
// character (overlong forms, surrogates and values beyond Unicode are
// none) is invalid on its own: kNoCharacter, length 1.
struct Utf8Char {
    char32_t code = kNoCharacter;
    std::size_t length = 1;
};
Utf8Char DecodeUtf8(const std::string& s, std::size_t i);

// Any value below 0x110000, surrogates too (as their three-byte forms).
void AppendUtf8(std::string& out, char32_t c);

// UTF-16: a character's units (one, or a surrogate pair), and the
// character of a pair.
constexpr bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
constexpr char32_t CombineSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
template <class Put>
void PutUtf16(char32_t c, Put&& put) {
    if (c < 0x10000) {
        put(c);
    } else {
        put(0xD800 + ((c - 0x10000) >> 10));
        put(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

// Whether every byte belongs to a well-formed character.
bool IsUtf8(const std::string& s);
// The text with each byte that belongs to no well-formed character
// replaced by U+FFFD.
std::string ToValidUtf8(const std::string& s);

}  // namespace wd::text
