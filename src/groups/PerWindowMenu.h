#pragma once
// The per-window menu of the window list, with the favourite placements'
// choice and registration (one item per slot). For now it holds only the
// favourites, whose checks the settings file keeps.
#include <cstddef>

#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class PerWindowMenu : public Area {
public:
    using Area::Area;

    static constexpr std::size_t kFavouriteSlots = 5;

    ui::PopupMenu* popupMenuListView = nullptr;
    ui::MenuItem* listViewFavorite = nullptr;  // ListViewF0 to ListViewF4
    ui::MenuItem* listViewRegister = nullptr;  // ListViewE0 to ListViewE4

    void build();
    // The slot's choice item; a slot's settings section is named after its
    // registration item.
    ui::MenuItem* FavouriteChoice(std::size_t slot) const;

};

}  // namespace wd
