#pragma once
// The five favourite placements as the settings file keeps them: section
// "ListViewE<n>" with Left, Top, Width, Height and Checked.
#include <cstddef>
#include <string>

#include "lang/Language.h"
#include "platform/Types.h"
#include "settings/IniFile.h"

namespace wd::groups {

constexpr std::size_t kFavouriteSlots = 5;

struct FavouritePlace {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const FavouritePlace&) const = default;
};

// Where a slot without stored keys puts a window: 10 pixels in from the
// area's top-left corner, 75 % of its width and 70 % of its height. The
// area is the primary screen, or a monitor's work area.
FavouritePlace DefaultFavourite(const Rect& area);
inline FavouritePlace DefaultFavourite(Point screen) { return DefaultFavourite(Rect{0, 0, screen.x, screen.y}); }

// The slot's section in the settings file (also its registration item).
std::string FavouriteSection(std::size_t slot);

// "位置：50×60　大きさ：400×300(&W)"; slots 0 to 4 take V to Z.
std::string FavouriteCaption(std::size_t slot, const FavouritePlace& place,
                             lang::Language l = lang::Language::Japanese);
// The slot's key in its menus: "(&V)" for the first.
std::string FavouriteAccelerator(std::size_t slot);

// Each of the four numbers within ±kCoordinateLimit, as the file's
// positions are read.
FavouritePlace ReadFavourite(const settings::IniFile& ini, std::size_t slot, const Rect& area);
inline FavouritePlace ReadFavourite(const settings::IniFile& ini, std::size_t slot, Point screen) {
    return ReadFavourite(ini, slot, Rect{0, 0, screen.x, screen.y});
}
bool ReadFavouriteChecked(const settings::IniFile& ini, std::size_t slot);

}  // namespace wd::groups
