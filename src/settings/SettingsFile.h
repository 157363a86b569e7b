#pragma once
// The settings file's general keys and the opacity. Each operation opens
// the file, does its own keys in the file's order and lets it go; keys of
// every other operation are left as they are. What the keys mean to the
// form is each area's own business.
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "settings/GeneralSettings.h"

namespace wd {

namespace settings {
// What the user is told once when the file is too large to be read.
std::string TooLargeText(const std::string& path, lang::Language l = lang::Language::Japanese);
}  // namespace settings

class SettingsFile {
public:
    explicit SettingsFile(Files& files) : files_(files) {}
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    GeneralSettings Load();
    void Save(const GeneralSettings& s);
    OpacitySettings LoadOpacity();
    void SaveOpacity(const OpacitySettings& s);

    // The text of TooLargeText when Load found the file too large; the
    // start shows it once, when it is over.
    std::optional<std::string> TakeRefusal();

    // The language of what it tells the user.
    lang::Language language = lang::Language::Japanese;

private:
    Files& files_;
    std::optional<std::string> refusal_;
};

}  // namespace wd
