// The settings file's text form and value encodings, file in and file out.
#include <gtest/gtest.h>

#include <iconv.h>

#include <functional>

#include "settings/IniFile.h"
#include "settings/TemporaryFiles.h"
#include "sim/SimDesktop.h"
#include "text/Cp932.h"

namespace wd::test {

using settings::IniFile;

namespace {

// Checks the settings file class against a simulated disk, mostly by comparing whole files byte
// for byte. An IniFile holds the text of its file; writes and deletions change that copy, and only
// save() puts it on the disk, so the tests fill desk.files first and look at it again after
// save(). Strings pass through the class as UTF-8 while the file holds code page 932 bytes. The
// other tests cover number forms, the path beside the program, many sections, a failed write and
// the names of temporary files.
const std::string kPath = "C:\\WinDeck\\windeck.ini";
// The literals here are UTF-8, so Japanese file text has to be turned into the bytes the disk
// would hold.
std::string cp(const std::string& utf8) { return text::toCp932(utf8); }

// UTF-8 text in another encoding by the system's converter, not by the
// code under test.
std::string iconvTo(const char* code, const std::string& utf8) {
    iconv_t cd = iconv_open(code, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << code;
    std::string out(utf8.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(utf8.data());
    std::size_t srcLeft = utf8.size(), dstLeft = out.size();
    char* dst = out.data();
    EXPECT_NE(iconv(cd, &src, &srcLeft, &dst, &dstLeft), static_cast<std::size_t>(-1)) << code;
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return out;
}

}  // namespace

TEST(IniFile, TextFormFileInFileOut) {
    struct Case {
        const char* what;
        std::optional<std::string> before;  // nullopt: no file
        std::function<void(IniFile&)> change;
        std::optional<std::string> after;  // nullopt: still no file
    };
    const Case cases[] = {
        {"a missing file is created by the first write", std::nullopt,
         [](IniFile& f) { f.writeInt("Setting", "Left", 5); }, "[Setting]\r\nLeft=5\r\n\r\n"},
        {"a missing file stays missing without a write", std::nullopt,
         [](IniFile& f) { f.deleteKey("Setting", "Left"); }, std::nullopt},
        {"names match without regard to case and keep their spelling", "[setting]\r\nLEFT=1\r\n",
         [](IniFile& f) { f.writeInt("Setting", "Left", 5); }, "[setting]\r\nLEFT=5\r\n\r\n"},
        {"blanks around lines, names and values go", "  [ Setting ]  \r\n\t Left  =  1  \r\n\r\n\r\n",
         [](IniFile& f) { f.writeInt("Setting", "Top", 2); }, "[Setting]\r\nLeft=1\r\nTop=2\r\n\r\n"},
        {"comments and lines before the first section are dropped",
         "junk\r\nA=1\r\n; note\r\n[S]\r\n;x=1\r\nK=1\r\n",
         [](IniFile& f) { f.writeInt("S", "K", 2); }, "[S]\r\nK=2\r\n\r\n"},
        {"a line without = inside a section is kept in its place", "[S]\r\nfree text\r\nK=1\r\n",
         [](IniFile& f) { f.writeInt("S", "N", 2); }, "[S]\r\nfree text\r\nK=1\r\nN=2\r\n\r\n"},
        {"order kept, new keys at the end of their section, new sections last",
         "[B]\r\nY=1\r\nX=1\r\n[A]\r\nZ=1\r\n",
         [](IniFile& f) { f.writeInt("C", "V", 1), f.writeInt("A", "W", 1), f.writeInt("b", "x", 2); },
         "[B]\r\nY=1\r\nX=2\r\n\r\n[A]\r\nZ=1\r\nW=1\r\n\r\n[C]\r\nV=1\r\n\r\n"},
        {"a section that comes again continues the first", "[A]\r\nK=1\r\n[B]\r\nL=1\r\n[a]\r\nM=1\r\n",
         [](IniFile& f) { f.writeInt("B", "L", 2); }, "[A]\r\nK=1\r\nM=1\r\n\r\n[B]\r\nL=2\r\n\r\n"},
        {"unknown sections and keys survive", "[Mine]\r\nK=1\r\n[Other]\r\nWho=knows = what\r\n",
         [](IniFile& f) { f.writeInt("Mine", "K", 2); },
         "[Mine]\r\nK=2\r\n\r\n[Other]\r\nWho=knows = what\r\n\r\n"},
        {"lines ending in LF alone read too", "[S]\nK=1\nL=2",
         [](IniFile& f) { f.writeInt("S", "K", 3); }, "[S]\r\nK=3\r\nL=2\r\n\r\n"},
        {"a deleted key is gone", "[S]\r\nK=1\r\nL=2\r\n",
         [](IniFile& f) { f.deleteKey("s", "k"); }, "[S]\r\nL=2\r\n\r\n"},
        {"writing what is there already leaves the file as it was", "; mine\r\n[S]\r\nK = 1\r\n",
         [](IniFile& f) { f.writeInt("S", "K", 1), f.writeBool("s", "k", true); }, "; mine\r\n[S]\r\nK = 1\r\n"},
        {"a section name ending in a lead byte and a blank keeps both, so it reads back as a section",
         "[A\x83 ]\r\nK=1\r\n", [](IniFile& f) { f.writeInt("B", "L", 1); },
         "[A\x83 ]\r\nK=1\r\n\r\n[B]\r\nL=1\r\n\r\n"},
        {"a line break cannot break a value out of its line", std::nullopt,
         [](IniFile& f) { f.writeString("S", "K", "a\r\n[X]\nb=1"); }, "[S]\r\nK=a  [X] b=1\r\n\r\n"},
        // Code page 932: values come back byte for byte, including codes that
        // do not survive a round trip through Unicode (0xED40 and 0xFA5C are
        // the same character), and a trail byte 0x5D is not a closing bracket.
        {"Japanese bytes are kept as they are",
         "[Button1]\r\nProgTitle=" + cp("ﾒﾓ帳　表ソ") + "\r\nOdd=\xED\x40\r\n" + cp("[ゾ") + "\r\n[" + cp("設定") + "]\r\nK=1\r\n",
         [](IniFile& f) {
             EXPECT_EQ(f.readString("Button1", "ProgTitle", ""), "ﾒﾓ帳　表ソ");
             EXPECT_EQ(f.readInt("設定", "K", 0), 1);
             f.writeString("Button1", "ProgDir", "C:\\ソフト");
         },
         "[Button1]\r\nProgTitle=" + cp("ﾒﾓ帳　表ソ") + "\r\nOdd=\xED\x40\r\n" + cp("[ゾ") + "\r\nProgDir=" +
             cp("C:\\ソフト") + "\r\n\r\n[" + cp("設定") + "]\r\nK=1\r\n\r\n"},
        // ア is 83 41 and ヂ 83 61: names that differ only in a trail byte
        // that is an ASCII letter are different names, not one in two cases.
        {"a trail byte that is a letter is not folded", "[" + cp("ア") + "]\r\nK=1\r\n[" + cp("ヂ") + "]\r\nK=2\r\n" +
             cp("ア") + "=a\r\n" + cp("ヂ") + "=b\r\n",
         [](IniFile& f) {
             EXPECT_EQ(f.readInt("ア", "K", 0), 1);
             EXPECT_EQ(f.readInt("ヂ", "K", 0), 2);
             EXPECT_EQ(f.readString("ヂ", "ア", ""), "a");
             EXPECT_EQ(f.readString("ヂ", "ヂ", ""), "b");
             f.writeInt("ヂ", "K", 3);
             f.writeString("ヂ", "ア", "c");
         },
         "[" + cp("ア") + "]\r\nK=1\r\n\r\n[" + cp("ヂ") + "]\r\nK=3\r\n" + cp("ア") + "=c\r\n" + cp("ヂ") +
             "=b\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimDesktop desk;
        if (c.before) desk.files[kPath] = *c.before;
        {
            IniFile ini(desk, kPath);
            c.change(ini);
            ini.save();
        }
        auto it = desk.files.find(kPath);
        ASSERT_EQ(it != desk.files.end(), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(it->second, *c.after);
        }
    }
}

// A file an editor saved in another encoding is read in it and written
// back in it, mark and all; text that code page 932 lacks survives in the
// Unicode forms. Code page 932 files, and files of ASCII alone, stay as
// they were; a new file is code page 932.
TEST(IniFile, FileEncodingsReadAndWrittenBack) {
    using text::FileEncoding;
    // The section name ends in a byte that would be a lead byte in code
    // page 932 (字 is E5 AD 97 in UTF-8): read as code page 932, its "]"
    // would be a trail byte.
    const std::string beyond = "😀𠮷한국어";  // none of it in code page 932
    auto plain = [&](bool unicode) {
        return "[Setting]\r\nBtnNo=7\r\nHotKey=Ctrl+Alt+W\r\n[Button1]\r\nProgTitle=メモ帳　表ソ\r\n"
               "ProgPath=C:\\ツール\\memo.exe\r\n[未知の字]\r\nキー=値\r\n" +
               (unicode ? "Beyond=" + beyond + "\r\n" : std::string()) + "\r\n";
    };
    auto written = [&](bool unicode) {
        return "[Setting]\r\nBtnNo=7\r\nHotKey=Ctrl+Alt+W\r\nLeft=5\r\n\r\n[Button1]\r\nProgTitle=メモ帳　表ソ\r\n"
               "ProgPath=C:\\ツール\\memo.exe\r\n\r\n[未知の字]\r\nキー=値\r\n" +
               (unicode ? "Beyond=" + beyond + "\r\n" : std::string()) + "\r\n[Button2]\r\nProgTitle=新しい" +
               (unicode ? beyond : std::string("?????")) + "\r\n\r\n";
    };
    struct Case {
        const char* what;
        FileEncoding encoding;
        std::function<std::string(const std::string&)> onDisk;
    };
    const Case cases[] = {
        {"code page 932", FileEncoding::Cp932, [](const std::string& t) { return iconvTo("CP932", t); }},
        {"UTF-8", FileEncoding::Utf8, [](const std::string& t) { return t; }},
        {"UTF-8 with a mark", FileEncoding::Utf8Bom, [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
        {"UTF-16 LE", FileEncoding::Utf16Le, [](const std::string& t) { return "\xFF\xFE" + iconvTo("UTF-16LE", t); }},
        {"UTF-16 BE", FileEncoding::Utf16Be, [](const std::string& t) { return "\xFE\xFF" + iconvTo("UTF-16BE", t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool unicode = c.encoding != FileEncoding::Cp932;
        sim::SimDesktop desk;
        desk.files[kPath] = c.onDisk(plain(unicode));
        {
            IniFile ini(desk, kPath);
            EXPECT_EQ(ini.encoding(), c.encoding);
            EXPECT_EQ(ini.readInt("setting", "btnno", 0), 7);
            EXPECT_EQ(ini.readString("Setting", "HotKey", ""), "Ctrl+Alt+W");
            EXPECT_EQ(ini.readString("Button1", "ProgTitle", ""), "メモ帳　表ソ");
            EXPECT_EQ(ini.readString("Button1", "ProgPath", ""), "C:\\ツール\\memo.exe");
            EXPECT_EQ(ini.readString("未知の字", "キー", ""), "値");
            if (unicode) {
                EXPECT_EQ(ini.readString("未知の字", "Beyond", ""), beyond);
            }
            ini.writeInt("Setting", "Left", 5);
            ini.writeString("Button2", "ProgTitle", "新しい" + beyond);
            ini.save();
        }
        EXPECT_EQ(desk.files[kPath], c.onDisk(written(unicode)));
        IniFile again(desk, kPath);
        EXPECT_EQ(again.encoding(), c.encoding);
        EXPECT_EQ(again.readString("Button2", "ProgTitle", ""), unicode ? "新しい" + beyond : "新しい?????");
    }
}

// Which encoding a file without a mark is read in: UTF-8 only when all
// that is beyond ASCII is well-formed UTF-8; code page 932 Japanese, half
// of it in UTF-8, or ASCII alone read as code page 932, as ever.
TEST(IniFile, AFileWithoutAMarkIsUtf8OnlyWhenItCanBeNothingElse) {
    using text::FileEncoding;
    const std::pair<std::string, FileEncoding> cases[] = {
        {"[S]\r\nK=1\r\n", FileEncoding::Cp932},
        {"[S]\r\nK=" + cp("メモ帳") + "\r\n", FileEncoding::Cp932},
        {"[S]\r\nK=" + cp("ﾃｽﾄ") + "\r\n", FileEncoding::Cp932},
        {"[S]\r\nK=" + cp("表示") + "\r\nL=メモ帳\r\n", FileEncoding::Cp932},
        {"[S]\r\nK=メモ帳\r\n", FileEncoding::Utf8},
        {"[S]\r\nK=\xC3\xA9\r\n", FileEncoding::Utf8},
        {"[S]\r\nK=\xE3\x81\r\n", FileEncoding::Cp932},   // cut short
        {"[S]\r\nK=\xC0\xAF\r\n", FileEncoding::Cp932},   // overlong
        {"[S]\r\nK=\xED\xA0\x80\r\n", FileEncoding::Cp932},  // a surrogate
    };
    for (const auto& [bytes, encoding] : cases) {
        sim::SimDesktop desk;
        desk.files[kPath] = bytes;
        IniFile ini(desk, kPath);
        EXPECT_EQ(ini.encoding(), encoding) << bytes;
        ini.writeString("S", "New", "日本語");
        ini.save();
        // Whatever it was read as, it reads back the same.
        EXPECT_EQ(IniFile(desk, kPath).readString("S", "New", ""), "日本語") << bytes;
    }
    sim::SimDesktop desk;
    IniFile ini(desk, kPath);
    ini.writeString("S", "K", "日本語");
    ini.save();
    EXPECT_EQ(desk.files[kPath], "[S]\r\nK=" + cp("日本語") + "\r\n\r\n") << "a new file";
}

// What UTF-16 can hold that is no text comes through as well: a lone
// surrogate is written back as it was; a last odd byte is no character.
TEST(IniFile, Utf16KeepsLoneSurrogates) {
    const std::string le = std::string("\xFF\xFE", 2) + iconvTo("UTF-16LE", "[S]\r\nK=a") +
                           std::string("\x00\xD8", 2) + iconvTo("UTF-16LE", "b\r\n");
    sim::SimDesktop desk;
    desk.files[kPath] = le + "\x41";
    IniFile ini(desk, kPath);
    EXPECT_EQ(ini.readString("S", "K", ""), "a\uFFFD\uFFFD\uFFFDb") << "given as valid UTF-8";
    ini.writeInt("S", "L", 1);
    ini.save();
    EXPECT_EQ(desk.files[kPath], le + iconvTo("UTF-16LE", "L=1\r\n\r\n"));
}

// One stored text is read as a number, a truth value and a string. A text that is no number gives
// the caller's default: 12abc reads as 7 and, since the other default is true, as true. A number
// counts as true unless it is zero, so 0x0 is false.
TEST(IniFile, ValueEncodings) {
    struct Case {
        const char* stored;
        int asInt;    // default 7
        bool asBool;  // default true
    };
    // Hexadecimal may fill all 32 bits and is then taken as signed, so 0xFFFFFFFF is -1, while a
    // ninth digit, as in 0x100000000, gives the default. Decimal must fit a signed int: 2147483647
    // is read, 2147483648 is not. The lowest int is spelled as a subtraction because 2147483648
    // itself does not fit an int.
    const Case cases[] = {
        {"0", 0, false},           {"1", 1, true},          {"2", 2, true},
        {"-50", -50, true},        {"+5", 5, true},         {"yes", 7, true},
        {"", 7, true},             {"12abc", 7, true},      {"0x1F", 31, true},
        {"0X1f", 31, true},        {"0x0", 0, false},       {"0x", 7, true},
        {"0xFFFFFFFF", -1, true},  {"0x100000000", 7, true}, {"2147483647", 2147483647, true},
        {"2147483648", 7, true},   {"-2147483648", -2147483647 - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        sim::SimDesktop desk;
        desk.files[kPath] = std::string("[S]\r\nV=") + c.stored + "\r\n";
        IniFile ini(desk, kPath);
        EXPECT_EQ(ini.readInt("S", "V", 7), c.asInt);
        EXPECT_EQ(ini.readBool("S", "V", true), c.asBool);
        // The string form hands back the text as stored, so 0x1F stays 0x1F, and an empty value
        // comes back empty instead of as the default.
        EXPECT_EQ(ini.readString("S", "V", "none"), c.stored);
        EXPECT_EQ(ini.readString("S", "Missing", "none"), "none");
        EXPECT_EQ(ini.readString("Missing", "V", "none"), "none");
    }
    // Written forms.
    sim::SimDesktop desk;
    // No file exists on this desk; text() shows the pending content without a save.
    IniFile ini(desk, kPath);
    ini.writeBool("S", "T", true);
    ini.writeBool("S", "F", false);
    ini.writeInt("S", "N", -50);
    ini.writeString("S", "E", "");
    EXPECT_EQ(ini.text(), "[S]\r\nT=1\r\nF=0\r\nN=-50\r\nE=\r\n\r\n");
    // A key with an empty value is present, so the default must not replace it.
    EXPECT_EQ(ini.readString("S", "E", "none"), "");
}

// Only a dot in the last part of the path starts an extension. For win.deck.exe the last dot
// counts, giving win.deck.ini; the dot in the folder Win.Deck does not, so that program without an
// extension just gets .ini added.
TEST(IniFile, PathBesideTheProgram) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\WinDeck\\windeck.exe", "C:\\WinDeck\\windeck.ini"},
        {"C:\\WinDeck\\win.deck.exe", "C:\\WinDeck\\win.deck.ini"},
        {"C:\\Win.Deck\\windeck", "C:\\Win.Deck\\windeck.ini"},
        {"C:\\ツール\\windeck.EXE", "C:\\ツール\\windeck.ini"},
    };
    for (auto [exe, ini] : cases) EXPECT_EQ(settings::IniPathFor(exe), ini) << exe;

    sim::SimDesktop desk;
    desk.exe = "D:\\Tools\\deck.exe";
    // Without a path the file is placed from the desk's program path, so exe has to be set before
    // this line.
    IniFile ini(desk);
    EXPECT_EQ(ini.path(), "D:\\Tools\\deck.ini");
}

// A file of many sections: each keeps its keys, a section that comes again
// (in other letter case) continues the first, and a write reaches its own
// section and no other; a new section goes at the end.
TEST(IniFile, ManySections) {
    sim::SimDesktop desk;
    std::string text;
    for (int n = 0; n < 2000; ++n) text += "[Button" + std::to_string(n) + "]\r\nK=" + std::to_string(n) + "\r\n";
    // A second header for a section that lies in the middle, so continuing it differs from adding
    // at the end of the file.
    text += "[BUTTON1000]\r\nL=7\r\n";
    desk.files[kPath] = text;
    IniFile ini(desk, kPath);
    EXPECT_EQ(ini.readInt("button0", "K", -1), 0);
    EXPECT_EQ(ini.readInt("Button1999", "k", -1), 1999);
    EXPECT_EQ(ini.readInt("Button1000", "L", -1), 7);
    // The sections run from 0 to 1999, so 2000 must give the default rather than a neighbour with
    // a similar name.
    EXPECT_EQ(ini.readInt("Button2000", "K", -1), -1);
    ini.writeInt("Button1999", "K", 5);
    ini.writeInt("New", "K", 1);
    ini.deleteKey("BUTTON0", "K");
    ini.save();
    const std::string& after = desk.files[kPath];
    // Deleting its only key leaves the header and its blank line; the empty section is not
    // removed.
    EXPECT_EQ(after.find("[Button0]\r\n\r\n[Button1]\r\nK=1\r\n"), 0u);
    EXPECT_NE(after.find("[Button1000]\r\nK=1000\r\nL=7\r\n\r\n"), std::string::npos);
    EXPECT_NE(after.find("[Button1999]\r\nK=5\r\n\r\n[New]\r\nK=1\r\n\r\n"), std::string::npos);
    // The repeated header's spelling is gone, as its keys moved under the first one.
    EXPECT_EQ(after.find("BUTTON1000"), std::string::npos);
}

// The change itself succeeds in memory; the failure comes out of save() as an AppError. The old
// text holds a comment that a rewrite would drop, so the comparison also notices a file rewritten
// with unchanged values.
TEST(IniFile, AFailedWriteLeavesTheOldFile) {
    sim::SimDesktop desk;
    const std::string old = "; old\r\n[S]\r\nK=1\r\n";
    desk.files[kPath] = old;
    desk.failWrites = true;
    IniFile ini(desk, kPath);
    ini.writeInt("S", "K", 2);
    EXPECT_THROW(ini.save(), AppError);
    EXPECT_EQ(desk.files[kPath], old);
}

// A write that would make the file larger than the reader takes is
// refused, and the file stays as it was: written, it would be refused at
// the next start and the user's settings lost. The limit counts the
// bytes on disk, two a character in UTF-16.
TEST(IniFile, AWriteOverTheLimitIsRefusedAndLeavesTheFile) {
    const std::string added = "L=1\r\n";
    auto file = [&](std::size_t afterWrite) {  // ends in "\r\n\r\n" as text() writes it
        const std::string head = "[S]\r\nK=";
        return head + std::string(afterWrite - head.size() - added.size() - 4, 'x') + "\r\n\r\n";
    };
    for (std::size_t size : {settings::kLargestFile, settings::kLargestFile + 1}) {
        SCOPED_TRACE(size);
        sim::SimDesktop desk;
        const std::string old = file(size);
        desk.files[kPath] = old;
        IniFile ini(desk, kPath);
        ini.writeInt("S", "L", 1);
        if (size <= settings::kLargestFile) {
            ini.save();
            EXPECT_EQ(desk.files[kPath].size(), size);
            continue;
        }
        try {
            ini.save();
            ADD_FAILURE() << "written";
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()), "設定ファイル \"" + kPath +
                                                 "\" は書き込むと 4 MB を超えるため、設定を保存できません。"
                                                 "このファイルは変更しません。");
        }
        EXPECT_TRUE(desk.files[kPath] == old);
    }
    // Half the limit in characters passes it in UTF-16, with the mark.
    sim::SimDesktop desk;
    const std::string old = "\xFF\xFE" + iconvTo("UTF-16LE", file(settings::kLargestFile / 2));
    desk.files[kPath] = old;
    IniFile ini(desk, kPath);
    ini.writeInt("S", "L", 1);
    EXPECT_THROW(ini.save(), AppError);
    EXPECT_TRUE(desk.files[kPath] == old);
}

// What the next write removes as the leftover of an earlier one: only the
// names our writes (and the system's temporary names of earlier versions)
// make; nothing that merely looks alike.
TEST(IniFile, OwnTemporaryNames) {
    // The accepted form is wdk, one to four hexadecimal digits and .tmp, in any letter case.
    for (const char* ours : {"wdk1A2B.tmp", "wdkffff.TMP", "WDK0.tmp", "wdk12.tmp", "wdkFFF.tmp"})
        EXPECT_TRUE(settings::IsOwnTemporaryName(ours)) << ours;
    // Each name breaks the form in one place: no digit at all, five digits, a G among the digits,
    // something before or after, or another ending. Accepting one would let a write delete a file
    // that is not ours.
    for (const char* others : {"wdk.tmp", "wdk12345.tmp", "wdkG1.tmp", "xwdk1.tmp", "wdk1.tmp.txt", "wdk1.txt",
                               "wdk1tmp", "wd1.tmp", "wdk 1.tmp", "wdk1.tm", "windeck.ini", "wdk1A2B.tmp "})
        EXPECT_FALSE(settings::IsOwnTemporaryName(others)) << others;
}

}  // namespace wd::test
