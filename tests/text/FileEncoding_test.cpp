// The settings file's encodings, byte for byte: what a file reads as, and
// that writing back what was read gives the same bytes.
#include <gtest/gtest.h>

#include "text/FileEncoding.h"

namespace wd::test {

using text::FileEncoding;

TEST(FileEncoding, ReadAndWrittenBackByteForByte) {
    struct Case {
        const char* what;
        std::string bytes;
        FileEncoding encoding;
        std::string text;  // as read
    };
    const Case cases[] = {
        {"empty", "", FileEncoding::Cp932, ""},
        {"ASCII", "[S]\r\n", FileEncoding::Cp932, "[S]\r\n"},
        {"code page 932", "K=\x83\x41\x83\x61", FileEncoding::Cp932, "K=\x83\x41\x83\x61"},
        {"UTF-8", "K=\xE3\x82\xA2", FileEncoding::Utf8, "K=ア"},
        {"UTF-8 with a mark, ill-formed bytes kept", "\xEF\xBB\xBFK=\xFF\x83", FileEncoding::Utf8Bom, "K=\xFF\x83"},
        {"a mark alone", "\xEF\xBB\xBF", FileEncoding::Utf8Bom, ""},
        {"UTF-16 LE, a pair", std::string("\xFF\xFEK\0=\0\x42\xD8\xB7\xDF", 10), FileEncoding::Utf16Le, "K=𠮷"},
        {"UTF-16 BE, a pair", std::string("\xFE\xFF\0K\0=\xD8\x42\xDF\xB7", 10), FileEncoding::Utf16Be, "K=𠮷"},
        {"UTF-16 BE, lone surrogates", std::string("\xFE\xFF\xDC\x00\xD8\x00\0a", 8), FileEncoding::Utf16Be,
         "\xED\xB0\x80\xED\xA0\x80" "a"},
        {"UTF-16 LE, a NUL", std::string("\xFF\xFE\0\0", 4), FileEncoding::Utf16Le, std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const text::FileText read = text::DecodeFile(c.bytes);
        EXPECT_EQ(read.encoding, c.encoding);
        EXPECT_EQ(read.text, c.text);
        const std::string back = text::EncodeFile(read.text, read.encoding);
        EXPECT_EQ(back, c.bytes);
    }
    // A last odd byte of UTF-16 is no character.
    EXPECT_EQ(text::DecodeFile(std::string("\xFF\xFE" "a\0b", 5)).text, "a");
    // Text the program writes that is no UTF-8 goes to UTF-16 as U+FFFD.
    EXPECT_EQ(text::EncodeFile("\xFF", FileEncoding::Utf16Le), std::string("\xFF\xFE\xFD\xFF", 4));
}

}  // namespace wd::test
