// Which widget shows which kind of control.
#include <array>

#include "ListViewWidget.h"
#include "ScrollBarWidget.h"
#include "Widgets.h"

namespace wd::win32 {

namespace {

using Make = std::unique_ptr<Widget> (*)(FormView&, ui::Control&);

// Each instantiation has the same signature, so its address fits `Make` whatever the widget class.
// W must derive from Widget and take the view and the control, which is why FormWidget, built from
// a view alone, cannot be listed.
template <class W>
std::unique_ptr<Widget> make(FormView& view, ui::Control& control) {
    return std::make_unique<W>(view, control);
}

struct Entry {
    ui::Kind kind;
    Make make;
};

// Kinds without a window of their own (the form itself, timers, menus and
// their items) have no entry.
constexpr std::array kTable{
    Entry{ui::Kind::Panel, make<AreaWidget>},        Entry{ui::Kind::Label, make<AreaWidget>},
    Entry{ui::Kind::GroupBox, make<AreaWidget>},     Entry{ui::Kind::TabSheet, make<AreaWidget>},
    Entry{ui::Kind::ScrollBox, make<ScrollBoxWidget>}, Entry{ui::Kind::RadioGroup, make<RadioGroupWidget>},
    Entry{ui::Kind::Button, make<ButtonWidget>},     Entry{ui::Kind::BitBtn, make<ButtonWidget>},
    Entry{ui::Kind::CheckBox, make<ButtonWidget>},   Entry{ui::Kind::ListView, make<ListViewWidget>},
    Entry{ui::Kind::PageControl, make<PageWidget>},  Entry{ui::Kind::ProgressBar, make<ProgressWidget>},
    Entry{ui::Kind::ComboBox, make<ChoiceWidget>},   Entry{ui::Kind::ColorBox, make<ChoiceWidget>},
    Entry{ui::Kind::TrackBar, make<RangeWidget>},    Entry{ui::Kind::UpDown, make<RangeWidget>},
    Entry{ui::Kind::Edit, make<EditWidget>},
    Entry{ui::Kind::ScrollBar, make<ScrollBarWidget>},
};

}  // namespace

std::unique_ptr<Widget> makeWidget(FormView& view, ui::Control& control) {
    // The first entry with the control's kind wins, so a kind listed twice would use the earlier
    // one. A ColorBox, for example, gets make<ChoiceWidget>, the same function as a ComboBox.
    for (const Entry& e : kTable)
        if (e.kind == control.kind) return e.make(view, control);
    // Null is a regular answer that callers must test for. A new kind without an entry still
    // compiles and ends up here.
    return nullptr;
}

}  // namespace wd::win32
