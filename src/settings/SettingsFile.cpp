/*
 * Reads and writes the general settings and the opacity, each call through an IniFile of its own
 * that ends with the call. Only Load can leave a refusal text behind, for TakeRefusal to hand out.
 */
#include "settings/SettingsFile.h"

#include <utility>

#include "settings/IniFile.h"

namespace wd {

std::string settings::TooLargeText(const std::string& path) {
    // The shift turns bytes into whole megabytes: a limit of 3 << 20 would show as 3.
    return "設定ファイル \"" + path + "\" は " + std::to_string(kLargestFile >> 20) +
           " MB を超えているため読み込めません。既定の設定で起動します。このファイルは変更しません。";
}

GeneralSettings SettingsFile::Load() {
    const settings::IniFile ini(files_);
    if (ini.tooLarge()) refusal_ = settings::TooLargeText(ini.path());
    return settings::ReadGeneral(ini);
}

void SettingsFile::Save(const GeneralSettings& s) {
    settings::IniFile ini(files_);
    settings::WriteGeneral(ini, s);
    ini.save();
}

OpacitySettings SettingsFile::LoadOpacity() { return settings::ReadOpacity(settings::IniFile(files_)); }

void SettingsFile::SaveOpacity(const OpacitySettings& s) {
    settings::IniFile ini(files_);
    settings::WriteOpacity(ini, s);
    ini.save();
}

// Emptied as it is handed over, so a second call yields nothing unless another Load was refused in
// between.
std::optional<std::string> SettingsFile::TakeRefusal() { return std::exchange(refusal_, std::nullopt); }

}  // namespace wd
