#include "winlist/RowColour.h"

namespace wd::winlist {

Color RowColour(Color was, bool iconic, bool visible, bool zoomed, bool foreground) {
    Color c = was;
    if (iconic) c = cl::GrayText;
    else if (visible) c = cl::Blue;
    if (zoomed) c = cl::Black;
    if (foreground) c = cl::Fuchsia;
    return c;
}

}  // namespace wd::winlist
