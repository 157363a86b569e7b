#include <windows.h>
#include "ListViewWidget.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>

#include "FormView.h"
#include "Renderer.h"
#include "Wide.h"

namespace wd::win32 {

namespace {

// More rows than this changed in one push are drawn in one go.
constexpr std::size_t kBulkChanges = 3;

// The state the control shows an item in.
UINT stateOf(const ui::ListItem& item, bool checkBoxes) {
    UINT state = (item.selected ? LVIS_SELECTED : 0) | (item.focused ? LVIS_FOCUSED : 0);
    if (checkBoxes) state |= INDEXTOSTATEIMAGEMASK(item.checked ? 2 : 1);
    return state;
}

HIMAGELIST systemSmallImages() {
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoW(L"", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

}  // namespace

void ListViewWidget::create(HWND parent) {
    const DWORD style = LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | WS_TABSTOP;
    if (!createWindow(WC_LISTVIEWW, style, WS_EX_CLIENTEDGE, parent)) return;
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 100;
    SendMessageW(hwnd(), LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

const ui::ListView* ListViewWidget::list() const { return dynamic_cast<const ui::ListView*>(live()); }

// The rows are exactly as high as the model's rule at the form's DPI: the
// list makes a row as high as its tallest picture (plus one), so both of
// its picture lists are ours and one pixel lower than a row; the pictures
// themselves we draw. The system's icons and check boxes would give rows
// of the system's DPI, not of the monitor's.
void ListViewWidget::fitRows(const ui::ListView& model) {
    const int height = model.rowHeight();
    if (height == rowHeight_) return;
    rowHeight_ = height;
    const int cx = view.px(16), cy = std::max(1, height - 1);
    rowImages_.reset(ImageList_Create(cx, cy, ILC_COLOR32 | ILC_MASK, 1, 1));
    stateImages_.reset(ImageList_Create(cx, cy, ILC_COLOR32 | ILC_MASK, 2, 1));
    // Unchecked and checked: blank, as we draw the boxes.
    ImageList_SetImageCount(stateImages_.get(), 2);
    ListView_SetImageList(hwnd(), rowImages_.get(), LVSIL_SMALL);
    if (checkBoxes_) ListView_SetImageList(hwnd(), stateImages_.get(), LVSIL_STATE);
}

void ListViewWidget::fitColumn() {
    RECT client;
    GetClientRect(hwnd(), &client);
    ListView_SetColumnWidth(hwnd(), 0, client.right);
}

void ListViewWidget::pushOwn() {
    auto* list = dynamic_cast<ui::ListView*>(&control);
    if (!list) return;
    HWND h = hwnd();
    if (!styled_ || list->checkBoxes != checkBoxes_) {
        ListView_SetExtendedListViewStyleEx(h, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP,
                                            (list->checkBoxes ? LVS_EX_CHECKBOXES : 0) | LVS_EX_FULLROWSELECT |
                                                LVS_EX_INFOTIP);
        checkBoxes_ = list->checkBoxes;
        items_.clear();  // the state images change: set every row again
        states_.clear();
        ListView_DeleteAllItems(h);
        rowHeight_ = 0;  // the check boxes brought the list's own pictures
    }
    if (!styled_ || list->systemSmallImages != systemImages_) {
        images_ = list->systemSmallImages ? systemSmallImages() : nullptr;
        systemImages_ = list->systemSmallImages;
    }
    if (list->rowHeight() != rowHeight_) {
        fitRows(*list);
        readScroll();  // the same top row, at the new height
    }
    if (!styled_ || background() != background_) {
        background_ = background();
        ListView_SetBkColor(h, background_);
    }
    if (!styled_) fitColumn();
    styled_ = true;
    pushItems(*list);
    if (list->scrollY != scrollY_) {
        const int now = ListView_GetTopIndex(h) * list->rowHeight();
        ListView_Scroll(h, 0, list->scrollY - now);
        readScroll();
        list->scrollY = scrollY_;
    }
}

// Rows are inserted bare and then given their state: a list view need not
// take the state that comes with an insert (Wine's drops the check), and
// what we record is what the control reports afterwards, never what we
// asked for. Rows are compared with that record, not asked again: the
// control tells every change of its own (itemChanged), so a push that
// changes nothing sends the list nothing, and a row changed is set in
// place and read back alone.
void ListViewWidget::pushItems(const ui::ListView& list) {
    HWND h = hwnd();
    const std::size_t n = list.items.size();
    // More than a few rows coming, going or changing (a thousand at a
    // first fill, a new listing): the list is drawn, and its scroll bar
    // set, once when they all are there, not once per row.
    const std::size_t had = items_.size();
    std::size_t changes = n > had ? n - had : had - n;
    for (std::size_t i = 0; i < std::min(had, n) && changes <= kBulkChanges; ++i) {
        const ui::ListItem& want = list.items[i];
        const ui::ListItem& was = items_[i];
        if (want.text != was.text || want.imageIndex != was.imageIndex || want.label != was.label ||
            want.labelColor != was.labelColor || (states_[i] & stateMask()) != stateOf(want, checkBoxes_))
            ++changes;
    }
    const bool bulk = changes > kBulkChanges;
    if (bulk) SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    if (n > had) ListView_SetItemCount(h, static_cast<int>(n));
    // A selection or focus set, or rows gone: other rows may have changed with it.
    bool moved = items_.size() > n;
    while (items_.size() > n) {
        ListView_DeleteItem(h, static_cast<int>(items_.size() - 1));
        items_.pop_back();
        states_.pop_back();
    }
    std::vector<int> touched;
    while (items_.size() < n) {
        const ui::ListItem& want = list.items[items_.size()];
        std::wstring text = widen(want.text);
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = static_cast<int>(items_.size());
        item.pszText = text.data();
        item.iImage = want.imageIndex;
        if (SendMessageW(h, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)) < 0) break;
        touched.push_back(item.iItem);
        items_.emplace_back();
        items_.back().imageIndex = want.imageIndex;
        items_.back().text = want.text;
        states_.push_back(ListView_GetItemState(h, item.iItem, stateMask()));
    }
    const UINT mask = stateMask();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const ui::ListItem& want = list.items[i];
        ui::ListItem& had = items_[i];
        const int row = static_cast<int>(i);
        LVITEMW item{};
        item.iItem = row;
        bool set = false;
        if (want.text != had.text || want.imageIndex != had.imageIndex) {
            std::wstring text = widen(want.text);
            item.pszText = text.data();
            item.iImage = want.imageIndex;
            item.mask = LVIF_TEXT | LVIF_IMAGE;
            SendMessageW(h, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
            set = true;
        }
        item.state = stateOf(want, checkBoxes_);
        item.stateMask = mask;
        if ((states_[i] & mask) != item.state) {
            if ((states_[i] ^ item.state) & (LVIS_SELECTED | LVIS_FOCUSED)) moved = true;
            SendMessageW(h, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&item));
            set = true;
        }
        if (set && (touched.empty() || touched.back() != row)) touched.push_back(row);
        // The label and its colour are ours to draw.
        if (want.label != had.label || want.labelColor != had.labelColor) {
            had.label = want.label;
            had.labelColor = want.labelColor;
            if (!bulk) ListView_RedrawItems(h, row, row);
        }
    }
    // A row's state can change with another row's (one focus), so the
    // record is read once all of them are set: every row after a new
    // selection or focus, else the rows that were set.
    if (moved) {
        for (std::size_t i = 0; i < items_.size(); ++i) readItem(static_cast<int>(i));
    } else {
        for (int row : touched) readItem(row);
    }
    if (bulk) {
        SendMessageW(h, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(h, nullptr, TRUE);
    }
}

UINT ListViewWidget::stateMask() const {
    return LVIS_SELECTED | LVIS_FOCUSED | (checkBoxes_ ? LVIS_STATEIMAGEMASK : 0);
}

// Our record of row `row` from what the control reports: text, image and
// state. Gives whether the row's check changed.
bool ListViewWidget::readItem(int row) {
    HWND h = hwnd();
    ui::ListItem& had = items_[static_cast<std::size_t>(row)];
    std::wstring text(256, L'\0');
    LVITEMW item{};
    for (;;) {
        item.cchTextMax = static_cast<int>(text.size());
        item.pszText = text.data();
        const auto got = static_cast<int>(SendMessageW(h, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (got < item.cchTextMax - 1) {
            text.resize(static_cast<std::size_t>(std::max(got, 0)));
            break;
        }
        text.resize(text.size() * 2);
    }
    had.text = narrow(text);
    item = LVITEMW{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    if (SendMessageW(h, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) had.imageIndex = item.iImage;
    const UINT state = ListView_GetItemState(h, row, stateMask());
    states_[static_cast<std::size_t>(row)] = state;
    const bool wasChecked = had.checked;
    had.selected = (state & LVIS_SELECTED) != 0;
    had.focused = (state & LVIS_FOCUSED) != 0;
    had.checked = checkBoxes_ && ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
    return had.checked != wasChecked;
}

void ListViewWidget::readScroll() {
    auto* model = dynamic_cast<ui::ListView*>(live());
    if (!hwnd() || !model) return;
    scrollY_ = ListView_GetTopIndex(hwnd()) * model->rowHeight();
    model->scrollY = scrollY_;
}

// The user's scroll moved the origin: the model hears of it.
void ListViewWidget::scrolledFrom(int before) {
    readScroll();
    auto* model = dynamic_cast<ui::ListView*>(live());
    if (model && scrollY_ != before && model->onScroll) fire(model->onScroll);
}

// Over the label, past the list's own picture band.
int ListViewWidget::labelPoint() const {
    const ui::ListView* model = list();
    return (model ? model->labelLeft() : 20) + view.px(4);
}

int ListViewWidget::rowAt(int y) const {
    LVHITTESTINFO hit{};
    hit.pt = POINT{labelPoint(), y};
    const int row = ListView_HitTest(hwnd(), &hit);
    return row >= 0 && static_cast<std::size_t>(row) < items_.size() ? row : -1;
}

// The list's own state changed by other hands than our push (a click in the
// band, the Space key, an assistive tool): the model follows. A check that
// changed is a click of the list, as a press on its box is: the recount
// runs once, after the press when there is one.
void ListViewWidget::itemChanged(const NMLISTVIEW& change) {
    if (pushing_ || !(change.uChanged & LVIF_STATE)) return;
    auto* list = dynamic_cast<ui::ListView*>(live());
    if (!list) return;
    bool checkChanged = false;
    const std::size_t rows = std::min(items_.size(), list->items.size());
    for (std::size_t i = 0; i < rows; ++i) {
        if (change.iItem >= 0 && i != static_cast<std::size_t>(change.iItem)) continue;
        checkChanged = readItem(static_cast<int>(i)) || checkChanged;
        ui::ListItem& item = list->items[i];
        item.selected = items_[i].selected;
        item.focused = items_[i].focused;
        if (checkBoxes_) item.checked = items_[i].checked;
    }
    if (!checkChanged || ownToggle_) return;
    if (inPress_) clickPending_ = true;
    else if (list->onClick) fire(list->onClick);
}

bool ListViewWidget::notify(NMHDR& header, LRESULT& result) {
    result = 0;
    if (header.code == NM_CUSTOMDRAW) {
        result = customDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
        return true;
    }
    if (header.code == LVN_ITEMCHANGED) {
        itemChanged(reinterpret_cast<NMLISTVIEW&>(header));
        return true;
    }
    if (header.code == NM_CLICK) {
        ui::Control* c = live();
        if (inPress_) clickPending_ = true;
        else if (c && c->onClick) fire(c->onClick);
        return true;
    }
    if (header.code == LVN_GETINFOTIPW) {
        auto& tip = reinterpret_cast<NMLVGETINFOTIPW&>(header);
        auto* list = dynamic_cast<ui::ListView*>(live());
        if (!list || !list->onInfoTip || !tip.pszText || tip.cchTextMax <= 0) return true;
        std::string text;
        auto handler = list->onInfoTip;
        fire([&text, handler] { text = handler(); });
        lstrcpynW(tip.pszText, widen(text).c_str(), tip.cchTextMax);
        return true;
    }
    return false;
}

LRESULT ListViewWidget::customDraw(NMLVCUSTOMDRAW& draw) {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
    const int index = static_cast<int>(draw.nmcd.dwItemSpec);
    RECT row{};
    if (!ListView_GetItemRect(hwnd(), index, &row, LVIR_BOUNDS)) return CDRF_DODEFAULT;
    drawRow(draw.nmcd.hdc, index, row);
    return CDRF_SKIPDEFAULT;
}

void ListViewWidget::drawRow(HDC dc, int index, RECT row) {
    RECT client;
    GetClientRect(hwnd(), &client);
    row.left = 0;
    row.right = client.right;
    Brush fill(CreateSolidBrush(background_));
    FillRect(dc, &row, fill.get());
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
    const ui::ListItem& item = items_[static_cast<std::size_t>(index)];
    const UINT state = ListView_GetItemState(hwnd(), index, LVIS_SELECTED | LVIS_FOCUSED);
    // Design pixels of a row 17 high, scaled with the form: the box at
    // (1, 2) 13 wide, the icon of 16 at the row's end, the label from x = 20.
    const ui::ListView* model = list();
    const int labelLeft = model ? model->labelLeft() : view.px(20);
    if (checkBoxes_) {
        const int side = view.px(13), left = view.px(1), top = row.top + view.px(2);
        RECT box{left, top, left + side, top + side};
        DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (ListView_GetCheckState(hwnd(), index) ? DFCS_CHECKED : 0));
    }
    if (systemImages_ && item.imageIndex >= 0 && images_) {
        // Without check boxes the icon takes their band; with them it goes
        // to the row's end, so that the label starts at x = 20 either way.
        const int size = view.px(16);
        const int x = checkBoxes_ ? client.right - view.px(18) : view.px(2);
        const int y = row.top + (row.bottom - row.top - size) / 2;
        drawIcon(dc, item.imageIndex, x, y, size);
    }
    const std::wstring label = widen(item.label);
    HGDIOBJ old = SelectObject(dc, view.font(control.bold, control.underline));
    RECT text{labelLeft, row.top, checkBoxes_ && systemImages_ ? client.right - view.px(20) : client.right, row.bottom};
    RECT extent = text;
    DrawTextW(dc, label.c_str(), -1, &extent, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    extent.right = std::min(extent.right + 2, text.right);
    extent.bottom = row.bottom;
    const bool selected = (state & LVIS_SELECTED) != 0;
    COLORREF color = colorRef(item.labelColor);
    if (selected) {
        FillRect(dc, &extent, GetSysColorBrush(COLOR_HIGHLIGHT));
        if (item.labelColor == cl::WindowText) color = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextW(dc, label.c_str(), -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    if ((state & LVIS_FOCUSED) && GetFocus() == hwnd()) DrawFocusRect(dc, &extent);
}

// An icon of the system's list at `size`: as it is when the list has that
// size (the system's DPI), else stretched from it.
void ListViewWidget::drawIcon(HDC dc, int index, int x, int y, int size) const {
    int cx = 0, cy = 0;
    ImageList_GetIconSize(images_, &cx, &cy);
    if (cx == size && cy == size) {
        ImageList_Draw(images_, index, dc, x, y, ILD_TRANSPARENT);
        return;
    }
    Icon icon(ImageList_GetIcon(images_, index, ILD_TRANSPARENT));
    if (icon) DrawIconEx(dc, x, y, icon.get(), size, size, 0, nullptr, DI_NORMAL);
}

// A left press: in the check-box band it toggles the row's check and
// counts as a click of the list; elsewhere the list sees it over the label,
// so that only the band toggles checks.
bool ListViewWidget::press(UINT msg, WPARAM w, LPARAM l) {
    const int x = GET_X_LPARAM(l), y = GET_Y_LPARAM(l);
    const bool doubleClick = msg == WM_LBUTTONDBLCLK;
    const ui::ListView* model = list();
    if (checkBoxes_ && model && x <= model->checkBand()) {
        SetFocus(hwnd());
        const int row = rowAt(y);
        if (row >= 0) {
            ownToggle_ = true;  // the click below is its recount
            ListView_SetCheckState(hwnd(), row, !ListView_GetCheckState(hwnd(), row));
            ownToggle_ = false;
        }
        pressed(ui::MouseButton::Left, doubleClick, w, x, y);
        if (ui::Control* c = live(); c && c->onClick) fire(c->onClick);
        return true;
    }
    inPress_ = true;
    clickPending_ = false;
    callNative(msg, w, x < labelPoint() ? MAKELPARAM(labelPoint(), y) : l);
    inPress_ = false;
    pressed(ui::MouseButton::Left, doubleClick, w, x, y);
    if (clickPending_) {
        clickPending_ = false;
        if (ui::Control* c = live(); c && c->onClick) fire(c->onClick);
    }
    return true;
}

bool ListViewWidget::message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) {
    result = 0;
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) return press(msg, w, l);
    auto* list = dynamic_cast<ui::ListView*>(live());
    // A list that takes the keyboard's menu request hears it as one key
    // down, whichever keys asked (the menu key, Shift+F10): the request,
    // not the menu key's own press, and no menu of the list's at its corner.
    const bool menuKey = list && list->wantsKey(ui::key::Menu);
    if (msg == WM_CONTEXTMENU && l == -1 && menuKey) {
        if (auto handler = list->onKeyDown) {
            readScroll();
            fire([handler] { handler(ui::key::Menu); });
        }
        return true;
    }
    if (msg == WM_KEYDOWN || msg == WM_KEYUP) {
        auto handler = list ? (msg == WM_KEYDOWN ? list->onKeyDown : list->onKeyUp) : nullptr;
        if (msg == WM_KEYDOWN && w == VK_APPS && menuKey) handler = nullptr;
        if (handler) {
            readScroll();
            const auto key = static_cast<unsigned>(w);
            fire([handler, key] { handler(key); });
        }
        const int before = scrollY_;
        result = callNative(msg, w, l);
        if (msg == WM_KEYDOWN && hwnd()) scrolledFrom(before);
        return true;
    }
    if (msg == WM_VSCROLL || msg == WM_MOUSEWHEEL) {
        const int before = scrollY_;
        result = callNative(msg, w, l);
        scrolledFrom(before);
        return true;
    }
    if (msg == WM_SIZE) {
        result = callNative(msg, w, l);
        fitColumn();
        return true;
    }
    return false;
}

}  // namespace wd::win32
