#pragma once
// The texts of a form's controls, in the language of the form: each
// control that the table names takes its caption, hint and list from it.
#include <initializer_list>
#include <string>
#include <string_view>

#include "lang/Texts.h"
#include "ui/Model.h"

namespace wd::ui {

// The language of the form the control belongs to (Japanese outside one).
lang::Language LanguageOf(const Control& control);
// A named text in the language of the control's form.
std::string Text(const Control& control, std::string_view name);
std::string Format(const Control& control, std::string_view name, std::initializer_list<std::string_view> args);

// The table's name of a control's text: "Form.Control", the form's own
// caption "Form"; `part` is "", "hint" or "items".
std::string TextName(const Form& form, const Control& control, std::string_view part = {});
// Every control of the form that the table names shows its texts in the
// form's language; the others keep theirs.
void ShowTexts(Form& form);

}  // namespace wd::ui
