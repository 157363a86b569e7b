// The page control: a system tab control whose tabs are its sheets'
// captions; each sheet is an area inside the tab control's display area.
#include "FormView.h"
#include "Renderer.h"
#include "Wide.h"
#include "Widgets.h"

namespace wd::win32 {

namespace {

// Reads the captions back from the control, so that pushOwn keeps what the tabs really hold and
// not what was sent. The buffer takes 259 characters and the terminating null.
std::vector<std::string> tabTexts(HWND tabs) {
    std::vector<std::string> texts;
    const int count = TabCtrl_GetItemCount(tabs);
    for (int i = 0; i < count; ++i) {
        wchar_t text[260] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 260;
        SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        // The control may point pszText at its own storage instead of filling the buffer, so the
        // text is read through the pointer.
        texts.push_back(narrow(item.pszText ? item.pszText : L""));
    }
    return texts;
}

}  // namespace

void PageWidget::create(HWND parent) { createWindow(WC_TABCONTROLW, WS_CLIPCHILDREN | WS_TABSTOP, 0, parent); }

// A sheet's own bounds play no part: it gets the client area less the strip of tabs. Children of
// other kinds are placed by the base class.
RECT PageWidget::childRect(const ui::Control& child) const {
    if (child.kind != ui::Kind::TabSheet) return Widget::childRect(child);
    RECT r;
    GetClientRect(hwnd(), &r);
    TabCtrl_AdjustRect(hwnd(), FALSE, &r);
    return r;
}

// Tabs are matched by index: shared ones are rewritten, missing ones inserted, surplus ones
// deleted. Going from 3 captions to 5 sets 0 to 2 and inserts 3 and 4; going from 5 to 3 sets 0 to
// 2 and deletes 4, then 3.
void PageWidget::pushOwn() {
    auto* pages = dynamic_cast<ui::PageControl*>(&control);
    if (!pages) return;
    std::vector<std::string> tabs;
    // A null page still gets an empty caption, which keeps tab indexes equal to page indexes.
    for (const ui::Control* page : pages->pages) tabs.push_back(page ? page->caption : std::string());
    if (tabs != tabs_) {
        const int had = static_cast<int>(tabs_.size());
        for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
            std::wstring text = widen(tabs[static_cast<std::size_t>(i)]);
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = text.data();
            if (i < had)
                SendMessageW(hwnd(), TCM_SETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            else
                SendMessageW(hwnd(), TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
        // Runs from the end, since deleting a tab shifts the indexes of those after it.
        for (int i = had - 1; i >= static_cast<int>(tabs.size()); --i) TabCtrl_DeleteItem(hwnd(), i);
        tabs_ = tabTexts(hwnd());
    }
    // Held against the tab the control shows now (none for a page it lacks).
    const int want = pages->activePage >= 0 && pages->activePage < static_cast<int>(tabs_.size()) ? pages->activePage : -1;
    // Selecting by message raises no TCN_SELCHANGE, so this does not come back through notify.
    // With -1 no tab is selected.
    if (TabCtrl_GetCurSel(hwnd()) != want) TabCtrl_SetCurSel(hwnd(), want);
}

bool PageWidget::notify(NMHDR& header, LRESULT& result) {
    result = 0;
    if (header.code != TCN_SELCHANGE) return false;
    auto* pages = dynamic_cast<ui::PageControl*>(live());
    if (!pages) return true;
    // The model takes the new index before the handler runs, so the handler already sees the
    // chosen page.
    pages->activePage = TabCtrl_GetCurSel(hwnd());
    if (pages->onClick) fire(pages->onClick);
    else renderer().syncAll();  // the chosen sheet shows
    return true;
}

}  // namespace wd::win32
