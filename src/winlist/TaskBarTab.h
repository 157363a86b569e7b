#pragma once
// The "Task Bar" tab: its buttons, the window list and the selection
// buttons under it; which windows are listed and the rows built for them;
// the list's mouse and keys and the switch between all-windows mode and
// selection mode.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ui/Model.h"
#include "winlist/WindowCommands.h"
#include "winlist/WindowTable.h"

#include "form/Area.h"

namespace wd {

class Frame;
class MainOperations;
class WindowTable;

class TaskBarTab : public Area {
public:
    TaskBarTab(Platform& p, ui::Host& host, ui::Form& form, WindowTable& table, MainOperations& ops, Frame& frame);

    // Builds the tab's controls on its sheet and wires the list's own handlers.
    void build(ui::Control& sheet);

    // What the tab's buttons and the list were asked that another area
    // does, joined in the composition root.
    std::function<void()> onGroupClick;    // "G"
    std::function<void()> onMyGroupClick;  // "MG"
    std::function<void()> onFolderClick;
    std::function<void()> onBrowserClick;
    std::function<void()> onFilling;       // a fill of the list begins
    std::function<void()> onMiddlePress;   // a press held on the middle button
    std::function<void()> onScroll;        // rows came into view
    // The keyboard asked for the per-window menu beside the selected row:
    // the row's window, when the table holds it, and the menu's place.
    std::function<void(std::optional<Hwnd> window, const std::string& title, Point screen)> onKeyMenu;

    // The menus the tab's controls open on the right button.
    void SetListMenu(ui::PopupMenu& menu);
    void SetCascadeMenu(ui::PopupMenu& menu);
    void SetGroupMenus(ui::PopupMenu& groups, ui::PopupMenu& myGroup);
    void SetBrowserMenu(ui::PopupMenu& menu);
    // The group button as a registered group shows it: no caption, the
    // group's window icon; `hint` names the group, when it is the current one.
    void ShowGroupIcon(int imageIndex);
    void ShowCurrentGroup(int imageIndex, const std::string& hint);
    // The filter buttons' pictures: a bitmap resource, or an icon of the list.
    void ShowBrowserPicture(const std::string& bitmap, const std::string& hint);
    void ShowFolderPicture(const std::string& bitmap, int imageIndex);
    // A red notice over the tab's buttons, while a command waits.
    void ShowNotice(const std::string& text);
    void HideNotice();
    // The list's point under a screen point, and the row selected in it.
    Point ListPoint(Point screen) const;
    std::optional<int> SelectedRow() const;
    // The keyboard focus to the list.
    void FocusList();

    // --- Enumeration ---
    int EnumerationCount = 0;
    void EnumerateWindows();
    void FillWindowList();
    void ButtonListupClick();
    void AddWindowRow(const std::string& path, const std::string& title);
    void AddFolderWindowRow(const std::string& path, const std::string& title);

    // --- The list and the selection ---
    void ListView1Click();
    void ListView1MouseDown(const ui::MouseEvent& e);
    void ListView1MouseMove(int x, int y);
    std::string ListView1InfoTip();
    void ListView1KeyDown(unsigned key);
    void ListView1KeyUp(unsigned key);
    void ButtonSelectAllClick();
    void BitBtnReverseClick();
    void ButtonCloseClick();
    // The minimize commands' texts after the minimize-all toggle flipped.
    void ShowMinimizeAllTexts();
    // The mode's texts anew, in the form's language, without a recount:
    // the checks and the snapshot that undo returns to stay as they are.
    void ShowModeTexts();
    // The window commands' states on the tab, the title menu and the small
    // button, for a change of mode or of the minimize-all toggle.
    void ShowCommandStates(winlist::CommandOccasion occasion);
    // Switches the automatic opening of the per-window menu.
    void SetListMenuAutoPopup(bool on);
    // The unfold lists anew with no row selected.
    void UnselectFirstRow();

    // --- The list's part of the one-second tick ---
    struct View {
        int first = 0, end = 0;  // the rows in view: [first, end)
    };
    View RowsInView() const;
    void ShowUndo(bool available);
    // The hint for the pointer of the tick.
    void SetListHint(Point pointer);
    // The rows of resolved windows (0 leaves a row as it is) take their
    // colours by their windows' state.
    void ColourRows(const std::vector<Hwnd>& windows, Hwnd foreground);
    // The list comes to rest on whole rows.
    void SnapScroll();

private:
    ui::Control* buttonMinimize = nullptr;
    ui::Control* buttonMaximize = nullptr;
    ui::Control* buttonHorizontal = nullptr;
    ui::Control* buttonVertical = nullptr;
    ui::Control* buttonCascade = nullptr;
    ui::Control* buttonClose = nullptr;
    ui::Control* buttonUndo = nullptr;
    ui::Control* buttonRestore = nullptr;
    ui::ListView* listView1 = nullptr;  // the window list, a check box a row
    ui::Control* buttonSelectAll = nullptr;
    ui::Control* bitBtnReverse = nullptr;
    ui::Control* bitBtnMyGroup1 = nullptr;  // "MG": the personal group
    ui::Control* bitBtnGroup1 = nullptr;    // "G": the class groups
    ui::Control* bitBtnFolder = nullptr;
    ui::Control* bitBtnBrowser = nullptr;
    ui::Control* bitBtnMessage = nullptr;
    ui::PopupMenu* popupMenuSelection = nullptr;  // select all and reverse on the right button
    ui::MenuItem* popupMenuSelectAll = nullptr;
    ui::MenuItem* popupMenuReverse = nullptr;

    Platform& p;
    ui::Host& host;
    ui::Form& form;
    WindowTable& table;
    MainOperations& ops;
    Frame& frame;
    FillLookup* fill_ = nullptr;  // while a fill runs
    int iconIndex(const std::string& path, IconKind kind);
    void addRow(int imageIndex, const std::string& title);
    void ShowSelectAllTexts();
};

}  // namespace wd
