// The five favourite placements: their captions from the settings file,
// registering the row's window into a slot, putting a window at a slot,
// and the middle click that puts it there again.
#include "arrange/Arrangement.h"
#include "arrange/Placement.h"
#include "form/MainOperations.h"
#include "groups/PerWindowMenu.h"
#include "settings/IniFile.h"
#include "ui/Build.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

ui::MenuItem* PerWindowMenu::FavouriteChoice(std::size_t slot) const {
    return form.findAs<ui::MenuItem>(ui::Numbered("ListViewF", slot));
}

ui::MenuItem* PerWindowMenu::FavouriteRegistration(std::size_t slot) const {
    return form.findAs<ui::MenuItem>(groups::FavouriteSection(slot));
}

PerWindowMenu::CurrentFavourite PerWindowMenu::CurrentFavouritePlace() const {
    CurrentFavourite current{std::nullopt, arrangement.PlacementArea()};
    for (std::size_t n = 0; n < kFavouriteSlots; ++n) {
        const ui::MenuItem* choice = FavouriteChoice(n);
        if (!choice || !choice->checked) continue;
        const settings::IniFile ini(p.files);
        current.place = groups::ReadFavourite(ini, n, current.area);
        break;
    }
    return current;
}

void PerWindowMenu::Collect(GeneralSettings& s) const {
    for (std::size_t n = 0; n < kFavouriteSlots && n < s.favourites.size(); ++n) {
        const ui::MenuItem* item = FavouriteChoice(n);
        s.favourites[n] = item && item->checked;
    }
}

void PerWindowMenu::SetFavouriteCaptions() {
    const settings::IniFile ini(p.files);
    const Rect area = arrangement.PlacementArea();
    for (std::size_t n = 0; n < kFavouriteSlots; ++n) {
        const std::string caption = groups::FavouriteCaption(n, groups::ReadFavourite(ini, n, area), form.language);
        ui::MenuItem* registration = FavouriteRegistration(n);
        ui::MenuItem* choice = FavouriteChoice(n);
        if (!registration || !choice) continue;
        registration->caption = choice->caption = caption;
        // Radio items set in slot order: the last slot stored as current wins.
        choice->setChecked(groups::ReadFavouriteChecked(ini, n));
    }
}

void PerWindowMenu::RegisterFavourite(std::size_t slot) {
    WindowTable& t = table;
    if (std::optional<int> row = menuTargetRow()) {
        // The listed window itself: its owned windows come and go.
        const Hwnd w = t.RowWindow(*row);
        if (p.win.isWindow(w) && !p.win.isIconic(w)) {
            const Rect r = p.win.windowRect(w);
            settings::IniFile ini(p.files);
            const std::string section = groups::FavouriteSection(slot);
            ini.writeInt(section, "Left", r.left);
            ini.writeInt(section, "Top", r.top);
            ini.writeInt(section, "Width", r.width());
            ini.writeInt(section, "Height", r.height());
            ini.save(form.language);
        }
    }
    t.MenuForSelectedRow = false;
}

void PerWindowMenu::ApplyFavourite(std::size_t slot) {
    WindowTable& t = table;
    const std::optional<int> row = menuTargetRow();
    groups::FavouritePlace place;
    {
        const settings::IniFile ini(p.files);
        place = groups::ReadFavourite(ini, slot, arrangement.PlacementArea());
    }
    if (FavouriteArmed && row) {
        const std::string& label = t.RowLabel(*row);
        const Hwnd w = t.ResolveOwnedWindow(t.RowWindow(*row), label);
        // A hung window is left alone, as the arrangement commands leave it.
        WindowWaits waits(p.win, p.sys);
        std::optional<Hwnd> placed;
        if (p.win.isWindow(w) && !p.win.isHung(w)) placed = arrangement.RestoreBeforePlacing(w, label, waits);
        // Moved while maximized, a window would keep that state and jump
        // back at its next restore: one that does not answer the restore in
        // time stays where it is.
        if (placed && p.win.isZoomed(*placed) && !waits.sysCommand(*placed, sc::Restore)) placed.reset();
        if (placed) {
            const Hwnd target = *placed;
            const arrange::MoveArgs to =
                arrange::FitWindow(rectXYWH(place.left, place.top, place.width, place.height),
                                   p.win.windowRect(target), p.win.style(target));
            p.win.moveWindow(target, to.x, to.y, to.width, to.height);
            waits.setForeground(target);
        }
    }
    t.MenuForSelectedRow = false;
}

void PerWindowMenu::ListViewFClick(std::size_t slot) {
    FavouriteArmed = true;
    ApplyFavourite(slot);
    if (ui::MenuItem* choice = FavouriteChoice(slot)) choice->setChecked(true);
    ops.SaveSettings();
}

void PerWindowMenu::FavouriteMiddleClick() {
    if (!FavouriteArmed) return;
    // Only the window the menu last opened on: when its row under the
    // menu's point holds another window now, nothing moves.
    const std::optional<int> row = pointedRow();
    if (!row || table.RowWindow(*row) != menuRowWindow_) return;
    for (std::size_t n = 0; n < kFavouriteSlots; ++n)
        if (ui::MenuItem* choice = FavouriteChoice(n); choice && choice->checked) ApplyFavourite(n);
}

}  // namespace wd
