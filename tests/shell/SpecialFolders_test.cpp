// The special folders on the sim desktop: the folders on offer and opening
// one in each state.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "Worlds.h"
#include "settings/IniFile.h"

namespace wd::test {

namespace {

const std::string kExplorer = "C:\\Windows\\explorer.exe";
const std::string kDocuments = "C:\\users\\tester\\Documents\\";  // as CSIDL_PERSONAL comes on Wine

// Sixteen folders as the shell resolves them, a file manager whose windows
// are titled by the folder's name, and the form unfolded.
struct Folders : SimApp {
    TaskMain* m = nullptr;
    Folders() {
        const int ids[] = {0, 2, 11, 5, 6, 7, 8, 9, 19, 20, 21, 26, 27, 32, 33, 34};
        for (int id : ids) desk.specialFolders[id] = "C:\\users\\tester\\F" + std::to_string(id);
        desk.specialFolders[5] = kDocuments;
        desk.programs[kExplorer] = sim::SimProgram{"ExplorerWClass", "Documents"};
    }
    TaskMain& go() {
        m = &start();
        user.unfold();
        return *m;
    }
    // Opens the row as a double click does.
    void open(std::size_t row) {
        for (auto& item : control<ui::ListView>(*m, "ListView2")->items) item.selected = false;
        control<ui::ListView>(*m, "ListView2")->items[row].selected = true;
        host.fire(control<ui::ListView>(*m, "ListView2")->onDblClick);
    }
    void check(ui::MenuItem* item) {
        item->setChecked(true);
        host.click(*item);
    }
    std::size_t documentsRow() const {
        const auto& shown = m->folders.ShownFolderPaths;
        return static_cast<std::size_t>(std::find(shown.begin(), shown.end(), kDocuments) - shown.begin());
    }
    // The window the last start opened (the re-listing reuses CurrentWindow).
    Hwnd opened() {
        Hwnd newest = 0;
        desk.enumWindows([&](Hwnd w) {
            if (!newest && desk.className(w) == "ExplorerWClass") newest = w;
        });
        return newest;
    }
    bool listed(Hwnd w) const {
        const auto& rows = WindowHandles(m->table);
        return std::find(rows.begin(), rows.end(), w) != rows.end();
    }
};

}  // namespace

TEST(SpecialFolders, ListedByNameInTheirOrder) {
    Folders s;
    TaskMain& m = s.go();
    ASSERT_EQ(control<ui::ListView>(m, "ListView3")->items.size(), 16u);
    EXPECT_EQ(control<ui::ListView>(m, "ListView3")->items[0].label, "F0");
    EXPECT_EQ(control<ui::ListView>(m, "ListView3")->items[3].label, "Documents");
    EXPECT_EQ(control<ui::ListView>(m, "ListView3")->items[3].imageIndex, 3);  // the generic folder's icon
    EXPECT_EQ(control<ui::ListView>(m, "ListView2")->items.size(), 16u);

    // Unchecking rows 0 and 2 leaves the other fourteen, in order.
    control<ui::ListView>(m, "ListView3")->items[0].checked = control<ui::ListView>(m, "ListView3")->items[2].checked =
        false;
    s.host.click(*control<ui::ListView>(m, "ListView3"));
    ASSERT_EQ(control<ui::ListView>(m, "ListView2")->items.size(), 14u);
    ASSERT_EQ(m.folders.ShownFolderPaths.size(), 14u);
    EXPECT_EQ(control<ui::ListView>(m, "ListView2")->items[0].label, "F2");
    EXPECT_EQ(m.folders.ShownFolderPaths[1], kDocuments);
    EXPECT_EQ(control<ui::ListView>(m, "ListView2")->items[13].label, "F34");

    // The choice is kept for the next start.
    s.host.fire([&] { m.FormCloseQuery(); });
    Folders next;
    next.desk.files = s.desk.files;
    EXPECT_EQ(control<ui::ListView>(next.go(), "ListView2")->items.size(), 14u);
}

// The shell's answers about the folders come once the strip has been
// drawn: until then the rows hold only the loaded check marks, which a save
// keeps; the listing then gives the same lists as before.
TEST(SpecialFolders, ListedOnceTheStripIsDrawnWithTheLoadedChecks) {
    Folders first;
    TaskMain& m1 = first.go();
    control<ui::ListView>(m1, "ListView3")->items[0].checked =
        control<ui::ListView>(m1, "ListView3")->items[2].checked = false;
    first.host.click(*control<ui::ListView>(m1, "ListView3"));
    first.host.fire([&] { m1.FormCloseQuery(); });

    Folders s;
    s.desk.files = first.desk.files;
    TaskMain& m = s.start();
    EXPECT_EQ(s.desk.ops["specialFolderPath"], 0);
    ASSERT_EQ(control<ui::ListView>(m, "ListView3")->items.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(control<ui::ListView>(m, "ListView3")->items[i].checked, i != 0 && i != 2) << i;
    EXPECT_TRUE(control<ui::ListView>(m, "ListView2")->items.empty());
    // A close right after the start writes the same choice.
    s.host.fire([&] { m.FormCloseQuery(); });
    EXPECT_EQ(s.desk.files, first.desk.files);

    s.desk.advance(50);  // the first rounds of the message loop
    EXPECT_EQ(s.desk.ops["specialFolderPath"], 16);
    EXPECT_EQ(control<ui::ListView>(m, "ListView3")->items[3].label, "Documents");
    EXPECT_EQ(control<ui::ListView>(m, "ListView3")->items[3].imageIndex, 3);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(control<ui::ListView>(m, "ListView3")->items[i].checked, i != 0 && i != 2) << i;
    ASSERT_EQ(control<ui::ListView>(m, "ListView2")->items.size(), 14u);
    EXPECT_EQ(control<ui::ListView>(m, "ListView2")->items[0].label, "F2");
    EXPECT_EQ(m.folders.ShownFolderPaths[1], kDocuments);
    EXPECT_EQ(control(m, "BitBtnFolder")->imageIndex, control<ui::ListView>(m, "ListView3")->items[0].imageIndex);
    // Once only: an unfold asks the shell nothing more.
    s.user.unfold();
    EXPECT_EQ(s.desk.ops["specialFolderPath"], 16);
    EXPECT_EQ(control<ui::ListView>(m, "ListView2")->items.size(), 14u);
}

TEST(SpecialFolders, OpensTheFolderInTheChosenState) {
    const struct {
        const char* item;
        int command;
        bool moved;  // the new window is moved to the favourite placement
    } states[] = {
        {"PopupListView2Normal", sw::ShowNormal, false},
        {"PopupListView2Maximize", sw::ShowMaximized, false},
        {"PopupListView2Minimize", sw::ShowMinimized, false},
        {"PopupListView2Favorite", sw::ShowNormal, true},
    };
    for (const auto& state : states) {
        Folders s;
        TaskMain& m = s.go();
        s.check(m.form.findAs<ui::MenuItem>(state.item));
        const long moves = s.desk.ops["moveWindow"];
        s.open(s.documentsRow());
        EXPECT_EQ(s.desk.ops["moveWindow"] - moves, state.moved ? 1 : 0) << state.item;
        ASSERT_EQ(s.desk.started.size(), 1u) << state.item;
        const StartInfo& info = s.desk.started[0];
        EXPECT_EQ(info.application, kExplorer);
        EXPECT_EQ(info.commandLine, "\"" + kExplorer + "\" \"C:\\users\\tester\\Documents\"");
        EXPECT_EQ(info.showCommand, state.command) << state.item;
        EXPECT_TRUE(info.usePlacement);
        // The new window is listed.
        const Hwnd opened = s.opened();
        ASSERT_NE(opened, 0u);
        EXPECT_TRUE(s.listed(opened)) << state.item;
        // The file manager it started was waited for within the idle
        // limit, and let go by the end.
        EXPECT_EQ(s.desk.idleWaits, (std::vector<sim::SimDesktop::IdleWait>{
                                        {s.desk.processId(opened), SpecialFolders::kIdleWaitMs}}));
        EXPECT_EQ(s.desk.heldProcesses, 0);
    }
}

// The file manager is the system's own: the 64-bit one on 64-bit Windows,
// from either program.
TEST(SpecialFolders, TheFileManagerIsTheSystemsOwnInEveryWorld) {
    for (const World world : kWorlds) {
        Folders s;
        MakeWorld(s.desk, world);
        s.desk.programs[kExplorer].className = "ExplorerWClass";
        s.desk.programs[kExplorer].title = "Documents";
        s.go();
        s.open(s.documentsRow());
        EXPECT_TRUE(s.host.messages.empty()) << NameOf(world);
        ASSERT_EQ(s.desk.launches.size(), 1u) << NameOf(world);
        EXPECT_EQ(s.desk.launches[0], kExplorer + " \"" + kExplorer + "\" \"C:\\users\\tester\\Documents\"")
            << NameOf(world);
        EXPECT_TRUE(s.listed(s.opened())) << NameOf(world);
    }
}

TEST(SpecialFolders, FavouriteStatePutsTheNewWindowAtTheFavourite) {
    Folders s;
    // Slot 2 is the current favourite.
    s.desk.files[settings::IniPathFor(s.desk.exe)] =
        "[ListViewE2]\r\nLeft=30\r\nTop=40\r\nWidth=500\r\nHeight=350\r\nChecked=1\r\n"
        "[ListViewE3]\r\nChecked=0\r\n[ListViewE4]\r\nChecked=0\r\n";
    // The same folder already open: that window stays where it is.
    const Hwnd old = s.addWindow("Documents", rectXYWH(200, 200, 300, 300), "ExplorerWClass");
    TaskMain& m = s.go();
    s.check(control<ui::MenuItem>(m, "PopupListView2Favorite"));
    s.open(s.documentsRow());
    EXPECT_EQ(s.desk.started.at(0).placement, rectXYWH(30, 40, 500, 350));
    const Hwnd opened = s.opened();
    ASSERT_NE(opened, 0u);
    EXPECT_NE(opened, old);
    EXPECT_EQ(s.desk.windowRect(opened), rectXYWH(30, 40, 500, 350));
    EXPECT_EQ(s.desk.windowRect(old), rectXYWH(200, 200, 300, 300));
}

TEST(SpecialFolders, WaitForTheWindowHasALimit) {
    Folders s;
    TaskMain& m = s.go();
    s.check(control<ui::MenuItem>(m, "PopupListView2Favorite"));
    // The file manager hands the folder on and no window of it appears.
    s.desk.programs.erase(kExplorer);
    s.desk.files[kExplorer] = "";
    const Hwnd other = s.addWindow("Documents", rectXYWH(200, 200, 300, 300));
    const std::uint32_t before = s.desk.now;
    s.open(s.documentsRow());
    const std::uint32_t waited = s.desk.now - before;
    EXPECT_GE(waited, SpecialFolders::kWindowWaitMs);
    EXPECT_LT(waited, SpecialFolders::kWindowWaitMs + 1000);
    ASSERT_EQ(s.desk.idleWaits.size(), 1u);
    EXPECT_EQ(s.desk.idleWaits[0].ms, SpecialFolders::kIdleWaitMs);
    EXPECT_EQ(s.desk.heldProcesses, 0);
    EXPECT_EQ(s.desk.windowRect(other), rectXYWH(200, 200, 300, 300));  // nothing moved
    EXPECT_TRUE(s.listed(other));                                       // the list was refreshed
}

TEST(SpecialFolders, UnresolvedFolderAndFailedStart) {
    Folders s;
    s.desk.specialFolders.erase(33);  // the cookies' folder: no path, no name
    TaskMain& m = s.go();
    EXPECT_EQ(control<ui::ListView>(m, "ListView2")->items[14].label, "");
    s.open(14);
    EXPECT_TRUE(s.desk.started.empty());  // an empty path is never opened
    EXPECT_EQ(s.desk.ops["waitForMessages"], 0);

    s.desk.startError = 2;
    const int fills = s.desk.ops["enumWindows"];
    s.open(s.documentsRow());
    EXPECT_EQ(s.host.messages, std::vector<std::string>{"Error 2 : system error 2"});
    EXPECT_EQ(s.desk.ops["enumWindows"], fills + 1);  // the look before the start; no re-listing
}

TEST(SpecialFolders, KeysAndFullPathTitles) {
    Folders s;
    s.desk.programs[kExplorer].title = "C:\\users\\tester\\Documents";
    TaskMain& m = s.go();
    s.check(control<ui::MenuItem>(m, "PopupListView2FilePass"));
    s.check(control<ui::MenuItem>(m, "PopupListView2Favorite"));
    auto& list = *control<ui::ListView>(m, "ListView2");
    list.items[s.documentsRow()].selected = true;
    // Pressed in the form as the user presses them: Enter and Space are
    // the list's, not the form's, and it says so to the host.
    EXPECT_TRUE(list.wantsKey(ui::key::Enter) && list.wantsKey(ui::key::Space));
    s.host.pressKey(list, 'A');
    EXPECT_TRUE(s.desk.started.empty());
    EXPECT_EQ(s.host.pressKey(list, ui::key::Enter).to, ui::KeyRoute::To::Control);
    s.host.pressKey(list, ui::key::Space);
    EXPECT_EQ(s.desk.started.size(), 2u);
    const Hwnd opened = s.opened();
    EXPECT_TRUE(s.listed(opened));
    EXPECT_EQ(s.desk.windowRect(opened), rectXYWH(10, 10, 768, 537));  // the default favourite
    // Titled by the name alone, and no folder window: not taken for the folder's.
    s.desk.programs[kExplorer] = sim::SimProgram{"Notepad", "Documents"};
    const long moves = s.desk.ops["moveWindow"];
    s.open(s.documentsRow());
    EXPECT_NE(s.desk.findWindow("Notepad", "Documents"), 0u);
    EXPECT_EQ(s.desk.ops["moveWindow"], moves);  // it stays where the start put it
}

TEST(SpecialFolders, MenuStatesAreStoredAtOnce) {
    Folders s;
    TaskMain& m = s.go();
    s.check(control<ui::MenuItem>(m, "PopupListView2Maximize"));
    const settings::IniFile ini(s.desk);
    EXPECT_FALSE(ini.readBool("Setting", "ListView2Normal", true));
    EXPECT_TRUE(ini.readBool("Setting", "ListView2Maximize", false));
    EXPECT_FALSE(ini.readBool("Setting", "ListView2Minimize", true));
    EXPECT_FALSE(ini.readBool("Setting", "ListView2Favorite", true));
    EXPECT_FALSE(ini.readBool("Setting", "ListView2FilePass", true));
    // The menu reads them back each time it opens.
    control<ui::MenuItem>(m, "PopupListView2Normal")->setChecked(true);
    s.host.popup(*control<ui::PopupMenu>(m, "PopupMenuListView2"), Point{0, 0});
    EXPECT_TRUE(control<ui::MenuItem>(m, "PopupListView2Maximize")->checked);
    EXPECT_FALSE(control<ui::MenuItem>(m, "PopupListView2Normal")->checked);
}

}  // namespace wd::test
