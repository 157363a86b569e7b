#include "winlist/TitleMenu.h"

#include "app/TaskMain.h"
#include "ui/Build.h"
#include "winlist/CheckedRows.h"
#include "winlist/SelectionRules.h"

namespace wd {

void TitleMenu::build() {
    ui::Form& form = m.form;
    popupMenuBtnSmall = &form.add<ui::PopupMenu>("PopupMenuBtnSmall", &form);
    auto item = [&](const char* name, const char* caption) {
        return &ui::addMenuItem(form, *popupMenuBtnSmall, name, caption);
    };
    popupMenuTimeDate = item("PopupMenuTimeDate", "日付と時刻の調整(&A)");
    popupCascade = item("PopupCascade", "重ねて表示(&S)");
    popupHorizontal = item("PopupHorizontal", "上下に並べて表示(&H)");
    popupVertical = item("PopupVertical", "左右に並べて表示(&E)");
    item("N1", "-");
    popupRestore = item("PopupRestore", "選択して元のｻｲｽﾞに戻す(&R)");
    popupRestore->visible = false;
    popupMinimize = item("PopupMinimize", "全ｳｨﾝﾄﾞｳを最小化(&M)");
    popupMaximize = item("PopupMaximize", "選択して最大化(&X)");
    popupMaximize->visible = false;
    popupClose = item("PopupClose", "選択して閉じる(&C)");
    popupClose->visible = false;
    popupClose->onClick = [this] { m.taskBar.ButtonCloseClick(); };
    popupUndo = item("PopupUndo", "元に戻す(&U)");
    popupUndo->enabled = false;
    item("N2", "-");
    popupTaskmgr = item("PopupTaskmgr", "タスクマネージャ(&K)...");
    popupTaskmgr->enabled = false;
    item("N3", "-");
    popupProperty = item("PopupProperty", "プロパティ(&R)");
    m.frame.labelTitle->hint = "ﾀﾞﾌﾞﾙｸﾘｯｸでﾒｲﾝﾊﾟﾈﾙ表示、右ｸﾘｯｸでﾒﾆｭｰ表示";
    m.frame.labelTitle->popupMenu = popupMenuBtnSmall;
    popupMenuBtnSmall->onPopup = [this] { PopupMenuBtnSmallPopup(); };
}

void TitleMenu::PopupMenuBtnSmallPopup() {
    WindowTable& t = m.table;
    WindowSystem& win = m.p.win;
    std::vector<bool> minimized;  // up to the first shown window
    if (t.WindowHandles)
        for (Hwnd w : *t.WindowHandles) {
            t.CurrentWindow = w;
            minimized.push_back(win.isIconic(w));
            if (!minimized.back()) break;
        }
    AnyWindowShown = winlist::AnyWindowShownAfter(AnyWindowShown, minimized);

    winlist::TitleMenuInputs in;
    in.anyWindowShown = AnyWindowShown;
    in.selectionActive = t.SelectionActive;
    in.allMinimized = t.AllMinimized;
    in.undoAvailable = t.UndoAvailable;
    in.tableComplete = winlist::TableComplete(t);
    if (AnyWindowShown || t.SelectionActive) in.minimizeRows = winlist::CheckedMinimizeRows(t, win);
    if (t.SelectionActive) in.selectionRows = winlist::CheckedSelectionRows(t, win);
    const winlist::TitleMenuItems out = winlist::TitleMenuItemsFor(in);

    popupCascade->enabled = out.cascade;
    popupHorizontal->enabled = out.horizontal;
    popupVertical->enabled = out.vertical;
    popupMinimize->enabled = out.minimize;
    popupUndo->enabled = out.undoEnabled;
    popupUndo->caption = out.undoCaption;
    popupRestore->visible = out.restoreVisible;
    popupMaximize->visible = out.maximizeVisible;
    popupClose->visible = out.closeVisible;
}

void TitleMenu::EnableTaskManagerOnNt() {
    if (m.p.sys.isNtPlatform()) popupTaskmgr->enabled = true;
}

}  // namespace wd
