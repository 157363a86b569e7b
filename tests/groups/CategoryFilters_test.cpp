// The folder and browser filters on a started WinDeck: the windows each
// button flips, the browser choice kept across a start, the pictures.
#include "groups/Groups.h"

namespace wd::test {

// A flip inverts each folder window on its own instead of setting them all alike. CabinetWClass
// and ExploreWClass count as folders; ExplorerWClass, one letter longer, does not and stays 0
// throughout.
TEST(Filters, TheFolderButtonFlipsFolderWindowsOfBothClasses) {
    Groups s;
    const Hwnd note = s.add("a.txt");
    const Hwnd cabinet = s.add("Documents", "CabinetWClass");
    const Hwnd explore = s.add("Pictures", "ExploreWClass");
    const Hwnd wine = s.add("Music", "ExplorerWClass");
    s.user.unfold();
    // Checking one folder window beforehand tells a flip from a plain select-all: 0100 becomes
    // 0010 on the button press, and the menu entry, which runs the same flip, brings back 0100.
    s.user.toggle(cabinet);
    s.user.press(*control(s.m, "BitBtnFolder"));
    EXPECT_EQ(s.checks({note, cabinet, explore, wine}), "0010");
    s.user.choose(control<ui::MenuItem>(s.m, "PopupMenuFolder"));
    EXPECT_EQ(s.checks({note, cabinet, explore, wine}), "0100");
    EXPECT_EQ(control(s.m, "BitBtnFolder")->hint, "ﾌｫﾙﾀﾞの選択解除");
}

TEST(Filters, TheBrowserButtonFlipsTheChosenBrowsersWindows) {
    struct Case {
        const char* item;  // chosen in the button's menu; none: every stored check false
        const char* flipped;  // IEFrame, MozillaWindowClass, OpWindow, ieframe, Notepad
        const char* hint;
        // Expected on the button in every row, but on the menu entry only in rows that choose an
        // item.
        const char* picture;
    };
    // Each digit of flipped stands for one window, in the order they are added below. The fourth
    // is 0 in every row because class names match by exact case: ieframe is not IEFrame. Browser3
    // takes the three browser classes together.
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
            // All four checks are written as 0 so that no default choice can step in; the press
            // must then flip nothing.
            file = "[BrowserChecked]\r\n";
            for (int n = 0; n < 4; ++n) file += "PopupMenuBitBtnBrowserItemsChecked" + std::to_string(n) + "=0\r\n";
        }
        Groups s(file);
        std::vector<Hwnd> w;
        for (const char* cls : {"IEFrame", "MozillaWindowClass", "OpWindow", "ieframe", "Notepad"})
            w.push_back(s.add(cls, cls));
        s.user.unfold();
        // Reads the current checks, one digit per window. As every window starts unchecked, the
        // digits after a single press are exactly the windows it flipped.
        auto flips = [&] {
            std::string got;
            for (Hwnd h : w) got += s.checked(h) ? '1' : '0';
            return got;
        };
        if (c.item) {
            s.host.fire([&] { s.host.popup(*control<ui::PopupMenu>(s.m, "PopupMenuBitBtnBrowser"), Point{}); });
            s.user.choose(s.item(c.item));
            EXPECT_EQ(flips(), "00000") << why << ": choosing flips nothing";
            EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMenuBrowser")->bitmapResource, c.picture) << why;
        }
        EXPECT_EQ(control(s.m, "BitBtnBrowser")->hint, c.hint) << why;
        EXPECT_EQ(control(s.m, "BitBtnBrowser")->image, c.picture) << why;
        s.user.press(*control(s.m, "BitBtnBrowser"));
        EXPECT_EQ(flips(), c.flipped) << why;
        s.user.choose(control<ui::MenuItem>(s.m, "PopupMenuBrowser"));
        EXPECT_EQ(flips(), "00000") << why << ": a second press flips back";
    }
}

TEST(Filters, TheBrowserChoiceIsStoredAndShownAtTheNextStart) {
    Groups first;
    first.user.choose(first.item("Browser2"));
    first.host.answers = {true};
    first.host.fire([&] { control(first.m, "ButtonExit")->onClick(); });

    // Only the files pass from the first run to this one, and they must be in place before
    // start(), so the choice seen below can come from nowhere but storage.
    SimApp next;
    next.desk.files = first.desk.files;
    TaskMain& m = next.start();
    // One digit per menu item in order: 0010 shows Browser2 checked and also that no other item
    // stayed checked beside it.
    std::string checks;
    for (const ui::MenuItem* i : control<ui::PopupMenu>(m, "PopupMenuBitBtnBrowser")->items)
        checks += i->checked ? '1' : '0';
    EXPECT_EQ(checks, "0010");
    EXPECT_EQ(control(m, "BitBtnBrowser")->hint, "ｵﾍﾟﾗの選択解除。");
    EXPECT_EQ(control(m, "BitBtnBrowser")->image, "BITMAP2");
    EXPECT_EQ(control<ui::MenuItem>(m, "PopupMenuBrowser")->bitmapResource, "BITMAP2");
}

TEST(Filters, PicturesOfTheStartUp) {
    Groups s;
    for (std::size_t n = 0; n < 4; ++n)
        EXPECT_EQ(control<ui::PopupMenu>(s.m, "PopupMenuBitBtnBrowser")->items[n]->bitmapResource,
                  "BITMAP" + std::to_string(n));
    // The first special folder has its icon from the start: the folder
    // button shows it; without one, the button's own picture.
    auto& folders = control<ui::ListView>(s.m, "ListView3")->items;
    // Stops the test here on an empty list, since front() below would be undefined. The list is
    // held by reference, so changing imageIndex changes what FirstFolderImage() returns.
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(control(s.m, "BitBtnFolder")->imageIndex, folders.front().imageIndex);
    // An index of -1 means no icon and selects the named picture instead.
    folders.front().imageIndex = -1;
    s.f.ShowFolderPicture(s.m.folders.FirstFolderImage());
    EXPECT_EQ(control(s.m, "BitBtnFolder")->image, CategoryFilters::kFolderPicture);
    EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMenuFolder")->bitmapResource, CategoryFilters::kFolderPicture);
    folders.front().imageIndex = 7;
    s.f.ShowFolderPicture(s.m.folders.FirstFolderImage());
    // Going back to an icon must also clear the picture name set by the previous step.
    EXPECT_EQ(control(s.m, "BitBtnFolder")->image, "");
    EXPECT_EQ(control(s.m, "BitBtnFolder")->imageIndex, 7);
    EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMenuFolder")->imageIndex, 7);
}

}  // namespace wd::test
