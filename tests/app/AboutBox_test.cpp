// The About box shows the product and the version that the version
// resource carries (both from the one place the version is kept).
#include "Fixture.h"
#include "windeck_version.h"

namespace wd::test {

TEST(Version, TheAboutBoxShowsTheProgramsVersion) {
    SimApp s;
    TaskMain& m = s.start();
    ui::Form& about = m.strip.aboutBox->form;
    EXPECT_EQ(about.find("ProductName")->caption, "DAXO WinDeck for Windows");
    EXPECT_EQ(about.find("Version")->caption, std::string("Version ") + WD_VERSION_TEXT);
    const std::string numbers = std::to_string(WD_VERSION_MAJOR) + "." + std::to_string(WD_VERSION_MINOR);
    EXPECT_EQ(std::string(WD_VERSION_TEXT).substr(0, numbers.size()), numbers);
    EXPECT_EQ(std::string(WD_VERSION_FILE_TEXT),
              numbers + "." + std::to_string(WD_VERSION_PATCH) + ".0");
}

}  // namespace wd::test
