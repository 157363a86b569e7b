// The About box: the product and the version that the version resource
// carries (both from the one place the version is kept), the greeting, the
// links, the gradient and the help beside the program.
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

TEST(About, GreetingAndLinks) {
    for (const std::string user : {"山田", ""}) {
        SimApp s;
        s.desk.user = user;
        TaskMain& m = s.start();
        EXPECT_EQ(m.strip.aboutBox->label1->caption, user + " 様\r\nご使用有難うございます m(__)m");
        control<ui::MenuItem>(m, "Version")->onClick();
        EXPECT_EQ(s.host.modals, std::vector<std::string>{"AboutBox"});
        m.strip.aboutBox->mail->onClick();
        m.strip.aboutBox->url->onClick();
        ASSERT_EQ(s.desk.shellLog.size(), 2u);
        EXPECT_EQ(s.desk.shellLog[0].rfind("execute open mailto:", 0), 0u);
        EXPECT_EQ(s.desk.shellLog[1].rfind("execute open https://", 0), 0u);
    }
}

TEST(About, GradientRunsFromBlackToTheMainFormsColour) {
    SimApp s;
    TaskMain& m = s.start();
    m.form.color = 0x30C8FF;  // changed after start-up
    m.strip.aboutBox->form.onShow();
    std::vector<ui::Form::Line> lines;
    m.strip.aboutBox->form.onPaint(lines);
    ASSERT_EQ(lines.size(), 168u);
    EXPECT_EQ(lines.front().from, (Point{0, 1}));
    EXPECT_EQ(lines.front().to, (Point{226, 1}));
    EXPECT_EQ(lines.front().color, TAboutBox::GradientColor(0x30C8FF, 1, 168));
    EXPECT_EQ(lines.back().color, 0x30C8FFu);
    // Each channel scaled on its own, with integer division: row 84 is half.
    EXPECT_EQ(lines[83].color, 0x18647Fu);
}

TEST(About, HelpOpensTheFileBesideTheProgram) {
    SimApp s;
    s.desk.exe = "D:\\Tools\\WinDeck\\windeck.exe";
    TaskMain& m = s.start();
    control<ui::MenuItem>(m, "Help1")->onClick();
    ASSERT_EQ(s.desk.shellLog.size(), 1u);
    EXPECT_EQ(s.desk.shellLog[0], "execute open D:\\Tools\\WinDeck\\help.htm show 1");
}

}  // namespace wd::test
