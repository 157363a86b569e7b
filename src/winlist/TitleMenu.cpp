#include "winlist/TitleMenu.h"

#include "form/Events.h"
#include "ui/Build.h"
#include "winlist/CheckedRows.h"
#include "winlist/CommandSurfaces.h"
#include "winlist/SelectionRules.h"
#include "winlist/WindowTable.h"

namespace wd {

TitleMenu::TitleMenu(Platform& p_, ui::Form& form_, WindowTable& table_)
    : p(p_), form(form_), table(table_) {}

void TitleMenu::build() {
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
    popupUndo = item("PopupUndo", "元に戻す(&U)");
    popupUndo->enabled = false;
    item("N2", "-");
    popupTaskmgr = item("PopupTaskmgr", "タスクマネージャ(&K)...");
    popupTaskmgr->enabled = false;
    item("N3", "-");
    popupProperty = item("PopupProperty", "プロパティ(&R)");
    popupMenuBtnSmall->onPopup = [this] { PopupMenuBtnSmallPopup(); };
    popupMenuTimeDate->onClick = [this] { fire(onTimeDate); };
    popupTaskmgr->onClick = [this] { fire(onTaskManager); };
    popupProperty->onClick = [this] { fire(onProperties); };
}

void TitleMenu::PopupMenuBtnSmallPopup() {
    WindowTable& t = table;
    WindowSystem& win = p.win;
    std::vector<bool> minimized;  // up to the first shown window
    for (int row = 0; row < t.RowCount(); ++row) {
        minimized.push_back(win.isIconic(t.RowWindow(row)));
        if (!minimized.back()) break;
    }
    AnyWindowShown = winlist::AnyWindowShownAfter(AnyWindowShown, minimized);

    winlist::CommandFacts facts = winlist::TableFacts(t);
    facts.anyWindowShown = AnyWindowShown;
    if (AnyWindowShown || t.SelectionActive) facts.minimizeRows = winlist::CheckedMinimizeRows(t, win);
    if (t.SelectionActive) facts.selectionRows = winlist::CheckedSelectionRows(t, win);
    winlist::ShowCommandStates(form, winlist::CommandSurface::TitleMenu, winlist::CommandOccasion::Opening, facts);
}

void TitleMenu::EnableTaskManagerOnNt() {
    if (p.sys.isNtPlatform()) popupTaskmgr->enabled = true;
}

}  // namespace wd
