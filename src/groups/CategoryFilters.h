#pragma once
// The filters by kind of window: for now the browser choice of the browser
// button, whose checks the settings file keeps.
#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class CategoryFilters : public Area {
public:
    using Area::Area;

    ui::PopupMenu* popupMenuBitBtnBrowser = nullptr;  // Browser0 to Browser3

    void build();

};

}  // namespace wd
