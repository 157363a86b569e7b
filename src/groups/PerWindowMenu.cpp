// The per-window menu: how it finds its row, the states its opening gives
// the items, and the six one-window commands.
#include "groups/PerWindowMenu.h"

#include "arrange/Arrangement.h"
#include "arrange/ShowRules.h"
#include "form/Events.h"
#include "form/MainOperations.h"
#include "groups/FavouriteSlots.h"
#include "groups/WindowItems.h"
#include "platform/ClassName.h"
#include "ui/Build.h"
#include "ui/Texts.h"
#include "winlist/CheckedRows.h"
#include "winlist/CommandSurfaces.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

// Builds the menu, then ties each command to a list row through state kept in the window table. An
// opening stores the pointer position, finds the row there and sets the item states from its
// window and that window's owner. A one-window command stores its code in PendingSysCommand, and
// ApplyRowCommand finds the row again before it sends anything, since the list may have changed
// meanwhile. Every such command finishes in endCommand. build() must come before any opening or
// command, because the item pointers are null until then, and it needs the list view to exist
// already.
PerWindowMenu::PerWindowMenu(Platform& p_, ui::Host& host_, ui::Form& form_, WindowTable& table_, MainOperations& ops_,
                             TaskBarTab& taskBar_, Arrangement& arrangement_)
    : p(p_), host(host_), form(form_), table(table_), ops(ops_), taskBar(taskBar_), arrangement(arrangement_) {}

void PerWindowMenu::build() {
    // The captions, hints and lists: the texts table, by the controls' names.
    popupMenuListView = &form.add<ui::PopupMenu>("PopupMenuListView", &form);
    popupMenuListView->autoPopup = false;
    auto item = [&](ui::Control& menu, const char* name, const char* caption) {
        return &ui::addMenuItem(form, menu, name, caption);
    };
    ui::PopupMenu& menu = *popupMenuListView;
    listViewRestore = item(menu, "ListViewRestore", "");
    listViewGoTo = item(menu, "ListViewGoTo", "");
    listViewSize = item(menu, "ListViewSize", "");
    listViewMinimize = item(menu, "ListViewMinimize", "");
    listViewMaximize = item(menu, "ListViewMaximize", "");
    item(menu, "", "-");
    listViewClose = item(menu, "ListViewClose", "");
    listViewSelect = item(menu, "ListViewSelect", "");
    menuItemCascade = item(*listViewSelect, "MenuItemCascade", "");
    menuItemHorizontal = item(*listViewSelect, "MenuItemHorizontal", "");
    menuItemVertical = item(*listViewSelect, "MenuItemVertical", "");
    item(*listViewSelect, "", "-");
    menuItemRestore = item(*listViewSelect, "MenuItemRestore", "");
    menuItemMinimize = item(*listViewSelect, "MenuItemMinimize", "");
    menuItemMaximize = item(*listViewSelect, "MenuItemMaximize", "");
    menuItemClose = item(*listViewSelect, "MenuItemClose", "");
    menuItemUndo = item(*listViewSelect, "MenuItemUndo", "");
    item(menu, "", "-");
    listViewMyGroup = item(menu, "ListViewMyGroup", "");
    listViewGroup = item(menu, "ListViewGroup", "");
    for (std::size_t k = 0; k < 8; ++k) ui::addMenuItem(form, *listViewGroup, ui::Numbered("ListViewG", k), {});
    WireGroupItems(1);
    listViewMyGroup->onClick = [this] { fire(onMyGroupRegister); };
    item(menu, "", "-");
    listViewFavorite = item(menu, "ListViewFavorite", "");
    listViewRegister = item(menu, "ListViewRegister", "");
    for (std::size_t n = 0; n < kFavouriteSlots; ++n) {
        const std::string unregistered =
            ui::Format(form, "Favourite.Unregistered", {groups::FavouriteAccelerator(n)});
        ui::MenuItem& choice =
            ui::addMenuItem(form, *listViewFavorite, ui::Numbered("ListViewF", n), n == 0 ? unregistered : "");
        choice.radioItem = true;
        choice.onClick = [this, n] { ListViewFClick(n); };
        ui::MenuItem& registration = ui::addMenuItem(form, *listViewRegister, groups::FavouriteSection(n), unregistered);
        registration.autoCheck = true;
        registration.onClick = [this, n] { RegisterFavourite(n); };
    }

    menu.onPopup = [this] { PopupMenuListViewPopup(); };
    listViewRestore->onClick = [this] { ListViewRestoreClick(); };
    listViewGoTo->onClick = [this] { ListViewGoToClick(); };
    listViewSize->onClick = [this] { ListViewSizeClick(); };
    listViewMinimize->onClick = [this] { ListViewMinimizeClick(); };
    listViewMaximize->onClick = [this] { ListViewMaximizeClick(); };
    listViewClose->onClick = [this] { ListViewCloseClick(); };
    winlist::BindCommands(form, winlist::CommandSurface::SelectionMenu,
                          [&a = arrangement](winlist::WindowCommand command) { a.Run(command); });
    taskBar.SetListMenu(*popupMenuListView);
}

std::optional<int> PerWindowMenu::pointedRow() const {
    const WindowTable& t = table;
    const Point at = taskBar.ListPoint(t.MenuCursorPos);
    std::optional<int> row = t.RowAtPoint(at.x, at.y);
    if (row && !winlist::RowInTable(t, *row)) return std::nullopt;
    return row;
}

std::optional<int> PerWindowMenu::menuTargetRow() const {
    const WindowTable& t = table;
    if (!t.MenuForSelectedRow) return pointedRow();
    const std::optional<int> row = taskBar.SelectedRow();
    if (row && winlist::RowInTable(t, *row)) return row;
    return std::nullopt;
}

void PerWindowMenu::WireGroupItems(std::size_t groups) {
    const auto& items = listViewGroup->items;
    for (std::size_t k = 0; k < groups && k < items.size(); ++k)
        items[k]->onClick = [this, k] { fire(onGroupRegister, k); };
}

void PerWindowMenu::SetGroupIcon(std::size_t group, int imageIndex) {
    if (group < listViewGroup->items.size()) listViewGroup->items[group]->imageIndex = imageIndex;
}

void PerWindowMenu::OpenBesideRow(std::optional<Hwnd> window, const std::string& title, Point screen) {
    if (window) SetWindowItemStates(*window, title);
    host.popup(*popupMenuListView, screen);
}

void PerWindowMenu::PopupMenuListViewPopup() {
    WindowTable& t = table;
    t.MenuCursorPos = p.win.cursorPos();
    if (!t.MenuOpenedByKey && t.RowCount() > 0) {
        if (std::optional<int> row = pointedRow()) {
            MenuRow = *row;
            menuRowWindow_ = t.RowWindow(*row);
            const std::string& label = t.RowLabel(*row);
            SetWindowItemStates(t.ResolveOwnedWindow(menuRowWindow_, label), label);
        }
    }
    SetFavouriteCaptions();
    listViewSelect->visible = t.SelectionActive;
    winlist::CommandFacts facts = winlist::TableFacts(t);
    if (t.SelectionActive && t.RowCount() > 0) facts.minimizeRows = winlist::CheckedMinimizeRows(t, p.win);
    if (t.SelectionActive && facts.tableComplete) facts.selectionRows = winlist::CheckedSelectionRows(t, p.win);
    winlist::ShowCommandStates(form, winlist::CommandSurface::SelectionMenu, winlist::CommandOccasion::Opening,
                               facts);
    t.MenuOpenedByKey = false;
    popupMenuListView->autoPopup = false;
}

void PerWindowMenu::SetWindowItemStates(Hwnd w, const std::string& title) {
    const Hwnd owner = p.win.owner(w);
    groups::WindowFacts facts;
    facts.style = p.win.style(w);
    facts.minimized = p.win.isIconic(w);
    facts.ownerMinimized = p.win.isIconic(owner);
    facts.zoomed = p.win.isZoomed(w);
    const Hwnd target = owner ? owner : w;
    facts.targetStyle = owner ? p.win.style(owner) : facts.style;
    facts.targetClass = ComparedClassName(p.win, target);
    facts.targetZoomed = p.win.isZoomed(target);
    if (winlist::NeedsResolvedStyle(facts.targetZoomed, facts.targetStyle, facts.targetClass))
        facts.resolvedStyle = p.win.style(table.ResolveOwnedWindow(target, title));
    const groups::WindowItems items = groups::WindowItemsFor(facts);
    listViewRestore->enabled = items.restore;
    listViewGoTo->enabled = items.goTo;
    listViewSize->enabled = items.size;
    listViewMinimize->enabled = items.minimize;
    listViewMaximize->enabled = items.maximize;
    listViewFavorite->enabled = items.favorite;
}

// The move and size loops last as long as the user drags: posted, so that
// this program goes on answering meanwhile. Everything else is sent. A
// window that did not answer the foreground in time gets no loop: it would
// start one whenever its program wakes up, long after the user moved on.
void PerWindowMenu::sendRowCommand(WindowWaits& waits, Hwnd w, std::uint32_t command) {
    if (command != sc::Move && command != sc::Size) waits.sysCommand(w, command);
    else if (!waits.left(w)) p.win.postSysCommand(w, command);
}

void PerWindowMenu::ApplyRowCommand(std::uint32_t command) {
    WindowWaits waits(p.win, p.sys);
    ApplyRowCommand(command, waits);
}

void PerWindowMenu::ApplyRowCommand(std::uint32_t command, WindowWaits& waits) {
    const WindowTable& t = table;
    if (std::optional<int> row = menuTargetRow()) {
        const std::string& label = t.RowLabel(*row);
        const Hwnd w = t.ResolveOwnedWindow(t.RowWindow(*row), label);
        // A hung window is left alone, as quietly as a command that timed out.
        if (p.win.isHung(w)) {
            popupMenuListView->autoPopup = false;
            return;
        }
        if (const Hwnd owner = p.win.owner(w)) {
            for (const arrange::SysStep& step : arrange::OwnedShowSteps(command, (p.win.style(w) & ws::Maximize) != 0))
                sendRowCommand(waits, step.target == arrange::Target::Owner ? owner : w, step.command);
        } else if (!arrange::RestoresBeforeMaximize(command, p.win.style(w), ComparedClassName(p.win, w))) {
            sendRowCommand(waits, w, command);
        } else if (waits.sysCommand(w, sc::Restore)) {
            // The restored application shows the main window to maximize.
            sendRowCommand(waits, t.ResolveOwnedWindow(w, label), command);
        }
    }
    popupMenuListView->autoPopup = false;
}

// Has to follow the last menuTargetRow call of a command. Once MenuForSelectedRow is cleared, the
// target is looked up by pointer position again, which would be the wrong row for a menu opened
// from the keyboard.
void PerWindowMenu::endCommand() {
    table.MenuForSelectedRow = false;
    popupMenuListView->autoPopup = false;
}

void PerWindowMenu::oneWindowCommand(std::uint32_t command) {
    ApplyRowCommand(command);
    endCommand();
}

void PerWindowMenu::ListViewRestoreClick() { oneWindowCommand(sc::Restore); }
void PerWindowMenu::ListViewMinimizeClick() { oneWindowCommand(sc::Minimize); }
void PerWindowMenu::ListViewMaximizeClick() { oneWindowCommand(sc::Maximize); }

void PerWindowMenu::moveOrSize(std::uint32_t command) {
    const WindowTable& t = table;
    if (std::optional<int> row = menuTargetRow()) {
        const Hwnd w = t.ResolveOwnedWindow(t.RowWindow(*row), t.RowLabel(*row));
        if (!p.win.isIconic(w) && !p.win.isHung(w)) {
            WindowWaits waits(p.win, p.sys);
            waits.setForeground(w);
            ApplyRowCommand(command, waits);
        }
    }
    endCommand();
}

void PerWindowMenu::ListViewGoToClick() { moveOrSize(sc::Move); }
void PerWindowMenu::ListViewSizeClick() { moveOrSize(sc::Size); }

void PerWindowMenu::ListViewCloseClick() {
    WindowTable& t = table;
    // Without a row under the pointer nothing is sent and no row goes.
    const bool hadRow = menuTargetRow().has_value();
    ApplyRowCommand(sc::Close);
    // Found again after the wait, whether or not the window closed.
    const std::optional<int> row = hadRow ? menuTargetRow() : std::nullopt;
    if (row) {
        std::vector<bool> marked(t.Rows->size(), false);
        marked[static_cast<std::size_t>(*row)] = true;
        t.RemoveTableRows(marked);
        t.MenuForSelectedRow = false;
        ops.Refill();
    }
    endCommand();
}

}  // namespace wd
