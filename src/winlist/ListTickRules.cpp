#include "winlist/ListTickRules.h"

#include "lang/Texts.h"

namespace wd::winlist {

Color RowColour(Color was, bool iconic, bool visible, bool zoomed, bool foreground) {
    Color c = was;
    if (iconic) c = cl::GrayText;
    else if (visible) c = cl::Blue;
    if (zoomed) c = cl::Black;
    if (foreground) c = cl::Fuchsia;
    return c;
}

std::optional<const char*> ListHint(int rows, int rowHeight, int y, bool allSelected, lang::Language l) {
    // The tables hold literals: a text's data ends with its terminator.
    auto text = [l](const char* name) { return lang::Find(l, name)->data(); };
    if (rows <= 0) return text("Refresh.NoWindows");
    if (y <= rowHeight * rows) return std::nullopt;
    return text(allSelected ? "Refresh.AllSelected" : "Refresh.PleaseSelect");
}

}  // namespace wd::winlist
