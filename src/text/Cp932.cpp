#include "text/Cp932.h"

#include "text/Unicode.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace wd::text {

namespace {

constexpr char32_t kNone = kNoCharacter;
constexpr char32_t kReplacement = kReplacementCharacter;

unsigned char byteAt(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// --- The shape of code page 932 ---
// Fixed here rather than left to the system's tables, so that both systems
// split and reject the same bytes: Windows reads the single bytes 0x80,
// 0xA0 and 0xFD to 0xFF as characters of its own, iconv rejects them.

bool isSingle(unsigned char b) { return b < 0x80 || (b >= 0xA1 && b <= 0xDF); }
bool isLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

bool wellFormed(const std::string& bytes) {
    if (bytes.size() == 1) return isSingle(byteAt(bytes, 0));
    return bytes.size() == 2 && isLead(byteAt(bytes, 0)) && isTrail(byteAt(bytes, 1));
}

// --- The system's table: one character each way ---

#ifdef _WIN32

// The bytes of one character, empty when the code page has no exact one.
std::string tableEncode(char32_t c) {
    wchar_t units[2];
    int count = 0;
    PutUtf16(c, [&](char32_t u) { units[count++] = static_cast<wchar_t>(u); });
    char bytes[8];
    BOOL usedDefault = FALSE;
    // Without WC_NO_BEST_FIT_CHARS a missing character silently becomes a
    // look-alike.
    const int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, units, count, bytes, sizeof bytes, nullptr,
                                      &usedDefault);
    if (n <= 0 || usedDefault) return {};
    return std::string(bytes, static_cast<std::size_t>(n));
}

// The character of one well-formed sequence, kNone when it has none.
char32_t tableDecode(const std::string& bytes) {
    wchar_t units[4];
    const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                      units, 4);
    if (n == 1) return units[0];
    if (n == 2 && IsHighSurrogate(units[0]) && IsLowSurrogate(units[1])) return CombineSurrogates(units[0], units[1]);
    return kNone;
}

#else

// One open conversion for the thread's life; its shift state is reset
// before every character.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (open()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The whole input converted, or nothing when any of it does not convert.
    // No //TRANSLIT: iconv then fails instead of substituting.
    std::string run(const std::string& in) {
        if (!open()) return {};
        char buffer[16];
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0)
            return {};
        return std::string(buffer, sizeof buffer - dstLeft);
    }

private:
    bool open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

std::string tableEncode(char32_t c) {
    thread_local Converter encoder("CP932", "UTF-8");
    std::string utf8;
    AppendUtf8(utf8, c);
    return encoder.run(utf8);
}

char32_t tableDecode(const std::string& bytes) {
    thread_local Converter decoder("UTF-8", "CP932");
    const std::string utf8 = decoder.run(bytes);
    if (utf8.empty()) return kNone;
    const Utf8Char c = DecodeUtf8(utf8, 0);
    return c.length == utf8.size() ? c.code : kNone;
}

#endif

// --- One character each way, by the rules shared by both systems ---

// The code page 932 bytes of a character, empty when it has no exact
// counterpart: the bytes must be well formed and read back as the same
// character. The read-back rejects the one-way mappings of iconv (U+00A5
// to 0x5C, U+2014 to 0x815C...), which Windows refuses as best fits.
std::string encodeChar(char32_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    std::string bytes = tableEncode(c);
    if (!wellFormed(bytes) || tableDecode(bytes) != c) return {};
    return bytes;
}

// Encodes the UTF-8 character at i onto `out`; returns its UTF-8 length.
std::size_t encodeAt(const std::string& utf8, std::size_t i, std::string& out, bool& lossless) {
    const Utf8Char c = DecodeUtf8(utf8, i);
    const std::string bytes = c.code == kNone ? std::string() : encodeChar(c.code);
    if (bytes.empty()) {
        out += '?';
        lossless = false;
    } else {
        out += bytes;
    }
    return c.length;
}

}  // namespace

Converted toCp932Checked(const std::string& utf8) {
    Converted result;
    result.text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) i += encodeAt(utf8, i, result.text, result.lossless);
    return result;
}

Converted fromCp932Checked(const std::string& cp932) {
    Converted result;
    result.text.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const unsigned char b = byteAt(cp932, i);
        // A lead byte without a trail byte is invalid alone; the next byte
        // starts a character of its own.
        const std::size_t n = isLead(b) && i + 1 < cp932.size() && isTrail(byteAt(cp932, i + 1)) ? 2 : 1;
        const std::string bytes = cp932.substr(i, n);
        char32_t c = b < 0x80 ? b : wellFormed(bytes) ? tableDecode(bytes) : kNone;
        if (c == kNone) {
            c = kReplacement;
            result.lossless = false;
        }
        AppendUtf8(result.text, c);
        i += n;
    }
    return result;
}

std::string toCp932(const std::string& utf8) { return toCp932Checked(utf8).text; }
std::string fromCp932(const std::string& cp932) { return fromCp932Checked(cp932).text; }

std::size_t cp932Length(const std::string& utf8) { return toCp932(utf8).size(); }

std::string cutToBytes(const std::string& utf8, std::size_t maxBytes) {
    std::string bytes;
    bool lossless = true;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t n = encodeAt(utf8, i, bytes, lossless);
        if (bytes.size() > maxBytes) break;  // the whole character or none of it
        i += n;
    }
    return utf8.substr(0, i);
}

}  // namespace wd::text
