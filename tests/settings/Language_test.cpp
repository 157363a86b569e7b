// "[Setting] Language=": en is English; absent, ja or anything else is
// Japanese. Saving writes en, and takes the key away for Japanese.
#include <gtest/gtest.h>

#include "settings/GeneralSettings.h"
#include "sim/SimDesktop.h"

namespace wd::test {

// Each case reads one stored form, then writes English and Japanese through the same IniFile, so
// both writes are tried over an absent key, a known value and an unknown one.
TEST(LanguageSetting, ReadsEnOnlyAndWritesItOrRemovesTheKey) {
    struct Case {
        std::string file;
        lang::Language read;
    } cases[] = {{"", lang::Language::Japanese},
                 {"[Setting]\r\nLanguage=ja\r\n", lang::Language::Japanese},
                 {"[Setting]\r\nLanguage=fr\r\n", lang::Language::Japanese},
                 {"[Setting]\r\nLanguage=en\r\n", lang::Language::English},
                 {"[setting]\r\nlanguage=EN\r\n", lang::Language::English}};
    for (const Case& c : cases) {
        sim::SimDesktop desk;
        Platform p = desk.platform();
        // The first case plants an empty file, not a missing one.
        desk.files["C:\\t.ini"] = c.file;
        settings::IniFile ini(p.files, "C:\\t.ini");
        GeneralSettings s = settings::ReadGeneral(ini);
        EXPECT_EQ(s.language, c.read) << c.file;

        s.language = lang::Language::English;
        settings::WriteGeneral(ini, s);
        EXPECT_EQ(ini.readString("Setting", "Language", ""), "en") << c.file;
        s.language = lang::Language::Japanese;
        settings::WriteGeneral(ini, s);
        // The default "none" tells a removed key from one stored as ja or left empty.
        EXPECT_EQ(ini.readString("Setting", "Language", "none"), "none") << c.file;
        // The search leaves out the first letter so that it finds both "Language" and the last
        // case's "language".
        EXPECT_EQ(ini.text().find("anguage"), std::string::npos) << c.file;
    }
}

}  // namespace wd::test
