// The window list's handlers: the mode switch between all windows and the
// checked ones, the mouse and keys on a row, and the selection buttons.
#include <algorithm>

#include "app/TaskMain.h"

namespace wd {

namespace {
constexpr unsigned kF9 = 120;
constexpr unsigned kF12 = 123;
}  // namespace

void TaskMain::setListMenuAutoPopup(bool on) {
    popupMenuListView->autoPopup = on;
}

void TaskMain::ListView1Click() {
    Recount();
    const bool sel = SelectionActive;
    if (!sel) {
        showMinimizeAllTexts();
    } else {
        buttonMinimize->caption = "選択して最小化";
        buttonMinimize->hint = "選択したｳｨﾝﾄﾞｳを最小化します";
        popupMinimize->caption = "選択して最小化(&M)";
        buttonSmall->hint = "選択したｳｨﾝﾄﾞｳを左ｸﾘｯｸで最小化、中ｸﾘｯｸで切り替えます";
    }
    buttonHorizontal->hint = sel ? "選択したｳｨﾝﾄﾞｳを上下に並べて表示します" : "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを上下に並べて表示します";
    buttonVertical->hint = sel ? "選択したｳｨﾝﾄﾞｳを左右に並べて表示します" : "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを左右に並べて表示します";
    buttonUndo->hint = sel ? "選択したｳｨﾝﾄﾞｳをｱﾝﾄﾞｩします" : "いわゆるｱﾝﾄﾞｩです(^^)";
    buttonCascade->hint = sel ? "選択したｳｨﾝﾄﾞｳを重ねて表示します" : "ﾃﾞｽｸﾄｯﾌﾟ上のｳｨﾝﾄﾞｳを重ねて表示します";
    buttonMaximize->enabled = sel;
    buttonClose->caption = sel ? "選択して閉じる" : "リストアップ";
    buttonClose->hint = sel ? "選択したｳｲﾝﾄﾞｳを閉じます" : "ｳｲﾝﾄﾞｳをﾘｽﾄｱｯﾌﾟします";
    buttonRestore->enabled = sel;
    popupMenuCascade->autoPopup = sel;
    popupCascade->caption = sel ? "選択して重ねて表示(&S)" : "重ねて表示(&S)";
    popupHorizontal->caption = sel ? "選択して上下に並べて表示(&H)" : "上下に並べて表示(&H)";
    popupVertical->caption = sel ? "選択して左右に並べて表示(&E)" : "左右に並べて表示(&E)";

    buttonSelectAll->caption = AllSelected ? "全て解除" : "全て選択";
    buttonSelectAll->hint = AllSelected ? "全てのｳｲﾝﾄﾞｳを解除します" : "全てのｳｲﾝﾄﾞｳを選択します";
    popupMenuSelectAll->caption = AllSelected ? "全て解除(&A)" : "全て選択(&A)";
    buttonSelectAll->enabled = true;

    SnapshotGeometry();
    MenuForSelectedRow = false;
}

void TaskMain::ListView1MouseDown(const ui::MouseEvent& e) {
    if (std::optional<int> row = RowAtPoint(e.x, e.y); row && WindowHandles) {
        const int r = *row;
        for (auto& item : listView1->items) item.selected = item.focused = false;
        listView1->items[static_cast<std::size_t>(r)].selected = true;
        listView1->items[static_cast<std::size_t>(r)].focused = true;
        SelectRowWindow(r);
        const std::string& label = listView1->items[static_cast<std::size_t>(r)].label;
        if (e.leftHeld && !p.win.isIconic(CurrentWindow)) {
            listView1->hint = label;
            if (p.win.isVisible(CurrentWindow)) p.win.setForeground(CurrentWindow);
        }
        if (e.button == ui::MouseButton::Left && e.doubleClick) {
            const Hwnd owner = p.win.owner(CurrentWindow);
            if (p.win.isIconic(CurrentWindow) || p.win.isIconic(owner)) {
                p.win.sysCommand(owner ? owner : CurrentWindow, sc::Restore);
                p.win.setActive(CurrentWindow);
            } else if (p.win.style(CurrentWindow) & ws::MinimizeBox) {
                if (owner) p.win.sysCommand(owner, sc::Minimize);
                p.win.sysCommand(CurrentWindow, sc::Minimize);
            } else {
                host.message(label + " は最小化出来ません");
            }
        }
    }
    if (e.button == ui::MouseButton::Middle && e.doubleClick) ButtonCloseClick();
    // A held middle button applies the current favourite once favourites exist.
}

void TaskMain::ListView1MouseMove(int x, int y) {
    if (std::optional<int> row = RowAtPoint(x, y)) {
        listView1->hint = listView1->items[static_cast<std::size_t>(*row)].label;
        setListMenuAutoPopup(true);
    }
    if (RowCount() > 0 && y > ui::ListView::RowHeight * RowCount()) setListMenuAutoPopup(false);
}

std::string TaskMain::ListView1InfoTip() {
    const Point at = host.screenToClient(*listView1, p.win.cursorPos());
    if (std::optional<int> row = RowAtPoint(at.x, at.y)) return listView1->items[static_cast<std::size_t>(*row)].label;
    return {};
}

void TaskMain::ListView1KeyDown(unsigned key) {
    if (key != kF9 && key != kF12) return;
    auto& items = listView1->items;
    auto focused = std::find_if(items.begin(), items.end(), [](const ui::ListItem& i) { return i.focused; });
    if (focused == items.end() || !focused->selected) return;
    MenuOpenedByKey = true;
    MenuForSelectedRow = !MenuForSelectedRow;
    if (RowCount() > 0) {
        auto selected = std::find_if(items.begin(), items.end(), [](const ui::ListItem& i) { return i.selected; });
        const int r = static_cast<int>(selected - items.begin());
        if (WindowHandles) SelectRowWindow(r);
        // The per-window menu opens beside the row's label once it exists:
        // list point (20, 17 * r), plus 16 right and 8 down.
        Point at = host.clientToScreen(*listView1, Point{20, ui::ListView::RowHeight * r});
        MenuCursorPos = Point{at.x + 16, at.y + 8};
    }
}

void TaskMain::ListView1KeyUp(unsigned) { MenuForSelectedRow = false; }

void TaskMain::ButtonSelectAllClick() {
    const bool check = !AllSelected;
    for (auto& item : listView1->items) item.checked = check;
    ListView1Click();
}

void TaskMain::BitBtnReverseClick() {
    for (auto& item : listView1->items) item.checked = !item.checked;
    ListView1Click();
}

void TaskMain::ButtonCloseClick() {
    if (SelectionActive) {
        if (WindowHandles) {
            std::vector<bool> marked(WindowHandles->size(), false);
            for (std::size_t i = 0; i < listView1->items.size() && i < WindowHandles->size(); ++i) {
                if (!listView1->items[i].checked) continue;
                CurrentWindow = (*WindowHandles)[i];
                if (p.win.isWindow(CurrentWindow)) p.win.sysCommand(CurrentWindow, sc::Close);
                marked[i] = true;
            }
            RemoveTableRows(marked);
            FillWindowList();
        }
    } else {
        EnumerateWindows();
        FillWindowList();
        buttonClose->caption = "リストアップ";
        buttonClose->hint = "ｳｲﾝﾄﾞｳをﾘｽﾄｱｯﾌﾟします";
        ListView1Click();
    }
    if (RowCount() == 0) buttonSelectAll->caption = "全て選択";
    setListMenuAutoPopup(false);
}

}  // namespace wd
