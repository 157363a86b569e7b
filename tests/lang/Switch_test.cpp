// WinDeck in English: started with "[Setting] Language=en" it shows no
// Japanese text of its own, and the "x" menu's English item switches every
// text at once, to the very texts of a WinDeck started in Japanese, and
// writes or removes the key.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Fixture.h"
#include "settings/IniFile.h"
#include "text/Unicode.h"
#include "ui/Texts.h"

namespace wd::test {

namespace {

bool HasJapanese(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const text::Utf8Char c = text::DecodeUtf8(text, i);
        if ((c.code >= 0x3000 && c.code <= 0x30FF) || (c.code >= 0x4E00 && c.code <= 0x9FFF) ||
            (c.code >= 0xFF00 && c.code <= 0xFFEF))
            return true;
        i += c.length;
    }
    return false;
}

// Every text a form shows: captions, hints and lists, by control.
std::map<std::string, std::string> TextsOf(const ui::Form& form) {
    std::map<std::string, std::string> out;
    auto add = [&](const ui::Control& c, const std::string& name) {
        out[name] = c.caption;
        out[name + ":hint"] = c.hint;
        if (const auto* choice = dynamic_cast<const ui::ItemChoice*>(&c))
            for (std::size_t i = 0; i < choice->items.size(); ++i) out[name + ":" + std::to_string(i)] = choice->items[i];
    };
    add(form, form.name);
    for (const auto& c : form.controls()) add(*c, form.name + "." + c->name + "#" + std::to_string(&c - &form.controls()[0]));
    return out;
}

std::string IniOf(SimApp& s) { return s.desk.files[settings::IniPathFor(s.desk.exe)]; }

// Started on two windows of another program, unfolded, one row checked.
struct Shown : SimApp {
    TaskMain& m;
    explicit Shown(const std::string& ini) : m(startWith(ini)) {}
    TaskMain& startWith(const std::string& ini) {
        desk.files[settings::IniPathFor(desk.exe)] = ini;
        addWindow("w0");
        addWindow("w1");
        TaskMain& t = start();
        user.unfold();
        user.check(0);
        return t;
    }
};

}  // namespace

TEST(English, StartedInEnglishNoTextOfItsOwnIsJapanese) {
    Shown s("[Setting]\r\nLanguage=en\r\n");
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "English")->checked);
    std::map<std::string, std::string> texts = TextsOf(s.m.form);
    for (const auto& [name, text] : TextsOf(s.m.strip.aboutBox->form)) texts[name] = text;
    s.host.modalUsers.push_back([&](ui::Form& dialog) {
        for (const auto& [name, text] : TextsOf(dialog)) texts[name] = text;
    });
    s.host.mouseUp(*s.m.launcher.Button(1), ui::MouseButton::Right);
    for (const auto& [name, text] : texts) EXPECT_FALSE(HasJapanese(text)) << name << ": " << text;
    EXPECT_GT(texts.size(), 300u);
    // The tray icon's tip: the chosen shell command.
    ASSERT_EQ(s.desk.trayIcons.count(1), 1u);
    EXPECT_EQ(s.desk.trayIcons[1].tip, "Screen Saver\r\n DAXO WinDeck");

    // Its boxes too: the close request's question.
    s.m.frame.FormClose();
    ASSERT_FALSE(s.host.questions.empty());
    EXPECT_EQ(s.host.questions.back(), "Quit WinDeck?");
}

TEST(English, TheItemSwitchesEveryTextToTodaysJapaneseAndBackAndWritesTheKey) {
    Shown japanese("");
    Shown s("[Setting]\r\nLanguage=en\r\n");
    const auto english = TextsOf(s.m.form);

    s.user.choose(control<ui::MenuItem>(s.m, "English"));
    EXPECT_FALSE(control<ui::MenuItem>(s.m, "English")->checked);
    EXPECT_EQ(TextsOf(s.m.form), TextsOf(japanese.m.form));
    EXPECT_EQ(TextsOf(s.m.strip.aboutBox->form), TextsOf(japanese.m.strip.aboutBox->form));
    EXPECT_EQ(IniOf(s).find("Language"), std::string::npos);
    EXPECT_EQ(s.desk.trayIcons[1].tip, japanese.desk.trayIcons[1].tip);

    s.user.choose(control<ui::MenuItem>(s.m, "English"));
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "English")->checked);
    EXPECT_EQ(TextsOf(s.m.form), english);
    EXPECT_NE(IniOf(s).find("Language=en\r\n"), std::string::npos);
}

// A switch shows texts only: the snapshot taken at the last change of
// checks is still the one undo returns to.
TEST(English, ASwitchBetweenTileAndUndoKeepsTheSnapshot) {
    Shown s("");
    const Rect before = s.desk.windowRect(s.m.table.RowWindow(0));
    control(s.m, "ButtonHorizontal")->onClick();
    ASSERT_NE(s.desk.windowRect(s.m.table.RowWindow(0)), before);
    s.user.choose(control<ui::MenuItem>(s.m, "English"));
    control(s.m, "ButtonUndo")->onClick();
    EXPECT_EQ(s.desk.windowRect(s.m.table.RowWindow(0)), before);
}

TEST(English, HelpOpensTheEnglishFileBesideTheProgram) {
    SimApp s;
    s.desk.exe = "D:\\Tools\\WinDeck\\windeck.exe";
    s.desk.files["D:\\Tools\\WinDeck\\windeck.ini"] = "[Setting]\r\nLanguage=en\r\n";
    TaskMain& m = s.start();
    control<ui::MenuItem>(m, "Help1")->onClick();
    ASSERT_EQ(s.desk.shellLog.size(), 1u);
    EXPECT_EQ(s.desk.shellLog[0], "execute open D:\\Tools\\WinDeck\\help-en.htm show 1");
}

// Messages built with numbers and names take them in either language.
TEST(English, MessagesTakeTheirArgumentsInEnglish) {
    Shown s("[Setting]\r\nLanguage=en\r\nHotKey=Ctrl+Nothing\r\n");
    ASSERT_FALSE(s.host.messages.empty());
    EXPECT_EQ(s.host.messages.front(),
              "HotKey=Ctrl+Nothing in the settings file cannot be read as a key combination.\r\n\"Nothing\" is not "
              "the name of a key (letters, digits and F1 to F24 can be used).\r\nWinDeck runs without a hotkey.");
}

}  // namespace wd::test
