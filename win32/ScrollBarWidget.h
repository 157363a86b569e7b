#pragma once
// A scroll bar standing alone: a position in a range, one step an arrow.
#include "Widget.h"

namespace wd::win32 {

class ScrollBarWidget final : public Widget {
public:
    using Widget::Widget;
    void create(HWND parent) override;
    void scrolled(WORD code, HWND from) override;

protected:
    void pushOwn() override;
    bool showsCaption() const override { return false; }
};

}  // namespace wd::win32
