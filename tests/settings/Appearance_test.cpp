// The appearance of the "Setting" tab: the colour pairs stored and shown,
// the places in its lists, a change of the form's colour, a failed write.
#include "app/Ticking.h"
#include "settings/IniFile.h"
#include "ui/Build.h"

namespace wd::test {

namespace {

// Checks how colours travel between the settings file, the lists of the tab and the form. A colour
// is stored as its place in a list, so the tests start the program, act through the simulated host
// and read the file again with a new IniFile. Start-up writes back the places it ended up with,
// which is why the file can be compared straight after a start. A SimApp takes its file and its
// write failure before start(), while a Ticking is already running once constructed.
std::string iniPath(const SimApp& s) { return s.desk.exe.substr(0, s.desk.exe.size() - 4) + ".ini"; }

}  // namespace

TEST(Appearance, ColourPairsAreStoredAndShown) {
    Ticking s(0);
    settings::IniFile before(s.desk);
    EXPECT_EQ(before.readInt("TitleColor", "Back", 0), 36);
    EXPECT_EQ(before.readInt("TitleColor", "AFont", 0), 28);
    EXPECT_EQ(before.readInt("Setting", "FormColor", 0), 14);
    EXPECT_EQ(control<ui::ItemChoice>(s.m, "ColorBoxBack")->items.size(), 50u);
    EXPECT_EQ(control<ui::ItemChoice>(s.m, "ColorBoxForm")->items.size(), 20u);
    EXPECT_EQ(control<ui::ItemChoice>(s.m, "ColorBoxBack")->itemColors[17], 0xF0CAA6u);  // sky blue, as BGR
    EXPECT_EQ(control<ui::ItemChoice>(s.m, "ColorBoxBack")->items[17], "Sky Blue");
    EXPECT_EQ(control<ui::ItemChoice>(s.m, "ColorBoxFont")->items[49], "Window Text");
    EXPECT_EQ(control<ui::ItemChoice>(s.m, "ColorBoxForm")->items[19], "Medium Gray");
    EXPECT_EQ(s.m.form.color, cl::Aqua);
    EXPECT_EQ(s.strip(), (std::pair{cl::SystemFlag | 3, cl::SystemFlag | 19}));

    s.host.choose(*control<ui::ItemChoice>(s.m, "RadioGroupColorTarget"), 1);
    EXPECT_EQ(control<ui::ItemChoice>(s.m, "ColorBoxBack")->itemIndex, 21);
    s.host.choose(*control<ui::ItemChoice>(s.m, "ColorBoxFont"), 11);
    settings::IniFile after(s.desk);
    EXPECT_EQ(after.readInt("TitleColor", "ABack", 0), 21);
    EXPECT_EQ(after.readInt("TitleColor", "AFont", 0), 11);
    EXPECT_EQ(after.readInt("TitleColor", "Font", 0), 37);  // the inactive pair untouched
    EXPECT_EQ(control<ui::ItemChoice>(s.m, "RadioGroupColorTarget")->itemFontColors[1], 0x00FFFFu);
    EXPECT_EQ(s.strip(), (std::pair{cl::SystemFlag | 2, Color{0x00FFFF}}));

    s.host.choose(*control<ui::ItemChoice>(s.m, "ColorBoxForm"), 9);
    EXPECT_EQ(s.m.form.color, cl::Red);
    EXPECT_EQ(control(s.m, "Panel1")->color, cl::Red);
    EXPECT_EQ(settings::IniFile(s.desk).readInt("Setting", "FormColor", 0), 9);
}

TEST(Appearance, PlacesOutsideTheListsSelectNothingAndStoreMinusOne) {
    SimApp s;
    s.desk.files[iniPath(s)] = "[TitleColor]\r\nBack=60\r\nAFont=-3\r\n[Setting]\r\nFormColor=25\r\n";
    TaskMain& m = s.start();
    const Color none = appearance::kNoSelection;
    EXPECT_EQ(control<ui::ItemChoice>(m, "ColorBoxBack")->itemIndex, -1);
    EXPECT_EQ(control(m, "LabelTitle")->color, none);
    EXPECT_EQ(control<ui::ItemChoice>(m, "RadioGroupColorTarget")->itemFontColors[1], none);
    EXPECT_EQ(m.form.color, none);
    settings::IniFile ini(s.desk);
    EXPECT_EQ(ini.readInt("TitleColor", "Back", 0), -1);
    EXPECT_EQ(ini.readInt("TitleColor", "AFont", 0), -1);
    EXPECT_EQ(ini.readInt("Setting", "FormColor", 0), -1);
}

TEST(Appearance, APlaceEqualToItsListsSizeSelectsNothing) {
    SimApp s;
    // 50 title colours, 20 form colours: places 0 to 49 and 0 to 19.
    s.desk.files[iniPath(s)] =
        "[TitleColor]\r\nBack=50\r\nFont=50\r\nABack=50\r\nAFont=50\r\n[Setting]\r\nFormColor=20\r\n";
    TaskMain& m = s.start();
    const Color none = appearance::kNoSelection;
    const ui::ItemChoice& target = *control<ui::ItemChoice>(m, "RadioGroupColorTarget");
    for (std::size_t item : {0u, 1u}) {
        EXPECT_EQ(target.itemColors[item], none) << item;
        EXPECT_EQ(target.itemFontColors[item], none) << item;
    }
    EXPECT_EQ(control<ui::ItemChoice>(m, "ColorBoxForm")->itemIndex, -1);
    EXPECT_EQ(m.form.color, none);
    settings::IniFile ini(s.desk);
    for (const char* key : {"Back", "Font", "ABack", "AFont"}) EXPECT_EQ(ini.readInt("TitleColor", key, 0), -1) << key;
    EXPECT_EQ(ini.readInt("Setting", "FormColor", 0), -1);
}

TEST(Appearance, FormColourChangeFoldsAndUnfoldsAndSoRelists) {
    for (bool unfolded : {true, false}) {
        Ticking s(2);
        if (!unfolded) s.user.unfold();
        const int height = control(s.m, "Panel1")->bounds.height();
        const Hwnd fresh = s.addWindow("fresh");
        s.host.choose(*control<ui::ItemChoice>(s.m, "ColorBoxForm"), 9);
        EXPECT_EQ(s.m.frame.Unfolded, unfolded);
        EXPECT_EQ(control(s.m, "Panel1")->bounds.height(), height) << unfolded;
        EXPECT_EQ(s.m.table.RowWindow(0), fresh) << unfolded;
    }
}

TEST(Appearance, AFailedWriteAtStartUpIsToldOnceAndStartUpGoesOn) {
    SimApp s;
    s.desk.failWrites = true;
    TaskMain& m = s.start();
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].find("Access is denied"), std::string::npos);
    EXPECT_FALSE(m.frame.Unfolded);         // folded at the end
    EXPECT_TRUE(m.form.topmost);
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
    EXPECT_EQ(control(m, "LabelTitle")->color, cl::SystemFlag | 3);  // the colours applied all the same
    EXPECT_EQ(m.form.color, cl::Aqua);
}

}  // namespace wd::test
