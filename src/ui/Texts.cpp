/*
 * Finds a control's language by climbing its parents to the form, and copies the language table's
 * captions, hints and lists into the form's model. ShowTexts asks the table by the names TextName
 * builds, and a name the table lacks leaves that field as it was.
 */
#include "ui/Texts.h"

namespace wd::ui {

lang::Language LanguageOf(const Control& control) {
    for (const Control* c = &control; c; c = c->parent)
        if (c->kind == Kind::Form) return static_cast<const Form*>(c)->language;
    return lang::Language::Japanese;
}

std::string Text(const Control& control, std::string_view name) { return lang::Text(LanguageOf(control), name); }

std::string Format(const Control& control, std::string_view name, std::initializer_list<std::string_view> args) {
    return lang::Format(LanguageOf(control), name, args);
}

// Control "Ok" on form "Main" with part "hint" gives "Main.Ok:hint"; the form itself gives
// "Main:hint".
std::string TextName(const Form& form, const Control& control, std::string_view part) {
    std::string name = form.name;
    if (&control != &form) name += "." + control.name;
    if (!part.empty()) name += ":" + std::string(part);
    return name;
}

void ShowTexts(Form& form) {
    auto show = [&](Control& c) {
        const lang::Language l = form.language;
        if (const auto* caption = lang::Find(l, TextName(form, c))) c.caption = std::string(*caption);
        if (const auto* hint = lang::Find(l, TextName(form, c, "hint"))) c.hint = std::string(*hint);
        // Only the list is replaced: itemIndex keeps its number.
        if (auto* choice = dynamic_cast<ItemChoice*>(&c))
            if (const auto* items = lang::Find(l, TextName(form, c, "items"))) choice->items = lang::Lines(*items);
    };
    show(form);
    for (const auto& c : form.controls())
        if (!c->name.empty()) show(*c);
}

}  // namespace wd::ui
