#pragma once
// The sets of window classes that the group button, the folder button and
// the browser button flip, and the browser choice's texts and pictures, as
// plain functions of plain inputs.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lang/Language.h"

namespace wd::groups {

// A class name as it is compared: read into a 255-character buffer, so at
// most 254 characters of it count.
std::string ClassKey(const std::string& className);

// For each row's window class: whether it is one of `classes`. Letter case
// counts; so does every character up to the 254th.
std::vector<bool> RowsOfClasses(const std::vector<std::string>& rowClasses, const std::vector<std::string>& classes);

// The file manager's folder windows.
std::vector<std::string> FolderClasses();

// The browser choice: items 0 to 2 are one browser each, item 3 all three.
constexpr std::size_t kBrowserItems = 4;
constexpr std::size_t kBrowserAll = 3;

// The classes a press of the browser button flips for the chosen item;
// none without a choice (or for an item the menu does not have).
std::vector<std::string> BrowserClasses(std::optional<std::size_t> choice);

// The browser button's hint and picture (a resource of the program) for
// the chosen item; empty for an item the menu does not have.
std::string BrowserHint(std::size_t choice, lang::Language l = lang::Language::Japanese);
std::string BrowserPicture(std::size_t choice);

}  // namespace wd::groups
