// The general settings on a started WinDeck: what a start loads, what a
// close request writes, and what a failed write leaves behind.
#include <sstream>

#include "Fixture.h"
#include "groups/FavouriteSlots.h"
#include "settings/IniFile.h"
#include "text/Cp932.h"
#include "text/FileEncoding.h"

namespace wd::test {

namespace {

// Ends every line in CRLF, the last one too, and an empty string gives a blank line. Bytes pass
// through unconverted, so Japanese text is UTF-8 unless the caller converts it first.
std::string ini(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// Takes the path from the simulated program's own path, so a test plants its file where the
// started program looks for it.
std::string iniPath(const SimApp& s) { return settings::IniPathFor(s.desk.exe); }

// Everything the general settings load, in one comparable picture.
struct State {
    // The initial values are the defaults of a start without a file. State{} is therefore an
    // expected picture in itself, and a case changes only the fields its keys affect.
    bool trayIcon = true;
    int buttons = 3;
    int page = 0, combo = 0;
    bool shell = true, open = false, leftCascade = true, rightCascade = false, clock = false;
    int formColor = 14;
    // The lengths count as well: four browsers, sixteen folders and five favourites, with the last
    // browser and the last favourite chosen by default.
    std::vector<bool> browsers{false, false, false, true};
    std::vector<bool> folders = std::vector<bool>(16, true);
    std::vector<bool> favourites{false, false, false, false, true};
    int left = 100, top = 100;
    int opacity = 255;
    // Kept beside the number because the label's text is stored under a key of its own,
    // ClearCaption, and can differ from the position.
    std::string opacityText = "100%";
};

std::vector<ui::MenuItem*> favouriteItems(TaskMain& m) { return control<ui::MenuItem>(m, "ListViewFavorite")->items; }

// Takes the values from the live controls and the form, not from the file, so a key that is read
// but never reaches its control shows as a difference.
State read(TaskMain& m) {
    State s;
    s.trayIcon = control<ui::MenuItem>(m, "TrayIconShow")->checked;
    // The count in use since the start. The UpDown1 control holds the number wanted for the next
    // start, and the two differ once a user changes it.
    s.buttons = m.launcher.LaunchButtonCount;
    s.page = control<ui::PageControl>(m, "PageControl1")->activePage;
    s.combo = control<ui::ItemChoice>(m, "ComboBox1")->itemIndex;
    s.shell = control<ui::MenuItem>(m, "BtnSelectShell")->checked;
    s.open = control<ui::MenuItem>(m, "BtnSelectOpen")->checked;
    s.leftCascade = control<ui::MenuItem>(m, "PopupMenuLeftCascade")->checked;
    s.rightCascade = control<ui::MenuItem>(m, "PopupMenuRightCascade")->checked;
    s.clock = control<ui::CheckBox>(m, "CheckBoxTime")->checked;
    s.formColor = control<ui::ItemChoice>(m, "ColorBoxForm")->itemIndex;
    // The lists start out filled with defaults. Without clearing them first, the four browsers
    // read would be added to the four defaults and give eight digits.
    s.browsers.clear();
    for (auto* item : control<ui::PopupMenu>(m, "PopupMenuBitBtnBrowser")->items) s.browsers.push_back(item->checked);
    s.folders.clear();
    for (const auto& row : control<ui::ListView>(m, "ListView3")->items) s.folders.push_back(row.checked);
    s.favourites.clear();
    for (auto* item : favouriteItems(m)) s.favourites.push_back(item->checked);
    s.left = m.form.bounds.left;
    s.top = m.form.bounds.top;
    s.opacity = control<ui::Range>(m, "TrackBar1")->position;
    s.opacityText = control(m, "LabelClear")->caption;
    return s;
}

// Readable in a failed comparison.
std::string describe(const State& s) {
    // One digit for each flag, so a list that is too short or too long differs in the text as
    // well.
    auto bits = [](const std::vector<bool>& v) {
        std::string b;
        for (bool x : v) b += x ? '1' : '0';
        return b;
    };
    std::ostringstream o;
    // Tests compare two States through this text alone, so a field added to State must be added
    // here too, or a difference in it goes unnoticed.
    o << "tray=" << s.trayIcon << " buttons=" << s.buttons << " page=" << s.page << " combo=" << s.combo
      << " shell=" << s.shell << " open=" << s.open << " cascade=" << s.leftCascade << s.rightCascade
      << " clock=" << s.clock << " formColor=" << s.formColor << " browsers=" << bits(s.browsers)
      << " folders=" << bits(s.folders) << " favourites=" << bits(s.favourites) << " at=" << s.left << ","
      << s.top << " opacity=" << s.opacity << " " << s.opacityText;
    return o.str();
}

void closeAnswering(SimApp& s, bool yes) {
    // The answer has to be waiting before the click, because the question is asked while the click
    // is handled. Yes closes the program and No leaves it running; the settings are written before
    // the question in both cases.
    s.host.answers = {yes};
    s.host.fire([&] { control(*s.app, "ButtonExit")->onClick(); });
}

// Every setting away from its default, as a user may leave them; gives the
// state read back (the launcher count shows at the next start).
State changeEverything(TaskMain& m) {
    m.strip.TrayIconShowClick();  // the "x" menu's switch
    // This does not change the launcher at once, which is why the count is set by hand in the
    // returned state.
    control<ui::Range>(m, "UpDown1")->position = 42;
    control<ui::PageControl>(m, "PageControl1")->activePage = 1;
    control<ui::ItemChoice>(m, "ComboBox1")->itemIndex = 5;
    control<ui::MenuItem>(m, "BtnSelectOpen")->setChecked(true);
    control<ui::MenuItem>(m, "PopupMenuLeftCascade")->checked = false;
    control<ui::MenuItem>(m, "PopupMenuRightCascade")->checked = true;
    control<ui::CheckBox>(m, "CheckBoxTime")->checked = true;
    control<ui::PopupMenu>(m, "PopupMenuBitBtnBrowser")->items[1]->setChecked(true);
    // Rows 3 and 7 are cleared and the other fourteen stay offered, so a mix-up of row numbers
    // would show.
    control<ui::ListView>(m, "ListView3")->items[3].checked = control<ui::ListView>(m, "ListView3")->items[7].checked =
        false;
    favouriteItems(m)[1]->setChecked(true);
    m.form.bounds = rectXYWH(300, 200, 185, 18);
    // 128 of 255 is about 50 percent. The caption is set separately because it is saved as text
    // and not worked out again from the position.
    control<ui::Range>(m, "TrackBar1")->setPosition(128);
    control(m, "LabelClear")->caption = "50%";
    // Read back instead of listed by hand, so that whatever setChecked does to the neighbouring
    // items is part of the expected picture.
    State changed = read(m);
    // The running launcher still has its old count here; 42 is what the next start must show.
    changed.buttons = 42;
    return changed;
}

}  // namespace

TEST(Settings, FirstStartWithoutAFileGivesEveryDefault) {
    SimApp s;
    TaskMain& m = s.start();
    EXPECT_EQ(describe(read(m)), describe(State{}));
    // The number control and its edit box are not part of State, so they are checked on their own.
    EXPECT_EQ(control<ui::Range>(m, "UpDown1")->position, 3);
    EXPECT_EQ(control<ui::Edit>(m, "Memo1")->caption, "3");
    EXPECT_EQ(s.desk.trayIcons.size(), 1u);
}

TEST(Settings, StoredValuesLoadIntoTheirControls) {
    struct Case {
        const char* what;
        std::string file;
        // Turns the defaults into what the case expects, so each case names only the fields its
        // file changes.
        void (*expect)(State&);
    };
    // Out-of-range numbers go to the nearest limit: opacity 5 gives 10, BtnNo 0 gives 1 and 500
    // gives 100. LeftCascade=no is not a number, so the default, on, stays, while Time=2 counts as
    // on. A choice whose key is absent counts as chosen and the last one wins: with browser 3
    // stored as 0, browser 2 is the result, and with favourites 3 and 4 stored as 0, the absent 2
    // wins over the stored 1.
    const Case cases[] = {
        {"a negative left becomes 0, a far one stays", ini({"[Setting]", "Left=-50", "Top=20"}),
         [](State& s) { s.left = 0, s.top = 20; }},
        {"a left beyond the screen is used as it is", ini({"[setting]", "left=5000", "TOP=-1"}),
         [](State& s) { s.left = 5000, s.top = 0; }},
        {"both modes of the open button stored as on: the later wins",
         ini({"[Setting]", "BtnSelectShellChecked=1", "BtnSelectOpenChecked=1"}),
         [](State& s) { s.shell = false, s.open = true; }},
        {"no browser chosen",
         ini({"[BrowserChecked]", "PopupMenuBitBtnBrowserItemsChecked0=0", "PopupMenuBitBtnBrowserItemsChecked1=0",
              "PopupMenuBitBtnBrowserItemsChecked2=0", "PopupMenuBitBtnBrowserItemsChecked3=0"}),
         [](State& s) { s.browsers = {false, false, false, false}; }},
        {"the last browser stored as chosen wins", ini({"[BrowserChecked]", "PopupMenuBitBtnBrowserItemsChecked3=0"}),
         [](State& s) { s.browsers = {false, false, true, false}; }},
        {"an opacity below the track bar's range", ini({"[Setting]", "ClearPosition=5"}),
         [](State& s) { s.opacity = 10; }},
        {"opacity and its label as stored", ini({"[Setting]", "ClearPosition=0x80", "ClearCaption=50%"}),
         [](State& s) { s.opacity = 128, s.opacityText = "50%"; }},
        {"too few launcher buttons", ini({"[Setting]", "BtnNo=0"}), [](State& s) { s.buttons = 1; }},
        {"too many launcher buttons", ini({"[Setting]", "BtnNo=500"}), [](State& s) { s.buttons = 100; }},
        {"tab, command and form colour", ini({"[Setting]", "ActivePage=2", "ActiveCombo=8", "FormColor=19"}),
         [](State& s) { s.page = 2, s.combo = 8, s.formColor = 19; }},
        {"a tab or command that does not exist gives the first; a colour none",
         ini({"[Setting]", "ActivePage=3", "ActiveCombo=9", "FormColor=25"}),
         [](State& s) { s.formColor = -1; }},
        {"tray icon, cascade and clock", ini({"[Setting]", "IconShowChecked=0", "LeftCascade=no", "RightCascade=1", "Time=2"}),
         [](State& s) { s.trayIcon = false, s.rightCascade = true, s.clock = true; }},
        {"special folders not offered",
         ini({"[FolderChecked]", "ListViewItemsChecked0=0", "ListViewItemsChecked15=0"}),
         [](State& s) { s.folders[0] = s.folders[15] = false; }},
        {"the last favourite stored as current wins",
         ini({"[ListViewE3]", "Checked=0", "[ListViewE4]", "Checked=0", "[ListViewE1]", "Checked=1"}),
         [](State& s) { s.favourites = {false, false, true, false, false}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimApp s;
        s.desk.files[iniPath(s)] = c.file;
        TaskMain& m = s.start();
        State expected;
        c.expect(expected);
        EXPECT_EQ(describe(read(m)), describe(expected));
        // The menu's check mark alone would not show whether the icon was really put up, so the
        // desktop's icons are counted.
        EXPECT_EQ(s.desk.trayIcons.size(), expected.trayIcon ? 1u : 0u);
        // The control must take the limited number, not the stored one: BtnNo=500 gives 100 here
        // and in the launcher.
        EXPECT_EQ(control<ui::Range>(m, "UpDown1")->position, expected.buttons);
    }
}

TEST(Settings, ADeclinedCloseHasWrittenTheWholeFile) {
    SimApp s;
    TaskMain& m = s.start();
    // Answered No, so the test sees a file written before the answer, with the program still
    // running.
    closeAnswering(s, false);
    EXPECT_FALSE(m.frame.closed);
    ASSERT_EQ(s.host.questions.size(), 1u);

    // Start-up wrote the colours first.
    std::string expected = ini({"[TitleColor]", "ABack=21", "AFont=28", "Back=36", "Font=37", "", "[Setting]",
                                "FormColor=14", "ClearPosition=255", "ClearCaption=100%", "IconShowChecked=1", "BtnNo=3",
                                "ActivePage=0", "ActiveCombo=0", "BtnSelectShellChecked=1", "BtnSelectOpenChecked=0",
                                "LeftCascade=1", "RightCascade=0", "Time=0", "Left=100", "Top=100", "",
                                "[BrowserChecked]"});
    // The whole text is compared, so the order counts. New sections go to the end of the file and
    // new keys to the end of their section, which makes this the order in which the keys were
    // first written.
    for (int i = 0; i < 4; ++i)
        expected += "PopupMenuBitBtnBrowserItemsChecked" + std::to_string(i) + (i == 3 ? "=1\r\n" : "=0\r\n");
    expected += "\r\n[FolderChecked]\r\n";
    for (int i = 0; i < 16; ++i) expected += "ListViewItemsChecked" + std::to_string(i) + "=1\r\n";
    // A favourite without a stored place gets only its Checked key; no Left, Top, Width or Height
    // is made up for it.
    for (int n = 0; n < 5; ++n) expected += "\r\n[ListViewE" + std::to_string(n) + (n == 4 ? "]\r\nChecked=1\r\n" : "]\r\nChecked=0\r\n");
    // Then the launcher rows' check boxes, after the general settings.
    for (int n = 1; n <= 3; ++n) expected += "\r\n[Button" + std::to_string(n) + "]\r\nCheckBox=0\r\n";
    // Each loop puts the blank line in front of its section, so the one that ends the last section
    // is added here.
    expected += "\r\n";
    EXPECT_EQ(s.desk.files[iniPath(s)], expected);
}

TEST(Settings, EveryKeyComesBackAtTheNextStart) {
    SimApp first;
    const State changed = changeEverything(first.start());
    // A declined close is enough, since the file is written before the question.
    closeAnswering(first, false);

    SimApp second;
    // Only the files pass to the second program, so whatever it shows came from them. The launcher
    // count of 42 can be seen only now.
    second.desk.files = first.desk.files;
    EXPECT_EQ(describe(read(second.start())), describe(changed));
}

// A program that runs until the user logs off never sees a close request:
// the end of the session writes the same file, and asks nothing.
TEST(Settings, TheEndOfTheSessionWritesWhatACloseWouldWithoutAsking) {
    // Both sessions get the same changes, so the file of an ordinary close serves as the expected
    // one and no text has to be repeated here.
    SimApp closing;
    changeEverything(closing.start());
    closeAnswering(closing, false);

    SimApp ending;
    TaskMain& m = ending.start();
    const State changed = changeEverything(m);
    // No answer is queued for this session: the end of a session must not need one.
    ending.host.endSession();
    EXPECT_TRUE(ending.host.questions.empty());
    EXPECT_TRUE(ending.host.messages.empty());
    EXPECT_EQ(ending.desk.files[iniPath(ending)], closing.desk.files[iniPath(closing)]);

    // Equal files could still both lack a key, so a further start checks that the changes
    // themselves come back.
    SimApp next;
    next.desk.files = ending.desk.files;
    EXPECT_EQ(describe(read(next.start())), describe(changed));
}

// Nobody could answer a box while the session ends.
TEST(Settings, AFailedWriteAtTheEndOfTheSessionIsQuiet) {
    SimApp s;
    s.desk.files[iniPath(s)] = ini({"[Setting]", "Left=20", "Top=30"});
    s.start();
    const std::string old = s.desk.files[iniPath(s)];  // with the colours start-up wrote
    // Set only after the start, whose own write of the title colours would otherwise fail and
    // leave a message of its own.
    s.desk.failWrites = true;
    s.host.endSession();
    EXPECT_TRUE(s.host.messages.empty());
    EXPECT_TRUE(s.host.questions.empty());
    EXPECT_EQ(s.desk.files[iniPath(s)], old);
}

TEST(Settings, KeysOfOtherOperationsSurviveTheClose) {
    SimApp s;
    // The planted file is in code page 932, and ini() converts nothing, so the path is converted
    // here.
    const std::string program = text::toCp932("C:\\ツール\\メモ帳.exe");
    s.desk.files[iniPath(s)] =
        ini({"[Setting]", "FormColor=5", "ListView2Normal=0", "[TitleColor]", "Back=3", "[ListViewE1]", "Left=50",
             "Width=400", "[Button1]", "ProgPath=" + program, "CheckBox=1", "[Elsewhere]", "Key=kept"});
    TaskMain& m = s.start();
    {  // another operation writes between start and close
        // This save lands between the program's start and its close. A close that wrote back a
        // copy held since the start would put back the earlier AFont in place of 9, so the close
        // has to work on the file as it is then.
        settings::IniFile other(s.desk);
        other.writeInt("TitleColor", "AFont", 9);
        other.save();
    }
    closeAnswering(s, false);
    ASSERT_FALSE(m.frame.closed);

    settings::IniFile after(s.desk);
    EXPECT_EQ(after.readInt("Setting", "FormColor", 0), 5);
    EXPECT_FALSE(after.readBool("Setting", "ListView2Normal", true));
    EXPECT_EQ(after.readInt("TitleColor", "Back", 0), 3);
    EXPECT_EQ(after.readInt("TitleColor", "AFont", 0), 9);
    // The close writes Checked into this same section, and the place stored there must stay beside
    // it.
    EXPECT_EQ(after.readInt("ListViewE1", "Left", 0), 50);
    EXPECT_EQ(after.readInt("ListViewE1", "Width", 0), 400);
    EXPECT_EQ(after.readString("Button1", "ProgPath", ""), "C:\\ツール\\メモ帳.exe");
    // readString gives UTF-8 whatever the file holds, so the raw bytes are searched to show that
    // the path is still in code page 932.
    EXPECT_NE(s.desk.files[iniPath(s)].find("ProgPath=" + program + "\r\n"), std::string::npos);
    EXPECT_TRUE(after.readBool("Button1", "CheckBox", false));
    EXPECT_EQ(after.readString("Elsewhere", "Key", ""), "kept");
}

TEST(Settings, AFailedWriteIsShownLeavesTheOldFileAndStillAsks) {
    // Without transparency the close leaves out the opacity keys, so the single message must hold
    // for both sets of writes.
    for (auto support : {LayeredSupport::Available, LayeredSupport::Missing}) {
        SCOPED_TRACE(support == LayeredSupport::Available ? "with transparency" : "without");
        SimApp s;
        s.desk.layered = support;
        s.desk.files[iniPath(s)] = ini({"[Setting]", "Left=20", "Top=30"});
        TaskMain& m = s.start();
        const std::string old = s.desk.files[iniPath(s)];  // with the colours start-up wrote
        // Gives the close a new place to store, 400 and 300 for 20 and 30, so a write that got
        // through would change the file.
        m.form.bounds = rectXYWH(400, 300, 185, 18);
        s.desk.failWrites = true;
        closeAnswering(s, true);
        // One message: the close request's writes stop at the first failure.
        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_NE(s.host.messages[0].find("Access is denied"), std::string::npos);
        EXPECT_EQ(s.host.questions.size(), 1u);
        // The failure does not hold the user back: Yes still closes the program.
        EXPECT_TRUE(m.frame.closed);
        EXPECT_EQ(s.desk.files[iniPath(s)], old);
    }
}

TEST(Settings, WithoutTransparencyTheOpacityIsNeitherReadNorWritten) {
    // Transparency is out of reach in both cases, but they differ on screen: Missing greys out the
    // track bar and its label, while NoLibrary leaves them enabled.
    for (auto support : {LayeredSupport::Missing, LayeredSupport::NoLibrary}) {
        SimApp s;
        s.desk.layered = support;
        s.desk.files[iniPath(s)] = ini({"[Setting]", "ClearPosition=50", "ClearCaption=19%"});
        TaskMain& m = s.start();
        // The stored 50 and 19% are passed over and the controls show full opacity.
        EXPECT_EQ(control<ui::Range>(m, "TrackBar1")->position, 255);
        EXPECT_EQ(control(m, "LabelClear")->caption, "100%");
        EXPECT_EQ(control<ui::Range>(m, "TrackBar1")->enabled, support != LayeredSupport::Missing);
        EXPECT_EQ(control(m, "LabelClear")->enabled, support != LayeredSupport::Missing);
        closeAnswering(s, false);
        settings::IniFile after(s.desk);
        // The close must not store the 255 and 100% now on screen, or the user's own opacity would
        // be lost for a system that has transparency. The defaults 0 and "" would show a key that
        // was removed.
        EXPECT_EQ(after.readInt("Setting", "ClearPosition", 0), 50);
        EXPECT_EQ(after.readString("Setting", "ClearCaption", ""), "19%");
    }
}

// Each operation of a start reads the file once, however many keys and
// rows it reads: as many reads with a hundred launcher rows as with one.
TEST(Settings, EachOperationOfTheStartReadsTheFileOnce) {
    // Gives the number of reads for a start with this many launcher rows. Each row has a section
    // of its own with three keys, so reading the file by row or by key would raise the number with
    // the rows.
    auto startReads = [](int rows) {
        SimApp s;
        std::string file = ini({"[Setting]", "BtnNo=" + std::to_string(rows)});
        for (int n = 1; n <= rows; ++n)
            file += ini({"[Button" + std::to_string(n) + "]", "ProgPath=C:\\Tools\\tool.exe", "ProgTitle=t",
                         "CheckBox=1"});
        // Put straight into the desktop's files, so planting it is not an operation and the
        // counter holds only the program's own reads.
        s.desk.files[iniPath(s)] = file;
        s.start();
        return s.desk.ops["read"];
    };
    const long one = startReads(1);
    // One read for each row would make this 99 more than with a single row.
    EXPECT_EQ(startReads(100), one);
    // The opacity, the general settings with the two menus' openings, the
    // launcher rows, each title colour pair read and written, the form
    // colour written: ten operations, none of them per key.
    EXPECT_EQ(one, 10);
}

// A file over the limit is neither read nor written over: the start takes
// every default, says so once, and no later write touches the file; one
// of exactly the limit is read as usual.
TEST(Settings, AFileOverTheLimitIsLeftAloneAndTheDefaultsApply) {
    const std::string stored = ini({"[Setting]", "Left=20", "Top=30", "BtnNo=7", "[ListViewE1]", "Left=50", "Checked=1"});
    // Fills the file up to the given size with one comment line, which adds no setting. The 3
    // taken off are the semicolon and the CRLF.
    auto padded = [&](std::size_t size) { return stored + ";" + std::string(size - stored.size() - 3, 'x') + "\r\n"; };
    {
        SCOPED_TRACE("exactly the limit");
        SimApp s;
        s.desk.files[iniPath(s)] = padded(settings::kLargestFile);
        // A mistake in the padding would make this an ordinary small file, and the limit would go
        // untested.
        ASSERT_EQ(s.desk.files[iniPath(s)].size(), settings::kLargestFile);
        TaskMain& m = s.start();
        EXPECT_TRUE(s.host.messages.empty());
        EXPECT_EQ(m.form.bounds.left, 20);
        EXPECT_EQ(m.launcher.LaunchButtonCount, 7);
    }
    SimApp s;
    // A single byte over the limit, so this and the block above fix the border from both sides.
    const std::string big = padded(settings::kLargestFile + 1);
    s.desk.files[iniPath(s)] = big;
    TaskMain& m = s.start();
    // Several operations of the start read the file, and each meets the same refusal, yet the user
    // is told only once.
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0], "設定ファイル \"" + iniPath(s) +
                                      "\" は 4 MB を超えているため読み込めません。既定の設定で起動します。"
                                      "このファイルは変更しません。");
    EXPECT_EQ(describe(read(m)), describe(State{}));
    // Every writer of the file, then a close answered Yes.
    control<ui::ItemChoice>(m, "ColorBoxForm")->itemIndex = 3;
    // Called by hand because setting itemIndex only changes the field, and the colour is written
    // by this handler.
    m.appearance.ColorBoxFormChange();
    s.host.fire([&] { control<ui::MenuItem>(m, "PopupMenuLeftCascade")->onClick(); });
    m.form.bounds = rectXYWH(300, 200, 185, 18);
    closeAnswering(s, true);
    EXPECT_TRUE(m.frame.closed);
    EXPECT_EQ(s.host.messages.size(), 1u) << "told once";
    // Compared with == inside EXPECT_TRUE, so that a failure does not print two texts of some 4
    // MB.
    EXPECT_TRUE(s.desk.files[iniPath(s)] == big) << "the file was written over";
}

// A file that is read but that a session's writes would take over the
// limit is not written past it: each refused write says so, the question
// still comes, and the next start reads the same file and the same
// settings (written, the file would be refused and the defaults apply).
TEST(Settings, AWriteThatWouldPassTheLimitIsRefusedAndTheNextStartKeepsTheSettings) {
    const std::string stored = ini({"[Setting]", "Left=20", "Top=30", "BtnNo=7", "[Pad]"});
    // The padding is the value of a key, not a comment: comments are dropped when the file is
    // written again, which would bring it back under the limit. The 4 taken off are "K=" and the
    // CRLF.
    const std::string pad = "K=" + std::string(settings::kLargestFile - stored.size() - 4, 'x') + "\r\n";
    SimApp s;
    const std::string old = stored + pad;
    // At exactly the limit the file is still read, but any key added to it takes it over.
    ASSERT_EQ(old.size(), settings::kLargestFile);
    s.desk.files[iniPath(s)] = old;
    TaskMain& m = s.start();
    EXPECT_EQ(m.launcher.LaunchButtonCount, 7);
    const std::string refused = settings::TooLargeToWriteText(iniPath(s));
    // The start's write of the title colours, once it is over.
    EXPECT_EQ(s.host.messages, std::vector<std::string>{refused});
    closeAnswering(s, true);
    // One refusal from the start and one from the close, which gives up at its first failure
    // instead of reporting each of its writes.
    EXPECT_EQ(s.host.messages, (std::vector<std::string>{refused, refused}));
    EXPECT_EQ(s.host.questions.size(), 1u);
    EXPECT_TRUE(m.frame.closed);
    EXPECT_TRUE(s.desk.files[iniPath(s)] == old) << "the file was written";

    SimApp next;
    // The next start gets the file as the refused writes left it. Its count of 7 and left of 20
    // are not the defaults of 3 and 100, so they prove that it was read.
    next.desk.files = s.desk.files;
    TaskMain& again = next.start();
    EXPECT_EQ(again.launcher.LaunchButtonCount, 7);
    EXPECT_EQ(again.form.bounds.left, 20);
}

// A file an editor saved in UTF-8 or UTF-16 goes through a session in its
// encoding: its Japanese title shows, its keys read, and the close writes
// it back in the same encoding with everything in it.
TEST(Settings, ASessionKeepsTheEncodingAnEditorSavedTheFileIn) {
    // Code page 932 has no 🎉, so the title comes through only if the text stays in a Unicode form
    // all the way from the file to the label and back.
    const std::string planted = ini({"[Setting]", "BtnNo=4", "HotKey=Ctrl+Alt+Q", "Left=40", "Top=50",
                                     "[Button2]", "ProgTitle=メモ帳 🎉", "ProgPath=C:\\ツール\\memo.exe",
                                     "[未知の字]", "キー=値"});
    struct Case {
        const char* what;
        text::FileEncoding encoding;
        std::string onDisk;
    };
    const Case cases[] = {
        {"UTF-8", text::FileEncoding::Utf8, planted},
        {"UTF-8 with a mark", text::FileEncoding::Utf8Bom, "\xEF\xBB\xBF" + planted},
        {"UTF-16 LE", text::FileEncoding::Utf16Le, text::EncodeFile(planted, text::FileEncoding::Utf16Le)},
        {"UTF-16 BE", text::FileEncoding::Utf16Be, text::EncodeFile(planted, text::FileEncoding::Utf16Be)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimApp s;
        s.desk.files[iniPath(s)] = c.onDisk;
        TaskMain& m = s.start();
        // Another encoding is no reason for a message at the start.
        EXPECT_TRUE(s.host.messages.empty());
        EXPECT_EQ(m.launcher.LaunchButtonCount, 4);
        EXPECT_EQ(m.form.bounds.left, 40);
        EXPECT_EQ(m.launcher.Label(2)->caption, "メモ帳 🎉");
        // Moves the form away from the stored 40 and 50, so that the later check for Left=300
        // proves the close wrote the file and did not merely leave it alone.
        m.form.bounds = rectXYWH(300, 200, 185, 18);
        closeAnswering(s, true);
        ASSERT_TRUE(m.frame.closed);

        const std::string& after = s.desk.files[iniPath(s)];
        // The encoding is taken from the bytes on disk, apart from what the IniFile below makes of
        // them.
        const text::FileText decoded = text::DecodeFile(after);
        EXPECT_EQ(decoded.encoding, c.encoding);
        settings::IniFile file(s.desk);
        EXPECT_EQ(file.readInt("Setting", "BtnNo", 0), 4);
        EXPECT_EQ(file.readString("Setting", "HotKey", ""), "Ctrl+Alt+Q");
        EXPECT_EQ(file.readInt("Setting", "Left", 0), 300);
        EXPECT_EQ(file.readString("Button2", "ProgTitle", ""), "メモ帳 🎉");
        EXPECT_EQ(file.readString("Button2", "ProgPath", ""), "C:\\ツール\\memo.exe");
        EXPECT_EQ(file.readString("未知の字", "キー", ""), "値");
        // The two keys must still stand together in their old order; the row's CheckBox key, new
        // to the section, may only come after them.
        EXPECT_NE(decoded.text.find("[Button2]\r\nProgTitle=メモ帳 🎉\r\nProgPath=C:\\ツール\\memo.exe\r\n"),
                  std::string::npos);
    }
}

// Positions and sizes of any number read within ±2^20, every ordinary one
// exactly; the form and the favourites are placed from them without an
// overflow (the sanitizers' build checks the arithmetic).
TEST(Settings, StoredPositionsAndSizesAreKeptWithinTheCoordinateRange) {
    struct Case {
        const char* stored;
        int read;
    };
    // The limit is 1048576, so 1048577 is the first number to be cut. Hexadecimal is read as 32
    // bits with a sign: 0xFFFFFFFF is -1 and is kept, while 0x80000000 is the lowest int and goes
    // to the negative limit.
    const Case cases[] = {
        {"2147483647", kCoordinateLimit},      {"-2147483648", -kCoordinateLimit},
        {"2147483000", kCoordinateLimit},      {"1048577", kCoordinateLimit},
        {"-1048577", -kCoordinateLimit},       {"1048576", 1048576},
        {"-1048576", -1048576},                {"0x7FFFFFFF", kCoordinateLimit},
        {"0x80000000", -kCoordinateLimit},     {"0xFFFFFFFF", -1},
        {"-32000", -32000},                    {"7680", 7680},
        {"-100", -100},                        {"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string v = c.stored;
        // The value as every number of slot 0 in turn, beside ordinary ones.
        for (int key = 0; key < 4; ++key) {
            // Left, top, width and height, in that order. With key 2 and a stored 2147483647 the
            // slot is expected at 30, 40 with a width of 1048576 and a height of 500.
            int expected[4] = {30, 40, 1000, 500};
            std::string values[4] = {"30", "40", "1000", "500"};
            values[key] = v;
            expected[key] = c.read;
            SimApp s;
            s.desk.files[iniPath(s)] =
                ini({"[Setting]", "Left=" + v, "Top=" + v, "[ListViewE0]", "Left=" + values[0], "Top=" + values[1],
                     "Width=" + values[2], "Height=" + values[3], "Checked=1", "[ListViewE4]", "Checked=0"});
            // Added before the start, so that it is there as the first row of the window list when
            // its menu is opened.
            const Hwnd w = s.addWindow("w", rectXYWH(100, 100, 400, 300));
            TaskMain& m = s.start();
            // The form has a rule of its own on top of the range: a stored -32000 is kept for a
            // favourite but puts the form at 0.
            EXPECT_EQ(m.form.bounds.left, std::max(0, c.read));
            EXPECT_EQ(m.form.bounds.top, std::max(0, c.read));
            EXPECT_EQ(m.form.bounds.width(), 185);
            const std::string caption = groups::FavouriteCaption(
                0, groups::FavouritePlace{expected[0], expected[1], expected[2], expected[3]});
            // The caption is built from the expected numbers, so the menu must show the limited
            // values and not the stored ones.
            EXPECT_EQ(m.perWindowMenu.FavouriteChoice(0)->caption, caption) << "key " << key;
            // Put there from the per-window menu.
            s.user.unfold();
            s.user.openAt(s.user.rowPoint(0));
            s.user.choose(m.perWindowMenu.FavouriteChoice(0));
            // The window gets the numbers unchanged, negative widths and heights included. Even a
            // left and a width both at the limit would add up to only 2097152, which an int holds
            // easily.
            EXPECT_EQ(s.desk.windowRect(w), rectXYWH(expected[0], expected[1], expected[2], expected[3]))
                << "key " << key;
        }
    }
}

}  // namespace wd::test
