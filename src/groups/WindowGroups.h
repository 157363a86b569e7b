#pragma once
// The eight class groups and the personal group, which check and uncheck
// sets of rows at once, and the selection menu of the title strip's "▼"
// button that offers them beside the filters. Neither is stored: both live
// until the program ends.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ui/Model.h"

#include "form/Area.h"

namespace wd {

class TaskBarTab;
class PerWindowMenu;
class MainOperations;
class WindowTable;

class WindowGroups : public Area {
public:
    WindowGroups(Platform& p, ui::Form& form, WindowTable& table, MainOperations& ops, TaskBarTab& taskBar,
                 PerWindowMenu& perWindowMenu);

    static constexpr std::size_t kGroups = 8;

    // The personal group's windows, in the row order of their registration;
    // none before the first.
    std::optional<std::vector<Hwnd>> MyGroupHandles;

    void build();
    // The selection menu, that "▼" opens on its right button.
    ui::PopupMenu& SelectMenu() { return *popupMenuSelect; }
    // Start-up: every item of the three group sets gets its handler, found
    // by its composed name.
    void WireGroupHandlers();

    // --- The class groups ---
    void ListViewG0Click(std::size_t k);                         // register the menu's row into group k
    void MenuItemGroup0Click(ui::MenuItem& clicked, std::size_t k);  // make k current and flip it
    void BitBtnGroup1Click();                                    // flip the current group's windows
    ui::MenuItem* GroupItem(std::size_t k) const;        // MenuItemGroup<k>
    ui::MenuItem* SelectGroupItem(std::size_t k) const;  // PopupMenuGrou<k>

    // --- The personal group ---
    void ListViewMyGroupClick();  // the checked rows become the members
    void MnItemMGOnClick(const ui::MenuItem& item, std::size_t i, Hwnd member);
    void PuMnMGOnClick(const ui::MenuItem& item, std::size_t i, Hwnd member);
    void BitBtnMyGroup1Click();    // flip the rows of the checked members
    void MenuItemMyGroup1Click();  // every member and its rows checked
    void MenuItemMyGroup2Click();  // every member and its rows unchecked
    void PopupMenuMyGroup1Popup();
    // The window list was found empty: the personal group is forgotten.
    void ClearPersonalGroup();
    bool HasMembers() const { return MyGroupHandles && !MyGroupHandles->empty(); }

    void PopupMenuSelectPopup();

private:
    // items, offered once their group has a window class.
    // The group button's menu: MenuItemGroup0 to MenuItemGroup7, radio
    ui::PopupMenu* popupMenuGroup1 = nullptr;
    // The "MG" button's menu.
    ui::PopupMenu* popupMenuMyGroup1 = nullptr;
    ui::MenuItem* menuItemMyGroup0 = nullptr;  // the members, MnItemMG<i>
    ui::MenuItem* menuItemMyGroup1 = nullptr;  // all members checked
    ui::MenuItem* menuItemMyGroup2 = nullptr;  // all members unchecked
    // "▼"'s menu (its right button).
    ui::PopupMenu* popupMenuSelect = nullptr;
    ui::MenuItem* popupMenuMyGroup0 = nullptr;  // the members, PuMnMG<i>
    ui::MenuItem* w1 = nullptr;                 // as the "MG" button
    ui::MenuItem* e1 = nullptr;                 // as MenuItemMyGroup1
    ui::MenuItem* c1 = nullptr;                 // as MenuItemMyGroup2
    ui::MenuItem* popupMenuGroup = nullptr;     // PopupMenuGrou0 to PopupMenuGrou7
    ui::MenuItem* o1 = nullptr;                 // as the group button

    Platform& p;
    ui::Form& form;
    WindowTable& table;
    MainOperations& ops;
    TaskBarTab& taskBar;
    PerWindowMenu& perWindowMenu;
    // Each group's window class, empty until a row registers one (its
    // item shows the class as hint); a group exists after the first.
    std::array<std::string, kGroups> groupClasses_;
    bool anyGroup_ = false;
    ui::MenuItem* groupsEnd_ = nullptr;    // the separators after each part of
    ui::MenuItem* membersEnd_ = nullptr;   // "▼"'s menu, shown with it

    void addMember(std::size_t i, Hwnd member, const std::string& title, int imageIndex);
    void memberClicked(bool checked, std::size_t i, Hwnd member, ui::MenuItem& other);
    void setMemberChecks(bool checked);
    // Every row of that window takes the check; without a check given, it flips.
    void setRowsOf(Hwnd window, std::optional<bool> checked);
};

}  // namespace wd
