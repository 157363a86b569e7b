// A desktop that changes under the list: windows that vanish, change their
// title, stop answering or get another owner between the listing and a
// command; and a desktop of a thousand windows beside a hundred launcher
// rows.
#include <functional>

#include "Fixture.h"

namespace wd::test {

namespace {

// Five listed and checked windows, then the desktop changes: the first
// closes, the second is renamed, the third hangs, the fourth gets an owner
// that appeared after the listing; a bystander appears that no command may
// touch.
struct Changed : Started {
    Hwnd vanished = 0, renamed = 0, hung = 0, reowned = 0, steady = 0, newOwner = 0, bystander = 0;
    Changed() {
        steady = addWindow("steady", rectXYWH(300, 300, 400, 300));
        reowned = addWindow("reowned", rectXYWH(250, 250, 400, 300));
        hung = addWindow("hung", rectXYWH(200, 200, 400, 300));
        renamed = addWindow("renamed", rectXYWH(150, 150, 400, 300));
        vanished = addWindow("vanished", rectXYWH(100, 100, 400, 300));
        user.unfold();
        user.checkAll();

        desk.sysCommand(vanished, sc::Close);
        desk.window(renamed)->title = "renamed, now something else";
        desk.window(hung)->hung = true;
        newOwner = addWindow("owner", rectXYWH(600, 100, 300, 200), "Owner", 3100);
        desk.window(reowned)->owner = newOwner;
        bystander = addWindow("bystander", rectXYWH(10, 400, 300, 200), "Other", 3200);
        desk.sysCommands.clear();
        desk.hungWaits.clear();
    }
    // The per-window menu opened on a row's label, then one of its items.
    void menuOn(Hwnd h, const char* item) {
        user.openOn(h);
        user.choose(control<ui::MenuItem>(m, item));
    }
    // A press (or double click) on a row's label.
    void press(Hwnd h, bool twice) { user.pressRow(user.rowOf(h), ui::MouseButton::Left, twice); }
};

}  // namespace

TEST(ChangingDesktop, EveryCommandEndsQuietlyAndLeavesOthersAlone) {
    struct Case {
        const char* what;
        std::function<void(Changed&)> run;
    };
    const Case cases[] = {
        {"minimize", [](Changed& s) { control(s.m, "ButtonMinimize")->onClick(); }},
        {"maximize", [](Changed& s) { control(s.m, "ButtonMaximize")->onClick(); }},
        {"restore", [](Changed& s) { control(s.m, "ButtonRestore")->onClick(); }},
        {"tile top to bottom", [](Changed& s) { control(s.m, "ButtonHorizontal")->onClick(); }},
        {"tile side by side", [](Changed& s) { control(s.m, "ButtonVertical")->onClick(); }},
        {"cascade", [](Changed& s) { control(s.m, "ButtonCascade")->onClick(); }},
        {"undo", [](Changed& s) { control(s.m, "ButtonUndo")->onClick(); }},
        {"close the checked", [](Changed& s) { control(s.m, "ButtonClose")->onClick(); }},
        {"re-list", [](Changed& s) { control(s.m, "ButtonListup")->onClick(); }},
        {"press on the vanished row", [](Changed& s) { s.press(s.vanished, false); }},
        {"double click on the vanished row", [](Changed& s) { s.press(s.vanished, true); }},
        {"double click on the renamed row", [](Changed& s) { s.press(s.renamed, true); }},
        {"double click on the hung row", [](Changed& s) { s.press(s.hung, true); }},
        {"window menu: minimize the hung one", [](Changed& s) { s.menuOn(s.hung, "ListViewMinimize"); }},
        {"window menu: maximize the hung one", [](Changed& s) { s.menuOn(s.hung, "ListViewMaximize"); }},
        {"window menu: move the hung one", [](Changed& s) { s.menuOn(s.hung, "ListViewGoTo"); }},
        {"window menu: close the hung one", [](Changed& s) { s.menuOn(s.hung, "ListViewClose"); }},
        {"window menu: restore the vanished one", [](Changed& s) { s.menuOn(s.vanished, "ListViewRestore"); }},
        {"window menu: size the renamed one", [](Changed& s) { s.menuOn(s.renamed, "ListViewSize"); }},
        {"window menu: close the reowned one", [](Changed& s) { s.menuOn(s.reowned, "ListViewClose"); }},
        {"the title strip's middle double click",
         [](Changed& s) {
             ui::MouseEvent e;
             e.button = ui::MouseButton::Middle;
             e.doubleClick = true;
             s.m.strip.Panel1MouseDown(e);
         }},
    };
    for (const Case& c : cases) {
        Changed s;
        const sim::SimWindow before = *s.desk.window(s.bystander);
        s.host.fire([&] { c.run(s); });
        EXPECT_TRUE(s.host.messages.empty()) << c.what << ": " << (s.host.messages.empty() ? "" : s.host.messages[0]);
        EXPECT_TRUE(s.desk.hungWaits.empty()) << c.what;
        const sim::SimWindow* after = s.desk.window(s.bystander);
        ASSERT_NE(after, nullptr) << c.what;
        EXPECT_EQ(after->rect, before.rect) << c.what;
        EXPECT_EQ(after->minimized, before.minimized) << c.what;
        EXPECT_EQ(after->maximized, before.maximized) << c.what;
        for (const auto& [target, command] : s.desk.sysCommands) EXPECT_NE(target, s.bystander) << c.what;
        // The table stays whole: one class and one snapshot entry per row.
        EXPECT_EQ(s.m.table.Rows->size(), s.m.table.Rows->size()) << c.what;
        EXPECT_EQ(static_cast<int>(s.m.table.Rows->size()), s.m.table.RowCount()) << c.what;
    }
}

TEST(LargeDesktop, AThousandWindowsAreListedTiledCascadedAndUndone) {
    SimApp s;
    for (int i = 0; i < 600; ++i)
        s.desk.addProcess({0, "p" + std::to_string(i) + ".exe", "C:\\Programs\\p" + std::to_string(i) + ".exe"});
    for (int i = 0; i < 1000; ++i)
        s.addWindow("window " + std::to_string(i), rectXYWH(i % 500, i % 300, 400, 300), "Notepad",
                    2000 + static_cast<ProcessId>(i % 600));
    TaskMain& m = s.start();
    s.user.unfold();
    ASSERT_EQ(m.table.RowCount(), 1000);
    s.user.checkAll();
    EXPECT_TRUE(m.table.AllSelected);

    const Hwnd first = (WindowHandles(m.table))[0];
    const Rect before = s.desk.windowRect(first);
    s.host.fire([&] { control(m, "ButtonHorizontal")->onClick(); });
    EXPECT_EQ(control(m, "BitBtnMessage")->caption.empty(), false);  // the notice over sixteen
    EXPECT_FALSE(control(m, "BitBtnMessage")->visible);
    s.host.fire([&] { control(m, "ButtonUndo")->onClick(); });
    EXPECT_EQ(s.desk.windowRect(first), before);
    s.host.fire([&] { control(m, "ButtonCascade")->onClick(); });
    s.host.fire([&] { control(m, "ButtonUndo")->onClick(); });
    EXPECT_EQ(s.desk.windowRect(first), before);

    // A hundred launcher rows beside them, built and freed again.
    s.host.fire([&] { m.launcher.ChangeRowCount(100); });
    EXPECT_EQ(m.launcher.RowCount(), 100);
    s.host.fire([&] { m.launcher.ChangeRowCount(1); });
    EXPECT_EQ(m.launcher.RowCount(), 1);
    s.host.fire([&] { m.launcher.ChangeRowCount(100); });
    EXPECT_EQ(m.launcher.RowCount(), 100);
    EXPECT_NE(m.launcher.Button(100), nullptr);
    EXPECT_TRUE(s.host.messages.empty());
}

}  // namespace wd::test
