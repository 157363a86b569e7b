#include "groups/FavouriteSlots.h"

#include "lang/Texts.h"
#include "ui/Build.h"

namespace wd::groups {

FavouritePlace DefaultFavourite(const Rect& area) {
    // Multiplies before dividing, as the integer quotient 75 / 100 would be 0: an area of 1920 by
    // 1080 at 0, 0 gives 10, 10, 1440, 756.
    return {area.left + 10, area.top + 10, area.width() * 75 / 100, area.height() * 70 / 100};
}

std::string FavouriteSection(std::size_t slot) { return ui::Numbered("ListViewE", slot); }

std::string FavouriteAccelerator(std::size_t slot) {
    static const char* const kAccelerators[kFavouriteSlots] = {"(&V)", "(&W)", "(&X)", "(&Y)", "(&Z)"};
    return slot < kFavouriteSlots ? kAccelerators[slot] : "";
}

std::string FavouriteCaption(std::size_t slot, const FavouritePlace& p, lang::Language l) {
    return lang::Format(l, "Favourite.Place",
                        {std::to_string(p.left), std::to_string(p.top), std::to_string(p.width),
                         std::to_string(p.height), FavouriteAccelerator(slot)});
}

FavouritePlace ReadFavourite(const settings::IniFile& ini, std::size_t slot, const Rect& area) {
    const FavouritePlace def = DefaultFavourite(area);
    const std::string section = FavouriteSection(slot);
    // Each missing key takes its own default, and the limit applies to defaults too.
    auto read = [&](const char* key, int d) { return ClampCoordinate(ini.readInt(section, key, d)); };
    return {read("Left", def.left), read("Top", def.top), read("Width", def.width), read("Height", def.height)};
}

bool ReadFavouriteChecked(const settings::IniFile& ini, std::size_t slot) {
    // Without a stored key a slot counts as checked.
    return ini.readBool(FavouriteSection(slot), "Checked", true);
}

}  // namespace wd::groups
