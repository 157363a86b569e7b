#pragma once
// Code page 932, the encoding of the settings file and of every byte limit.
#include <cstddef>
#include <string>

namespace wd::text {

// UTF-8 to code page 932; characters it lacks become '?'.
std::string toCp932(const std::string& utf8);
// Code page 932 to UTF-8; invalid bytes become U+FFFD.
std::string fromCp932(const std::string& cp932);
// Length of a UTF-8 text counted in code page 932 bytes.
std::size_t cp932Length(const std::string& utf8);
// The longest prefix of a UTF-8 text that fits in `maxBytes` code page 932
// bytes, never splitting a character.
std::string cutToBytes(const std::string& utf8, std::size_t maxBytes);

}  // namespace wd::text
