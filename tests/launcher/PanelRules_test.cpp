// The launcher panel's decisions on fixed data: the rows' places, the typed
// row count, the stored start state, and how a label's launch starts its
// file (the shell's way or a process of its own, the command line, the
// placement).
#include <gtest/gtest.h>

#include "launcher/PanelRules.h"

namespace wd::launcher {

TEST(LauncherPanelRules, RowsLieTwentyTwoPixelsApartUnderTheButtons) {
    struct Case {
        int n;
        int top;
    } cases[] = {{1, 22}, {2, 44}, {3, 66}, {100, 2200}};
    for (const Case& c : cases) {
        const RowPlace r = RowBounds(c.n);
        EXPECT_EQ(r.checkBox, rectXYWH(4, c.top, 17, 20)) << c.n;
        EXPECT_EQ(r.button, rectXYWH(19, c.top, 20, 20)) << c.n;
        EXPECT_EQ(r.label.left, 42) << c.n;
        EXPECT_EQ(r.label.top, c.top) << c.n;
        EXPECT_EQ(r.label.height(), 20) << c.n;
    }
}

TEST(LauncherPanelRules, TypedCountIsKeptWithinOneToAHundred) {
    struct Case {
        const char* text;
        std::optional<int> count;
    } cases[] = {
        {"0", 1},           {"1", 1},           {"5", 5},           {"007", 7},         {"100", 100},
        {"101", 100},       {"250", 100},       {"", std::nullopt}, {"1a", std::nullopt}, {" 5", std::nullopt},
        {"-5", std::nullopt}, {"99999999999", std::nullopt},  // too many digits for a number
    };
    for (const Case& c : cases) EXPECT_EQ(TypedRowCount(c.text), c.count) << '"' << c.text << '"';
}

TEST(LauncherPanelRules, CountFieldTakesDigitsAndEditingKeysOnly) {
    for (char32_t ch : {U'0', U'5', U'9', U'\b', U'\x16' /* Ctrl+V */}) EXPECT_TRUE(CountFieldTakes(ch)) << static_cast<unsigned>(ch);
    for (char32_t ch : {U'a', U'-', U' ', U'.', U'５' /* a full-width digit */}) EXPECT_FALSE(CountFieldTakes(ch)) << static_cast<unsigned>(ch);
}

TEST(LauncherPanelRules, StoredStateNumbersAreNotTheEnumsOrder) {
    EXPECT_EQ(StoredStateValue(0), TProgState::psNormal);
    EXPECT_EQ(StoredStateValue(1), TProgState::psMaximized);
    EXPECT_EQ(StoredStateValue(2), TProgState::psMinimized);
    EXPECT_EQ(StoredStateValue(3), std::nullopt);
    EXPECT_EQ(StoredStateValue(-1), std::nullopt);
    EXPECT_EQ(StateToStore(TProgState::psNormal), std::nullopt);
    EXPECT_EQ(StateToStore(TProgState::psMaximized), 1);
    EXPECT_EQ(StateToStore(TProgState::psMinimized), 2);
}

TEST(LauncherPanelRules, CommandLineQuotesTheProgramAndTheDocument) {
    struct Case {
        const char* path;
        const char* options;
        const char* executable;  // as the shell names the program of the path
        ProcessCommand wanted;
    } cases[] = {
        {R"(C:\Tools\edit.exe)", "-n", R"(C:\Tools\edit.exe)", {R"(C:\Tools\edit.exe)", R"("C:\Tools\edit.exe" -n)"}},
        {R"(C:\Tools\edit.exe)", "", R"(C:\Tools\edit.exe)", {R"(C:\Tools\edit.exe)", R"("C:\Tools\edit.exe")"}},
        // A program is the file the shell names itself, in any letter case.
        {R"(C:\Tools\Tool.Exe)", "/x", R"(C:\TOOLS\TOOL.EXE)", {R"(C:\Tools\Tool.Exe)", R"("C:\Tools\Tool.Exe" /x)"}},
        {R"(C:\Tools\run.bat)", "a b", R"(C:\Tools\run.bat)", {R"(C:\Tools\run.bat)", R"("C:\Tools\run.bat" a b)"}},
        {R"(C:\Tools\old.com)", "", R"(C:\Tools\old.com)", {R"(C:\Tools\old.com)", R"("C:\Tools\old.com")"}},
        {R"(C:\Program Files\My App\app.exe)", "", R"(C:\Program Files\My App\app.exe)",
         {R"(C:\Program Files\My App\app.exe)", R"("C:\Program Files\My App\app.exe")"}},
        // A document: its program, and the document as one argument; the
        // options are the program's own and are not passed.
        {R"(C:\My Docs\read me.txt)", "-n", R"(C:\windows\notepad.exe)",
         {R"(C:\windows\notepad.exe)", R"("C:\windows\notepad.exe" "C:\My Docs\read me.txt")"}},
        {R"(C:\Program Files\Viewer\Picture Viewer.exe.txt)", "", R"(C:\Program Files\Ed\ed.exe)",
         {R"(C:\Program Files\Ed\ed.exe)", R"("C:\Program Files\Ed\ed.exe" "C:\Program Files\Viewer\Picture Viewer.exe.txt")"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LaunchCommand(c.path, c.options, c.executable), c.wanted) << c.path;
}

TEST(LauncherPanelRules, ShellStartsWhatHasNoProgramAndTheBrowser) {
    const std::optional<std::string> none;
    const std::string notepad = R"(C:\windows\notepad.exe)";
    EXPECT_TRUE(StartsThroughShell("", notepad));
    EXPECT_TRUE(StartsThroughShell(R"(C:\Music)", none));  // a folder, an unknown type, a missing file
    EXPECT_TRUE(StartsThroughShell(R"(C:\Program Files\Internet Explorer\IEXPLORE.EXE)",
                                   std::string(R"(C:\Program Files\Internet Explorer\IEXPLORE.EXE)")));
    EXPECT_FALSE(StartsThroughShell(R"(C:\Program Files\Internet Explorer\iexplore.exe)",
                                    std::string(R"(C:\Program Files\Internet Explorer\iexplore.exe)")));
    EXPECT_FALSE(StartsThroughShell(R"(C:\My Docs\read me.txt)", notepad));
}

TEST(LauncherPanelRules, PlacementIsTheCurrentFavouriteOrTheDefault) {
    using groups::FavouritePlace;
    struct Case {
        std::optional<FavouritePlace> current;
        Rect wanted;
    } cases[] = {
        {std::nullopt, rectXYWH(0, 0, 640, 480)},
        {FavouritePlace{30, 40, 500, 300}, rectXYWH(30, 40, 500, 300)},
        {FavouritePlace{-8, -8, 1040, 760}, rectXYWH(-8, -8, 1040, 760)},  // off the screen's edge is kept
        {FavouritePlace{30, 40, 0, 300}, rectXYWH(0, 0, 640, 480)},          // no area: the default
        {FavouritePlace{30, 40, 500, -5}, rectXYWH(0, 0, 640, 480)},
    };
    for (const Case& c : cases) EXPECT_EQ(LaunchPlacement(c.current), c.wanted);
}

}  // namespace wd::launcher
