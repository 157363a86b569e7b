#include "text/FileEncoding.h"

#include <algorithm>

#include "text/Unicode.h"

namespace wd::text {

namespace {

const std::string kUtf8Mark = "\xEF\xBB\xBF";
const std::string kUtf16LeMark = "\xFF\xFE";
const std::string kUtf16BeMark = "\xFE\xFF";

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool isAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string fromUtf16(const std::string& bytes, bool bigEndian) {
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[2 * k]), b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return bigEndian ? char32_t(a) << 8 | b : char32_t(b) << 8 | a;
    };
    std::string out;
    out.reserve(units * 3 / 2);
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(k);
        if (IsHighSurrogate(u) && k + 1 < units && IsLowSurrogate(unit(k + 1))) {
            AppendUtf8(out, CombineSurrogates(u, unit(k + 1)));
            ++k;
        } else {
            AppendUtf8(out, u);  // a lone surrogate too
        }
    }
    return out;
}

// The three-byte form of a surrogate (ED A0..BF 80..BF), which only a lone
// surrogate read from a UTF-16 file gives.
char32_t surrogateAt(const std::string& s, std::size_t i) {
    if (i + 3 > s.size() || static_cast<unsigned char>(s[i]) != 0xED) return kNoCharacter;
    const auto b1 = static_cast<unsigned char>(s[i + 1]), b2 = static_cast<unsigned char>(s[i + 2]);
    if (b1 < 0xA0 || b1 > 0xBF || (b2 & 0xC0) != 0x80) return kNoCharacter;
    return 0xD000 | char32_t(b1 & 0x3F) << 6 | (b2 & 0x3F);
}

std::string toUtf16(const std::string& text, bool bigEndian) {
    std::string out;
    out.reserve(text.size() * 2 + 2);
    auto put = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    put(0xFEFF);
    for (std::size_t i = 0; i < text.size();) {
        Utf8Char c = DecodeUtf8(text, i);
        if (c.code == kNoCharacter) {
            const char32_t s = surrogateAt(text, i);
            c = s == kNoCharacter ? Utf8Char{kReplacementCharacter, 1} : Utf8Char{s, 3};
        }
        PutUtf16(c.code, put);
        i += c.length;
    }
    return out;
}

}  // namespace

FileText DecodeFile(const std::string& bytes) {
    if (startsWith(bytes, kUtf8Mark)) return {FileEncoding::Utf8Bom, bytes.substr(kUtf8Mark.size())};
    if (startsWith(bytes, kUtf16LeMark)) return {FileEncoding::Utf16Le, fromUtf16(bytes.substr(2), false)};
    if (startsWith(bytes, kUtf16BeMark)) return {FileEncoding::Utf16Be, fromUtf16(bytes.substr(2), true)};
    if (!isAscii(bytes) && IsUtf8(bytes)) return {FileEncoding::Utf8, bytes};
    return {FileEncoding::Cp932, bytes};
}

std::string EncodeFile(const std::string& text, FileEncoding encoding) {
    switch (encoding) {
    case FileEncoding::Utf8Bom: return kUtf8Mark + text;
    case FileEncoding::Utf16Le: return toUtf16(text, false);
    case FileEncoding::Utf16Be: return toUtf16(text, true);
    case FileEncoding::Cp932:
    case FileEncoding::Utf8: break;
    }
    return text;
}

}  // namespace wd::text
