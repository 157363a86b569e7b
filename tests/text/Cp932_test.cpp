// Code page 932: conversions that say when a character was lost, and byte
// cuts that keep double-byte characters whole.
#include <gtest/gtest.h>

#include <string>

#include "text/Cp932.h"

namespace wd::text {
namespace {

// Half-width and full-width kana, kanji, ASCII with the backslash, and
// characters of the vendor rows (circled digits, the near-equal sign, the
// full-width tilde and yen sign).
const std::string kJapanese = "ｱｲｳﾊﾟ ｰ アイウパ ー 漢字表示 C:\\Tools\\a~b ① ≒ ～ ￥ ・";

TEST(Cp932, JapaneseAndAsciiRoundTripWithTheirOwnBytes) {
    const Converted down = toCp932Checked("Aｱア漢\\~");
    EXPECT_TRUE(down.lossless);
    EXPECT_EQ(down.text, "A\xB1\x83\x41\x8A\xBF\\~");

    const Converted all = toCp932Checked(kJapanese);
    EXPECT_TRUE(all.lossless);
    EXPECT_EQ(all.text.find('?'), std::string::npos);
    const Converted up = fromCp932Checked(all.text);
    EXPECT_TRUE(up.lossless);
    EXPECT_EQ(up.text, kJapanese);
    EXPECT_EQ(toCp932(kJapanese), all.text);
    EXPECT_EQ(fromCp932(all.text), kJapanese);
}

// A character without an exact counterpart becomes one '?' and is
// reported; so is each byte that is no UTF-8. A look-alike does not count:
// iconv would write 0x5C for the yen sign and 0x815C for the em dash, which
// read back as other characters.
TEST(Cp932, ACharacterWithoutACounterpartBecomesAQuestionMarkAndIsReported) {
    struct Row {
        const char* what;
        std::string utf8;
        std::string cp932;
    } rows[] = {
        {"euro sign", "a€b", "a?b"},
        {"e acute", "caf\xC3\xA9", "caf?"},
        {"emoji, four UTF-8 bytes", "x😀y", "x?y"},
        {"yen sign U+00A5", "¥100", "?100"},
        {"em dash U+2014", "a—b", "a?b"},
        {"wave dash U+301C", "〜", "?"},
        {"next to kana", "ア€ｱ", "\x83\x41?\xB1"},
        {"a truncated UTF-8 character", "a\xE3\x81", "a??"},
        {"a stray continuation byte", "\x80z", "?z"},
        {"an encoded surrogate", "\xED\xA0\x80", "???"},
    };
    for (const Row& r : rows) {
        const Converted c = toCp932Checked(r.utf8);
        EXPECT_EQ(c.text, r.cp932) << r.what;
        EXPECT_FALSE(c.lossless) << r.what;
        EXPECT_EQ(toCp932(r.utf8), r.cp932) << r.what;
    }
    // A question mark of the text itself is no loss.
    EXPECT_TRUE(toCp932Checked("何?").lossless);
}

TEST(Cp932, BytesThatAreNoCharacterBecomeTheReplacementAndAreReported) {
    struct Row {
        const char* what;
        std::string cp932;
        std::string utf8;
    } rows[] = {
        {"a lead byte at the end", "a\x82", "a\xEF\xBF\xBD"},
        {"a lead byte before a byte that is no trail", "\x81 b", "\xEF\xBF\xBD b"},
        {"an unassigned pair", "\x85\x40z", "\xEF\xBF\xBDz"},
        {"single bytes outside the code page", "\x80\xA0\xFD\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Row& r : rows) {
        const Converted c = fromCp932Checked(r.cp932);
        EXPECT_EQ(c.text, r.utf8) << r.what;
        EXPECT_FALSE(c.lossless) << r.what;
    }
    // A trail byte in the ASCII range belongs to its lead byte.
    EXPECT_EQ(fromCp932Checked("\x83\x5C\x83\x7E").text, "ソミ");
}

TEST(Cp932, ByteCountsAndCutsKeepEveryCharacterWhole) {
    EXPECT_EQ(cp932Length("aｱあ€"), 5u);  // 1 + 1 + 2 + '?'

    const std::string a69(69, 'a');
    struct Row {
        std::string utf8;
        std::size_t limit;
        std::string cut;
    } rows[] = {
        {a69 + "あい", 70, a69},         // the lead byte would be the 70th
        {a69 + "あい", 71, a69 + "あ"},
        {a69 + "ｱい", 70, a69 + "ｱ"},   // a half-width kana is one byte
        {"漢字", 3, "漢"},
        {"漢字", 1, ""},
        {"€€a", 2, "€€"},                // each counts as its '?'
        {"abc", 0, ""},
        {"abc", 10, "abc"},
    };
    for (const Row& r : rows) {
        const std::string cut = cutToBytes(r.utf8, r.limit);
        EXPECT_EQ(cut, r.cut) << r.limit;
        EXPECT_LE(cp932Length(cut), r.limit);
    }
}

}  // namespace
}  // namespace wd::text
