#pragma once
// A list view: a system SysListView32 (report view, one column, no
// header) whose rows we draw ourselves: the check box in the band
// x <= 15, each row's label from (20, 17 * row) in the row's colour, in
// design pixels scaled with the form's DPI.
#include <vector>

#include "Handles.h"
#include "Widget.h"

namespace wd::win32 {

class ListViewWidget final : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;
    bool notify(NMHDR& header, LRESULT& result) override;

protected:
    void pushOwn() override;
    bool showsCaption() const override { return false; }
    bool message(UINT msg, WPARAM w, LPARAM l, LRESULT& result) override;
    void beforeEvent() override { readScroll(); }

private:
    void pushItems(const ui::ListView& list);
    UINT stateMask() const;
    bool readItem(int row);
    LRESULT customDraw(NMLVCUSTOMDRAW& draw);
    void drawRow(HDC dc, int index, RECT row);
    void itemChanged(const NMLISTVIEW& change);
    bool press(UINT msg, WPARAM w, LPARAM l);
    int rowAt(int y) const;
    void readScroll();
    void scrolledFrom(int before);
    void fitColumn();
    void fitRows(const ui::ListView& model);
    void drawIcon(HDC dc, int index, int x, int y, int size) const;
    int labelPoint() const;
    const ui::ListView* list() const;

    std::vector<ui::ListItem> items_;  // what the real list reports it holds
    std::vector<UINT> states_;         // and each row's state bits, as it reports them
    bool styled_ = false;
    bool checkBoxes_ = false, systemImages_ = false;
    COLORREF background_ = 0;
    int scrollY_ = 0;
    bool inPress_ = false, clickPending_ = false;
    bool ownToggle_ = false;  // a press toggles a check and raises the click itself
    // The list's own picture lists, one pixel lower than a row.
    ImageList rowImages_, stateImages_;
    int rowHeight_ = 0;  // what they were made for
    HIMAGELIST images_ = nullptr;  // the system's small icons, when shown
};

}  // namespace wd::win32
