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

// Whether every byte belongs to a well-formed character.
bool IsUtf8(const std::string& s);
// The text with each byte that belongs to no well-formed character
// replaced by U+FFFD.
std::string ToValidUtf8(const std::string& s);

}  // namespace wd::text
