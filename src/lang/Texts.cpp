#include "lang/Texts.h"

#include <algorithm>
#include <vector>

namespace wd::lang {

std::span<const Entry> JapaneseTable();
std::span<const Entry> EnglishTable();

namespace {

// The table sorted by name once, for the lookups.
class Index {
public:
    explicit Index(std::span<const Entry> table) : sorted_(table.begin(), table.end()) {
        std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    }
    const std::string_view* find(std::string_view name) const {
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), name,
                                   [](const Entry& e, std::string_view n) { return e.name < n; });
        return it != sorted_.end() && it->name == name ? &it->text : nullptr;
    }

private:
    std::vector<Entry> sorted_;
};

const Index& IndexOf(Language language) {
    static const Index japanese(JapaneseTable());
    static const Index english(EnglishTable());
    return language == Language::English ? english : japanese;
}

}  // namespace

std::span<const Entry> Table(Language language) {
    return language == Language::English ? EnglishTable() : JapaneseTable();
}

const std::string_view* Find(Language language, std::string_view name) { return IndexOf(language).find(name); }

std::string Text(Language language, std::string_view name) {
    const std::string_view* text = Find(language, name);
    return std::string(text ? *text : name);
}

std::string Format(Language language, std::string_view name, std::initializer_list<std::string_view> args) {
    const std::string pattern = Text(language, name);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
        if (close != std::string::npos && close > i + 1 &&
            std::all_of(pattern.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        pattern.begin() + static_cast<std::ptrdiff_t>(close), [](char c) { return c >= '0' && c <= '9'; })) {
            const std::size_t n = std::stoul(pattern.substr(i + 1, close - i - 1));
            if (n < args.size()) out += *(args.begin() + n);
            i = close;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = text.find('\n', from);
        lines.emplace_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    return lines;
}

Language ParseLanguage(std::string_view value) {
    const bool en = value.size() == 2 && (value[0] == 'e' || value[0] == 'E') && (value[1] == 'n' || value[1] == 'N');
    return en ? Language::English : Language::Japanese;
}

std::string_view LanguageValue(Language language) { return language == Language::English ? "en" : ""; }

}  // namespace wd::lang
