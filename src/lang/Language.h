#pragma once
// The language of every text the program shows: Japanese unless the
// settings file asks for English ("[Setting] Language=en").
#include <string_view>

namespace wd::lang {

enum class Language { Japanese, English };

// The key's value as the file has it: "en" (in any letter case) is
// English; anything else, or no key, is Japanese.
Language ParseLanguage(std::string_view value);
// What the file stores for a language; Japanese stores nothing.
std::string_view LanguageValue(Language language);

}  // namespace wd::lang
