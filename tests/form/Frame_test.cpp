// The main form at the monitor's DPI: designed at 96 DPI, its window
// scaled, its place on the screen kept in screen pixels.
#include "Fixture.h"
#include "settings/IniFile.h"

namespace wd::test {

// The form keeps its design in the model; its window takes DPI / 96, while
// its place on the screen and the stored Left and Top stay screen pixels.
TEST(DisplayScaling, TheWindowScalesAndItsPlaceStaysInScreenPixels) {
    struct Case {
        int dpi;
        Rect folded, unfolded;
    };
    for (const Case& c : std::vector<Case>{{96, rectXYWH(300, 200, 185, 18), rectXYWH(300, 200, 185, 325)},
                                           {120, rectXYWH(300, 200, 231, 23), rectXYWH(300, 200, 231, 406)},
                                           {144, rectXYWH(300, 200, 278, 27), rectXYWH(300, 200, 278, 488)}}) {
        SimApp s;
        s.desk.files[settings::IniPathFor(s.desk.exe)] = "[Setting]\r\nLeft=300\r\nTop=200\r\n";
        s.host.dpi = c.dpi;
        TaskMain& m = s.start();
        s.host.refresh();
        EXPECT_EQ(m.form.dpi, c.dpi);
        EXPECT_EQ(m.form.bounds, rectXYWH(300, 200, 185, 18)) << "the model keeps the design, at " << c.dpi;
        EXPECT_EQ(s.desk.window(m.form.handle)->rect, c.folded) << c.dpi;
        s.user.unfold();
        s.host.refresh();
        EXPECT_EQ(s.desk.window(m.form.handle)->rect, c.unfolded) << c.dpi;
        m.RequestClose();  // answered No: the settings are written all the same
        settings::IniFile after(s.desk);
        EXPECT_EQ(after.readInt("Setting", "Left", 0), 300) << c.dpi;
        EXPECT_EQ(after.readInt("Setting", "Top", 0), 200) << c.dpi;
    }
}

}  // namespace wd::test
