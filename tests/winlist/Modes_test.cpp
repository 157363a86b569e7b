// What each mode of the "Task Bar" tab shows, as a plain table.
#include <gtest/gtest.h>

#include "winlist/Modes.h"

namespace wd::test {

TEST(ModeTable, BothModes) {
    const winlist::ModeTexts sel = winlist::ModeTextsFor(true, false);
    EXPECT_EQ(sel.minimizeCaption, "選択して最小化");
    EXPECT_EQ(sel.popupMinimizeCaption, "選択して最小化(&M)");
    EXPECT_EQ(sel.closeCaption, "選択して閉じる");
    EXPECT_TRUE(sel.maximizeEnabled && sel.restoreEnabled && sel.cascadeMenuOpens);
    EXPECT_EQ(sel.popupVerticalCaption, "選択して左右に並べて表示(&E)");

    const winlist::ModeTexts all = winlist::ModeTextsFor(false, true);
    EXPECT_EQ(all.minimizeCaption, "全て最小化");
    EXPECT_EQ(all.smallHint, all.minimizeHint);
    EXPECT_EQ(all.popupMinimizeCaption, "全ｳｨﾝﾄﾞｳを最小化(&M)");
    EXPECT_EQ(all.closeCaption, "リストアップ");
    EXPECT_FALSE(all.maximizeEnabled || all.restoreEnabled || all.cascadeMenuOpens);

    // After minimize-all the button offers its undo; the menu item keeps
    // whatever caption it had.
    const winlist::ModeTexts undo = winlist::ModeTextsFor(false, false);
    EXPECT_EQ(undo.minimizeCaption, "元のｻｲｽﾞに戻す");
    EXPECT_FALSE(undo.popupMinimizeCaption.has_value());

    EXPECT_EQ(winlist::SelectAllTextsFor(true).caption, "全て解除");
    EXPECT_EQ(winlist::SelectAllTextsFor(false).popupCaption, "全て選択(&A)");
}

}  // namespace wd::test
