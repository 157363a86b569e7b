// The personal group: the windows of the rows checked at its registration,
// listed by title in the "MG" menu and in "▼"'s menu, and checked,
// unchecked or flipped together or one at a time.
#include "form/MainOperations.h"
#include "groups/PerWindowMenu.h"
#include "groups/WindowGroups.h"
#include "ui/Build.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

void WindowGroups::ListViewMyGroupClick() {
    const WindowTable& t = table;
    menuItemMyGroup0->enabled = t.SelectionActive;
    if (!t.Rows) return;
    ClearPersonalGroup();
    if (!MyGroupHandles) MyGroupHandles.emplace();
    for (int row : t.CheckedRows()) {
        const Row& r = t.RowAt(row);
        MyGroupHandles->push_back(r.WindowHandle);
        addMember(MyGroupHandles->size() - 1, r.WindowHandle, r.Label, r.ImageIndex);
    }
}

// One pair of member items. Each knows its member, so that a click that
// arrives after the group changed cannot act on another window.
void WindowGroups::addMember(std::size_t i, Hwnd member, const std::string& title, int imageIndex) {
    auto add = [&](ui::MenuItem& under, const char* prefix) {
        ui::MenuItem& item = ui::addMenuItem(form, under, ui::Numbered(prefix, i), title);
        item.autoCheck = true;
        item.checked = true;
        item.imageIndex = imageIndex;
        return &item;
    };
    ui::MenuItem* mg = add(*menuItemMyGroup0, "MnItemMG");
    ui::MenuItem* pu = add(*popupMenuMyGroup0, "PuMnMG");
    mg->onClick = [this, mg, i, member] { MnItemMGOnClick(*mg, i, member); };
    pu->onClick = [this, pu, i, member] { PuMnMGOnClick(*pu, i, member); };
}

void WindowGroups::ClearPersonalGroup() {
    for (ui::MenuItem* under : {menuItemMyGroup0, popupMenuMyGroup0}) {
        // The list is moved out before anything is removed, so the loop does not depend on what
        // form.remove does to the menu's own list.
        const std::vector<ui::MenuItem*> members = std::move(under->items);
        under->items.clear();
        for (ui::MenuItem* item : members) form.remove(*item);
    }
    if (MyGroupHandles) MyGroupHandles->clear();
}

void WindowGroups::MnItemMGOnClick(const ui::MenuItem& item, std::size_t i, Hwnd member) {
    if (i < popupMenuMyGroup0->items.size()) memberClicked(item.checked, i, member, *popupMenuMyGroup0->items[i]);
}

void WindowGroups::PuMnMGOnClick(const ui::MenuItem& item, std::size_t i, Hwnd member) {
    if (i < menuItemMyGroup0->items.size()) memberClicked(item.checked, i, member, *menuItemMyGroup0->items[i]);
}

// The clicked item has flipped its own check already.
void WindowGroups::memberClicked(bool checked, std::size_t i, Hwnd member, ui::MenuItem& other) {
    if (!MyGroupHandles || i >= MyGroupHandles->size() || (*MyGroupHandles)[i] != member) return;
    other.checked = checked;
    setRowsOf(member, checked);
    ops.ModeChanged();
}

void WindowGroups::setRowsOf(Hwnd window, std::optional<bool> checked) {
    WindowTable& t = table;
    for (int row = 0; row < t.RowCount(); ++row)
        if (t.RowWindow(row) == window) t.SetRowChecked(row, checked ? *checked : !t.RowChecked(row));
}

// With A and B checked in the menu and only A's row checked, A's row goes off and B's on; the menu
// checks stay.
void WindowGroups::BitBtnMyGroup1Click() {
    if (MyGroupHandles) {
        const auto& items = menuItemMyGroup0->items;
        for (std::size_t i = 0; i < MyGroupHandles->size() && i < items.size(); ++i)
            if (items[i]->checked) setRowsOf((*MyGroupHandles)[i], std::nullopt);
    }
    ops.ModeChanged();
}

void WindowGroups::setMemberChecks(bool checked) {
    if (MyGroupHandles) {
        for (std::size_t i = 0; i < MyGroupHandles->size(); ++i) {
            setRowsOf((*MyGroupHandles)[i], checked);
            for (ui::MenuItem* under : {menuItemMyGroup0, popupMenuMyGroup0})
                if (i < under->items.size()) under->items[i]->checked = checked;
        }
    }
    ops.ModeChanged();
}

void WindowGroups::MenuItemMyGroup1Click() { setMemberChecks(true); }
void WindowGroups::MenuItemMyGroup2Click() { setMemberChecks(false); }

void WindowGroups::PopupMenuMyGroup1Popup() {
    const bool members = HasMembers();
    menuItemMyGroup0->enabled = menuItemMyGroup1->enabled = menuItemMyGroup2->enabled = members;
}

}  // namespace wd
