// The class groups on a started WinDeck: registering a group from a row,
// choosing it from either menu, and its button flipping its class.
#include "groups/Groups.h"

namespace wd::test {

TEST(ClassGroups, FirstRegistrationMakesTheGroupCurrentAndItsButtonFlipsThatClass) {
    Groups s;
    const Hwnd other = s.add("other", "Other");
    const Hwnd a = s.add("a.txt");
    const Hwnd b = s.add("b.txt");
    s.user.unfold();
    ui::Control& button = *control(s.m, "BitBtnGroup1");
    EXPECT_EQ(button.caption, "G");
    EXPECT_EQ(button.hint, "ｸﾞﾙｰﾌﾟ選択解除");
    s.openSelect();
    EXPECT_EQ(s.visibleSelectItems(), kFilters);  // no group, no member yet
    for (std::size_t k = 0; k < WindowGroups::kGroups; ++k)
        EXPECT_FALSE(s.g.GroupItem(k)->enabled || s.g.SelectGroupItem(k)->enabled) << k;

    s.user.toggle(a);  // checked before the first press: the press unchecks it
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

    s.user.press(button);
    EXPECT_EQ(s.checks({a, b, other}), "010");
    EXPECT_EQ(control(s.m, "ButtonClose")->caption, "選択して閉じる");  // the recount ran
    s.user.press(button);
    EXPECT_EQ(s.checks({a, b, other}), "100");

    s.openSelect();
    EXPECT_EQ(s.visibleSelectItems(), std::string("ｸﾞﾙｰﾌﾟ(&G), ｸﾞﾙｰﾌﾟ選択解除(&O), ") + kFilters);
    s.user.choose(control<ui::MenuItem>(s.m, "O1"));
    EXPECT_EQ(s.checks({a, b, other}), "010");
}

TEST(ClassGroups, ChoosingAGroupFromEitherMenuMakesItCurrentInBothAndFlipsIt) {
    Groups s;
    const Hwnd other = s.add("other", "Other");
    const Hwnd note = s.add("a.txt");
    s.user.unfold();
    s.registerGroup(note, 0);
    s.registerGroup(other, 5);  // not current: the button keeps group 0
    EXPECT_EQ(control(s.m, "BitBtnGroup1")->hint, "Notepad");
    EXPECT_EQ(s.g.GroupItem(5)->hint, "Other");
    EXPECT_EQ(s.checks({note, other}), "00");

    s.openSelect();
    s.user.choose(s.g.SelectGroupItem(5));
    EXPECT_TRUE(s.g.GroupItem(5)->checked && s.g.SelectGroupItem(5)->checked);
    EXPECT_FALSE(s.g.GroupItem(0)->checked || s.g.SelectGroupItem(0)->checked);
    EXPECT_EQ(control(s.m, "BitBtnGroup1")->hint, "Other");
    EXPECT_EQ(control(s.m, "BitBtnGroup1")->imageIndex, 1);
    EXPECT_EQ(control<ui::MenuItem>(s.m, "PopupMenuGroup")->imageIndex, 1);
    EXPECT_EQ(s.checks({note, other}), "01");

    s.user.choose(s.g.GroupItem(0));
    EXPECT_TRUE(s.g.SelectGroupItem(0)->checked);
    EXPECT_EQ(s.checks({note, other}), "11");
}

TEST(ClassGroups, RegistrationNeedsARowTheTableStillHolds) {
    Groups s;
    const Hwnd a = s.add("a.txt");
    const Hwnd b = s.add("b.txt");
    s.user.unfold();
    s.user.openOn(a);
    ASSERT_EQ(s.m.perWindowMenu.MenuRow, 1);
    // The row goes (closed from the list); a keyboard opening keeps MenuRow.
    s.user.toggle(b);
    s.host.fire([&] { s.m.taskBar.ButtonCloseClick(); });
    ASSERT_EQ(s.m.table.RowCount(), 1);
    s.user.choose(s.item("ListViewG3"));
    EXPECT_EQ(control(s.m, "BitBtnGroup1")->caption, "G");
    EXPECT_FALSE(s.g.GroupItem(3)->enabled);
    EXPECT_EQ(s.g.GroupItem(3)->hint, "");
}

}  // namespace wd::test
