// The per-window menu on a started WinDeck: the row it opens on, the states
// it gives its items and its one-window commands.
#include "groups/MenuFixture.h"

namespace wd::test {

TEST(PerWindowMenu, ItemsFollowTheRowsWindow) {
    // The digits stand in the order in which MenuFixture::itemStates reads the items, 1 for
    // enabled. A minimized window gives 100011: restore, maximize and favourites are on, while
    // move, size and minimize are off.
    struct Case {
        const char* why;
        sim::SimWindow w;
        const char* items;  // restore, move, size, minimize, maximize, favourites
    };
    // A function rather than a shared object, so that each case starts from its own unchanged
    // window.
    auto normal = [] { return MenuFixture::window("normal"); };
    const std::vector<Case> cases = {
        {"normal", normal(), "011111"},
        {"minimized", normal().minimized(), "100011"},
        {"maximized without owner", normal().maximized(), "100101"},
        {"no sizing border", normal().styled(ws::MinimizeBox | ws::MaximizeBox), "010110"},
        {"no maximize box", normal().styled(ws::MinimizeBox | ws::ThickFrame), "011101"},
    };
    for (const Case& c : cases) {
        MenuFixture s;
        const Hwnd w = s.add(c.w);
        s.user.unfold();
        // Set to true beforehand so that the check for false below shows that the opening itself
        // turned it off, and not that it was off from the start.
        control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup = true;
        s.user.openOn(w);
        EXPECT_EQ(s.itemStates(), c.items) << c.why;
        EXPECT_EQ(s.g.MenuRow, 0) << c.why;
        EXPECT_FALSE(control<ui::PopupMenu>(s.m, "PopupMenuListView")->autoPopup) << c.why;
    }
}

TEST(PerWindowMenu, OwnedAndApplicationWindows) {
    MenuFixture s;
    // An owned window of a minimized owner that is no maximizable window.
    const Hwnd o = s.add(s.window("owner").styled(ws::MinimizeBox | ws::ThickFrame));
    const Hwnd t = s.add(s.window("tool").ownedBy(o));
    // A minimized class-library program: its hidden window is the row, its
    // main window (same title, owned by it) is hidden with it.
    const Hwnd a = s.add(s.window("App").ofClass("TApplication").styled(ws::MinimizeBox).minimized());
    // Added as it stands: no place, no process.
    const Hwnd mainForm =
        s.desk.addWindow(Window("App").ofClass("TMainForm").ownedBy(a).hiddenWithOwner().ofProcess(0).at(Rect{}));
    s.user.unfold();
    // The owner is minimized only after the listing, so the states expected for the tool window
    // must come from the owner's state at the moment the menu opens.
    s.desk.sysCommand(o, sc::Minimize);

    s.user.openOn(t);
    // Compared with the minimized window of the test above, 100011, only the maximize digit
    // differs: the owner's missing maximize box turns that item off for the owned window too.
    EXPECT_EQ(s.itemStates(), "100001") << "owned by a minimized owner without maximize box";
    s.user.openOn(a);
    EXPECT_EQ(s.itemStates(), "100011") << "minimized application";
    // The minimizing of the owner above went through sysCommand, so the log is emptied to leave
    // only what the chosen item sends.
    s.desk.sysCommands.clear();
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewMaximize"));
    // The order matters: the row's own window is restored first, and only then is the main form it
    // owns maximized. The form is hidden together with its minimized owner until that restore.
    const std::vector<std::pair<Hwnd, std::uint32_t>> restoredThenMaximized{{a, sc::Restore}, {mainForm, sc::Maximize}};
    EXPECT_EQ(s.desk.sysCommands, restoredThenMaximized);
    EXPECT_TRUE(s.desk.isZoomed(mainForm));
}

// Minimize goes to the owner first and then to the window. Maximize restores the owner before it
// maximizes the window. Restore reaches a maximized window before its owner, and for a normal
// window it goes to the owner alone.
TEST(PerWindowMenu, CommandsFollowTheOwnerRules) {
    struct Case {
        const char* why;
        bool maximized;
        const char* item;                                  // the item chosen, by its name
        std::vector<std::pair<bool, std::uint32_t>> sent;  // to the owner?, command
    };
    for (const Case& c : std::vector<Case>{
             {"minimize", false, "ListViewMinimize", {{true, sc::Minimize}, {false, sc::Minimize}}},
             {"maximize", false, "ListViewMaximize", {{true, sc::Restore}, {false, sc::Maximize}}},
             {"restore a maximized one", true, "ListViewRestore", {{false, sc::Restore}, {true, sc::Restore}}},
             {"restore a normal one", false, "ListViewRestore", {{true, sc::Restore}}},
         }) {
        MenuFixture s;
        const Hwnd o = s.add("owner");
        const Hwnd w = s.add(s.window("owned").ownedBy(o).maximized(c.maximized));
        s.user.unfold();
        s.user.openOn(w);
        // Empties the log after the opening, so that the comparison covers the chosen command
        // only.
        s.desk.sysCommands.clear();
        s.user.choose(control<ui::MenuItem>(s.m, c.item));
        std::vector<std::pair<Hwnd, std::uint32_t>> wanted;
        // The table is written before any window exists, so it marks the receiver with a bool that
        // is turned into a handle at this point. Comparing whole vectors also checks the order and
        // that nothing more was sent.
        for (const auto& [toOwner, command] : c.sent) wanted.emplace_back(toOwner ? o : w, command);
        EXPECT_EQ(s.desk.sysCommands, wanted) << c.why;
    }
}

TEST(PerWindowMenu, MoveAndSizeArePostedToAShownWindow) {
    MenuFixture s;
    const Hwnd shown = s.add("shown");
    const Hwnd minimized = s.add(s.window("minimized").minimized());
    s.user.unfold();
    for (auto [item, command] : {std::pair{control<ui::MenuItem>(s.m, "ListViewGoTo"), sc::Move},
                                 std::pair{control<ui::MenuItem>(s.m, "ListViewSize"), sc::Size}}) {
        s.desk.postedSysCommands.clear();
        // With no window in front, the later check proves that choosing the item brought the shown
        // window forward.
        s.desk.foregroundWindow = 0;
        s.user.openOn(shown);
        s.user.choose(item);
        // It returns before the move loop runs; nothing was sent.
        const std::vector<std::pair<Hwnd, std::uint32_t>> posted{{shown, command}};
        EXPECT_EQ(s.desk.postedSysCommands, posted);
        EXPECT_TRUE(s.desk.sysCommands.empty());
        EXPECT_EQ(s.desk.foregroundWindow, shown);
        // Lets the posted command run its course, then empties the log of sent commands, so that
        // the next round's check for an empty log does not see this one.
        s.desk.processPendingMessages();
        s.desk.sysCommands.clear();

        s.user.openOn(minimized);
        s.user.choose(item);
        // The posted log was not cleared since the first choice, so it must still hold that one
        // entry and no second one for the minimized window.
        EXPECT_EQ(s.desk.postedSysCommands, posted) << "a minimized window is not moved or sized";
    }
}

TEST(PerWindowMenu, WithoutARowUnderThePointerNothingHappens) {
    MenuFixture s;
    const Hwnd only = s.add("only");
    s.user.unfold();
    const Point origin = s.user.rowPoint(0);
    for (Point at : {Point{origin.x, origin.y + 9},       // on the boundary below the row
                     Point{origin.x - 30, origin.y},       // the check-box column
                     Point{origin.x, origin.y + 17 * 3}}) {  // below the last row
        // Seven items are tried at each of the three points, 21 choices in all. The checks stand
        // after the loops, since a single effect from any of these choices would show there.
        for (ui::MenuItem* item :
             {control<ui::MenuItem>(s.m, "ListViewRestore"), control<ui::MenuItem>(s.m, "ListViewGoTo"),
              control<ui::MenuItem>(s.m, "ListViewSize"), control<ui::MenuItem>(s.m, "ListViewMinimize"),
              control<ui::MenuItem>(s.m, "ListViewMaximize"), control<ui::MenuItem>(s.m, "ListViewClose"),
              s.g.FavouriteRegistration(0)}) {
            s.user.openAt(at);
            s.user.choose(item);
        }
    }
    EXPECT_TRUE(s.desk.sysCommands.empty());
    EXPECT_TRUE(s.desk.postedSysCommands.empty());
    EXPECT_EQ(s.m.table.RowCount(), 1) << "Close without a row keeps the only row";
    EXPECT_EQ(WindowHandles(s.m.table), std::vector<Hwnd>{only});
    // The default -1 comes back only if the key is absent, so the registering item wrote nothing
    // either.
    EXPECT_EQ(s.ini().readInt("ListViewE0", "Left", -1), -1);
}

TEST(PerWindowMenu, CloseDropsTheRowItOpenedOn) {
    MenuFixture s;
    const Hwnd a = s.add("a");
    const Hwnd b = s.add("b");
    const Hwnd c = s.add(s.window("asks to save").ignoringClose());
    s.user.unfold();
    s.user.check(a);
    s.user.openOn(b);
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewClose"));
    EXPECT_EQ(s.desk.window(b), nullptr);
    // The last window added is the first row, so the rows were c, b, a, and closing b takes out
    // the middle one.
    EXPECT_EQ(WindowHandles(s.m.table), (std::vector<Hwnd>{c, a}));
    // The saved places have to lose the same entry as the rows, or a later row would be paired
    // with another window's place.
    EXPECT_EQ(s.m.table.SavedGeometry->size(), 2u);
    // The row of a moves up from index 2 to 1, so its check must move with the row and not stay at
    // the index.
    EXPECT_TRUE(control<ui::ListView>(s.m, "ListView1")->items[static_cast<std::size_t>(s.user.rowOf(a))].checked)
        << "checks stay";

    // A window that refuses goes from the list until the next listing.
    s.user.openOn(c);
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewClose"));
    // Dropping the row does not wait for the window to be gone: this one still exists although its
    // row has been removed. The new listing at the end finds it again.
    EXPECT_NE(s.desk.window(c), nullptr);
    EXPECT_EQ(WindowHandles(s.m.table), std::vector<Hwnd>{a});
    s.user.openOn(a);
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewClose"));
    EXPECT_TRUE(s.m.table.Rows->empty());
    EXPECT_TRUE(control<ui::ListView>(s.m, "ListView1")->items.empty());
    s.m.taskBar.ButtonListupClick();
    EXPECT_EQ(WindowHandles(s.m.table), std::vector<Hwnd>{c});
}

TEST(PerWindowMenu, FromTheKeyboardTheSelectedRowWhateverIsUnderThePointer) {
    MenuFixture s;
    const Hwnd a = s.add("a");
    const Hwnd b = s.add("b", rectXYWH(0, 0, 200, 100));
    s.user.unfold();
    s.user.openOn(a);  // the last mouse opening: row of a
    // The pointer rests on a's row while b's row is selected, so a command that looked under the
    // pointer would maximize the wrong window.
    s.desk.cursor = s.user.rowPoint(s.user.rowOf(a));
    auto& items = control<ui::ListView>(s.m, "ListView1")->items;
    items[static_cast<std::size_t>(s.user.rowOf(b))].selected = items[static_cast<std::size_t>(s.user.rowOf(b))].focused = true;
    s.host.fire([&] { control<ui::ListView>(s.m, "ListView1")->onKeyDown(120); });
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewMaximize"));
    EXPECT_TRUE(s.desk.isZoomed(b));
    EXPECT_FALSE(s.desk.isZoomed(a));
    EXPECT_EQ(s.g.MenuRow, s.user.rowOf(a)) << "a keyboard opening leaves the mouse's row";
    // The items were set for the selected row's window before it opened.
    s.host.fire([&] { control<ui::ListView>(s.m, "ListView1")->onKeyDown(123); });
    // This is the pattern of a maximized window without an owner, which b has been since the
    // command above. The window a is still normal and would give 011111.
    EXPECT_EQ(s.itemStates(), "100101");
}

TEST(PerWindowMenu, AStaleRowDoesNothing) {
    MenuFixture s;
    const Hwnd a = s.add("a");
    const Hwnd b = s.add("b");
    s.user.unfold();
    auto& items = control<ui::ListView>(s.m, "ListView1")->items;
    // The last row is the window a, the first one added. Taking the last entry from the table
    // below leaves the list view with two items and the table with one row, so index 1 is still
    // selected but has no window behind it.
    items.back().selected = items.back().focused = true;
    s.host.fire([&] { control<ui::ListView>(s.m, "ListView1")->onKeyDown(120); });
    s.m.table.Rows->pop_back();  // the table lost the row meanwhile
    for (ui::MenuItem* item : {control<ui::MenuItem>(s.m, "ListViewMaximize"),
                               control<ui::MenuItem>(s.m, "ListViewClose"), s.g.FavouriteRegistration(0)}) {
        // Set anew before each choice so that every command looks up the selected row, not the row
        // of a mouse opening.
        s.m.table.MenuForSelectedRow = true;
        s.user.choose(item);
    }
    // The list view still shows a row at this point, so the pointer does hit an item. The command
    // must notice for itself that the table has no row 1.
    s.user.openAt(s.user.rowPoint(1));  // by mouse on that row
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewMinimize"));
    EXPECT_TRUE(s.desk.sysCommands.empty());
    EXPECT_EQ(s.ini().readInt("ListViewE0", "Left", -1), -1);
    EXPECT_NE(s.desk.window(a), nullptr);
    EXPECT_NE(s.desk.window(b), nullptr);
}

TEST(PerWindowMenu, SelectionSubmenuCountsTheCheckedRows) {
    MenuFixture s;
    const Hwnd shown = s.add("shown");
    const Hwnd minimized = s.add(s.window("minimized").minimized());
    const Hwnd maximized = s.add(s.window("maximized").maximized());
    s.user.unfold();
    s.user.openOn(shown);
    // Without a checked row the submenu for the selection is hidden, even though the menu opened
    // on a listed window.
    EXPECT_FALSE(control<ui::MenuItem>(s.m, "ListViewSelect")->visible);

    s.user.check(minimized);
    // The menu opens on a row that is not checked, which shows that the submenu follows the
    // checked rows and not the row under the pointer.
    s.user.openOn(shown);
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "ListViewSelect")->visible);
    EXPECT_FALSE(control<ui::MenuItem>(s.m, "MenuItemMinimize")->enabled) << "every checked window is minimized";
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemRestore")->visible);
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemMaximize")->visible);
    EXPECT_FALSE(control<ui::MenuItem>(s.m, "MenuItemUndo")->enabled);

    s.user.check(shown);
    s.user.check(maximized);
    // The window leaves the place 100,100 with size 300×200 that it had when it was listed. That
    // difference is what enables undo at the next opening; before it, the only checked window had
    // not moved.
    s.desk.moveWindow(shown, 0, 0, 100, 100);
    s.user.openOn(shown);
    // Three rows are checked now and two of their windows are not minimized, which is enough to
    // enable the item.
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemMinimize")->enabled);
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemRestore")->visible);
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemMaximize")->visible) << "not every checked window is maximized";
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemUndo")->enabled) << "a checked window left its snapshot";

    s.user.choose(control<ui::MenuItem>(s.m, "MenuItemMinimize"));
    EXPECT_TRUE(s.desk.isIconic(shown) && s.desk.isIconic(maximized));
}

}  // namespace wd::test
