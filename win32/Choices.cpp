// Choices among texts: combo boxes and colour boxes (drop-down lists) and
// radio groups (a frame of radio buttons).
#include <algorithm>

#include "FormView.h"
#include "Renderer.h"
#include "Wide.h"
#include "Widgets.h"
#include "ui/Gestures.h"

namespace wd::win32 {

namespace {

// The list's row height, the drop-down height and the colour sample's width are all worked out
// from this.
constexpr int kItemHeight = 16;  // design pixels

// The choice a control of `count` items can show: none for an index out of range.
int shownIndex(int index, std::size_t count) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. Index
    // 3 of 3 items gives -1, which a combo box takes as no selection.
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : -1;
}

// Reads the texts back from the box, so that the caller's copy holds what the box really took, in
// the box's own order.
std::vector<std::string> comboItems(HWND box) {
    std::vector<std::string> items;
    const auto count = SendMessageW(box, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const auto length = SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        // The length leaves out the terminating null, hence the extra place. An error comes back
        // negative and counts as 0.
        std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
        const auto got = SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        // Drops the terminator again. A failed read leaves an empty text in its place, so later
        // items keep their index.
        text.resize(static_cast<std::size_t>(std::max<LRESULT>(got, 0)));
        items.push_back(narrow(text));
    }
    return items;
}

// Tells the model about a choice the user made (ui::Select).
void chosen(Widget& w, ui::ItemChoice& choice, int index) {
    Renderer& r = w.renderer();
    ui::Select(choice, index, [&r](const std::function<void()>& handler) { r.fire(handler); });
}

}  // namespace

// --- Combo and colour boxes ---

void ChoiceWidget::create(HWND parent) {
    // Without CBS_SORT the entries stay in the order they are added, so an index means the same
    // item in the box and in the model.
    DWORD style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    // CBS_HASSTRINGS makes the owner-drawn box keep the texts, which comboItems needs to read them
    // back.
    if (kind == ui::Kind::ColorBox) style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    createWindow(L"COMBOBOX", style, 0, parent);
}

// Room for eight rows and a small margin: 8 * 16 + 4 = 132 design pixels.
int ChoiceWidget::dropHeight() const { return view.px(8 * kItemHeight + 4); }

// Brings the box in line with the model, sending a message only where something differs. The items
// go before the selection, because filling the list anew clears it.
void ChoiceWidget::pushOwn() {
    auto* choice = dynamic_cast<ui::ItemChoice*>(&control);
    if (!choice) return;
    if (kind == ui::Kind::ColorBox && itemHeight_ != view.px(kItemHeight)) {
        itemHeight_ = view.px(kItemHeight);
        SendMessageW(hwnd(), CB_SETITEMHEIGHT, 0, itemHeight_);
    }
    if (choice->items != items_) {
        SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
        for (const std::string& item : choice->items)
            SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
        items_ = comboItems(hwnd());
    }
    const int want = shownIndex(choice->itemIndex, items_.size());
    // The box is asked directly, since the user may have changed it since the last push.
    // CB_SETCURSEL raises no CBN_SELCHANGE, so this does not come back through command.
    if (SendMessageW(hwnd(), CB_GETCURSEL, 0, 0) != want)
        SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(want), 0);
    if (const int width = view.px(choice->droppedWidth); width != droppedWidth_) {
        if (width > 0) SendMessageW(hwnd(), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
        droppedWidth_ = width;
    }
    // The box knows nothing of the colours; drawItem reads them from the model, so a change needs
    // a repaint.
    if (!pushed_.valid || colors_ != choice->itemColors) {
        colors_ = choice->itemColors;
        InvalidateRect(hwnd(), nullptr, TRUE);
    }
}

void ChoiceWidget::command(WORD code, HWND) {
    if (code != CBN_SELCHANGE) return;
    auto* choice = dynamic_cast<ui::ItemChoice*>(live());
    if (!choice) return;
    chosen(*this, *choice, static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0)));
}

bool ChoiceWidget::drawItem(DRAWITEMSTRUCT& d) {
    auto* choice = dynamic_cast<ui::ItemChoice*>(live());
    if (kind != ui::Kind::ColorBox || !choice) return false;
    const bool selected = (d.itemState & ODS_SELECTED) != 0;
    FillRect(d.hDC, &d.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An ID of -1 means there is no item to draw, as in an empty box; then only the background and
    // the focus mark are painted.
    if (d.itemID != static_cast<UINT>(-1) && d.itemID < choice->items.size()) {
        const std::size_t i = d.itemID;
        const int edge = view.px(2);
        // In design pixels the sample is 2 * (16 - 4) = 24 wide, from 2 to 26, and the text begins
        // at 30.
        RECT sample{d.rcItem.left + edge, d.rcItem.top + edge, d.rcItem.left + edge + view.px(2 * (kItemHeight - 4)),
                    d.rcItem.bottom - edge};
        // An item beyond the end of the colour list gets an empty outlined sample.
        if (i < choice->itemColors.size()) {
            Brush fill(CreateSolidBrush(colorRef(choice->itemColors[i])));
            FillRect(d.hDC, &sample, fill.get());
        }
        FrameRect(d.hDC, &sample, GetSysColorBrush(COLOR_WINDOWTEXT));
        RECT t = d.rcItem;
        t.left = sample.right + view.px(4);
        SetBkMode(d.hDC, TRANSPARENT);
        SetTextColor(d.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextW(d.hDC, widen(choice->items[i]).c_str(), -1, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (d.itemState & ODS_FOCUS) DrawFocusRect(d.hDC, &d.rcItem);
    return true;
}

// --- Radio groups ---

void RadioGroupWidget::released() {
    // The radio buttons went with our window.
    for (Window& radio : radios_) renderer().unmapWindow(radio.release());
    radios_.clear();
    // With the copy emptied, the next pushOwn sees any items as new and makes their buttons again.
    items_.clear();
}

// One column, the items spread evenly below the caption.
std::vector<RECT> RadioGroupWidget::radioRects(std::size_t count) const {
    RECT client;
    GetClientRect(hwnd(), &client);
    HDC dc = GetDC(hwnd());
    HGDIOBJ old = SelectObject(dc, view.font(control.bold, control.underline));
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(hwnd(), dc);
    std::vector<RECT> rects;
    // Besides saving work, this keeps the division by n below from meeting zero.
    if (count == 0) return rects;
    const int top = tm.tmHeight + view.px(2);
    const int n = static_cast<int>(count);
    // With a text height of 16, a client height of 120 and three items at design size, top is 18
    // and each is (120 - 18 - 4) / 3 = 32, so the rows start at 18, 50 and 82, each 22 high. In a
    // low box the step stops shrinking at 18, and rows may run past the bottom.
    const int each = std::max<int>(tm.tmHeight + view.px(2), (client.bottom - top - view.px(4)) / n);
    const int left = view.px(8);
    const int width = std::max<LONG>(0, client.right - view.px(12));
    const int height = std::min(each, static_cast<int>(tm.tmHeight + view.px(6)));
    for (int i = 0; i < n; ++i) rects.push_back(RECT{left, top + i * each, left + width, top + i * each + height});
    return rects;
}

void RadioGroupWidget::layout() {
    GetClientRect(hwnd(), &laidOut_);
    const std::vector<RECT> rects = radioRects(radios_.size());
    for (std::size_t i = 0; i < radios_.size(); ++i)
        SetWindowPos(radios_[i].get(), nullptr, rects[i].left, rects[i].top, rects[i].right - rects[i].left,
                     rects[i].bottom - rects[i].top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The steps build on each other: new buttons force the font to be sent, a new font forces a
// layout, and the checks are set last on the buttons that then exist.
void RadioGroupWidget::pushOwn() {
    auto* choice = dynamic_cast<ui::ItemChoice*>(&control);
    if (!choice) return;
    if (choice->items != items_) {
        // The handles are taken off the renderer's map while they are still valid, before the
        // windows are destroyed.
        for (Window& radio : radios_) renderer().unmapWindow(radio.get());
        radios_.clear();  // destroys them
        // Each made at its place.
        const std::vector<RECT> rects = radioRects(choice->items.size());
        for (std::size_t i = 0; i < choice->items.size(); ++i) {
            // Only the first button opens a group and is a tab stop, so all of them form one group
            // in which the arrow keys move and checking one clears the rest.
            const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
            const RECT& r = rects[i];
            HWND radio = CreateWindowExW(0, L"BUTTON", widen(choice->items[i]).c_str(), style, r.left, r.top,
                                         r.right - r.left, r.bottom - r.top, hwnd(),
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(renderer().nextControlId())),
                                         GetModuleHandleW(nullptr), nullptr);
            radios_.emplace_back(radio);  // a place per item, made or not
            if (!radio) continue;
            renderer().mapWindow(radio, this);
        }
        items_ = choice->items;
        // Fresh buttons have no font yet; null makes the step below send it.
        radioFont_ = nullptr;
        GetClientRect(hwnd(), &laidOut_);
    }
    // The form's font, again at a new DPI; the buttons' places follow it.
    if (HFONT font = view.font(control.bold, control.underline); font != radioFont_) {
        for (Window& radio : radios_)
            if (radio) SendMessageW(radio.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        radioFont_ = font;
        // An empty rectangle differs from the real client area, so layout runs below.
        laidOut_ = RECT{};
    }
    RECT client;
    GetClientRect(hwnd(), &client);
    if (!EqualRect(&client, &laidOut_)) layout();
    // Items in colours of their own are painted anew when these change.
    if (choice->itemColors != colors_ || choice->itemFontColors != fontColors_) {
        // The brushes are held as members because controlColor hands them out and Windows paints
        // with them after it returns. brushes_ and colors_ keep the same length.
        colors_ = choice->itemColors;
        fontColors_ = choice->itemFontColors;
        brushes_.clear();
        for (Color c : colors_) brushes_.emplace_back(CreateSolidBrush(colorRef(c)));
        for (Window& radio : radios_)
            if (radio) InvalidateRect(radio.get(), nullptr, TRUE);
    }
    // Each button against what it shows now.
    const int want = shownIndex(choice->itemIndex, radios_.size());
    // BM_SETCHECK does not clear the other buttons, so each is set for itself. A want of -1
    // matches none and leaves all of them off.
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        HWND radio = radios_[i].get();
        const bool on = static_cast<int>(i) == want;
        if (radio && (SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED) != on)
            SendMessageW(radio, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void RadioGroupWidget::command(WORD code, HWND from) {
    if (code != BN_CLICKED) return;
    auto* choice = dynamic_cast<ui::ItemChoice*>(live());
    // As radios_ has a place per item, the position of the sending button is the item's index.
    const auto at = std::find_if(radios_.begin(), radios_.end(), [from](const Window& r) { return r.get() == from; });
    if (!choice || at == radios_.end()) return;
    chosen(*this, *choice, static_cast<int>(at - radios_.begin()));
}

HBRUSH RadioGroupWidget::controlColor(HDC dc, HWND from) {
    if (!live()) return nullptr;
    const auto at = std::find_if(radios_.begin(), radios_.end(), [from](const Window& r) { return r.get() == from; });
    const auto i = static_cast<std::size_t>(at - radios_.begin());
    // Items without a colour of their own take the usual colours: with four items and two colours,
    // the last two end up here.
    if (at == radios_.end() || i >= brushes_.size()) return paintColors(dc, true);
    SetBkColor(dc, colorRef(colors_[i]));
    SetTextColor(dc, colorRef(i < fontColors_.size() ? fontColors_[i] : control.fontColor));
    // The brush stays ours; the caller must not delete it.
    return brushes_[i].get();
}

}  // namespace wd::win32
