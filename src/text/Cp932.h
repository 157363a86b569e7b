#pragma once
// Code page 932, the encoding of the settings file and of every byte limit.
// A character converts only when it has an exact counterpart: one that
// would come back as another character (a "best fit", such as U+00A5 for
// a backslash) counts as missing, on Windows and on Linux alike.
#include <cstddef>
#include <string>

namespace wd::text {

// A converted text, and whether every character of the source had a
// counterpart. Each one that had none is replaced ('?' in code page 932,
// U+FFFD in UTF-8) and makes `lossless` false.
struct Converted {
    std::string text;
    bool lossless = true;
};

// UTF-8 to code page 932; characters it lacks, and bytes that are no
// UTF-8, become '?'.
Converted toCp932Checked(const std::string& utf8);
// Code page 932 to UTF-8; bytes that are no character become U+FFFD.
Converted fromCp932Checked(const std::string& cp932);

// The same conversions for callers that need only the text.
std::string toCp932(const std::string& utf8);
std::string fromCp932(const std::string& cp932);

// Length of a UTF-8 text counted in code page 932 bytes ('?' for a
// character it lacks counts one).
std::size_t cp932Length(const std::string& utf8);
// The longest prefix of a UTF-8 text that fits in `maxBytes` code page 932
// bytes, never splitting a character.
std::string cutToBytes(const std::string& utf8, std::size_t maxBytes);

}  // namespace wd::text
