#include "groups/ClassSets.h"

#include <algorithm>

#include "lang/Texts.h"
#include "ui/Build.h"

namespace wd::groups {

namespace {
const char* const kBrowserClasses[] = {"IEFrame", "MozillaWindowClass", "OpWindow"};
}  // namespace

std::string ClassKey(const std::string& className) { return className.substr(0, 254); }

// Both sides are cut by ClassKey, so two names that differ only after character 254 match. The
// result has one entry per row, in row order, all false for an empty set.
std::vector<bool> RowsOfClasses(const std::vector<std::string>& rowClasses, const std::vector<std::string>& classes) {
    std::vector<std::string> keys;
    for (const std::string& c : classes) keys.push_back(ClassKey(c));
    std::vector<bool> rows;
    rows.reserve(rowClasses.size());
    for (const std::string& c : rowClasses) rows.push_back(std::find(keys.begin(), keys.end(), ClassKey(c)) != keys.end());
    return rows;
}

std::vector<std::string> FolderClasses() { return {"CabinetWClass", "ExploreWClass"}; }

std::vector<std::string> BrowserClasses(std::optional<std::size_t> choice) {
    if (!choice || *choice >= kBrowserItems) return {};
    if (*choice == kBrowserAll) return {std::begin(kBrowserClasses), std::end(kBrowserClasses)};
    // Only 0 to 2 get here, which fits the three-entry table.
    return {kBrowserClasses[*choice]};
}

std::string BrowserHint(std::size_t choice, lang::Language l) {
    return choice < kBrowserItems ? lang::Text(l, ui::Numbered("Filter.Browser", choice) + ":hint") : "";
}

std::string BrowserPicture(std::size_t choice) {
    return choice < kBrowserItems ? ui::Numbered("BITMAP", choice) : std::string();
}

}  // namespace wd::groups
