// The hotkey of "[Setting] HotKey=": its text, its registration at
// start-up, and what a press does to the form.
#include "Fixture.h"
#include "app/HotKey.h"
#include "settings/IniFile.h"
#include "text/Cp932.h"

namespace wd::test {

TEST(HotKey, TextOfTheCombination) {
    using hotkey::Alt, hotkey::Ctrl, hotkey::Shift, hotkey::Win;
    // A bad text's reason holds `why`.
    struct Case {
        const char* text;
        ParsedHotKey::Kind kind;
        std::uint32_t modifiers = 0, key = 0;
        const char* why = "";
    } cases[] = {
        {"Ctrl+Alt+W", ParsedHotKey::Chord, Ctrl | Alt, 'W'},
        {"ctrl+ALT+w", ParsedHotKey::Chord, Ctrl | Alt, 'W'},
        {" Shift + F11 ", ParsedHotKey::Chord, Shift, 0x7A},
        {"Ctrl+F13", ParsedHotKey::Chord, Ctrl, 0x7C},
        {"Win+3", ParsedHotKey::Chord, Win, '3'},
        {"Ctrl+0", ParsedHotKey::Chord, Ctrl, '0'},
        {"Alt+9", ParsedHotKey::Chord, Alt, '9'},
        {"Alt+Win+Shift+Ctrl+Z", ParsedHotKey::Chord, Ctrl | Alt | Shift | Win, 'Z'},
        {"F1", ParsedHotKey::Chord, 0, 0x70},
        {"f24", ParsedHotKey::Chord, 0, 0x87},
        {"Ctrl+F9", ParsedHotKey::Chord, Ctrl, 0x78},
        {"", ParsedHotKey::None},
        {"  ", ParsedHotKey::None},
        // A letter or digit alone would take it from every program.
        {"W", ParsedHotKey::Bad, 0, 0, "付けて下さい"},
        {"7", ParsedHotKey::Bad, 0, 0, "付けて下さい"},
        // The system keeps F12 for the debugger, with any modifiers.
        {"F12", ParsedHotKey::Bad, 0, 0, "F12 はシステムがデバッガのために"},
        {"ctrl+alt+f12", ParsedHotKey::Bad, 0, 0, "F12 はシステムがデバッガのために"},
        {"Ctrl+", ParsedHotKey::Bad, 0, 0, "「+」の前か後ろ"},
        {"+W", ParsedHotKey::Bad, 0, 0, "「+」の前か後ろ"},
        {"Ctrl++W", ParsedHotKey::Bad, 0, 0, "「+」の前か後ろ"},
        {"Ctrl+ctrl+W", ParsedHotKey::Bad, 0, 0, "ctrl が二度あります"},
        {"Ctrl+Alt", ParsedHotKey::Bad, 0, 0, "Alt のあとにキーがありません"},
        {"Ctrl+W+Alt", ParsedHotKey::Bad, 0, 0, "W のあとには何も書けません"},
        {"Ctrl+WW", ParsedHotKey::Bad, 0, 0, "「WW」はキーの名前ではありません"},
        {"Control+W", ParsedHotKey::Bad, 0, 0, "「Control」は Ctrl、Alt、Shift、Win のどれでもありません"},
        {"Ctrl+F0", ParsedHotKey::Bad, 0, 0, "「F0」"},
        {"Ctrl+F01", ParsedHotKey::Bad, 0, 0, "「F01」"},
        {"Ctrl+F25", ParsedHotKey::Bad, 0, 0, "「F25」"},
        {"Ctrl+F", ParsedHotKey::Chord, Ctrl, 'F'},
        {"Ctrl+;", ParsedHotKey::Bad, 0, 0, "「;」"},
        {"Ctrl+\xe3\x81\x82", ParsedHotKey::Bad, 0, 0, "「\xe3\x81\x82」"},
        {"Ctrl Alt W", ParsedHotKey::Bad, 0, 0, "「Ctrl Alt W」"},
    };
    for (const Case& c : cases) {
        const ParsedHotKey got = ParseHotKey(c.text);
        EXPECT_EQ(got.kind, c.kind) << c.text;
        if (c.kind == ParsedHotKey::Chord) {
            EXPECT_EQ(got.chord, (HotKeyChord{c.modifiers, c.key})) << c.text;
        }
        if (c.kind == ParsedHotKey::Bad) {
            EXPECT_NE(got.why.find(c.why), std::string::npos) << c.text << ": " << got.why;
        }
    }
}

namespace {

struct HotKeyApp : SimApp {
    TaskMain* m = nullptr;
    Hwnd other = 0;
    TaskMain& run(const std::string& setting) {
        other = addWindow("other");
        desk.foregroundWindow = other;
        desk.files[settings::IniPathFor(desk.exe)] = text::toCp932("[Setting]\r\n" + setting + "\r\n");
        m = &start();
        return *m;
    }
    void press() { host.fire([this] { m->form.onHotKey(TitleStrip::kHotKeyId); }); }
    bool inFrontAndFocused() {
        return desk.foreground() == m->form.handle && host.focused == control<ui::ListView>(*m, "ListView1") &&
               control<ui::PageControl>(*m, "PageControl1")->activePage == 0;
    }
};

}  // namespace

TEST(HotKey, RegisteredAtStartUpOrToldOnce) {
    // `taken`: another program holds Ctrl+Alt+W; `error`: the system
    // refuses every combination with that code.
    struct Case {
        const char* setting;
        bool taken;
        std::size_t registered;
        const char* message;
        std::uint32_t error = 0;
    } cases[] = {
        {"HotKey=Ctrl+Alt+W", false, 1, nullptr},
        {"HotKey=", false, 0, nullptr},
        {"Time=0", false, 0, nullptr},
        {"HotKey=Ctrl+Alt+Q!", false, 0,
         "設定ファイルの HotKey=Ctrl+Alt+Q! はキーの組み合わせとして読めません。\r\n"
         "「Q!」はキーの名前ではありません（英字、数字、F1～F24 が使えます）。\r\nホットキーなしで動きます。"},
        {"HotKey=Shift+F12", false, 0,
         "設定ファイルの HotKey=Shift+F12 はキーの組み合わせとして読めません。\r\n"
         "F12 はシステムがデバッガのために取ってあるので、Ctrl などを付けても使えません。\r\n"
         "ホットキーなしで動きます。"},
        {"HotKey=Ctrl+Alt+W", true, 0, "ホットキー Ctrl+Alt+W は他のプログラムが使っています。\r\nホットキーなしで動きます。"},
        {"HotKey=Ctrl+Alt+W", false, 0, "ホットキー Ctrl+Alt+W は他のプログラムが使っています。\r\nホットキーなしで動きます。",
         1409},
        {"HotKey=Ctrl+Alt+W", false, 0,
         "ホットキー Ctrl+Alt+W をシステムが受け付けません。\r\nError 5 : system error 5\r\nホットキーなしで動きます。", 5},
    };
    for (const Case& c : cases) {
        HotKeyApp s;
        if (c.taken) s.desk.hotKeysTaken.insert({hotkey::Ctrl | hotkey::Alt, 'W'});
        s.desk.hotKeyError = c.error;
        TaskMain& m = s.run(c.setting);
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
    control<ui::PageControl>(m, "PageControl1")->activePage = 2;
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

// Only a shown, unfolded form in front folds; in every other state a press
// shows it unfolded, in front, on the "Task Bar" tab with its list focused.
TEST(HotKey, APressByTheFormsState) {
    struct Case {
        const char* why;
        bool unfolded, hidden, inFront;
        bool folds;
    } cases[] = {
        {"folded, in front", false, false, true, false},
        {"unfolded, hidden, still the foreground window", true, true, true, false},
        {"folded, hidden, still the foreground window", false, true, true, false},
        {"unfolded, in front", true, false, true, true},
    };
    for (const Case& c : cases) {
        HotKeyApp s;
        TaskMain& m = s.run("HotKey=Ctrl+Alt+W");
        if (c.unfolded) m.ToggleFold();
        if (c.hidden) m.strip.MainFormShowClick();
        ASSERT_EQ(m.frame.Unfolded, c.unfolded) << c.why;
        ASSERT_EQ(m.form.shown, !c.hidden) << c.why;
        control<ui::PageControl>(m, "PageControl1")->activePage = 2;
        s.host.focused = nullptr;
        s.desk.foregroundWindow = c.inFront ? m.form.handle : s.other;
        s.press();
        EXPECT_TRUE(m.form.shown) << c.why;
        EXPECT_TRUE(m.strip.FormShown) << c.why;
        if (c.folds) {
            EXPECT_FALSE(m.frame.Unfolded) << c.why;
            continue;
        }
        EXPECT_TRUE(m.frame.Unfolded) << c.why;
        EXPECT_TRUE(s.inFrontAndFocused()) << c.why;
        EXPECT_EQ(m.table.RowCount(), 1) << c.why;
    }
}

}  // namespace wd::test
