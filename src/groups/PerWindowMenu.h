#pragma once
// The per-window menu of the window list: the one-window commands on the
// row it opened on (or the selected row, from the keyboard), the
// arrangement commands for the checked windows, the group registration,
// and the five favourite placements.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "groups/FavouriteSlots.h"
#include "platform/Platform.h"
#include "platform/WindowWaits.h"
#include "settings/GeneralSettings.h"
#include "ui/Model.h"

#include "form/Area.h"

namespace wd {

class TaskBarTab;
class Arrangement;
class MainOperations;
class WindowTable;

class PerWindowMenu : public Area {
public:
    PerWindowMenu(Platform& p, ui::Host& host, ui::Form& form, WindowTable& table, MainOperations& ops,
                  TaskBarTab& taskBar, Arrangement& arrangement);

    static constexpr std::size_t kFavouriteSlots = groups::kFavouriteSlots;

    // The row under the pointer at the last opening by mouse that hit one.
    int MenuRow = 0;
    // A favourite was chosen from the menu since the list was last filled.
    bool FavouriteArmed = false;

    void build();

    // The group items ask the groups to register the menu's window: the
    // first from the start, the others once the groups wire theirs.
    std::function<void(std::size_t group)> onGroupRegister;
    void WireGroupItems(std::size_t groups);
    void SetGroupIcon(std::size_t group, int imageIndex);
    std::function<void()> onMyGroupRegister;
    // Opened from the keyboard beside the selected row, for its window.
    void OpenBesideRow(std::optional<Hwnd> window, const std::string& title, Point screen);

    // --- The menu and its one-window commands ---
    void PopupMenuListViewPopup();
    // The one-window items for the window acted on (the row's window after
    // owner resolution).
    void SetWindowItemStates(Hwnd w, const std::string& title);
    // The system command to the menu's row's window (and its owner).
    void ApplyRowCommand(std::uint32_t command);
    void ApplyRowCommand(std::uint32_t command, WindowWaits& waits);
    void ListViewRestoreClick();
    void ListViewGoToClick();
    void ListViewSizeClick();
    void ListViewMinimizeClick();
    void ListViewMaximizeClick();
    void ListViewCloseClick();

    // --- Favourites ---
    // Captions of both submenus and the current favourite, from the file.
    void SetFavouriteCaptions();
    void RegisterFavourite(std::size_t slot);  // ListViewE<n>
    void ApplyFavourite(std::size_t slot);
    void ListViewFClick(std::size_t slot);  // ListViewF<n>
    // A middle press on the title strip or the list: the current favourite
    // once more, on the window the menu last opened on.
    void FavouriteMiddleClick();
    // The slot's choice item; a slot's settings section is named after its
    // registration item.
    ui::MenuItem* FavouriteChoice(std::size_t slot) const;
    // The current favourite's stored place (none without a current one),
    // in the area the arrangement places in.
    struct CurrentFavourite {
        std::optional<groups::FavouritePlace> place;
        Rect area;
    };
    CurrentFavourite CurrentFavouritePlace() const;
    // Which favourite is current.
    void Collect(GeneralSettings& s) const;
    ui::MenuItem* FavouriteRegistration(std::size_t slot) const;

private:
    ui::PopupMenu* popupMenuListView = nullptr;
    ui::MenuItem* listViewRestore = nullptr;
    ui::MenuItem* listViewGoTo = nullptr;
    ui::MenuItem* listViewSize = nullptr;
    ui::MenuItem* listViewMinimize = nullptr;
    ui::MenuItem* listViewMaximize = nullptr;
    ui::MenuItem* listViewClose = nullptr;
    ui::MenuItem* listViewSelect = nullptr;  // the checked windows' commands
    ui::MenuItem* menuItemCascade = nullptr;
    ui::MenuItem* menuItemHorizontal = nullptr;
    ui::MenuItem* menuItemVertical = nullptr;
    ui::MenuItem* menuItemRestore = nullptr;
    ui::MenuItem* menuItemMinimize = nullptr;
    ui::MenuItem* menuItemMaximize = nullptr;
    ui::MenuItem* menuItemClose = nullptr;
    ui::MenuItem* menuItemUndo = nullptr;
    ui::MenuItem* listViewMyGroup = nullptr;
    ui::MenuItem* listViewGroup = nullptr;     // ListViewG0 to ListViewG7
    ui::MenuItem* listViewFavorite = nullptr;  // ListViewF0 to ListViewF4
    ui::MenuItem* listViewRegister = nullptr;  // ListViewE0 to ListViewE4

    Platform& p;
    ui::Host& host;
    ui::Form& form;
    WindowTable& table;
    MainOperations& ops;
    TaskBarTab& taskBar;
    Arrangement& arrangement;
    // The listed window of MenuRow when it was found, so that a later
    // middle click can tell whether that row still holds it.
    Hwnd menuRowWindow_ = 0;

    // The row under MenuCursorPos, when the table holds it.
    std::optional<int> pointedRow() const;
    // The row the commands act on: the selected row when the menu was
    // opened from the keyboard, else the row under MenuCursorPos.
    std::optional<int> menuTargetRow() const;
    void sendRowCommand(WindowWaits& waits, Hwnd w, std::uint32_t command);
    void oneWindowCommand(std::uint32_t command);
    void moveOrSize(std::uint32_t command);
    void endCommand();
};

}  // namespace wd
