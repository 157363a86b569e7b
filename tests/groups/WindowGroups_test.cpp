// The class groups, the personal group, "▼"'s menu and the folder and
// browser filters on a started WinDeck; and the class sets they flip.
#include "Fixture.h"
#include "groups/ClassSets.h"
#include "settings/IniFile.h"
#include "ui/Build.h"

namespace wd::test {

namespace {

struct Groups : SimApp {
    TaskMain& m;
    WindowGroups& g;
    CategoryFilters& f;
    ProcessId editor = 0;
    // Started with that settings file, or without one.
    explicit Groups(const std::string& file = {}) : m(startWith(file)), g(m.windowGroups), f(m.filters) {
        editor = desk.addProcess({0, "notepad.exe", "C:\\Windows\\notepad.exe"});
        desk.iconIndices["C:\\Windows\\notepad.exe"] = 42;
    }
    TaskMain& startWith(const std::string& file) {
        if (!file.empty()) desk.files[settings::IniPathFor(desk.exe)] = file;
        return start();
    }

    // Each window goes on top: the last one added is the first row.
    Hwnd add(const std::string& title, const std::string& cls = "Notepad") {
        return addWindow(title, rectXYWH(100, 100, 300, 200), cls, cls == "Notepad" ? editor : 3000);
    }
    void list() { m.strip.LabelTitleDblClick(); }
    ui::ListView& rows() const { return *m.taskBar.listView1; }
    int rowOf(Hwnd h) const {
        const auto& handles = *m.table.WindowHandles;
        return static_cast<int>(std::find(handles.begin(), handles.end(), h) - handles.begin());
    }
    bool checked(Hwnd h) const { return rows().items[static_cast<std::size_t>(rowOf(h))].checked; }
    // The checks of these windows, as '1' and '0'.
    std::string checks(std::initializer_list<Hwnd> windows) const {
        std::string s;
        for (Hwnd h : windows) s += checked(h) ? '1' : '0';
        return s;
    }
    void check(Hwnd h) {
        rows().items[static_cast<std::size_t>(rowOf(h))].checked = !checked(h);
        host.fire([&] { rows().onClick(); });
    }
    // The per-window menu opened by mouse on a window's row.
    void openOn(Hwnd h) {
        desk.cursor = host.clientToScreen(rows(), Point{40, 17 * rowOf(h) + 8});
        host.fire([&] { host.popup(*m.perWindowMenu.popupMenuListView, desk.cursor); });
    }
    void openSelect() {
        host.fire([&] { host.popup(*g.popupMenuSelect, Point{150, 10}); });
    }
    // As the user chooses it from its open menu.
    void choose(ui::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        host.choose(*item);
    }
    void press(ui::Control* button) {
        host.fire([button] { button->onClick(); });
    }
    ui::MenuItem* item(const std::string& name) const { return m.form.findAs<ui::MenuItem>(name); }
    void registerGroup(Hwnd on, std::size_t k) {
        openOn(on);
        choose(item(ui::Numbered("ListViewG", k)));
    }
    std::string visibleSelectItems() const {
        std::string s;
        for (const ui::MenuItem* i : g.popupMenuSelect->items)
            if (i->visible && i->caption != "-") s += (s.empty() ? "" : ", ") + i->caption;
        return s;
    }
    std::vector<std::string> captions(const ui::MenuItem* under) const {
        std::vector<std::string> c;
        for (const ui::MenuItem* i : under->items) c.push_back(i->caption + (i->checked ? " +" : " -"));
        return c;
    }
};

const char* const kFilters = "ﾌｫﾙﾀﾞ(&F), ﾌﾞﾗｳｻﾞ(&B)";

}  // namespace

TEST(ClassSets, BrowserChoicesFlipTheirClasses) {
    using V = std::vector<std::string>;
    EXPECT_EQ(groups::BrowserClasses(0), V{"IEFrame"});
    EXPECT_EQ(groups::BrowserClasses(1), V{"MozillaWindowClass"});
    EXPECT_EQ(groups::BrowserClasses(2), V{"OpWindow"});
    EXPECT_EQ(groups::BrowserClasses(3), (V{"IEFrame", "MozillaWindowClass", "OpWindow"}));
    EXPECT_TRUE(groups::BrowserClasses(std::nullopt).empty());
    EXPECT_TRUE(groups::BrowserClasses(4).empty());
    EXPECT_EQ(groups::BrowserHint(2), "ｵﾍﾟﾗの選択解除。");
    EXPECT_EQ(groups::BrowserPicture(1), "BITMAP1");
    EXPECT_EQ(groups::BrowserPicture(4), "");
}

TEST(ClassSets, ClassesMatchExactlyUpToTheBufferThatReadsThem) {
    const std::string long254(254, 'x');
    const std::vector<std::string> rows = {"IEFrame", "ieframe", "IEFrame ", "CabinetWClass", long254 + "ab", ""};
    auto marks = [&](const std::vector<std::string>& classes) {
        std::string s;
        for (bool b : groups::RowsOfClasses(rows, classes)) s += b ? '1' : '0';
        return s;
    };
    EXPECT_EQ(marks({"IEFrame"}), "100000");  // letter case and spaces count
    EXPECT_EQ(marks(groups::FolderClasses()), "000100");
    // Only 254 characters are read: a longer stored name still matches.
    EXPECT_EQ(marks({long254 + "cd"}), "000010");
    EXPECT_EQ(marks({}), "000000");
}

TEST(ClassGroups, FirstRegistrationMakesTheGroupCurrentAndItsButtonFlipsThatClass) {
    Groups s;
    const Hwnd other = s.add("other", "Other");
    const Hwnd a = s.add("a.txt");
    const Hwnd b = s.add("b.txt");
    s.list();
    ui::Control& button = *s.m.taskBar.bitBtnGroup1;
    EXPECT_EQ(button.caption, "G");
    EXPECT_EQ(button.hint, "ｸﾞﾙｰﾌﾟ選択解除");
    s.openSelect();
    EXPECT_EQ(s.visibleSelectItems(), kFilters);  // no group, no member yet
    for (std::size_t k = 0; k < WindowGroups::kGroups; ++k)
        EXPECT_FALSE(s.g.GroupItem(k)->enabled || s.g.SelectGroupItem(k)->enabled) << k;

    s.check(a);  // checked before the first press: the press unchecks it
    s.registerGroup(b, 2);
    EXPECT_EQ(button.caption, "");
    EXPECT_EQ(button.imageIndex, 42);
    EXPECT_EQ(button.hint, "Notepad");
    EXPECT_TRUE(s.g.GroupItem(2)->checked && s.g.SelectGroupItem(2)->checked);
    EXPECT_TRUE(s.g.GroupItem(2)->enabled && s.g.SelectGroupItem(2)->enabled);
    EXPECT_EQ(s.g.GroupItem(2)->imageIndex, 42);
    EXPECT_EQ(s.item("ListViewG2")->imageIndex, 42);
    EXPECT_FALSE(s.g.GroupItem(1)->enabled);
    EXPECT_EQ(s.checks({a, b, other}), "100");  // registering flips nothing

    s.press(&button);
    EXPECT_EQ(s.checks({a, b, other}), "010");
    EXPECT_EQ(s.m.taskBar.buttonClose->caption, "選択して閉じる");  // the recount ran
    s.press(&button);
    EXPECT_EQ(s.checks({a, b, other}), "100");

    s.openSelect();
    EXPECT_EQ(s.visibleSelectItems(), std::string("ｸﾞﾙｰﾌﾟ(&G), ｸﾞﾙｰﾌﾟ選択解除(&O), ") + kFilters);
    s.choose(s.g.o1);
    EXPECT_EQ(s.checks({a, b, other}), "010");
}

TEST(ClassGroups, ChoosingAGroupFromEitherMenuMakesItCurrentInBothAndFlipsIt) {
    Groups s;
    const Hwnd other = s.add("other", "Other");
    const Hwnd note = s.add("a.txt");
    s.list();
    s.registerGroup(note, 0);
    s.registerGroup(other, 5);  // not current: the button keeps group 0
    EXPECT_EQ(s.m.taskBar.bitBtnGroup1->hint, "Notepad");
    EXPECT_EQ(s.g.GroupItem(5)->hint, "Other");
    EXPECT_EQ(s.checks({note, other}), "00");

    s.openSelect();
    s.choose(s.g.SelectGroupItem(5));
    EXPECT_TRUE(s.g.GroupItem(5)->checked && s.g.SelectGroupItem(5)->checked);
    EXPECT_FALSE(s.g.GroupItem(0)->checked || s.g.SelectGroupItem(0)->checked);
    EXPECT_EQ(s.m.taskBar.bitBtnGroup1->hint, "Other");
    EXPECT_EQ(s.m.taskBar.bitBtnGroup1->imageIndex, 1);
    EXPECT_EQ(s.g.popupMenuGroup->imageIndex, 1);
    EXPECT_EQ(s.checks({note, other}), "01");

    s.choose(s.g.GroupItem(0));
    EXPECT_TRUE(s.g.SelectGroupItem(0)->checked);
    EXPECT_EQ(s.checks({note, other}), "11");
}

TEST(ClassGroups, RegistrationNeedsARowTheTableStillHolds) {
    Groups s;
    const Hwnd a = s.add("a.txt");
    const Hwnd b = s.add("b.txt");
    s.list();
    s.openOn(a);
    ASSERT_EQ(s.m.perWindowMenu.MenuRow, 1);
    // The row goes (closed from the list); a keyboard opening keeps MenuRow.
    s.check(b);
    s.host.fire([&] { s.m.taskBar.ButtonCloseClick(); });
    ASSERT_EQ(s.m.table.RowCount(), 1);
    s.choose(s.item("ListViewG3"));
    EXPECT_EQ(s.m.taskBar.bitBtnGroup1->caption, "G");
    EXPECT_FALSE(s.g.GroupItem(3)->enabled);
    EXPECT_EQ(s.g.GroupItem(3)->hint, "");
}

TEST(PersonalGroup, RegisteredFromTheCheckedRowsWithTheirTitlesAndIcons) {
    Groups s;
    const Hwnd r2 = s.add("third", "Other");
    const Hwnd r1 = s.add("second.txt");
    const Hwnd r0 = s.add("first.txt");
    s.list();
    s.check(r0);
    s.check(r2);
    s.openOn(r1);
    s.choose(s.m.perWindowMenu.listViewMyGroup);
    ASSERT_TRUE(s.g.MyGroupHandles);
    EXPECT_EQ(*s.g.MyGroupHandles, (std::vector<Hwnd>{r0, r2}));
    const std::vector<std::string> members{"first.txt +", "third +"};
    EXPECT_EQ(s.captions(s.g.menuItemMyGroup0), members);
    EXPECT_EQ(s.captions(s.g.popupMenuMyGroup0), members);
    EXPECT_EQ(s.item("MnItemMG1")->imageIndex, 1);
    EXPECT_EQ(s.item("PuMnMG0")->imageIndex, 42);
    EXPECT_TRUE(s.g.menuItemMyGroup0->enabled);
    s.openSelect();
    EXPECT_EQ(s.visibleSelectItems(),
              std::string("ﾏｲｸﾞﾙｰﾌﾟ, ﾏｲｸﾞﾙｰﾌﾟ選択解除(&W), ﾏｲｸﾞﾙｰﾌﾟ全選択(&E), ﾏｲｸﾞﾙｰﾌﾟ全解除(&C), ") + kFilters);

    // A member unchecked in one submenu: its row and its twin follow.
    s.choose(s.item("PuMnMG1"));
    EXPECT_EQ(s.checks({r0, r1, r2}), "100");
    EXPECT_FALSE(s.item("MnItemMG1")->checked);
    // "MG" flips the rows of the checked members only.
    s.press(s.m.taskBar.bitBtnMyGroup1);
    EXPECT_EQ(s.checks({r0, r1, r2}), "000");
    s.choose(s.g.w1);
    EXPECT_EQ(s.checks({r0, r1, r2}), "100");
    EXPECT_FALSE(s.item("MnItemMG1")->checked);

    // All and none set every member and its rows.
    s.press(s.m.taskBar.buttonSelectAll);  // 全て選択
    s.press(s.m.taskBar.buttonSelectAll);  // 全て解除
    EXPECT_EQ(s.checks({r0, r1, r2}), "000");
    s.choose(s.g.menuItemMyGroup1);
    EXPECT_EQ(s.checks({r0, r1, r2}), "101");
    EXPECT_EQ(s.captions(s.g.menuItemMyGroup0), members);
    EXPECT_EQ(s.captions(s.g.popupMenuMyGroup0), members);
    s.choose(s.g.c1);
    EXPECT_EQ(s.checks({r0, r1, r2}), "000");
    EXPECT_EQ(s.captions(s.g.popupMenuMyGroup0), (std::vector<std::string>{"first.txt -", "third -"}));
    s.choose(s.g.e1);
    EXPECT_EQ(s.checks({r0, r1, r2}), "101");
}

TEST(PersonalGroup, ANewRegistrationReplacesItAndOldItemsActOnNothing) {
    Groups s;
    const Hwnd r1 = s.add("second.txt");
    const Hwnd r0 = s.add("first.txt");
    s.list();
    s.check(r0);
    s.check(r1);
    s.openOn(r0);
    s.choose(s.m.perWindowMenu.listViewMyGroup);
    s.check(r0);  // only the second row stays checked
    s.openOn(r0);
    s.choose(s.m.perWindowMenu.listViewMyGroup);
    EXPECT_EQ(*s.g.MyGroupHandles, std::vector<Hwnd>{r1});
    EXPECT_EQ(s.captions(s.g.menuItemMyGroup0), std::vector<std::string>{"second.txt +"});
    EXPECT_EQ(s.item("MnItemMG1"), nullptr);
    EXPECT_EQ(s.item("PuMnMG1"), nullptr);

    // A click on an item of the old group (member 0 was the first row's,
    // member 1 is gone) changes no row.
    ui::MenuItem stale("MnItemMG0");
    stale.checked = false;
    s.host.fire([&] { s.g.MnItemMGOnClick(stale, 0, r0); });
    s.host.fire([&] { s.g.PuMnMGOnClick(stale, 1, r1); });
    EXPECT_EQ(s.checks({r0, r1}), "01");
    EXPECT_TRUE(s.item("PuMnMG0")->checked);
}

TEST(PersonalGroup, WithoutCheckedRowsOrListedWindowsItIsEmpty) {
    Groups s;
    const Hwnd a = s.add("a.txt");
    // Before any listing there is no table: nothing is registered.
    s.host.fire([&] { s.g.ListViewMyGroupClick(); });
    EXPECT_FALSE(s.g.MyGroupHandles);
    s.list();
    s.check(a);
    s.openOn(a);
    s.choose(s.m.perWindowMenu.listViewMyGroup);
    ASSERT_TRUE(s.g.HasMembers());

    // The list found empty: both submenus and the handles go.
    s.g.ClearPersonalGroup();
    EXPECT_FALSE(s.g.HasMembers());
    EXPECT_TRUE(s.g.MyGroupHandles && s.g.MyGroupHandles->empty());
    EXPECT_TRUE(s.g.menuItemMyGroup0->items.empty() && s.g.popupMenuMyGroup0->items.empty());
    EXPECT_EQ(s.item("MnItemMG0"), nullptr);
    s.host.fire([&] { s.host.popup(*s.g.popupMenuMyGroup1, Point{}); });
    EXPECT_FALSE(s.g.menuItemMyGroup0->enabled || s.g.menuItemMyGroup1->enabled || s.g.menuItemMyGroup2->enabled);

    // Registered with no row checked: empty too, and "▼" hides its items.
    s.check(a);
    s.openOn(a);
    s.choose(s.m.perWindowMenu.listViewMyGroup);
    EXPECT_FALSE(s.g.HasMembers());
    EXPECT_FALSE(s.g.menuItemMyGroup0->enabled);
    s.openSelect();
    EXPECT_EQ(s.visibleSelectItems(), kFilters);
    s.press(s.m.taskBar.bitBtnMyGroup1);  // flips nothing
    EXPECT_EQ(s.checks({a}), "0");
}

TEST(Filters, TheFolderButtonFlipsFolderWindowsOfBothClasses) {
    Groups s;
    const Hwnd note = s.add("a.txt");
    const Hwnd cabinet = s.add("Documents", "CabinetWClass");
    const Hwnd explore = s.add("Pictures", "ExploreWClass");
    const Hwnd wine = s.add("Music", "ExplorerWClass");
    s.list();
    s.check(cabinet);
    s.press(s.m.taskBar.bitBtnFolder);
    EXPECT_EQ(s.checks({note, cabinet, explore, wine}), "0010");
    s.choose(s.f.popupMenuFolder);
    EXPECT_EQ(s.checks({note, cabinet, explore, wine}), "0100");
    EXPECT_EQ(s.m.taskBar.bitBtnFolder->hint, "ﾌｫﾙﾀﾞの選択解除");
}

TEST(Filters, TheBrowserButtonFlipsTheChosenBrowsersWindows) {
    struct Case {
        const char* item;  // chosen in the button's menu; none: every stored check false
        const char* flipped;  // IEFrame, MozillaWindowClass, OpWindow, ieframe, Notepad
        const char* hint;
        const char* picture;
    };
    const Case cases[] = {
        {"Browser0", "10000", "ｲﾝﾀｰﾈｯﾄｴｸｽﾌﾟﾛｰﾗの選択解除。", "BITMAP0"},
        {"Browser1", "01000", "ﾈｯﾄｽｹｰﾌﾟの選択解除。", "BITMAP1"},
        {"Browser2", "00100", "ｵﾍﾟﾗの選択解除。", "BITMAP2"},
        {"Browser3", "11100", "ﾌﾞﾗｳｻﾞの選択解除。", "BITMAP3"},
        {nullptr, "00000", "ﾌﾞﾗｳｻﾞの選択をします", "BITMAP3"},
    };
    for (const Case& c : cases) {
        const std::string why = c.item ? c.item : "no choice";
        std::string file;
        if (!c.item) {
            file = "[BrowserChecked]\r\n";
            for (int n = 0; n < 4; ++n) file += "PopupMenuBitBtnBrowserItemsChecked" + std::to_string(n) + "=0\r\n";
        }
        Groups s(file);
        std::vector<Hwnd> w;
        for (const char* cls : {"IEFrame", "MozillaWindowClass", "OpWindow", "ieframe", "Notepad"})
            w.push_back(s.add(cls, cls));
        s.list();
        auto flips = [&] {
            std::string got;
            for (Hwnd h : w) got += s.checked(h) ? '1' : '0';
            return got;
        };
        if (c.item) {
            s.host.fire([&] { s.host.popup(*s.f.popupMenuBitBtnBrowser, Point{}); });
            s.choose(s.item(c.item));
            EXPECT_EQ(flips(), "00000") << why << ": choosing flips nothing";
            EXPECT_EQ(s.f.popupMenuBrowser->bitmapResource, c.picture) << why;
        }
        EXPECT_EQ(s.m.taskBar.bitBtnBrowser->hint, c.hint) << why;
        EXPECT_EQ(s.m.taskBar.bitBtnBrowser->image, c.picture) << why;
        s.press(s.m.taskBar.bitBtnBrowser);
        EXPECT_EQ(flips(), c.flipped) << why;
        s.choose(s.f.popupMenuBrowser);
        EXPECT_EQ(flips(), "00000") << why << ": a second press flips back";
    }
}

TEST(Filters, TheBrowserChoiceIsStoredAndShownAtTheNextStart) {
    Groups first;
    first.choose(first.item("Browser2"));
    first.host.answers = {true};
    first.host.fire([&] { first.m.frame.buttonExit->onClick(); });

    SimApp next;
    next.desk.files = first.desk.files;
    TaskMain& m = next.start();
    std::string checks;
    for (const ui::MenuItem* i : m.filters.popupMenuBitBtnBrowser->items) checks += i->checked ? '1' : '0';
    EXPECT_EQ(checks, "0010");
    EXPECT_EQ(m.taskBar.bitBtnBrowser->hint, "ｵﾍﾟﾗの選択解除。");
    EXPECT_EQ(m.taskBar.bitBtnBrowser->image, "BITMAP2");
    EXPECT_EQ(m.filters.popupMenuBrowser->bitmapResource, "BITMAP2");
}

TEST(Filters, PicturesOfTheStartUp) {
    Groups s;
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_EQ(s.f.popupMenuBitBtnBrowser->items[n]->bitmapResource, "BITMAP" + std::to_string(n));
    // The first special folder has its icon from the start: the folder
    // button shows it; without one, the button's own picture.
    auto& folders = s.m.folders.listView3->items;
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(s.m.taskBar.bitBtnFolder->imageIndex, folders.front().imageIndex);
    folders.front().imageIndex = -1;
    s.f.ShowFolderPicture();
    EXPECT_EQ(s.m.taskBar.bitBtnFolder->image, CategoryFilters::kFolderPicture);
    EXPECT_EQ(s.f.popupMenuFolder->bitmapResource, CategoryFilters::kFolderPicture);
    folders.front().imageIndex = 7;
    s.f.ShowFolderPicture();
    EXPECT_EQ(s.m.taskBar.bitBtnFolder->image, "");
    EXPECT_EQ(s.m.taskBar.bitBtnFolder->imageIndex, 7);
    EXPECT_EQ(s.f.popupMenuFolder->imageIndex, 7);
}

}  // namespace wd::test
