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
    // The captions, hints and lists: the texts table, by the controls' names.
    popupMenuBtnSmall = &form.add<ui::PopupMenu>("PopupMenuBtnSmall", &form);
    auto item = [&](const char* name, const char* caption) {
        return &ui::addMenuItem(form, *popupMenuBtnSmall, name, caption);
    };
    popupMenuTimeDate = item("PopupMenuTimeDate", "");
    popupCascade = item("PopupCascade", "");
    popupHorizontal = item("PopupHorizontal", "");
    popupVertical = item("PopupVertical", "");
    item("N1", "-");
    popupRestore = item("PopupRestore", "");
    popupRestore->visible = false;
    popupMinimize = item("PopupMinimize", "");
    popupMaximize = item("PopupMaximize", "");
    popupMaximize->visible = false;
    popupClose = item("PopupClose", "");
    popupClose->visible = false;
    popupUndo = item("PopupUndo", "");
    popupUndo->enabled = false;
    item("N2", "-");
    popupTaskmgr = item("PopupTaskmgr", "");
    popupTaskmgr->enabled = false;
    item("N3", "-");
    popupProperty = item("PopupProperty", "");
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

// Only ever enables: build() leaves the item disabled, and on another system it stays so.
void TitleMenu::EnableTaskManagerOnNt() {
    if (p.sys.isNtPlatform()) popupTaskmgr->enabled = true;
}

}  // namespace wd
