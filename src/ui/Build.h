#pragma once
// Helpers that build controls of a form: one control at its place, a menu
// item, and the composed names of numbered components.
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/Model.h"

namespace wd::ui {

// Builds one control of the form and places it.
template <class T = Control>
T& place(Form& form, const std::string& name, Control* parent, Rect bounds, const std::string& caption = {},
         Kind kind = Kind::Button) {
    T* c;
    if constexpr (std::is_same_v<T, Control> || std::is_same_v<T, ItemChoice> || std::is_same_v<T, Range>)
        c = &form.add<T>(name, parent, kind);
    else
        c = &form.add<T>(name, parent);
    c->bounds = bounds;
    c->caption = caption;
    return *c;
}

// A composed component or key name: "Button" and 3 give "Button3".
inline std::string Numbered(std::string_view prefix, std::size_t n) {
    std::string name(prefix);
    name += std::to_string(n);
    return name;
}

// Adds an item to a menu (or to a submenu item).
MenuItem& addMenuItem(Form& form, Control& menu, const std::string& name, const std::string& caption);

}  // namespace wd::ui
