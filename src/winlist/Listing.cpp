/*
 * Sorts windows by style, class, title and process into those that get a row and those that don't.
 */
#include "winlist/Listing.h"

#include "platform/ClassName.h"

namespace wd::winlist {

bool IsListed(const WindowFacts& w, ProcessId ownProcess) {
    const std::string cls = ComparedClassName(w.className);
    // Has to precede the later TApplication test, which would reject this same window.
    if (w.iconic && !(w.style & ws::MaximizeBox) && cls == "TApplication") return true;
    if (!(w.style & ws::MinimizeBox)) return false;
    if (cls == "Progman") return false;
    if (w.title.empty()) return false;
    if (w.pid == ownProcess) return false;
    if (cls == "TApplication") return false;
    if (cls == "CiceroUIWndFrame" || cls == "msime98toolbar" || cls == "msime97mode") return false;
    return true;
}

bool MayBeListed(std::uint32_t style) {
    // Must let through whatever IsListed could accept; a rule loosened there has to be loosened
    // here too.
    return (style & ws::MinimizeBox) || ((style & ws::Minimize) && !(style & ws::MaximizeBox));
}

bool IsFolderClass(const std::string& className) {
    const std::string cls = className.substr(0, 254);
    return cls == "CabinetWClass" || cls == "ExploreWClass";
}

}  // namespace wd::winlist
