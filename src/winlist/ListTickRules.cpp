#include "winlist/ListTickRules.h"

namespace wd::winlist {

Color RowColour(Color was, bool iconic, bool visible, bool zoomed, bool foreground) {
    Color c = was;
    if (iconic) c = cl::GrayText;
    else if (visible) c = cl::Blue;
    if (zoomed) c = cl::Black;
    if (foreground) c = cl::Fuchsia;
    return c;
}

std::optional<const char*> ListHint(int rows, int rowHeight, int y, bool allSelected) {
    if (rows <= 0) return kNoWindows;
    if (y <= rowHeight * rows) return std::nullopt;
    return allSelected ? "ｳｨﾝﾄﾞｳは全て選択(ﾁｪｯｸ)されています" : "選択(ﾁｪｯｸ)して下さい";
}

}  // namespace wd::winlist
