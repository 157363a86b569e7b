#include "ui/KeepInside.h"

#include <algorithm>

namespace wd::ui {

namespace {

// The piece of the title strip, each way, that lets the user take it.
constexpr int kGrip = 10;

// The box's new near edge along one axis.
int keep(int nearEdge, int size, int areaNear, int areaFar) {
    if (size > areaFar - areaNear || nearEdge < areaNear) return areaNear;
    if (nearEdge + size > areaFar) return areaFar - size;
    return nearEdge;
}

// How much of [near, far) lies in [areaNear, areaFar).
int overlap(int nearEdge, int farEdge, int areaNear, int areaFar) {
    return std::max(0, std::min(farEdge, areaFar) - std::max(nearEdge, areaNear));
}

}  // namespace

Rect KeepInside(const Rect& box, const Rect& area) {
    return rectXYWH(keep(box.left, box.width(), area.left, area.right),
                    keep(box.top, box.height(), area.top, area.bottom), box.width(), box.height());
}

std::optional<Point> BringIntoReach(const Rect& form, int stripHeight, const std::vector<Rect>& workAreas) {
    const int wide = std::min(kGrip, form.width()), high = std::min(kGrip, stripHeight);
    for (const Rect& a : workAreas)
        if (overlap(form.left, form.right, a.left, a.right) >= wide &&
            overlap(form.top, form.top + stripHeight, a.top, a.bottom) >= high)
            return std::nullopt;
    std::optional<Point> best;
    long long bestDistance = 0;
    for (const Rect& a : workAreas) {
        const Rect kept = KeepInside(form, a);
        const long long dx = static_cast<long long>(kept.left) - form.left;
        const long long dy = static_cast<long long>(kept.top) - form.top;
        if (!best || dx * dx + dy * dy < bestDistance) {
            best = Point{kept.left, kept.top};
            bestDistance = dx * dx + dy * dy;
        }
    }
    return best;
}

}  // namespace wd::ui
