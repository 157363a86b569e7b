#include "groups/PerWindowMenu.h"

#include "app/TaskMain.h"
#include "ui/Build.h"

namespace wd {

void PerWindowMenu::build() {
    ui::Form& form = m.form;
    popupMenuListView = &form.add<ui::PopupMenu>("PopupMenuListView", &form);
    popupMenuListView->autoPopup = false;
    listViewFavorite = &ui::addMenuItem(form, *popupMenuListView, "ListViewFavorite", "お気に入り(&F)");
    listViewRegister = &ui::addMenuItem(form, *popupMenuListView, "ListViewRegister", "お気に入り登録(&E)");
    for (std::size_t n = 0; n < kFavouriteSlots; ++n) {
        ui::addMenuItem(form, *listViewFavorite, ui::Numbered("ListViewF", n), n == 0 ? "未登録" : "").radioItem = true;
        ui::addMenuItem(form, *listViewRegister, ui::Numbered("ListViewE", n), "未登録").autoCheck = true;
    }
    // The list opens it once its per-window items exist; until then a right
    // click there would show only the favourites' placeholders.
}

ui::MenuItem* PerWindowMenu::FavouriteChoice(std::size_t slot) const {
    return m.form.findAs<ui::MenuItem>(ui::Numbered("ListViewF", slot));
}

}  // namespace wd
