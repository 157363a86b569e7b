// The launcher panel on a started WinDeck: its rows and their sections of
// the settings file, the row count, the check boxes and the start of the
// checked rows, the copy buffer's menu, and the launch from a label at the
// current favourite placement.
#include "Fixture.h"
#include "Worlds.h"
#include "settings/IniFile.h"
#include "text/Cp932.h"

namespace wd::test {

namespace {

const std::string kNotepad = "C:\\windows\\notepad.exe";
const std::string kEdit = "C:\\Tools\\edit.exe";
const std::string kReadMe = "C:\\My Docs\\read me.txt";

// The favourite slots' sections with slot `current` the current one (none
// when -1), that slot holding `keys` too.
std::string favourites(int current, const std::string& keys = {}) {
    std::string text;
    for (int n = 0; n < 5; ++n)
        text += "[ListViewE" + std::to_string(n) + "]\r\n" + (n == current ? keys + "Checked=1\r\n" : "Checked=0\r\n");
    return text;
}

struct Panel : SimApp {
    TaskMain* m = nullptr;
    LauncherPanel* l = nullptr;

    Panel() {
        desk.programs[kNotepad] = sim::SimProgram{"Notepad", "Untitled - Notepad"};
        desk.programs[kEdit] = sim::SimProgram{"TEdit", "Edit"};
        desk.associations[".txt"] = kNotepad;
        desk.files[kReadMe] = "";
        desk.folders.insert("C:\\Tools");
    }
    // Started with these lines already in the settings file (written here
    // in UTF-8, stored in code page 932 as the program stores it).
    LauncherPanel& run(const std::string& ini = {}) {
        if (!ini.empty()) desk.files[settings::IniPathFor(desk.exe)] = text::toCp932(ini);
        m = &start();
        l = &m->launcher;
        return *l;
    }
    settings::IniFile ini() { return settings::IniFile(desk); }
    long reads() { return desk.ops["read"]; }
    // The row's registration as a file drop makes it.
    void drop(int n, const std::string& file) { host.dropFiles(*l->Button(n), {file}); }
    void typeCount(const std::string& text) {
        control<ui::Edit>(*m, "Memo1")->caption.clear();
        host.type(*control<ui::Edit>(*m, "Memo1"), text);
    }
    std::string section(int n) {
        const auto path = settings::IniPathFor(desk.exe);
        const std::string text = text::fromCp932(desk.files[path]);
        const std::string head = "[Button" + std::to_string(n) + "]\r\n";
        const auto at = text.find(head);
        if (at == std::string::npos) return "(none)";
        const auto end = text.find("\r\n\r\n", at);
        return text.substr(at + head.size(), end == std::string::npos ? std::string::npos : end - at - head.size() + 2);
    }
    int listed(const std::string& title) {
        int n = 0;
        for (const auto& item : control<ui::ListView>(*m, "ListView1")->items) n += item.label == title;
        return n;
    }
};

}  // namespace

TEST(LauncherPanel, FreshStartShowsThreeEmptyRowsInTheScrollBox) {
    Panel s;
    LauncherPanel& l = s.run();
    ASSERT_EQ(l.RowCount(), 3);
    EXPECT_EQ(l.LaunchButtonCount, 3);
    EXPECT_EQ(control<ui::Edit>(*s.m, "Memo1")->caption, "3");
    for (int n = 1; n <= 3; ++n) {
        const std::string number = std::to_string(n);
        EXPECT_EQ(s.m->form.find("CheckBox" + number), l.CheckBox(n));
        EXPECT_EQ(s.m->form.find("Button" + number), l.Button(n));
        EXPECT_EQ(s.m->form.find("Label" + number), l.Label(n));
        const ui::Control* row[] = {l.CheckBox(n), l.Button(n), l.Label(n)};
        for (const ui::Control* c : row) {
            EXPECT_EQ(c->parent, control(*s.m, "ScrollBox1"));
            EXPECT_EQ(c->bounds.top, 22 * n);
        }
        EXPECT_EQ(l.Button(n)->hint, "未登録");
        EXPECT_TRUE(l.Button(n)->AcceptDragFile());
        EXPECT_TRUE(l.Button(n)->IsIconSmall);
        EXPECT_EQ(l.Label(n)->caption, "");
    }
    EXPECT_EQ(s.m->form.find("CheckBox4"), nullptr);
    EXPECT_EQ(control(*s.m, "ScrollBox1")->parent, control(*s.m, "TabSheet2"));
    EXPECT_EQ(control(*s.m, "ScrollBox1")->bounds, rectXYWH(0, 144, 177, 135));
    EXPECT_EQ(control(*s.m, "LButtonSelectAll")->bounds, rectXYWH(8, 0, 60, 20));
    EXPECT_EQ(control(*s.m, "ButtonStart")->bounds, rectXYWH(70, 0, 80, 20));
    // Nothing checked at start-up: the start button stays as the form has it.
    EXPECT_TRUE(control(*s.m, "ButtonStart")->enabled);
    EXPECT_EQ(control(*s.m, "LButtonSelectAll")->caption, "全て選択");
}

TEST(LauncherPanel, RegistrationIsStoredInItsSectionAndComesBack) {
    Panel s;
    LauncherPanel& l = s.run(
        "[Button2]\r\nProgPath=C:\\Tools\\edit.exe\r\nProgTitle=エディタ\r\nProgState=1\r\nProgOption=-n\r\n"
        "IconPath=C:\\icons.dll\r\nIconNo=3\r\nCheckBox=1\r\n[Button3]\r\nProgPath=C:\\x.exe\r\nProgState=2\r\n");
    TLaunchButton& b2 = *l.Button(2);
    EXPECT_EQ(b2.ProgramPath(), kEdit);
    EXPECT_EQ(b2.ProgramTitle(), "エディタ");
    EXPECT_EQ(b2.ProgramState, TProgState::psMaximized);
    EXPECT_EQ(b2.ProgramOption, "-n");
    EXPECT_EQ(b2.fileIcon, (ui::FileIcon{"C:\\icons.dll", false, 3, 16, b2.fileIcon.serial}));
    EXPECT_EQ(l.Label(2)->caption, "エディタ");
    EXPECT_EQ(l.Button(3)->ProgramState, TProgState::psMinimized);
    EXPECT_EQ(l.Label(3)->caption, "");  // the stored title, not the button's
    EXPECT_TRUE(l.CheckBox(2)->checked);

    // A file dropped on an empty row: its title and folder come from the
    // file, and the row is written at once.
    s.drop(1, kEdit);
    EXPECT_EQ(s.section(1), "ProgPath=C:\\Tools\\edit.exe\r\nProgTitle=edit\r\nProgDir=C:\\Tools\r\n");
    EXPECT_EQ(l.Label(1)->caption, "edit");
    // Saving writes the states back the same way, and normal removes the key.
    b2.ProgramState = TProgState::psMinimized;
    b2.DoUpdated();
    EXPECT_EQ(s.ini().readInt("Button2", "ProgState", -1), 2);
    b2.ProgramState = TProgState::psNormal;
    b2.SetProgramIconNo(0);
    b2.DoUpdated();
    EXPECT_EQ(s.section(2), "ProgPath=C:\\Tools\\edit.exe\r\nProgTitle=エディタ\r\nProgOption=-n\r\n"
                            "IconPath=C:\\icons.dll\r\nCheckBox=1\r\n");
}

TEST(LauncherPanel, CountChangeKeepsChecksAndRegistrationsAndClamps) {
    Panel s;
    LauncherPanel& l = s.run("[Setting]\r\nBtnNo=5\r\n");
    ASSERT_EQ(l.RowCount(), 5);
    s.drop(4, kEdit);
    s.host.toggle(*l.CheckBox(2));
    s.host.toggle(*l.CheckBox(5));  // checked, not saved yet
    ui::CheckBox* kept = l.CheckBox(1);

    long before = s.reads();
    s.typeCount("2");
    EXPECT_EQ(l.RowCount(), 2);
    EXPECT_EQ(s.m->form.find("Button3"), nullptr);
    EXPECT_EQ(s.reads() - before, 1) << "one operation, one read of the file";
    EXPECT_TRUE(l.CheckBox(2)->checked);

    s.host.upDownArrow(*control<ui::Range>(*s.m, "UpDown1"), true);
    s.host.upDownArrow(*control<ui::Range>(*s.m, "UpDown1"), true);
    s.host.upDownArrow(*control<ui::Range>(*s.m, "UpDown1"), true);
    ASSERT_EQ(l.RowCount(), 5);
    EXPECT_EQ(control<ui::Edit>(*s.m, "Memo1")->caption, "5");
    EXPECT_EQ(l.CheckBox(1), kept) << "the rows that stay are not made anew";
    EXPECT_EQ(l.Button(4)->ProgramPath(), kEdit);
    EXPECT_EQ(l.Label(4)->caption, "edit");
    EXPECT_TRUE(l.CheckBox(5)->checked);
    EXPECT_TRUE(l.CheckBox(2)->checked);
    EXPECT_FALSE(l.CheckBox(3)->checked);

    // Keys that leave the count as it is change nothing and read nothing.
    before = s.reads();
    for (unsigned key : {0x25u /* left */, 0x27u /* right */, 0x10u /* Shift */, 0x09u /* Tab */})
        s.host.keyUp(*control<ui::Edit>(*s.m, "Memo1"), key);
    EXPECT_EQ(s.reads(), before);
    EXPECT_EQ(l.CheckBox(1), kept);

    s.typeCount("0");
    EXPECT_EQ(l.RowCount(), 1);
    EXPECT_EQ(control<ui::Edit>(*s.m, "Memo1")->caption, "1");
    s.typeCount("250");
    EXPECT_EQ(l.RowCount(), 100);
    EXPECT_EQ(control<ui::Range>(*s.m, "UpDown1")->position, 100);
    EXPECT_EQ(control<ui::Edit>(*s.m, "Memo1")->caption, "100");
    EXPECT_EQ(l.Label(100)->bounds.top, 2200);
    EXPECT_EQ(s.section(60), "(none)") << "rows never used leave no section";
    s.typeCount("abc");  // letters are not taken
    EXPECT_EQ(control<ui::Edit>(*s.m, "Memo1")->caption, "");
    EXPECT_EQ(l.RowCount(), 100);
    control<ui::Edit>(*s.m, "Memo1")->caption = "99999999999";  // pasted: not a number the field can hold
    s.host.keyUp(*control<ui::Edit>(*s.m, "Memo1"), 'V');
    EXPECT_EQ(l.RowCount(), 100);
    EXPECT_EQ(control<ui::Edit>(*s.m, "Memo1")->caption, "100");
    s.host.upDownArrow(*control<ui::Range>(*s.m, "UpDown1"), true);  // at the top of the range already
    EXPECT_EQ(l.RowCount(), 100);

    l.Memo1MouseMove();
    EXPECT_EQ(control<ui::Edit>(*s.m, "Memo1")->hint, "只今のﾎﾞﾀﾝ数は100/100です");
    // The count is kept for the next start.
    s.m->FormCloseQuery();
    EXPECT_EQ(s.ini().readInt("Setting", "BtnNo", 0), 100);
}

TEST(LauncherPanel, CountStaysWhenTheChecksCannotBeKept) {
    Panel s;
    LauncherPanel& l = s.run();
    s.host.toggle(*l.CheckBox(3));
    s.desk.failWrites = true;
    s.typeCount("2");
    ASSERT_EQ(s.host.messages.size(), 1u);  // the file's error
    EXPECT_EQ(l.RowCount(), 3);
    EXPECT_EQ(control<ui::Range>(*s.m, "UpDown1")->position, 3);
    EXPECT_EQ(control<ui::Edit>(*s.m, "Memo1")->caption, "3");
    EXPECT_TRUE(l.CheckBox(3)->checked);
    // Nothing to write: the rows change.
    s.host.toggle(*l.CheckBox(3));
    s.typeCount("5");
    EXPECT_EQ(l.RowCount(), 5);
}

TEST(LauncherPanel, CheckBoxesDriveSelectAllAndStartAndAreSavedAtClose) {
    Panel s;
    LauncherPanel& l = s.run();
    l.LButtonSelectAllClick();
    EXPECT_TRUE(l.AllLaunchChecked);
    EXPECT_EQ(control(*s.m, "LButtonSelectAll")->caption, "全て解除");
    EXPECT_EQ(control(*s.m, "LButtonSelectAll")->hint, "全てのﾗﾝﾁﾎﾞﾀﾝを解除します");
    EXPECT_TRUE(control(*s.m, "ButtonStart")->enabled);
    s.host.toggle(*l.CheckBox(1));
    s.host.toggle(*l.CheckBox(2));
    EXPECT_EQ(control(*s.m, "LButtonSelectAll")->caption, "全て選択");
    EXPECT_TRUE(control(*s.m, "ButtonStart")->enabled);
    s.host.toggle(*l.CheckBox(3));
    EXPECT_FALSE(control(*s.m, "ButtonStart")->enabled) << "no row checked";
    s.host.toggle(*l.CheckBox(2));
    l.LButtonSelectAllClick();
    EXPECT_TRUE(l.CheckBox(1)->checked && l.CheckBox(2)->checked && l.CheckBox(3)->checked);
    l.LButtonSelectAllClick();
    EXPECT_FALSE(l.CheckBox(1)->checked || l.CheckBox(2)->checked || l.CheckBox(3)->checked);

    s.host.toggle(*l.CheckBox(3));
    s.m->RequestClose();  // declined: the checks are written all the same
    EXPECT_FALSE(s.ini().readBool("Button1", "CheckBox", true));
    EXPECT_TRUE(s.ini().readBool("Button3", "CheckBox", false));
}

TEST(LauncherPanel, StartLaunchesCheckedRowsAndReportsEachFailure) {
    Panel s;
    LauncherPanel& l = s.run(
        "[Setting]\r\nBtnNo=4\r\n[Button1]\r\nProgPath=C:\\gone.exe\r\nCheckBox=1\r\n"
        "[Button2]\r\nProgPath=C:\\windows\\notepad.exe\r\nProgState=1\r\nProgOption=-x\r\nCheckBox=1\r\n"
        "[Button3]\r\nProgPath=C:\\Tools\\edit.exe\r\n"  // not checked
        "[Button4]\r\nProgPath=C:\\unknown.xyz\r\nCheckBox=1\r\n");
    s.desk.files["C:\\unknown.xyz"] = "";
    s.host.click(*control(*s.m, "ButtonStart"));
    EXPECT_EQ(s.desk.shellLog, (std::vector<std::string>{"execute open C:\\gone.exe show 1",
                                                          "execute open C:\\windows\\notepad.exe -x show 3",
                                                          "execute open C:\\unknown.xyz show 1"}));
    EXPECT_EQ(s.host.messages, (std::vector<std::string>{"Error 2 : system error 2", "Error 1155 : system error 1155"}));
    EXPECT_EQ(l.LaunchShowCommand, 1);
}

TEST(LauncherPanel, ChecksLoadedAtStartUpAreCounted) {
    struct Case {
        const char* checks;  // CheckBox of rows 1 to 3
        bool all, startEnabled;
        const char* selectAll;
    };
    for (const Case& c : {Case{"111", true, true, "全て解除"}, Case{"010", false, true, "全て選択"},
                          // Nothing changed: the form's states stay, the start button enabled.
                          Case{"000", false, true, "全て選択"}}) {
        Panel s;
        std::string ini;
        for (int n = 1; n <= 3; ++n)
            ini += "[Button" + std::to_string(n) + "]\r\nCheckBox=" + c.checks[n - 1] + "\r\n";
        LauncherPanel& l = s.run(ini);
        EXPECT_EQ(l.AllLaunchChecked, c.all) << c.checks;
        EXPECT_EQ(control(*s.m, "LButtonSelectAll")->caption, c.selectAll) << c.checks;
        EXPECT_EQ(control(*s.m, "ButtonStart")->enabled, c.startEnabled) << c.checks;
        // Select-all goes by the loaded count: all checked, it unchecks them.
        l.LButtonSelectAllClick();
        EXPECT_EQ(l.CheckBox(1)->checked, !c.all) << c.checks;
    }
}

TEST(LauncherPanel, StartSkipsCheckedRowsWithoutARegistration) {
    Panel s;
    s.run(
        "[Button1]\r\nProgPath=C:\\Tools\\edit.exe\r\nCheckBox=1\r\n"
        "[Button2]\r\nProgPath=\r\nCheckBox=1\r\n"
        "[Button3]\r\nCheckBox=1\r\n");
    s.host.click(*control(*s.m, "ButtonStart"));
    EXPECT_EQ(s.desk.shellLog, std::vector<std::string>{"execute open C:\\Tools\\edit.exe show 1"});
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(LauncherPanel, CopyBufferMenuCutsCopiesPastesAndDeletes) {
    Panel s;
    LauncherPanel& l = s.run(
        "[Button1]\r\nProgPath=C:\\Tools\\edit.exe\r\nProgTitle=エディタ\r\nProgDir=D:\\Work\r\nProgState=1\r\n"
        "IconPath=C:\\icons.dll\r\nIconNo=2\r\nCheckBox=1\r\n"
        "[Button2]\r\nProgPath=C:\\windows\\notepad.exe\r\nProgTitle=メモ\r\n");
    s.desk.cursor = Point{300, 420};
    // The middle button on a launch button opens the menu at the cursor.
    s.host.mouseDown(*l.Button(3), ui::MouseButton::Right);  // the right one is the dialog's
    EXPECT_TRUE(s.host.popups.empty());
    s.host.mouseDown(*l.Button(3), ui::MouseButton::Middle);
    ASSERT_EQ(s.host.popups.size(), 1u);
    EXPECT_EQ(s.host.popups[0].menu, "PopupMenuLaunch");
    EXPECT_EQ(s.host.popups[0].at, (Point{300, 420}));
    EXPECT_EQ(l.LaunchTarget, 3);
    // An empty row with an empty buffer: nothing can be chosen.
    EXPECT_FALSE(control<ui::MenuItem>(*s.m, "Cut1")->enabled || control<ui::MenuItem>(*s.m, "Copy1")->enabled ||
                 control<ui::MenuItem>(*s.m, "Paste1")->enabled || control<ui::MenuItem>(*s.m, "Delete1")->enabled);

    s.host.mouseDown(*l.Label(1), ui::MouseButton::Left);
    EXPECT_EQ(s.host.popups.size(), 1u);
    s.host.mouseDown(*l.Label(1), ui::MouseButton::Right);
    ASSERT_EQ(s.host.popups.size(), 2u);
    EXPECT_TRUE(control<ui::MenuItem>(*s.m, "Cut1")->enabled && control<ui::MenuItem>(*s.m, "Copy1")->enabled &&
                control<ui::MenuItem>(*s.m, "Delete1")->enabled);
    EXPECT_FALSE(control<ui::MenuItem>(*s.m, "Paste1")->enabled);
    s.host.click(*control<ui::MenuItem>(*s.m, "Cut1"));
    EXPECT_EQ(l.Button(1)->ProgramPath(), "");
    EXPECT_EQ(l.Label(1)->caption, "");
    EXPECT_EQ(s.section(1), "ProgPath=\r\nCheckBox=1\r\n");  // no question for a cut
    EXPECT_TRUE(s.host.questions.empty());

    // Into an empty row: its title and folder come from the pasted file.
    s.host.mouseDown(*l.Button(3), ui::MouseButton::Middle);
    EXPECT_TRUE(control<ui::MenuItem>(*s.m, "Paste1")->enabled);
    EXPECT_FALSE(control<ui::MenuItem>(*s.m, "Copy1")->enabled);
    s.host.click(*control<ui::MenuItem>(*s.m, "Paste1"));
    EXPECT_TRUE(s.host.questions.empty());
    EXPECT_EQ(s.section(3), "ProgPath=C:\\Tools\\edit.exe\r\nProgTitle=edit\r\nProgDir=C:\\Tools\r\nProgState=1\r\n"
                            "IconPath=C:\\icons.dll\r\nIconNo=2\r\n");
    EXPECT_EQ(l.Label(3)->caption, "edit");

    // Into an assigned row: asked first, at the form's left edge and the
    // scroll box's top below the form's top; the copied title stays.
    s.host.mouseDown(*l.Label(2), ui::MouseButton::Right);
    s.host.click(*control<ui::MenuItem>(*s.m, "Paste1"));  // No
    ASSERT_EQ(s.host.questions.size(), 1u);
    EXPECT_EQ(s.host.questions[0], "メモ のｱｲｺﾝを エディタ\r\n\r\nに上書きして宜しいですか?");
    const Rect& f = s.m->form.bounds;
    EXPECT_EQ(s.host.questionPlaces[0], (Point{f.left, f.top + 144}));
    EXPECT_EQ(l.Button(2)->ProgramPath(), kNotepad);
    s.host.answers.push_back(true);
    s.host.click(*control<ui::MenuItem>(*s.m, "Paste1"));
    EXPECT_EQ(l.Button(2)->ProgramPath(), kEdit);
    EXPECT_EQ(l.Label(2)->caption, "エディタ");
    EXPECT_EQ(s.ini().readString("Button2", "ProgDir", ""), "D:\\Work");
    EXPECT_EQ(l.LaunchClipboard.path, kEdit) << "the buffer can be pasted again";

    // Copy leaves the row as it is; delete asks and clears it.
    s.host.click(*control<ui::MenuItem>(*s.m, "Copy1"));
    EXPECT_EQ(l.Button(2)->ProgramPath(), kEdit);
    s.host.click(*control<ui::MenuItem>(*s.m, "Delete1"));  // No
    EXPECT_EQ(s.host.questions.back(), "エディタ のｱｲｺﾝを削除します。\r\n\r\n復旧は出来ませんが宜しいですか?");
    EXPECT_EQ(l.Button(2)->ProgramPath(), kEdit);
    s.host.answers.push_back(true);
    s.host.click(*control<ui::MenuItem>(*s.m, "Delete1"));
    EXPECT_EQ(l.Button(2)->ProgramPath(), "");
    EXPECT_EQ(l.Button(2)->hint, "未登録");
    EXPECT_EQ(s.section(2), "ProgPath=\r\n");
    EXPECT_EQ(l.Label(2)->caption, "");
}

TEST(LauncherPanel, LabelLaunchStartsAtTheCurrentFavourite) {
    Panel s;
    LauncherPanel& l = s.run(
        favourites(1, "Left=30\r\nTop=40\r\nWidth=500\r\nHeight=300\r\n") +
        "[Button1]\r\nProgPath=C:\\Tools\\edit.exe\r\nProgOption=-n\r\nProgState=1\r\n"
        "[Button2]\r\nProgPath=C:\\My Docs\\read me.txt\r\nProgDir=C:\\Tools\r\n");
    ASSERT_TRUE(s.m->perWindowMenu.FavouriteChoice(1)->checked);
    const long before = s.reads();
    s.host.doubleClick(*l.Label(1));
    EXPECT_EQ(s.reads() - before, 1) << "the favourite, read once";
    ASSERT_EQ(s.desk.started.size(), 1u);
    const StartInfo& program = s.desk.started[0];
    EXPECT_EQ(program.application, kEdit);
    EXPECT_EQ(program.commandLine, "\"C:\\Tools\\edit.exe\" -n");
    EXPECT_EQ(program.folder, "") << "no folder: the program's own";
    EXPECT_EQ(program.showCommand, 3);
    EXPECT_TRUE(program.usePlacement);
    EXPECT_EQ(program.placement, rectXYWH(30, 40, 500, 300));
    EXPECT_EQ(s.listed("Edit"), 1) << "the new window is listed at once";
    EXPECT_TRUE(s.desk.isZoomed(s.desk.findWindow("TEdit", "")));
    EXPECT_TRUE(s.host.messages.empty());
    // The started process itself was waited for, within the idle limit,
    // and let go once its window was found.
    using IdleWait = sim::SimDesktop::IdleWait;
    const std::vector<IdleWait> waits{{s.desk.processId(s.desk.findWindow("TEdit", "")), LauncherPanel::kIdleLimitMs}};
    EXPECT_EQ(s.desk.idleWaits, waits);
    EXPECT_EQ(s.desk.heldProcesses, 0);

    // A document, its path with blanks, opens in its program.
    s.host.doubleClick(*l.Label(2));
    ASSERT_EQ(s.desk.started.size(), 2u);
    const StartInfo& document = s.desk.started[1];
    EXPECT_EQ(document.application, kNotepad);
    EXPECT_EQ(document.commandLine, "\"C:\\windows\\notepad.exe\" \"C:\\My Docs\\read me.txt\"");
    EXPECT_EQ(document.folder, "C:\\Tools");
    EXPECT_EQ(document.showCommand, 1);
    EXPECT_EQ(s.desk.windowRect(s.desk.findWindow("Notepad", "")), rectXYWH(30, 40, 500, 300));
    EXPECT_EQ(s.listed("Untitled - Notepad"), 1);
}

// From a row's label, a System32 program starts at the placement as the
// 64-bit system's own on 64-bit Windows, from either program; so does the
// program of a document there, which gets the document by the name the
// system knows.
TEST(LauncherPanel, LabelLaunchOfSystemProgramsInEveryWorld) {
    for (const World world : kWorlds) {
        Panel s;
        MakeWorld(s.desk, world);
        const std::string log = kSystem32 + "setup.log";
        s.desk.files[log] = "";
        s.desk.associations[".log"] = kSystem32 + "notepad.exe";
        const std::string program = Is64BitWindows(world) ? kOnly64 : kSystem32 + "notepad.exe";
        LauncherPanel& l = s.run(favourites(1, "Left=30\r\nTop=40\r\nWidth=500\r\nHeight=300\r\n") +
                                 "[Button1]\r\nProgPath=" + program + "\r\nProgOption=-n\r\n"
                                 "[Button2]\r\nProgPath=" + log + "\r\n");
        s.host.doubleClick(*l.Label(1));
        s.host.doubleClick(*l.Label(2));
        EXPECT_TRUE(s.host.messages.empty()) << NameOf(world);
        const std::string notepad = kSystem32 + "notepad.exe";
        EXPECT_EQ(s.desk.launches, (std::vector<std::string>{program + " \"" + program + "\" -n",
                                                              notepad + " \"" + notepad + "\" \"" + log + "\""}))
            << NameOf(world);
        ASSERT_EQ(s.desk.started.size(), 2u) << NameOf(world);
        EXPECT_EQ(s.desk.started[0].placement, rectXYWH(30, 40, 500, 300)) << NameOf(world);
        EXPECT_EQ(s.desk.started[1].placement, rectXYWH(30, 40, 500, 300)) << NameOf(world);
    }
}

// What one program stores, the other reads and stores back unchanged:
// the registrations as the user chose them, the placements as numbers.
TEST(LauncherPanel, SettingsFileRoundTripsBetweenTheWidths) {
    std::string file;
    for (const World world : {World::Wow64, World::X64, World::Wow64}) {
        Panel s;
        MakeWorld(s.desk, world);
        const std::string path = settings::IniPathFor(s.desk.exe);
        if (file.empty()) {
            LauncherPanel& l = s.run(favourites(3, "Left=-20\r\nTop=4000\r\nWidth=500\r\nHeight=300\r\n"));
            s.drop(1, kSystem32 + "notepad.exe");
            s.drop(2, kOnly64);
            s.drop(3, kSystem32);
            s.host.toggle(*l.CheckBox(2));
        } else {
            s.run(text::fromCp932(file));
        }
        s.m->RequestClose();  // declined: written all the same
        if (file.empty()) {
            file = s.desk.files[path];
            EXPECT_NE(text::fromCp932(file).find("ProgPath=" + kOnly64 + "\r\n"), std::string::npos) << file;
        } else {
            EXPECT_EQ(s.desk.files[path], file) << NameOf(world);
        }
    }
}

TEST(LauncherPanel, LabelLaunchPlacementWithoutAFavourite) {
    struct Case {
        std::string favourites;
        Rect wanted;
    } cases[] = {
        // None current: the default.
        {favourites(-1), rectXYWH(0, 0, 640, 480)},
        // The fresh file's current slot without keys: the slot's own default.
        {"", rectXYWH(10, 10, 768, 537)},
        // A stored slot without an area falls back to the default.
        {favourites(0, "Left=5\r\nTop=5\r\nWidth=0\r\nHeight=300\r\n"), rectXYWH(0, 0, 640, 480)},
        {favourites(2, "Width=400\r\nHeight=-1\r\n"), rectXYWH(0, 0, 640, 480)},
    };
    for (const Case& c : cases) {
        Panel s;
        LauncherPanel& l = s.run(c.favourites + "[Button1]\r\nProgPath=C:\\Tools\\edit.exe\r\n");
        s.host.doubleClick(*l.Label(1));
        ASSERT_EQ(s.desk.started.size(), 1u) << c.favourites;
        EXPECT_EQ(s.desk.started[0].placement, c.wanted) << c.favourites;
    }
}

TEST(LauncherPanel, LabelLaunchPausesByTheClassOfTheNewProgramsOwnWindow) {
    struct Case {
        const char* cls;    // of the started program's window
        int state;          // stored ProgState: 2 starts it minimized, out of the front
        const char* front;  // another program's window in front, if any
        bool pause;
    };
    const Case cases[] = {
        {"IEFrame", 0, nullptr, true},
        {"MozillaWindowClass", 0, nullptr, true},
        {"CabinetWClass", 0, nullptr, true},
        {"ExploreWClass", 0, nullptr, true},
        {"TEdit", 0, nullptr, false},
        {"CabinetWClass", 2, "Notepad", true},
        {"TEdit", 2, "IEFrame", false},
    };
    for (const Case& c : cases) {
        Panel s;
        s.desk.programs["C:\\Tools\\prog.exe"] = sim::SimProgram{c.cls, "Prog"};
        LauncherPanel& l =
            s.run("[Button1]\r\nProgPath=C:\\Tools\\prog.exe\r\nProgState=" + std::to_string(c.state) + "\r\n");
        if (c.front) s.desk.foregroundWindow = s.addWindow("front", rectXYWH(0, 0, 300, 200), c.front);
        const std::uint32_t t0 = s.desk.now;
        s.host.doubleClick(*l.Label(1));
        const std::uint32_t waited = s.desk.now - t0;
        const std::string why = std::string(c.cls) + (c.front ? std::string(" behind ") + c.front : "");
        ASSERT_EQ(s.listed("Prog"), 1) << why;
        if (c.pause) EXPECT_GE(waited, 1000u) << why;
        else EXPECT_LT(waited, 1000u) << why;
    }
}

TEST(LauncherPanel, LabelLaunchThroughTheShellWaitsForAWindowNotWinDecks) {
    const std::string browser = "C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE";
    for (bool minimized : {false, true}) {
        Panel s;
        s.desk.programs[browser] = sim::SimProgram{"IEFrame", "Blank"};
        LauncherPanel& l = s.run("[Button1]\r\nProgPath=" + browser + (minimized ? "\r\nProgState=2" : "") + "\r\n");
        // Our own form in front; a browser started minimized never comes there.
        s.desk.foregroundWindow = s.m->form.handle;
        const std::uint32_t t0 = s.desk.now;
        s.host.doubleClick(*l.Label(1));
        const std::uint32_t waited = s.desk.now - t0;
        if (minimized) EXPECT_GE(waited, 1000u + LauncherPanel::kWindowLimitMs);
        else EXPECT_LT(waited, 1000u + 200u);
        EXPECT_EQ(s.listed("Blank"), 1) << minimized;
    }
}

TEST(LauncherPanel, LabelLaunchFailuresAndTheShellsWay) {
    Panel s;
    LauncherPanel& l = s.run(
        "[Setting]\r\nBtnNo=6\r\n"
        "[Button1]\r\nProgPath=C:\\Tools\\edit.exe\r\nProgDir=C:\\Nowhere\r\n"
        "[Button2]\r\nProgPath=C:\\Tools\\quiet.exe\r\n"
        "[Button3]\r\nProgPath=C:\\Music\r\n"
        "[Button4]\r\nProgPath=C:\\gone.txt\r\n"
        "[Button5]\r\nProgPath=C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE\r\nProgState=2\r\n");
    s.desk.files["C:\\Tools\\quiet.exe"] = "";  // a program that shows no window
    s.desk.folders.insert("C:\\Music");
    s.desk.programs["C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE"] = sim::SimProgram{"IEFrame", "Blank"};

    // A process that cannot start: its error, and nothing is waited for
    // or listed.
    s.desk.ops.clear();
    s.host.doubleClick(*l.Label(1));
    EXPECT_EQ(s.host.messages, std::vector<std::string>{"Error 267 : system error 267"});
    EXPECT_EQ(s.desk.ops["enumWindows"], 0);
    EXPECT_EQ(s.desk.ops["waitForInputIdle"], 0);

    // A window that never shows: the wait ends at its limit, and the list
    // is built anew all the same.
    const std::uint32_t t0 = s.desk.now;
    s.desk.ops.clear();
    s.host.doubleClick(*l.Label(2));
    const std::uint32_t waited = s.desk.now - t0;
    EXPECT_GE(waited, LauncherPanel::kWindowLimitMs);
    EXPECT_LT(waited, LauncherPanel::kWindowLimitMs + 200);
    ASSERT_EQ(s.desk.idleWaits.size(), 1u);
    EXPECT_EQ(s.desk.idleWaits[0].ms, LauncherPanel::kIdleLimitMs);
    EXPECT_EQ(s.desk.snapshotExeName(s.desk.idleWaits[0].pid), "C:\\Tools\\quiet.exe");
    EXPECT_EQ(s.desk.heldProcesses, 0);
    EXPECT_EQ(s.host.messages.size(), 1u);
    EXPECT_GE(s.desk.ops["enumWindows"], 2);

    // A folder and the browser go through the shell's "open", without a
    // placement; a file that is gone reports the shell's error.
    s.host.doubleClick(*l.Label(3));
    s.host.doubleClick(*l.Label(4));
    s.host.doubleClick(*l.Label(5));
    EXPECT_EQ(s.desk.shellLog, (std::vector<std::string>{
                                   "execute open C:\\Music show 1", "execute open C:\\gone.txt show 1",
                                   "execute open C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE show 2"}));
    EXPECT_EQ(s.host.messages.back(), "Error 2 : system error 2");
    EXPECT_EQ(s.desk.started.size(), 1u);  // quiet.exe only
    // An empty row starts nothing.
    s.host.doubleClick(*l.Label(6));
    EXPECT_EQ(s.desk.shellLog.size(), 3u);
}

}  // namespace wd::test
