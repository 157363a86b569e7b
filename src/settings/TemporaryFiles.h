#pragma once
// The temporary files of the settings file's atomic write: made beside the
// file as "wdk" + four hexadecimal digits + ".tmp", and renamed over it
// when written whole. A write that was cut off (the program killed, the
// power gone) leaves one behind; the next write removes such leftovers, and
// only files of exactly this form, so that nothing of anyone else's goes.
#include <string>

namespace wd::settings {

inline constexpr const char* kTemporaryPrefix = "wdk";

// A file name (no folder) that one of our writes made: "wdk", one to four
// hexadecimal digits, ".tmp", in any letter case (the system's own
// temporary names, which earlier versions used, have one to four digits).
inline bool IsOwnTemporaryName(const std::string& name) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    const std::string prefix = kTemporaryPrefix, suffix = ".tmp";
    if (name.size() < prefix.size() + 1 + suffix.size() || name.size() > prefix.size() + 4 + suffix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(name[i]) != prefix[i]) return false;
    const std::size_t digitsEnd = name.size() - suffix.size();
    for (std::size_t i = prefix.size(); i < digitsEnd; ++i)
        if (!hex(name[i])) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (lower(name[digitsEnd + i]) != suffix[i]) return false;
    return true;
}

}  // namespace wd::settings
