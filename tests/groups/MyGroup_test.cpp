// The personal group on a started WinDeck: registered from the checked
// rows, replaced by a new registration, empty without rows.
#include "groups/Groups.h"

namespace wd::test {

TEST(PersonalGroup, RegisteredFromTheCheckedRowsWithTheirTitlesAndIcons) {
    Groups s;
    const Hwnd r2 = s.add("third", "Other");
    const Hwnd r1 = s.add("second.txt");
    const Hwnd r0 = s.add("first.txt");
    s.user.unfold();
    s.user.toggle(r0);
    s.user.toggle(r2);
    s.user.openOn(r1);
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewMyGroup"));
    ASSERT_TRUE(s.g.MyGroupHandles);
    EXPECT_EQ(*s.g.MyGroupHandles, (std::vector<Hwnd>{r0, r2}));
    const std::vector<std::string> members{"first.txt +", "third +"};
    EXPECT_EQ(s.captions(control<ui::MenuItem>(s.m, "MenuItemMyGroup0")), members);
    EXPECT_EQ(s.captions(control<ui::MenuItem>(s.m, "PopupMenuMyGroup0")), members);
    EXPECT_EQ(s.item("MnItemMG1")->imageIndex, 1);
    EXPECT_EQ(s.item("PuMnMG0")->imageIndex, 42);
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemMyGroup0")->enabled);
    s.openSelect();
    EXPECT_EQ(s.visibleSelectItems(),
              std::string("ﾏｲｸﾞﾙｰﾌﾟ, ﾏｲｸﾞﾙｰﾌﾟ選択解除(&W), ﾏｲｸﾞﾙｰﾌﾟ全選択(&E), ﾏｲｸﾞﾙｰﾌﾟ全解除(&C), ") + kFilters);

    // A member unchecked in one submenu: its row and its twin follow.
    s.user.choose(s.item("PuMnMG1"));
    EXPECT_EQ(s.checks({r0, r1, r2}), "100");
    EXPECT_FALSE(s.item("MnItemMG1")->checked);
    // "MG" flips the rows of the checked members only.
    s.user.press(*control(s.m, "BitBtnMyGroup1"));
    EXPECT_EQ(s.checks({r0, r1, r2}), "000");
    s.user.choose(control<ui::MenuItem>(s.m, "W1"));
    EXPECT_EQ(s.checks({r0, r1, r2}), "100");
    EXPECT_FALSE(s.item("MnItemMG1")->checked);

    // All and none set every member and its rows.
    s.user.press(*control(s.m, "ButtonSelectAll"));  // 全て選択
    s.user.press(*control(s.m, "ButtonSelectAll"));  // 全て解除
    EXPECT_EQ(s.checks({r0, r1, r2}), "000");
    s.user.choose(control<ui::MenuItem>(s.m, "MenuItemMyGroup1"));
    EXPECT_EQ(s.checks({r0, r1, r2}), "101");
    EXPECT_EQ(s.captions(control<ui::MenuItem>(s.m, "MenuItemMyGroup0")), members);
    EXPECT_EQ(s.captions(control<ui::MenuItem>(s.m, "PopupMenuMyGroup0")), members);
    s.user.choose(control<ui::MenuItem>(s.m, "C1"));
    EXPECT_EQ(s.checks({r0, r1, r2}), "000");
    EXPECT_EQ(s.captions(control<ui::MenuItem>(s.m, "PopupMenuMyGroup0")),
              (std::vector<std::string>{"first.txt -", "third -"}));
    s.user.choose(control<ui::MenuItem>(s.m, "E1"));
    EXPECT_EQ(s.checks({r0, r1, r2}), "101");
}

TEST(PersonalGroup, ANewRegistrationReplacesItAndOldItemsActOnNothing) {
    Groups s;
    const Hwnd r1 = s.add("second.txt");
    const Hwnd r0 = s.add("first.txt");
    s.user.unfold();
    s.user.toggle(r0);
    s.user.toggle(r1);
    s.user.openOn(r0);
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewMyGroup"));
    s.user.toggle(r0);  // only the second row stays checked
    s.user.openOn(r0);
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewMyGroup"));
    EXPECT_EQ(*s.g.MyGroupHandles, std::vector<Hwnd>{r1});
    EXPECT_EQ(s.captions(control<ui::MenuItem>(s.m, "MenuItemMyGroup0")), std::vector<std::string>{"second.txt +"});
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
    s.user.unfold();
    s.user.toggle(a);
    s.user.openOn(a);
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewMyGroup"));
    ASSERT_TRUE(s.g.HasMembers());

    // The list found empty: both submenus and the handles go.
    s.g.ClearPersonalGroup();
    EXPECT_FALSE(s.g.HasMembers());
    EXPECT_TRUE(s.g.MyGroupHandles && s.g.MyGroupHandles->empty());
    EXPECT_TRUE(control<ui::MenuItem>(s.m, "MenuItemMyGroup0")->items.empty() &&
                control<ui::MenuItem>(s.m, "PopupMenuMyGroup0")->items.empty());
    EXPECT_EQ(s.item("MnItemMG0"), nullptr);
    s.host.fire([&] { s.host.popup(*control<ui::PopupMenu>(s.m, "PopupMenuMyGroup1"), Point{}); });
    EXPECT_FALSE(control<ui::MenuItem>(s.m, "MenuItemMyGroup0")->enabled ||
                 control<ui::MenuItem>(s.m, "MenuItemMyGroup1")->enabled ||
                 control<ui::MenuItem>(s.m, "MenuItemMyGroup2")->enabled);

    // Registered with no row checked: empty too, and "▼" hides its items.
    s.user.toggle(a);
    s.user.openOn(a);
    s.user.choose(control<ui::MenuItem>(s.m, "ListViewMyGroup"));
    EXPECT_FALSE(s.g.HasMembers());
    EXPECT_FALSE(control<ui::MenuItem>(s.m, "MenuItemMyGroup0")->enabled);
    s.openSelect();
    EXPECT_EQ(s.visibleSelectItems(), kFilters);
    s.user.press(*control(s.m, "BitBtnMyGroup1"));  // flips nothing
    EXPECT_EQ(s.checks({a}), "0");
}

}  // namespace wd::test
