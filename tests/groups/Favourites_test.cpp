// The favourites on a started WinDeck: their slots in the per-window menu,
// registering a window's place, putting a window there, the middle click.
#include "groups/MenuFixture.h"

namespace wd::test {

// The five slots carry the access letters V, W, X, Y and Z, built as 'V' + n, so slot 0 ends in
// (&V) and slot 4 in (&Z). The registering items share these captions, but only the choice items
// are checked for the mark of the current slot.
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
    const Hwnd minimized = s.add(s.window("minimized").minimized());
    s.user.unfold();
    s.user.openOn(w);
    s.user.choose(s.g.FavouriteRegistration(1));
    // Each call of ini() builds a new IniFile on the simulated desk, so these values were already
    // stored by the click, before the menu opens again. The default 0 differs from all four
    // numbers, so a missing key fails.
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Left", 0), 50);
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Top", 0), 60);
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Width", 0), 400);
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Height", 0), 300);
    EXPECT_TRUE(s.g.FavouriteRegistration(1)->checked) << "the mark flips at each click";
    s.user.openOn(w);
    EXPECT_EQ(s.g.FavouriteRegistration(1)->caption, "位置：50×60　大きさ：400×300(&W)");
    EXPECT_EQ(s.g.FavouriteChoice(1)->caption, "位置：50×60　大きさ：400×300(&W)");

    // The click on the minimized window still flips the mark, from checked back to unchecked,
    // while the stored place stays that of the first window.
    s.user.openOn(minimized);
    s.user.choose(s.g.FavouriteRegistration(1));
    EXPECT_EQ(s.ini().readInt("ListViewE1", "Left", 0), 50) << "a minimized window registers nothing";
    EXPECT_FALSE(s.g.FavouriteRegistration(1)->checked);
}

TEST(Favourites, ChoosingASlotPutsTheWindowThereInTheNormalState) {
    for (bool maximized : {false, true}) {
        MenuFixture s;
        // The file is put in place after the fixture has started WinDeck, so the slot has to be
        // read later than the start. It has no Checked key; those come from the choice below.
        s.desk.files[settings::IniPathFor(s.desk.exe)] =
            "[ListViewE1]\r\nLeft=50\r\nTop=60\r\nWidth=400\r\nHeight=300\r\n";
        // Minimized from the maximized state.
        const Hwnd w = s.add(s.window("w").at(rectXYWH(200, 200, 300, 200)).minimized().maximized(maximized));
        const Hwnd other = s.add("other");
        s.user.unfold();
        s.user.openOn(w);
        s.user.choose(s.g.FavouriteChoice(1));
        const char* why = maximized ? "maximized before" : "normal before";
        EXPECT_FALSE(s.desk.isIconic(w)) << why;
        EXPECT_FALSE(s.desk.isZoomed(w)) << why;
        EXPECT_EQ(s.desk.windowRect(w), rectXYWH(50, 60, 400, 300)) << why;
        EXPECT_EQ(s.desk.foregroundWindow, w) << why;
        EXPECT_TRUE(s.g.FavouriteChoice(1)->checked && !s.g.FavouriteChoice(4)->checked) << why;
        // The default passed is the opposite of the expected value: true for slots 0, 2, 3 and 4,
        // false for slot 1. A key that was not written therefore fails, which proves that choosing
        // one slot stores the mark of all five.
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(s.ini().readBool("ListViewE" + std::to_string(n), "Checked", n != 1), n == 1) << why;
        // Restored later, it stays where the favourite put it.
        s.desk.sysCommand(w, sc::Minimize);
        // A window minimized from the maximized state could come back maximized, or at its old
        // 200,200 place. This round trip shows that the favourite replaced both.
        s.desk.sysCommand(w, sc::Restore);
        EXPECT_EQ(s.desk.windowRect(w), rectXYWH(50, 60, 400, 300)) << why;
        EXPECT_EQ(s.desk.windowRect(other), rectXYWH(100, 100, 300, 200)) << why;
    }
}

TEST(Favourites, TheMiddleClickAppliesTheCurrentFavouriteAgain) {
    MenuFixture s;
    const Hwnd a = s.add("a", rectXYWH(300, 300, 200, 100));
    const Hwnd f = s.add(s.window("fixed").styled(ws::MinimizeBox | ws::MaximizeBox).at(rectXYWH(0, 0, 120, 80)));
    s.user.unfold();
    ui::Control& strip = *control(s.m, "LabelTitle");
    ui::ListView& listView = s.user.list();
    const Rect slot4 = rectXYWH(10, 10, 768, 537);

    // This opening makes the fixed window the target, and the strip presses below rely on it. Slot
    // 4 is marked as current from the start, yet the first press moves nothing, because the mark
    // alone does not arm the middle click.
    s.user.openOn(f);
    s.user.mouseDown(strip, ui::MouseButton::Middle, 40, 8);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(0, 0, 120, 80)) << "nothing chosen since the start";
    s.user.choose(s.g.FavouriteChoice(4));
    // Only the corner 10,10 of the slot is taken. The size stays 120×80 instead of 768×537,
    // because the window has no ThickFrame style.
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(10, 10, 120, 80)) << "a fixed-size window is only moved";

    // Moving the window away first makes the repeat visible; without it, a press that did nothing
    // would pass too.
    s.desk.moveWindow(f, 500, 500, 120, 80);
    s.user.mouseDown(strip, ui::MouseButton::Middle, 40, 8);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(10, 10, 120, 80));
    // In the list: the window under the menu's last opening, not the row clicked.
    s.desk.moveWindow(f, 500, 500, 120, 80);
    s.user.pressRow(s.user.rowOf(a), ui::MouseButton::Middle);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(10, 10, 120, 80));
    EXPECT_EQ(s.desk.windowRect(a), rectXYWH(300, 300, 200, 100));

    // Scrolled, the menu's point lies on another window's row: nothing moves.
    s.desk.moveWindow(f, 500, 500, 120, 80);
    // One row is 17 pixels high, so this scroll brings row 1, the window "a", under the point
    // where the menu opened on row 0. The row found there no longer matches the remembered window,
    // so neither of the two is moved.
    listView.scrollY = 17;
    s.user.mouseDown(strip, ui::MouseButton::Middle, 40, 8);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(500, 500, 120, 80));
    EXPECT_EQ(s.desk.windowRect(a), rectXYWH(300, 300, 200, 100));
    listView.scrollY = 0;

    // Listing the windows anew disarms it.
    s.m.taskBar.ButtonListupClick();
    // The scroll is back at 0, so the new listing is the only reason left for this press to do
    // nothing. A fresh opening and choice work again, and the sizable window takes the full slot,
    // size included.
    s.user.mouseDown(strip, ui::MouseButton::Middle, 40, 8);
    EXPECT_EQ(s.desk.windowRect(f), rectXYWH(500, 500, 120, 80));
    s.user.openOn(a);
    s.user.choose(s.g.FavouriteChoice(4));
    EXPECT_EQ(s.desk.windowRect(a), slot4);
}

TEST(Favourites, RegisteringReadsTheListedWindowNotTheOwnedOneItResolvesTo) {
    MenuFixture s;
    const Hwnd listed = s.add("doc", rectXYWH(50, 60, 400, 300));
    // Its own dialog of the same title: not listed (no minimize box), but
    // the window that the row's commands act on.
    s.add(s.window("doc").ownedBy(listed).styled(ws::ThickFrame).at(rectXYWH(300, 320, 200, 100)));
    s.user.unfold();
    // The rest of the test needs the dialog to stay out of the list, so a second row stops it at
    // once.
    ASSERT_EQ(s.m.table.RowCount(), 1);
    s.user.openOn(listed);
    s.user.choose(s.g.FavouriteRegistration(2));
    // The dialog stands at 300,320 with size 200×100, so each of the four numbers tells the two
    // windows apart.
    EXPECT_EQ(s.ini().readInt("ListViewE2", "Left", 0), 50);
    EXPECT_EQ(s.ini().readInt("ListViewE2", "Top", 0), 60);
    EXPECT_EQ(s.ini().readInt("ListViewE2", "Width", 0), 400);
    EXPECT_EQ(s.ini().readInt("ListViewE2", "Height", 0), 300);
}

}  // namespace wd::test
