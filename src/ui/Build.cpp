/*
 * Creates a menu item that the form owns and lists it under its parent when that is a popup menu
 * or another item.
 */
#include "ui/Build.h"

namespace wd::ui {

MenuItem& addMenuItem(Form& form, Control& menu, const std::string& name, const std::string& caption) {
    auto& item = form.add<MenuItem>(name, &menu);
    item.caption = caption;
    if (auto* popup = dynamic_cast<PopupMenu*>(&menu)) popup->items.push_back(&item);
    if (auto* sub = dynamic_cast<MenuItem*>(&menu)) sub->items.push_back(&item);
    return item;
}

}  // namespace wd::ui
