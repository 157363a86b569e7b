// The hotkey of "[Setting] HotKey=": its text, its registration at
// start-up, and what a press does to the form.
#include "Fixture.h"
#include "app/HotKey.h"
#include "settings/IniFile.h"
#include "text/Cp932.h"

namespace wd::test {

// Function keys count up from 0x70, so F12 is 0x70 + 11 = 0x7B and F24 is 0x87. A function key may
// stand alone, a letter or digit needs a modifier, and the key comes last with no modifier named
// twice. "Ctrl+F" is the letter F, not a function key without its number.
TEST(HotKey, TextOfTheCombination) {
    using hotkey::Alt, hotkey::Ctrl, hotkey::Shift, hotkey::Win;
    struct Case {
        const char* text;
        ParsedHotKey::Kind kind;
        std::uint32_t modifiers = 0, key = 0;
    } cases[] = {
        {"Ctrl+Alt+W", ParsedHotKey::Chord, Ctrl | Alt, 'W'},
        {"ctrl+ALT+w", ParsedHotKey::Chord, Ctrl | Alt, 'W'},
        {" Shift + F12 ", ParsedHotKey::Chord, Shift, 0x7B},
        {"Win+3", ParsedHotKey::Chord, Win, '3'},
        {"Alt+Win+Shift+Ctrl+Z", ParsedHotKey::Chord, Ctrl | Alt | Shift | Win, 'Z'},
        {"F1", ParsedHotKey::Chord, 0, 0x70},
        {"f24", ParsedHotKey::Chord, 0, 0x87},
        {"Ctrl+F9", ParsedHotKey::Chord, Ctrl, 0x78},
        {"", ParsedHotKey::None},
        {"  ", ParsedHotKey::None},
        // A letter or digit alone would take it from every program.
        {"W", ParsedHotKey::Bad},
        {"7", ParsedHotKey::Bad},
        {"Ctrl+", ParsedHotKey::Bad},
        {"+W", ParsedHotKey::Bad},
        {"Ctrl++W", ParsedHotKey::Bad},
        {"Ctrl+Ctrl+W", ParsedHotKey::Bad},
        {"Ctrl+Alt", ParsedHotKey::Bad},
        {"Ctrl+W+Alt", ParsedHotKey::Bad},
        {"Ctrl+WW", ParsedHotKey::Bad},
        {"Control+W", ParsedHotKey::Bad},
        {"Ctrl+F0", ParsedHotKey::Bad},
        {"Ctrl+F01", ParsedHotKey::Bad},
        {"Ctrl+F25", ParsedHotKey::Bad},
        {"Ctrl+F", ParsedHotKey::Chord, Ctrl, 'F'},
        {"Ctrl+;", ParsedHotKey::Bad},
        {"Ctrl+\xe3\x81\x82", ParsedHotKey::Bad},
        {"Ctrl Alt W", ParsedHotKey::Bad},
    };
    for (const Case& c : cases) {
        const ParsedHotKey got = ParseHotKey(c.text);
        EXPECT_EQ(got.kind, c.kind) << c.text;
        // Only a Chord has its combination compared; the None and Bad rows leave modifiers and key
        // at 0 without claiming anything about them.
        if (c.kind == ParsedHotKey::Chord) {
            EXPECT_EQ(got.chord, (HotKeyChord{c.modifiers, c.key})) << c.text;
        }
    }
}

namespace {

// Starts the program behind another program's window, with one line of settings. Call run() before
// press() or inFrontAndFocused(), since both go through m, which is null until then.
struct HotKeyApp : SimApp {
    TaskMain* m = nullptr;
    Hwnd other = 0;
    TaskMain& run(const std::string& setting) {
        other = addWindow("other");
        desk.foregroundWindow = other;
        // The settings must be in place before start(), because the hotkey is registered during
        // start-up. The text goes in as code page 932, which is why the tests convert it back when
        // they read the file.
        desk.files[settings::IniPathFor(desk.exe)] = text::toCp932("[Setting]\r\n" + setting + "\r\n");
        m = &start();
        return *m;
    }
    void press() { host.fire([this] { m->form.onHotKey(TitleStrip::kHotKeyId); }); }
    bool inFrontAndFocused() {
        return desk.foreground() == m->form.handle && host.focused == m->taskBar.listView1 &&
               m->frame.pageControl1->activePage == 0;
    }
};

}  // namespace

TEST(HotKey, RegisteredAtStartUpOrToldOnce) {
    struct Case {
        const char* setting;
        bool taken;
        std::size_t registered;
        const char* message;
    } cases[] = {
        {"HotKey=Ctrl+Alt+W", false, 1, nullptr},
        {"HotKey=", false, 0, nullptr},
        {"Time=0", false, 0, nullptr},
        {"HotKey=Ctrl+Alt+Q!", false, 0,
         "設定ファイルの HotKey=Ctrl+Alt+Q! はキーの組み合わせとして読めません。\r\nホットキーなしで動きます。"},
        {"HotKey=Ctrl+Alt+W", true, 0, "ホットキー Ctrl+Alt+W は他のプログラムが使っています。\r\nホットキーなしで動きます。"},
    };
    for (const Case& c : cases) {
        HotKeyApp s;
        // The combination is taken before the program starts, so that its own registration is the
        // one refused.
        if (c.taken) s.desk.hotKeysTaken.insert({hotkey::Ctrl | hotkey::Alt, 'W'});
        TaskMain& m = s.run(c.setting);
        // An ASSERT rather than an EXPECT, because the block below reads hotKeys[0].
        ASSERT_EQ(s.desk.hotKeys.size(), c.registered) << c.setting;
        if (c.registered) {
            EXPECT_EQ(s.desk.hotKeys[0].window, m.form.handle);
            EXPECT_EQ(s.desk.hotKeys[0].modifiers, hotkey::Ctrl | hotkey::Alt);
            EXPECT_EQ(s.desk.hotKeys[0].key, std::uint32_t{'W'});
        }
        ASSERT_EQ(s.host.messages.size(), c.message ? 1u : 0u) << c.setting;
        if (c.message) {
            EXPECT_EQ(s.host.messages[0], c.message);
        }
        // It runs on, folded as always; the file keeps the text.
        EXPECT_FALSE(m.frame.Unfolded);
        // Closing writes the settings, so this shows that even a text that could not be read, or a
        // key that was taken, is written back as the user typed it.
        m.RequestClose();
        EXPECT_NE(text::fromCp932(s.desk.files[settings::IniPathFor(s.desk.exe)]).find(c.setting), std::string::npos);
    }
}

TEST(HotKey, ShowsFromFoldedThenFoldsWhenInFront) {
    HotKeyApp s;
    TaskMain& m = s.run("HotKey=Ctrl+Alt+W");
    ASSERT_FALSE(m.frame.Unfolded);
    s.press();
    EXPECT_TRUE(m.frame.Unfolded);
    EXPECT_TRUE(s.inFrontAndFocused());
    EXPECT_EQ(m.table.RowCount(), 1);  // unfolding listed the windows
    s.press();
    EXPECT_FALSE(m.frame.Unfolded);
    EXPECT_TRUE(m.form.shown);
}

TEST(HotKey, ShowsFromHiddenAndFromBehindAnotherWindow) {
    HotKeyApp s;
    TaskMain& m = s.run("HotKey=Ctrl+Alt+W");
    // Hidden and folded: shown and unfolded.
    m.strip.MainFormShowClick();
    ASSERT_FALSE(m.form.shown);
    // The other window is put in front again before the press, so that the checks on the
    // foreground can only pass through what the press does.
    s.desk.foregroundWindow = s.other;
    s.press();
    EXPECT_TRUE(m.form.shown);
    EXPECT_TRUE(m.strip.FormShown);
    EXPECT_TRUE(m.frame.Unfolded);
    EXPECT_TRUE(s.inFrontAndFocused());
    EXPECT_TRUE(s.desk.window(m.form.handle)->visible);

    // Unfolded behind another window, on another tab: to the front, on the
    // window list, not folded.
    s.desk.foregroundWindow = s.other;
    // Page 2 and no focus undo two of the three things inFrontAndFocused looks at, and the line
    // before undid the third; the press has to restore them all. As the form is unfolded but not
    // in front, the press must not fold it.
    m.frame.pageControl1->activePage = 2;
    s.host.focused = nullptr;
    s.press();
    EXPECT_TRUE(m.frame.Unfolded);
    EXPECT_TRUE(s.inFrontAndFocused());

    // Hidden while unfolded: shown again, still unfolded.
    m.strip.MainFormShowClick();
    s.desk.foregroundWindow = s.other;
    s.press();
    EXPECT_TRUE(m.form.shown);
    EXPECT_TRUE(m.frame.Unfolded);
    EXPECT_TRUE(s.inFrontAndFocused());
}

}  // namespace wd::test
