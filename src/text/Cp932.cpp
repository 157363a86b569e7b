#include "text/Cp932.h"

#include <cstdint>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#include <cerrno>
#endif

namespace wd::text {

namespace {

// Decodes one UTF-8 character; returns its length in bytes (at least 1).
std::size_t utf8CharLength(const std::string& s, std::size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return i + n <= s.size() ? n : 1;
}

#ifdef _WIN32
std::string convert(const std::string& in, UINT from, UINT to) {
    if (in.empty()) return {};
    int wide = MultiByteToWideChar(from, 0, in.data(), static_cast<int>(in.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(from, 0, in.data(), static_cast<int>(in.size()), w.data(), wide);
    int bytes = WideCharToMultiByte(to, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(to, 0, w.data(), wide, out.data(), bytes, nullptr, nullptr);
    return out;
}
#else
// One character at a time, so that a character the target lacks is
// replaced rather than ending the conversion.
std::string convert(const std::string& in, const char* from, const char* to, bool fromUtf8) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    out.reserve(in.size() * 3 / 2);
    std::size_t i = 0;
    while (i < in.size()) {
        std::size_t n;
        if (fromUtf8) {
            n = utf8CharLength(in, i);
        } else {
            auto c = static_cast<unsigned char>(in[i]);
            n = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < in.size() ? 2 : 1;
        }
        char buf[8];
        char* src = const_cast<char*>(in.data() + i);
        std::size_t srcLeft = n;
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1))
            out += fromUtf8 ? std::string("?") : std::string("\xEF\xBF\xBD");
        else
            out.append(buf, sizeof buf - dstLeft);
        i += n;
    }
    iconv_close(cd);
    return out;
}
#endif

}  // namespace

#ifdef _WIN32
std::string toCp932(const std::string& utf8) { return convert(utf8, CP_UTF8, 932); }
std::string fromCp932(const std::string& cp932) { return convert(cp932, 932, CP_UTF8); }
#else
std::string toCp932(const std::string& utf8) { return convert(utf8, "UTF-8", "CP932", true); }
std::string fromCp932(const std::string& cp932) { return convert(cp932, "CP932", "UTF-8", false); }
#endif

std::size_t cp932Length(const std::string& utf8) { return toCp932(utf8).size(); }

std::string cutToBytes(const std::string& utf8, std::size_t maxBytes) {
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t n = utf8CharLength(utf8, i);
        std::size_t bytes = toCp932(utf8.substr(i, n)).size();
        if (used + bytes > maxBytes) break;
        used += bytes;
        i += n;
    }
    return utf8.substr(0, i);
}

}  // namespace wd::text
