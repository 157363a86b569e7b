// The code page 932 codec and the byte-limit cuts under arbitrary bytes,
// read both as UTF-8 and as code page 932. A cut never splits a character
// nor goes past its limit, a lossless conversion comes back unchanged, and
// nothing reads past the end.
#include <cstdint>
#include <string>

#include "text/Cp932.h"
#include "Require.h"

namespace {


// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        std::uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t limit = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // As code page 932: always valid UTF-8 out.
    const wd::text::Converted decoded = wd::text::fromCp932Checked(bytes);
    require(validUtf8(decoded.text));

    // As UTF-8 (and the decoded text, which is surely UTF-8).
    for (const std::string& utf8 : {bytes, decoded.text}) {
        const wd::text::Converted encoded = wd::text::toCp932Checked(utf8);
        if (encoded.lossless) require(wd::text::fromCp932(encoded.text) == utf8);
        require(wd::text::cp932Length(utf8) == encoded.text.size());
        const std::string cut = wd::text::cutToBytes(utf8, limit);
        require(utf8.compare(0, cut.size(), cut) == 0);
        require(wd::text::cp932Length(cut) <= limit);
        if (validUtf8(utf8)) require(validUtf8(cut));
    }
    return 0;
}
