#pragma once
// The texts the program shows, one table per language, looked up by name.
// A control's own texts are named after its form and itself:
// "Form.Control" is its caption, "Form.Control:hint" its hint and
// "Form.Control:items" its list, one item a line. Every other text (a
// message, a caption that follows a mode) has a name of its own, and a
// text with numbers or names in it marks each argument's place with {0},
// {1}...
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Language.h"

namespace wd::lang {

struct Entry {
    std::string_view name;
    std::string_view text;
};

// A language's whole table, in its written order.
std::span<const Entry> Table(Language language);

// The text of that name; nullptr when the table has none.
const std::string_view* Find(Language language, std::string_view name);
// The text of that name, or the name itself when the table lacks it, so
// that a slip shows on the screen and in every test that reads it.
std::string Text(Language language, std::string_view name);
// The text with each {n} replaced by the n-th argument.
std::string Format(Language language, std::string_view name, std::initializer_list<std::string_view> args);
// A list text's items, one a line.
std::vector<std::string> Lines(std::string_view text);

}  // namespace wd::lang
