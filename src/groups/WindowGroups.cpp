// The class groups: their three menus, registering the per-window menu's
// row into a group, choosing the current group, and the group button that
// flips its windows. The selection menu of "▼" is built here too.
#include "groups/WindowGroups.h"

#include "form/MainOperations.h"
#include "groups/PerWindowMenu.h"
#include "groups/RowFlips.h"
#include "ui/Build.h"
#include "winlist/CheckedRows.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

WindowGroups::WindowGroups(Platform& p_, ui::Form& form_, WindowTable& table_, MainOperations& ops_,
                           TaskBarTab& taskBar_, PerWindowMenu& perWindowMenu_)
    : p(p_), form(form_), table(table_), ops(ops_), taskBar(taskBar_), perWindowMenu(perWindowMenu_) {}

void WindowGroups::build() {
    // The captions, hints and lists: the texts table, by the controls' names.
    auto item = [&](ui::Control& menu, const char* name, const char* caption) {
        return &ui::addMenuItem(form, menu, name, caption);
    };
    // Radio items, offered once their group has a class.
    auto groupItem = [&](ui::Control& menu, const char* prefix, std::size_t k) {
        ui::MenuItem& g = ui::addMenuItem(form, menu, ui::Numbered(prefix, k), {});
        g.radioItem = true;
        g.enabled = false;
        return &g;
    };

    popupMenuGroup1 = &form.add<ui::PopupMenu>("PopupMenuGroup1", &form);
    for (std::size_t k = 0; k < kGroups; ++k) groupItem(*popupMenuGroup1, "MenuItemGroup", k);

    popupMenuMyGroup1 = &form.add<ui::PopupMenu>("PopupMenuMyGroup1", &form);
    menuItemMyGroup0 = item(*popupMenuMyGroup1, "MenuItemMyGroup0", "");
    menuItemMyGroup0->enabled = false;
    item(*popupMenuMyGroup1, "", "-");
    menuItemMyGroup1 = item(*popupMenuMyGroup1, "MenuItemMyGroup1", "");
    menuItemMyGroup2 = item(*popupMenuMyGroup1, "MenuItemMyGroup2", "");

    // As the buttons sit under the list: the personal group, the groups,
    // then the filters (which add their own items).
    popupMenuSelect = &form.add<ui::PopupMenu>("PopupMenuSelect", &form);
    popupMenuMyGroup0 = item(*popupMenuSelect, "PopupMenuMyGroup0", "");
    w1 = item(*popupMenuSelect, "W1", "");
    e1 = item(*popupMenuSelect, "E1", "");
    c1 = item(*popupMenuSelect, "C1", "");
    membersEnd_ = item(*popupMenuSelect, "", "-");
    popupMenuGroup = item(*popupMenuSelect, "PopupMenuGroup", "");
    for (std::size_t k = 0; k < kGroups; ++k) groupItem(*popupMenuGroup, "PopupMenuGrou", k);
    o1 = item(*popupMenuSelect, "O1", "");
    groupsEnd_ = item(*popupMenuSelect, "", "-");
    PopupMenuSelectPopup();

    taskBar.SetGroupMenus(*popupMenuGroup1, *popupMenuMyGroup1);

    // The first item of each group set; the others get theirs at start-up
    // (the per-window menu's first registration item has its own already).
    ui::MenuItem* firstGroup = GroupItem(0);
    firstGroup->onClick = [this, firstGroup] { MenuItemGroup0Click(*firstGroup, 0); };
    o1->onClick = [this] { BitBtnGroup1Click(); };

    popupMenuMyGroup1->onPopup = [this] { PopupMenuMyGroup1Popup(); };
    menuItemMyGroup1->onClick = [this] { MenuItemMyGroup1Click(); };
    menuItemMyGroup2->onClick = [this] { MenuItemMyGroup2Click(); };
    w1->onClick = [this] { BitBtnMyGroup1Click(); };
    e1->onClick = [this] { MenuItemMyGroup1Click(); };
    c1->onClick = [this] { MenuItemMyGroup2Click(); };
    popupMenuSelect->onPopup = [this] { PopupMenuSelectPopup(); };
}

void WindowGroups::WireGroupHandlers() {
    const std::size_t k = popupMenuGroup1->items.size();
    for (std::size_t n = 0; n < k; ++n)
        if (auto* item = form.findAs<ui::MenuItem>(ui::Numbered("PopupMenuGrou", n)))
            item->onClick = [this, item, n] { MenuItemGroup0Click(*item, n); };
    perWindowMenu.WireGroupItems(k);
    for (std::size_t n = 1; n < k; ++n) {
        if (auto* item = form.findAs<ui::MenuItem>(ui::Numbered("MenuItemGroup", n)))
            item->onClick = [this, item, n] { MenuItemGroup0Click(*item, n); };
    }
}

ui::MenuItem* WindowGroups::GroupItem(std::size_t k) const {
    return k < popupMenuGroup1->items.size() ? popupMenuGroup1->items[k] : nullptr;
}

ui::MenuItem* WindowGroups::SelectGroupItem(std::size_t k) const {
    return k < popupMenuGroup->items.size() ? popupMenuGroup->items[k] : nullptr;
}

void WindowGroups::ListViewG0Click(std::size_t k) {
    const WindowTable& t = table;
    ui::MenuItem* item = GroupItem(k);
    ui::MenuItem* select = SelectGroupItem(k);
    if (!item || !select) return;
    // Only a row the table still holds: rows may have gone since the menu
    // last opened by mouse, and a keyboard opening keeps that row.
    const int row = perWindowMenu.MenuRow;
    if (!winlist::RowInTable(t, row)) return;
    groupClasses_[k] = item->hint = t.RowAt(row).WindowClass;
    const int icon = t.RowAt(row).ImageIndex;
    if (!anyGroup_) {
        // The very first group becomes the current one.
        anyGroup_ = true;
        taskBar.ShowGroupIcon(icon);
        item->setChecked(true);
        select->setChecked(true);
    }
    item->imageIndex = select->imageIndex = icon;
    perWindowMenu.SetGroupIcon(k, icon);
    item->enabled = select->enabled = true;
    if (item->checked) {
        taskBar.ShowCurrentGroup(icon, groupClasses_[k]);
        popupMenuGroup->imageIndex = icon;
    }
}

void WindowGroups::MenuItemGroup0Click(ui::MenuItem& clicked, std::size_t k) {
    ui::MenuItem* item = GroupItem(k);
    ui::MenuItem* select = SelectGroupItem(k);
    if (!item || !select) return;
    clicked.setChecked(true);
    select->setChecked(true);
    item->setChecked(true);
    taskBar.ShowCurrentGroup(item->imageIndex, groupClasses_[k]);
    popupMenuGroup->imageIndex = clicked.imageIndex;
    BitBtnGroup1Click();
}

// Flips rather than sets: of two rows of the class, one checked and one not, the first goes off
// and the second on. FlipRowsOfClasses raises no event, so ModeChanged follows once at the end,
// even when no group is checked.
void WindowGroups::BitBtnGroup1Click() {
    for (std::size_t k = 0; k < popupMenuGroup1->items.size() && k < kGroups; ++k)
        if (popupMenuGroup1->items[k]->checked) groups::FlipRowsOfClasses(table, p.win, {groupClasses_[k]});
    ops.ModeChanged();
}

// Each section's separator is shown and hidden with its items, so an empty section leaves no stray
// line behind.
void WindowGroups::PopupMenuSelectPopup() {
    const bool members = HasMembers();
    for (ui::MenuItem* i : {popupMenuMyGroup0, w1, e1, c1, membersEnd_}) i->visible = members;
    for (ui::MenuItem* i : {popupMenuGroup, o1, groupsEnd_}) i->visible = anyGroup_;
}

}  // namespace wd
