#pragma once
// What the "Task Bar" tab shows in each of its two modes: all windows (no
// row checked) and selection (at least one row checked).
#include <optional>
#include <string>

#include "lang/Language.h"

namespace wd::winlist {

struct ModeTexts {
    std::string minimizeCaption, minimizeHint;
    // The title menu's minimize item; unchanged when empty.
    std::optional<std::string> popupMinimizeCaption;
    std::string smallHint;  // the strip's "▼"
    std::string horizontalHint, verticalHint, undoHint, cascadeHint;
    bool maximizeEnabled = false, restoreEnabled = false;
    std::string closeCaption, closeHint;
    bool cascadeMenuOpens = false;  // the cascade button's right-click menu
    std::string popupCascadeCaption, popupHorizontalCaption, popupVerticalCaption;
};

// The minimize button's texts without a selection: what its next press does.
struct MinimizeAllTexts {
    std::string caption, hint;
    std::optional<std::string> popupCaption;
};
MinimizeAllTexts MinimizeAllTextsFor(bool minimizeAllToggle, lang::Language l = lang::Language::Japanese);

ModeTexts ModeTextsFor(bool selection, bool minimizeAllToggle, lang::Language l = lang::Language::Japanese);

struct SelectAllTexts {
    std::string caption, hint, popupCaption;
};
SelectAllTexts SelectAllTextsFor(bool allSelected, lang::Language l = lang::Language::Japanese);

}  // namespace wd::winlist
