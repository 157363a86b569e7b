// The window list's handlers: the mode switch between all windows and the
// checked ones, the mouse and keys on a row, and the selection buttons.
#include <algorithm>

#include "form/Events.h"
#include "form/MainOperations.h"
#include "platform/WindowWaits.h"
#include "ui/Texts.h"
#include "winlist/CheckedRows.h"
#include "winlist/CommandSurfaces.h"
#include "winlist/Modes.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

void TaskBarTab::SetListMenuAutoPopup(bool on) {
    if (listView1->popupMenu) listView1->popupMenu->autoPopup = on;
}

void TaskBarTab::ShowCommandStates(winlist::CommandOccasion occasion) {
    const winlist::CommandFacts facts = winlist::TableFacts(table);
    for (winlist::CommandSurface surface :
         {winlist::CommandSurface::TaskBarButtons, winlist::CommandSurface::TitleMenu,
          winlist::CommandSurface::SmallButton})
        winlist::ShowCommandStates(form, surface, occasion, facts);
}

void TaskBarTab::ShowMinimizeAllTexts() { ShowCommandStates(winlist::CommandOccasion::MinimizeAllToggled); }

void TaskBarTab::ListView1Click() {
    WindowTable& t = table;
    t.Recount();
    ShowCommandStates(winlist::CommandOccasion::ModeChange);
    ShowSelectAllTexts();
    buttonSelectAll->enabled = true;

    t.SnapshotGeometry();
    t.MenuForSelectedRow = false;
}

void TaskBarTab::ShowSelectAllTexts() {
    const winlist::SelectAllTexts all = winlist::SelectAllTextsFor(table.AllSelected, form.language);
    buttonSelectAll->caption = all.caption;
    buttonSelectAll->hint = all.hint;
    popupMenuSelectAll->caption = all.popupCaption;
}

void TaskBarTab::ShowModeTexts() {
    ShowCommandStates(winlist::CommandOccasion::ModeChange);
    if (!table.SelectionActive && !table.MinimizeAllToggle) ShowMinimizeAllTexts();
    ShowSelectAllTexts();
}

void TaskBarTab::ListView1MouseDown(const ui::MouseEvent& e) {
    WindowTable& t = table;
    if (std::optional<int> row = t.RowAtPoint(e.x, e.y); row && t.Rows) {
        const int r = *row;
        for (auto& item : listView1->items) item.selected = item.focused = false;
        listView1->items[static_cast<std::size_t>(r)].selected = true;
        listView1->items[static_cast<std::size_t>(r)].focused = true;
        t.SelectRowWindow(r);
        const std::string& label = t.RowLabel(r);
        // A hung window is neither brought forward nor minimized or
        // restored: each would wait for it. A window closed since the
        // listing has nothing to minimize.
        const bool hung = p.win.isHung(t.CurrentWindow);
        const bool gone = !p.win.isWindow(t.CurrentWindow);
        // One that does not answer in time is left alone from then on.
        WindowWaits waits(p.win, p.sys);
        if (e.leftHeld && !p.win.isIconic(t.CurrentWindow)) {
            listView1->hint = label;
            if (!hung && p.win.isVisible(t.CurrentWindow)) waits.setForeground(t.CurrentWindow);
        }
        if (e.button == ui::MouseButton::Left && e.doubleClick && !hung && !gone) {
            const Hwnd owner = p.win.owner(t.CurrentWindow);
            if (p.win.isIconic(t.CurrentWindow) || p.win.isIconic(owner)) {
                waits.sysCommand(owner ? owner : t.CurrentWindow, sc::Restore);
                waits.setActive(t.CurrentWindow);
            } else if (p.win.style(t.CurrentWindow) & ws::MinimizeBox) {
                if (owner) waits.sysCommand(owner, sc::Minimize);
                waits.sysCommand(t.CurrentWindow, sc::Minimize);
            } else {
                host.message(label + ui::Text(form, "List.CannotMinimize"));
            }
        }
    }
    if (e.button == ui::MouseButton::Middle && e.doubleClick) ButtonCloseClick();
    if (e.middleHeld) fire(onMiddlePress);
}

void TaskBarTab::ListView1MouseMove(int x, int y) {
    const WindowTable& t = table;
    if (std::optional<int> row = t.RowAtPoint(x, y)) {
        listView1->hint = t.RowLabel(*row);
        SetListMenuAutoPopup(true);
    }
    if (t.RowCount() > 0 && y > listView1->rowHeight() * t.RowCount()) SetListMenuAutoPopup(false);
}

std::string TaskBarTab::ListView1InfoTip() {
    const Point at = host.screenToClient(*listView1, p.win.cursorPos());
    if (std::optional<int> row = table.RowAtPoint(at.x, at.y)) return table.RowLabel(*row);
    return {};
}

void TaskBarTab::ListView1KeyDown(unsigned key) {
    WindowTable& t = table;
    // The keyboard's own menu request (the menu key, Shift+F10) opens the
    // menu the same way, beside the selected row, not at the pointer.
    if (key != ui::key::F9 && key != ui::key::F12 && key != ui::key::Menu) return;
    auto& items = listView1->items;
    auto focused = std::find_if(items.begin(), items.end(), [](const ui::ListItem& i) { return i.focused; });
    if (focused == items.end() || !focused->selected) return;
    t.MenuOpenedByKey = true;
    t.MenuForSelectedRow = !t.MenuForSelectedRow;
    if (t.RowCount() > 0) {
        auto selected = std::find_if(items.begin(), items.end(), [](const ui::ListItem& i) { return i.selected; });
        const int r = static_cast<int>(selected - items.begin());
        std::optional<Hwnd> window;
        std::string title;
        if (r < t.RowCount()) {
            t.SelectRowWindow(r);
            window = t.CurrentWindow;
            title = t.CurrentTitle;
        }
        // Beside the row's label: list point (20, 17 * r), plus 16 right
        // and 8 down, at 96 DPI.
        const int dpi = ui::DpiOf(*listView1);
        const Point at = host.clientToScreen(*listView1, Point{listView1->labelLeft(), listView1->rowHeight() * r});
        fire(onKeyMenu, window, title, Point{at.x + ui::Scaled(16, dpi), at.y + ui::Scaled(8, dpi)});
    }
}

void TaskBarTab::ListView1KeyUp(unsigned) { table.MenuForSelectedRow = false; }

void TaskBarTab::ButtonSelectAllClick() {
    const bool check = !table.AllSelected;
    for (int row = 0; row < table.RowCount(); ++row) table.SetRowChecked(row, check);
    ListView1Click();
}

void TaskBarTab::BitBtnReverseClick() {
    for (int row = 0; row < table.RowCount(); ++row) table.SetRowChecked(row, !table.RowChecked(row));
    ListView1Click();
}

void TaskBarTab::ButtonCloseClick() {
    WindowTable& t = table;
    if (t.SelectionActive) {
        if (t.Rows) {
            std::vector<bool> marked(t.Rows->size(), false);
            WindowWaits waits(p.win, p.sys);
            for (int row : t.CheckedRows()) {
                const Hwnd w = t.RowWindow(row);
                waits.nextWindow();
                // A hung window would not answer, nor is a late one waited
                // for; its row goes all the same.
                if (p.win.isWindow(w) && !p.win.isHung(w)) waits.sysCommand(w, sc::Close);
                marked[static_cast<std::size_t>(row)] = true;
            }
            t.RemoveTableRows(marked);
            FillWindowList();
        }
    } else {
        EnumerateWindows();
        FillWindowList();
        // The recount gives the close button its texts.
        ListView1Click();
    }
    if (t.RowCount() == 0) buttonSelectAll->caption = ui::Text(form, "Mode.SelectAll");
    SetListMenuAutoPopup(false);
}

}  // namespace wd
