#include "settings/SettingsFile.h"

#include <utility>

#include "lang/Texts.h"
#include "settings/IniFile.h"

namespace wd {

std::string settings::TooLargeText(const std::string& path, lang::Language l) {
    return lang::Format(l, "Settings.TooLargeToRead", {path, std::to_string(kLargestFile >> 20)});
}

GeneralSettings SettingsFile::Load() {
    const settings::IniFile ini(files_);
    if (ini.tooLarge()) refusal_ = settings::TooLargeText(ini.path(), language);
    return settings::ReadGeneral(ini);
}

void SettingsFile::Save(const GeneralSettings& s) {
    settings::IniFile ini(files_);
    settings::WriteGeneral(ini, s);
    ini.save(language);
}

OpacitySettings SettingsFile::LoadOpacity() { return settings::ReadOpacity(settings::IniFile(files_)); }

void SettingsFile::SaveOpacity(const OpacitySettings& s) {
    settings::IniFile ini(files_);
    settings::WriteOpacity(ini, s);
    ini.save(language);
}

// Emptied as it is handed over, so a second call yields nothing unless another Load was refused in
// between.
std::optional<std::string> SettingsFile::TakeRefusal() { return std::exchange(refusal_, std::nullopt); }

}  // namespace wd
