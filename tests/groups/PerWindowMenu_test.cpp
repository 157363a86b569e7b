// The per-window menu on a started WinDeck: the row it opens on, the states
// it gives its items, its one-window commands, and the favourites.
#include <functional>

#include "Fixture.h"
#include "settings/IniFile.h"

namespace wd::test {

namespace {

constexpr std::uint32_t kNormal = ws::MinimizeBox | ws::MaximizeBox | ws::ThickFrame;

struct MenuFixture : SimApp {
    TaskMain& m;
    PerWindowMenu& g;
    MenuFixture() : m(start()), g(m.perWindowMenu) {}

    // Each window goes on top, so the last one added is the first row.
    Hwnd add(sim::SimWindow w) {
        if (w.rect == Rect{}) w.rect = rectXYWH(100, 100, 300, 200);
        if (w.pid == 0) w.pid = 3000;
        if (w.className.empty()) w.className = "Notepad";
        return desk.addWindow(w);
    }
    Hwnd add(const std::string& title, Rect r = rectXYWH(100, 100, 300, 200)) {
        sim::SimWindow w;
        w.title = title;
        w.rect = r;
        return add(w);
    }
    void list() { m.strip.LabelTitleDblClick(); }
    int rowOf(Hwnd h) const {
        const auto& handles = *m.table.WindowHandles;
        return static_cast<int>(std::find(handles.begin(), handles.end(), h) - handles.begin());
    }
    Point rowPoint(int row, int x = 40) {
        return host.clientToScreen(*m.taskBar.listView1, Point{x, 17 * row + 8});
    }
    void openAt(Point screen) {
        desk.cursor = screen;
        host.fire([&] { host.popup(*g.popupMenuListView, screen); });
    }
    void openOn(Hwnd h) { openAt(rowPoint(rowOf(h))); }
    // As the user chooses it from its open menu.
    void choose(ui::MenuItem* item) {
        host.choose(*item);
    }
    void check(Hwnd h) {
        m.taskBar.listView1->items[static_cast<std::size_t>(rowOf(h))].checked = true;
        m.taskBar.listView1->onClick();
    }
    std::string itemStates() const {
        std::string s;
        for (ui::MenuItem* i : {g.listViewRestore, g.listViewGoTo, g.listViewSize, g.listViewMinimize,
                                g.listViewMaximize, g.listViewFavorite})
            s += i->enabled ? '1' : '0';
        return s;
    }
    settings::IniFile ini() { return settings::IniFile(desk); }
    void middlePress(ui::Control& on, int x = 40, int y = 8) {
        ui::MouseEvent e;
        e.button = ui::MouseButton::Middle;
        e.middleHeld = true;
        e.x = x;
        e.y = y;
        host.fire([&] { on.onMouseDown(e); });
    }
};

}  // namespace

TEST(PerWindowMenu, ItemsFollowTheRowsWindow) {
    struct Case {
        const char* why;
        sim::SimWindow w;
        const char* items;  // restore, move, size, minimize, maximize, favourites
    };
    sim::SimWindow normal;
    normal.title = "normal";
    sim::SimWindow minimized = normal;
    minimized.minimized = true;
    sim::SimWindow maximized = normal;
    maximized.maximized = true;
    sim::SimWindow fixed = normal;
    fixed.style = ws::MinimizeBox | ws::MaximizeBox;
    sim::SimWindow noMaximize = normal;
    noMaximize.style = ws::MinimizeBox | ws::ThickFrame;
    for (const Case& c : std::vector<Case>{{"normal", normal, "011111"},
                                           {"minimized", minimized, "100011"},
                                           {"maximized without owner", maximized, "100101"},
                                           {"no sizing border", fixed, "010110"},
                                           {"no maximize box", noMaximize, "011101"}}) {
        MenuFixture s;
        const Hwnd w = s.add(c.w);
        s.list();
        s.g.popupMenuListView->autoPopup = true;
        s.openOn(w);
        EXPECT_EQ(s.itemStates(), c.items) << c.why;
        EXPECT_EQ(s.g.MenuRow, 0) << c.why;
        EXPECT_FALSE(s.g.popupMenuListView->autoPopup) << c.why;
    }
}

TEST(PerWindowMenu, OwnedAndApplicationWindows) {
    MenuFixture s;
    // An owned window of a minimized owner that is no maximizable window.
    sim::SimWindow owner;
    owner.title = "owner";
    owner.style = ws::MinimizeBox | ws::ThickFrame;
    const Hwnd o = s.add(owner);
    sim::SimWindow owned;
    owned.title = "tool";
    owned.owner = o;
    const Hwnd t = s.add(owned);
    // A minimized class-library program: its hidden window is the row, its
    // main window (same title, owned by it) is hidden with it.
    sim::SimWindow app;
    app.title = "App";
    app.className = "TApplication";
    app.style = ws::MinimizeBox;
    app.minimized = true;
    const Hwnd a = s.add(app);
    sim::SimWindow main;
    main.title = "App";
    main.className = "TMainForm";
    main.owner = a;
    main.visible = false;
    main.hiddenWithOwner = true;
    const Hwnd mainForm = s.desk.addWindow(main);
    s.list();
    s.desk.sysCommand(o, sc::Minimize);

    s.openOn(t);
    EXPECT_EQ(s.itemStates(), "100001") << "owned by a minimized owner without maximize box";
    s.openOn(a);
    EXPECT_EQ(s.itemStates(), "100011") << "minimized application";
    s.desk.sysCommands.clear();
    s.choose(s.g.listViewMaximize);
    const std::vector<std::pair<Hwnd, std::uint32_t>> restoredThenMaximized{{a, sc::Restore}, {mainForm, sc::Maximize}};
    EXPECT_EQ(s.desk.sysCommands, restoredThenMaximized);
    EXPECT_TRUE(s.desk.isZoomed(mainForm));
}

TEST(PerWindowMenu, CommandsFollowTheOwnerRules) {
    struct Case {
        const char* why;
        bool maximized;
        ui::MenuItem* PerWindowMenu::*item;
        std::vector<std::pair<bool, std::uint32_t>> sent;  // to the owner?, command
    };
    for (const Case& c : std::vector<Case>{
             {"minimize", false, &PerWindowMenu::listViewMinimize, {{true, sc::Minimize}, {false, sc::Minimize}}},
             {"maximize", false, &PerWindowMenu::listViewMaximize, {{true, sc::Restore}, {false, sc::Maximize}}},
             {"restore a maximized one", true, &PerWindowMenu::listViewRestore,
              {{false, sc::Restore}, {true, sc::Restore}}},
             {"restore a normal one", false, &PerWindowMenu::listViewRestore, {{true, sc::Restore}}},
         }) {
        MenuFixture s;
        const Hwnd o = s.add("owner");
        sim::SimWindow owned;
        owned.title = "owned";
        owned.owner = o;
        owned.maximized = c.maximized;
        const Hwnd w = s.add(owned);
        s.list();
        s.openOn(w);
        s.desk.sysCommands.clear();
        s.choose(s.g.*c.item);
        std::vector<std::pair<Hwnd, std::uint32_t>> wanted;
        for (const auto& [toOwner, command] : c.sent) wanted.emplace_back(toOwner ? o : w, command);
        EXPECT_EQ(s.desk.sysCommands, wanted) << c.why;
    }
}

TEST(PerWindowMenu, MoveAndSizeArePostedToAShownWindow) {
    MenuFixture s;
    const Hwnd shown = s.add("shown");
    sim::SimWindow min;
    min.title = "minimized";
    min.minimized = true;
    const Hwnd minimized = s.add(min);
    s.list();
    for (auto [item, command] : {std::pair{s.g.listViewGoTo, sc::Move}, std::pair{s.g.listViewSize, sc::Size}}) {
        s.desk.postedSysCommands.clear();
        s.desk.foregroundWindow = 0;
        s.openOn(shown);
        s.choose(item);
        // It returns before the move loop runs; nothing was sent.
        const std::vector<std::pair<Hwnd, std::uint32_t>> posted{{shown, command}};
        EXPECT_EQ(s.desk.postedSysCommands, posted);
        EXPECT_TRUE(s.desk.sysCommands.empty());
        EXPECT_EQ(s.desk.foregroundWindow, shown);
        s.desk.processPendingMessages();
        s.desk.sysCommands.clear();

        s.openOn(minimized);
        s.choose(item);
        EXPECT_EQ(s.desk.postedSysCommands, posted) << "a minimized window is not moved or sized";
    }
}

TEST(PerWindowMenu, WithoutARowUnderThePointerNothingHappens) {
    MenuFixture s;
    const Hwnd only = s.add("only");
    s.list();
    const Point origin = s.rowPoint(0);
    for (Point at : {Point{origin.x, origin.y + 9},       // on the boundary below the row
                     Point{origin.x - 30, origin.y},       // the check-box column
                     Point{origin.x, origin.y + 17 * 3}}) {  // below the last row
        for (ui::MenuItem* item : {s.g.listViewRestore, s.g.listViewGoTo, s.g.listViewSize, s.g.listViewMinimize,
                                   s.g.listViewMaximize, s.g.listViewClose, s.g.FavouriteRegistration(0)}) {
            s.openAt(at);
            s.choose(item);
        }
    }
    EXPECT_TRUE(s.desk.sysCommands.empty());
    EXPECT_TRUE(s.desk.postedSysCommands.empty());
    EXPECT_EQ(s.m.table.RowCount(), 1) << "Close without a row keeps the only row";
    EXPECT_EQ(*s.m.table.WindowHandles, std::vector<Hwnd>{only});
    EXPECT_EQ(s.ini().readInt("ListViewE0", "Left", -1), -1);
}

TEST(PerWindowMenu, CloseDropsTheRowItOpenedOn) {
    MenuFixture s;
    const Hwnd a = s.add("a");
    const Hwnd b = s.add("b");
    sim::SimWindow asks;
    asks.title = "asks to save";
    asks.ignoresClose = true;
    const Hwnd c = s.add(asks);
    s.list();
    s.check(a);
    s.openOn(b);
    s.choose(s.g.listViewClose);
    EXPECT_EQ(s.desk.window(b), nullptr);
    EXPECT_EQ(*s.m.table.WindowHandles, (std::vector<Hwnd>{c, a}));
    EXPECT_EQ(s.m.table.SavedLeft->size(), 2u);
    EXPECT_TRUE(s.m.taskBar.listView1->items[static_cast<std::size_t>(s.rowOf(a))].checked) << "checks stay";

    // A window that refuses goes from the list until the next listing.
    s.openOn(c);
    s.choose(s.g.listViewClose);
    EXPECT_NE(s.desk.window(c), nullptr);
    EXPECT_EQ(*s.m.table.WindowHandles, std::vector<Hwnd>{a});
    s.openOn(a);
    s.choose(s.g.listViewClose);
    EXPECT_TRUE(s.m.table.WindowHandles->empty());
    EXPECT_TRUE(s.m.taskBar.listView1->items.empty());
    s.m.taskBar.ButtonListupClick();
    EXPECT_EQ(*s.m.table.WindowHandles, std::vector<Hwnd>{c});
}

TEST(PerWindowMenu, FromTheKeyboardTheSelectedRowWhateverIsUnderThePointer) {
    MenuFixture s;
    const Hwnd a = s.add("a");
    const Hwnd b = s.add("b", rectXYWH(0, 0, 200, 100));
    s.list();
    s.openOn(a);  // the last mouse opening: row of a
    s.desk.cursor = s.rowPoint(s.rowOf(a));
    auto& items = s.m.taskBar.listView1->items;
    items[static_cast<std::size_t>(s.rowOf(b))].selected = items[static_cast<std::size_t>(s.rowOf(b))].focused = true;
    s.host.fire([&] { s.m.taskBar.listView1->onKeyDown(120); });
    s.choose(s.g.listViewMaximize);
    EXPECT_TRUE(s.desk.isZoomed(b));
    EXPECT_FALSE(s.desk.isZoomed(a));
    EXPECT_EQ(s.g.MenuRow, s.rowOf(a)) << "a keyboard opening leaves the mouse's row";
    // The items were set for the selected row's window before it opened.
    s.host.fire([&] { s.m.taskBar.listView1->onKeyDown(123); });
    EXPECT_EQ(s.itemStates(), "100101");
}

TEST(PerWindowMenu, AStaleRowDoesNothing) {
    MenuFixture s;
    const Hwnd a = s.add("a");
    const Hwnd b = s.add("b");
    s.list();
    auto& items = s.m.taskBar.listView1->items;
    items.back().selected = items.back().focused = true;
    s.host.fire([&] { s.m.taskBar.listView1->onKeyDown(120); });
    s.m.table.WindowHandles->pop_back();  // the table lost the row meanwhile
    for (ui::MenuItem* item : {s.g.listViewMaximize, s.g.listViewClose, s.g.FavouriteRegistration(0)}) {
        s.m.table.MenuForSelectedRow = true;
        s.choose(item);
    }
    s.openAt(s.rowPoint(1));  // by mouse on that row
    s.choose(s.g.listViewMinimize);
    EXPECT_TRUE(s.desk.sysCommands.empty());
    EXPECT_EQ(s.ini().readInt("ListViewE0", "Left", -1), -1);
    EXPECT_NE(s.desk.window(a), nullptr);
    EXPECT_NE(s.desk.window(b), nullptr);
}

TEST(PerWindowMenu, SelectionSubmenuCountsTheCheckedRows) {
    MenuFixture s;
    const Hwnd shown = s.add("shown");
    sim::SimWindow min;
    min.title = "minimized";
    min.minimized = true;
    const Hwnd minimized = s.add(min);
    sim::SimWindow max;
    max.title = "maximized";
    max.maximized = true;
    const Hwnd maximized = s.add(max);
    s.list();
    s.openOn(shown);
    EXPECT_FALSE(s.g.listViewSelect->visible);

    s.check(minimized);
    s.openOn(shown);
    EXPECT_TRUE(s.g.listViewSelect->visible);
    EXPECT_FALSE(s.g.menuItemMinimize->enabled) << "every checked window is minimized";
    EXPECT_TRUE(s.g.menuItemRestore->visible);
    EXPECT_TRUE(s.g.menuItemMaximize->visible);
    EXPECT_FALSE(s.g.menuItemUndo->enabled);

    s.check(shown);
    s.check(maximized);
    s.desk.moveWindow(shown, 0, 0, 100, 100);
    s.openOn(shown);
    EXPECT_TRUE(s.g.menuItemMinimize->enabled);
    EXPECT_TRUE(s.g.menuItemRestore->visible);
    EXPECT_TRUE(s.g.menuItemMaximize->visible) << "not every checked window is maximized";
    EXPECT_TRUE(s.g.menuItemUndo->enabled) << "a checked window left its snapshot";

    s.choose(s.g.menuItemMinimize);
    EXPECT_TRUE(s.desk.isIconic(shown) && s.desk.isIconic(maximized));
}

// --- Favourites ----------------------------------------------------------

TEST(Favourites, WithoutAFileEverySlotShowsTheDefaultAndTheLastIsCurrent) {
    MenuFixture s;
    for (std::size_t n = 0; n < 5; ++n) {
        const std::string caption =
            std::string("位置：10×10　大きさ：768×537(&") + static_cast<char>('V' + n) + ")";
        EXPECT_EQ(s.g.FavouriteChoice(n)->caption, caption);
        EXPECT_EQ(s.g.FavouriteRegistration(n)->caption, caption);
        EXPECT_EQ(s.g.FavouriteChoice(n)->checked, n == 4);
    }
}

TEST(Favourites, RegisteringWritesAtOnceAndTheNextOpeningShowsIt) {
    MenuFixture s;
    const Hwnd w = s.add("w", rectXYWH(50, 60, 400, 300));
    sim::SimWindow min;
    min.title = "minimized";
    min.minimized = true;
    const Hwnd minimized = s.add(min);
    s.list();
    s.openOn(w);
    s.choose(s.g.FavouriteRegistration(1));
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Left", 0), 50);
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Top", 0), 60);
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Width", 0), 400);
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Height", 0), 300);
    EXPECT_TRUE(s.g.FavouriteRegistration(1)->checked) << "the mark flips at each click";
    s.openOn(w);
    EXPECT_EQ(s.g.FavouriteRegistration(1)->caption, "位置：50×60　大きさ：400×300(&W)");
    EXPECT_EQ(s.g.FavouriteChoice(1)->caption, "位置：50×60　大きさ：400×300(&W)");

    s.openOn(minimized);
    s.choose(s.g.FavouriteRegistration(1));
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Left", 0), 50) << "a minimized window registers nothing";
    EXPECT_FALSE(s.g.FavouriteRegistration(1)->checked);
}

TEST(Favourites, ChoosingASlotPutsTheWindowThereInTheNormalState) {
    for (bool maximized : {false, true}) {
        MenuFixture s;
        s.desk.files[settings::IniPathFor(s.desk.exe)] =
            "[ListViewE1]\r\nLeft=50\r\nTop=60\r\nWidth=400\r\nHeight=300\r\n";
        sim::SimWindow win;
        win.title = "w";
        win.rect = rectXYWH(200, 200, 300, 200);
        win.minimized = true;
        win.maximized = maximized;  // minimized from the maximized state
        const Hwnd w = s.add(win);
        const Hwnd other = s.add("other");
        s.list();
        s.openOn(w);
        s.choose(s.g.FavouriteChoice(1));
        const char* why = maximized ? "maximized before" : "normal before";
        EXPECT_FALSE(s.desk.isIconic(w)) << why;
        EXPECT_FALSE(s.desk.isZoomed(w)) << why;
        EXPECT_EQ(s.desk.windowRect(w), rectXYWH(50, 60, 400, 300)) << why;
        EXPECT_EQ(s.desk.foregroundWindow, w) << why;
        EXPECT_TRUE(s.g.FavouriteChoice(1)->checked && !s.g.FavouriteChoice(4)->checked) << why;
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(s.ini().readBool("ListViewE" + std::to_string(n), "Checked", n != 1), n == 1) << why;
        // Restored later, it stays where the favourite put it.
        s.desk.sysCommand(w, sc::Minimize);
        s.desk.sysCommand(w, sc::Restore);
        EXPECT_EQ(s.desk.windowRect(w), rectXYWH(50, 60, 400, 300)) << why;
        EXPECT_EQ(s.desk.windowRect(other), rectXYWH(100, 100, 300, 200)) << why;
    }
}

TEST(Favourites, TheMiddleClickAppliesTheCurrentFavouriteAgain) {
    MenuFixture s;
    const Hwnd a = s.add("a", rectXYWH(300, 300, 200, 100));
    sim::SimWindow fixed;
    fixed.title = "fixed";
    fixed.style = ws::MinimizeBox | ws::MaximizeBox;
    fixed.rect = rectXYWH(0, 0, 120, 80);
    const Hwnd f = s.add(fixed);
    s.list();
    ui::Control& strip = *s.m.frame.labelTitle;
    ui::ListView& listView = *s.m.taskBar.listView1;
    const Rect slot4 = rectXYWH(10, 10, 768, 537);

    s.openOn(f);
    s.middlePress(strip);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(0, 0, 120, 80)) << "nothing chosen since the start";
    s.choose(s.g.FavouriteChoice(4));
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(10, 10, 120, 80)) << "a fixed-size window is only moved";

    s.desk.moveWindow(f, 500, 500, 120, 80);
    s.middlePress(strip);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(10, 10, 120, 80));
    // In the list: the window under the menu's last opening, not the row clicked.
    s.desk.moveWindow(f, 500, 500, 120, 80);
    s.middlePress(listView, 40, 17 * s.rowOf(a) + 8);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(10, 10, 120, 80));
    EXPECT_EQ(s.desk.windowRect(a), rectXYWH(300, 300, 200, 100));

    // Scrolled, the menu's point lies on another window's row: nothing moves.
    s.desk.moveWindow(f, 500, 500, 120, 80);
    listView.scrollY = 17;
    s.middlePress(strip);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(500, 500, 120, 80));
    EXPECT_EQ(s.desk.windowRect(a), rectXYWH(300, 300, 200, 100));
    listView.scrollY = 0;

    // Listing the windows anew disarms it.
    s.m.taskBar.ButtonListupClick();
    s.middlePress(strip);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(500, 500, 120, 80));
    s.openOn(a);
    s.choose(s.g.FavouriteChoice(4));
    EXPECT_EQ(s.desk.windowRect(a), slot4);
}

TEST(Favourites, RegisteringReadsTheListedWindowNotTheOwnedOneItResolvesTo) {
    MenuFixture s;
    const Hwnd listed = s.add("doc", rectXYWH(50, 60, 400, 300));
    // Its own dialog of the same title: not listed (no minimize box), but
    // the window that the row's commands act on.
    sim::SimWindow dialog;
    dialog.title = "doc";
    dialog.owner = listed;
    dialog.style = ws::ThickFrame;
    dialog.rect = rectXYWH(300, 320, 200, 100);
    s.add(dialog);
    s.list();
    ASSERT_EQ(s.m.table.RowCount(), 1);
    s.openOn(listed);
    s.choose(s.g.FavouriteRegistration(2));
    EXPECT_EQ(s.ini().readInt("ListViewE2", "Left", 0), 50);
    EXPECT_EQ(s.ini().readInt("ListViewE2", "Top", 0), 60);
    EXPECT_EQ(s.ini().readInt("ListViewE2", "Width", 0), 400);
    EXPECT_EQ(s.ini().readInt("ListViewE2", "Height", 0), 300);
}

}  // namespace wd::test

// --- The title menu ------------------------------------------------------

namespace wd::test {

namespace {
std::string titleMenuStates(TaskMain& m) {
    const TitleMenu& t = m.titleMenu;
    std::string s;
    for (const ui::MenuItem* i : {t.popupCascade, t.popupHorizontal, t.popupVertical, t.popupMinimize, t.popupUndo})
        s += i->enabled ? '1' : '0';
    s += ' ';
    for (const ui::MenuItem* i : {t.popupRestore, t.popupMaximize, t.popupClose}) s += i->visible ? '1' : '0';
    return s + ' ' + t.popupUndo->caption;
}
}  // namespace

TEST(TitleMenu, ItemsFollowTheSelectionRowByRow) {
    MenuFixture s;
    sim::SimWindow max;
    max.title = "maximized";
    max.maximized = true;
    const Hwnd maximized = s.add(max);
    const Hwnd shown = s.add("shown");
    s.list();
    ui::PopupMenu& menu = *s.m.titleMenu.popupMenuBtnSmall;
    auto open = [&] { s.host.fire([&] { s.host.popup(menu, Point{150, 9}); }); };
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11110 000 元に戻す(&U)");

    s.check(shown);
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11110 011 Undo(&U)");
    s.check(maximized);  // the last checked row is maximized, the first shown
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11110 111 Undo(&U)");
    s.desk.moveWindow(shown, 0, 0, 50, 50);
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11111 111 Undo(&U)") << "a checked window left its snapshot";

    s.m.taskBar.ButtonSelectAllClick();  // unchecks both
    s.m.table.UndoAvailable = false;
    open();
    EXPECT_EQ(titleMenuStates(s.m), "11110 000 元に戻す(&U)");
}

TEST(TitleMenu, EveryWindowMinimizedLeavesOnlyTheUndoOfMinimizeAll) {
    MenuFixture s;
    sim::SimWindow min;
    min.title = "minimized";
    min.minimized = true;
    s.add(min);
    s.list();
    ui::PopupMenu& menu = *s.m.titleMenu.popupMenuBtnSmall;
    auto open = [&] { s.host.fire([&] { s.host.popup(menu, Point{150, 9}); }); };
    open();
    EXPECT_EQ(titleMenuStates(s.m), "00000 000 元に戻す(&U)");
    s.m.arrangement.ButtonMinimizeClick();  // minimize-all
    open();
    EXPECT_EQ(titleMenuStates(s.m), "00010 000 元に戻す(&U)");
    EXPECT_EQ(s.m.titleMenu.popupMinimize->caption, "元に戻す-すべて最小化(&U)");
}

TEST(TitleMenu, BothMenusLookAtTheOwnerOfACheckedOwnedWindow) {
    // The title menu and the "選択して" submenu alike.
    struct Case {
        const char* why;
        std::function<void(sim::SimDesktop&, Hwnd owner)> then;
        const char* items;  // undo enabled, restore shown, minimize enabled
    };
    const Case cases[] = {
        {"owner shown", [](sim::SimDesktop&, Hwnd) {}, "001"},
        // The owned window hides with it: the undo check, which starts from
        // the owner, finds the owner's own rectangle away from the snapshot.
        {"owner minimized, the owned window hidden with it",
         [](sim::SimDesktop& d, Hwnd o) { d.sysCommand(o, sc::Minimize); }, "110"},
        // As a program may show it again.
        {"owner minimized, the owned window still shown",
         [](sim::SimDesktop& d, Hwnd o) { d.window(o)->minimized = true; }, "010"},
    };
    for (const Case& c : cases) {
        MenuFixture s;
        const Hwnd o = s.add("owner", rectXYWH(40, 40, 500, 400));
        sim::SimWindow owned;
        owned.title = "tool";
        owned.owner = o;
        owned.rect = rectXYWH(100, 100, 200, 150);
        const Hwnd w = s.add(owned);
        s.list();
        s.check(w);
        c.then(s.desk, o);
        auto states = [](const ui::MenuItem* undo, const ui::MenuItem* restore, const ui::MenuItem* minimize) {
            return std::string{undo->enabled ? '1' : '0', restore->visible ? '1' : '0', minimize->enabled ? '1' : '0'};
        };
        s.host.fire([&] { s.host.popup(*s.m.titleMenu.popupMenuBtnSmall, Point{150, 9}); });
        const TitleMenu& t = s.m.titleMenu;
        EXPECT_EQ(states(t.popupUndo, t.popupRestore, t.popupMinimize), c.items) << c.why;
        s.openOn(w);
        EXPECT_EQ(states(s.g.menuItemUndo, s.g.menuItemRestore, s.g.menuItemMinimize), c.items) << c.why;
    }
}

}  // namespace wd::test
