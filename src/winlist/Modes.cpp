#include "winlist/Modes.h"

#include "lang/Texts.h"

namespace wd::winlist {

namespace {
// A mode's text, and its hint and menu item beside it.
std::string text(lang::Language l, const char* name, const char* part = "") {
    return lang::Text(l, std::string(name) + part);
}
}  // namespace

MinimizeAllTexts MinimizeAllTextsFor(bool minimizeAllToggle, lang::Language l) {
    if (minimizeAllToggle)
        return {text(l, "Mode.MinimizeAll"), text(l, "Mode.MinimizeAll", ":hint"), text(l, "Mode.MinimizeAll", ":menu")};
    return {text(l, "Mode.RestoreAll"), text(l, "Mode.RestoreAll", ":hint"), std::nullopt};
}

ModeTexts ModeTextsFor(bool sel, bool minimizeAllToggle, lang::Language l) {
    ModeTexts t;
    if (sel) {
        t.minimizeCaption = text(l, "Mode.MinimizeSelected");
        t.minimizeHint = text(l, "Mode.MinimizeSelected", ":hint");
        t.popupMinimizeCaption = text(l, "Mode.MinimizeSelected", ":menu");
        t.smallHint = text(l, "Mode.SmallSelected:hint");
    } else {
        const MinimizeAllTexts all = MinimizeAllTextsFor(minimizeAllToggle, l);
        t.minimizeCaption = all.caption;
        t.minimizeHint = all.hint;
        t.popupMinimizeCaption = all.popupCaption;
        t.smallHint = all.hint;
    }
    // Each command's texts for all windows, or with "Selected" for the checked ones.
    auto of = [&](const char* command, const char* part) {
        return text(l, (std::string("Mode.") + command + (sel ? "Selected" : "")).c_str(), part);
    };
    t.horizontalHint = of("Horizontal", ":hint");
    t.verticalHint = of("Vertical", ":hint");
    t.undoHint = of("Undo", ":hint");
    t.cascadeHint = of("Cascade", ":hint");
    t.maximizeEnabled = sel;
    t.restoreEnabled = sel;
    t.closeCaption = of("Close", "");
    t.closeHint = of("Close", ":hint");
    t.cascadeMenuOpens = sel;
    t.popupCascadeCaption = of("Cascade", ":menu");
    t.popupHorizontalCaption = of("Horizontal", ":menu");
    t.popupVerticalCaption = of("Vertical", ":menu");
    return t;
}

SelectAllTexts SelectAllTextsFor(bool allSelected, lang::Language l) {
    const char* name = allSelected ? "Mode.DeselectAll" : "Mode.SelectAll";
    return {text(l, name), text(l, name, ":hint"), text(l, name, ":menu")};
}

}  // namespace wd::winlist
