/*
 * Copies settings between an IniFile in memory and plain structs, one key per field. Reading
 * starts from a default-built struct and passes each field's own value as the fallback, so a
 * missing key, or number text that doesn't parse, leaves the default. Writing changes only the
 * IniFile; the disk file is replaced when the caller runs save(), and values equal to the stored
 * ones don't mark it changed. Opacity has its own pair of functions, so a caller can leave its
 * keys untouched.
 */
#include "settings/GeneralSettings.h"

#include <algorithm>

#include "ui/Build.h"

namespace wd::settings {

namespace {

const char* const kSetting = "Setting";

// Reading and writing both build their key names here; a change on one side alone would orphan the
// stored checks.
std::string browserKey(std::size_t i) { return ui::Numbered("PopupMenuBitBtnBrowserItemsChecked", i); }
std::string folderKey(std::size_t i) { return ui::Numbered("ListViewItemsChecked", i); }
std::string favouriteSection(std::size_t n) { return ui::Numbered("ListViewE", n); }

}  // namespace

// The lower bound is applied last, so a stored Left of -50 gives 0, while a missing or non-numeric
// one gives 100.
Point StoredFormPosition(const IniFile& ini) {
    return {std::max(0, ClampCoordinate(ini.readInt(kSetting, "Left", 100))),
            std::max(0, ClampCoordinate(ini.readInt(kSetting, "Top", 100)))};
}

GeneralSettings ReadGeneral(const IniFile& ini) {
    GeneralSettings s;
    // Booleans are read as integers: 2 counts as true, but the word "true" is no number and gives
    // the default.
    s.trayIconShown = ini.readBool(kSetting, "IconShowChecked", s.trayIconShown);
    s.arrangeOnOwnMonitor = ini.readBool(kSetting, "ArrangeOnOwnMonitor", s.arrangeOnOwnMonitor);
    s.language = lang::ParseLanguage(ini.readString(kSetting, "Language", ""));
    s.hotKey = ini.readString(kSetting, "HotKey", s.hotKey);
    // Numbers pass through without a range check, so a BtnNo of 999 reaches the caller as it is.
    s.launchButtons = ini.readInt(kSetting, "BtnNo", s.launchButtons);
    s.activePage = ini.readInt(kSetting, "ActivePage", s.activePage);
    s.activeCombo = ini.readInt(kSetting, "ActiveCombo", s.activeCombo);
    s.shellMode = ini.readBool(kSetting, "BtnSelectShellChecked", s.shellMode);
    s.openMode = ini.readBool(kSetting, "BtnSelectOpenChecked", s.openMode);
    s.leftCascade = ini.readBool(kSetting, "LeftCascade", s.leftCascade);
    s.rightCascade = ini.readBool(kSetting, "RightCascade", s.rightCascade);
    s.clock = ini.readBool(kSetting, "Time", s.clock);
    s.formColour = ini.readInt(kSetting, "FormColor", s.formColour);
    for (std::size_t i = 0; i < s.browsers.size(); ++i)
        s.browsers[i] = ini.readBool("BrowserChecked", browserKey(i), s.browsers[i]);
    for (std::size_t i = 0; i < s.folders.size(); ++i)
        s.folders[i] = ini.readBool("FolderChecked", folderKey(i), s.folders[i]);
    s.position = StoredFormPosition(ini);
    return s;
}

// HotKey and FormColor are read but not written here, so values set by hand survive a save.
void WriteGeneral(IniFile& ini, const GeneralSettings& s) {
    ini.writeBool(kSetting, "IconShowChecked", s.trayIconShown);
    // Off is the key's absence, so that a file that never had it stays as it was.
    if (s.arrangeOnOwnMonitor)
        ini.writeBool(kSetting, "ArrangeOnOwnMonitor", true);
    else
        ini.deleteKey(kSetting, "ArrangeOnOwnMonitor");
    if (const std::string_view language = lang::LanguageValue(s.language); !language.empty())
        ini.writeString(kSetting, "Language", std::string(language));
    else
        ini.deleteKey(kSetting, "Language");
    // A new key goes to the end of its section and an existing one keeps its place, so this order
    // shapes only keys being added.
    ini.writeInt(kSetting, "BtnNo", s.launchButtons);
    ini.writeInt(kSetting, "ActivePage", s.activePage);
    ini.writeInt(kSetting, "ActiveCombo", s.activeCombo);
    ini.writeBool(kSetting, "BtnSelectShellChecked", s.shellMode);
    ini.writeBool(kSetting, "BtnSelectOpenChecked", s.openMode);
    ini.writeBool(kSetting, "LeftCascade", s.leftCascade);
    ini.writeBool(kSetting, "RightCascade", s.rightCascade);
    ini.writeBool(kSetting, "Time", s.clock);
    for (std::size_t i = 0; i < s.browsers.size(); ++i) ini.writeBool("BrowserChecked", browserKey(i), s.browsers[i]);
    for (std::size_t i = 0; i < s.folders.size(); ++i) ini.writeBool("FolderChecked", folderKey(i), s.folders[i]);
    // Only Checked is set; other entries in the favourite's section stay as they were.
    for (std::size_t n = 0; n < s.favourites.size(); ++n) ini.writeBool(favouriteSection(n), "Checked", s.favourites[n]);
    ini.writeInt(kSetting, "Left", s.position.x);
    ini.writeInt(kSetting, "Top", s.position.y);
}

OpacitySettings ReadOpacity(const IniFile& ini) {
    OpacitySettings s;
    s.position = ini.readInt(kSetting, "ClearPosition", s.position);
    s.caption = ini.readString(kSetting, "ClearCaption", s.caption);
    return s;
}

void WriteOpacity(IniFile& ini, const OpacitySettings& s) {
    ini.writeInt(kSetting, "ClearPosition", s.position);
    ini.writeString(kSetting, "ClearCaption", s.caption);
}

}  // namespace wd::settings
