#include "ui/KeepInside.h"

namespace wd::ui {

namespace {

// The box's new near edge along one axis.
int keep(int nearEdge, int size, int areaNear, int areaFar) {
    if (size > areaFar - areaNear || nearEdge < areaNear) return areaNear;
    if (nearEdge + size > areaFar) return areaFar - size;
    return nearEdge;
}

}  // namespace

Rect KeepInside(const Rect& box, const Rect& area) {
    return rectXYWH(keep(box.left, box.width(), area.left, area.right),
                    keep(box.top, box.height(), area.top, area.bottom), box.width(), box.height());
}

}  // namespace wd::ui
