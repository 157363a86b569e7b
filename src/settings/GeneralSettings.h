#pragma once
// The general keys of the settings file as plain data, with their
// defaults, and the pure functions that read and write them. Each area
// applies its own part at start-up and collects it at every save; checks
// against an area's own lists are that area's.
#include <array>
#include <cstddef>
#include <string>

#include "lang/Language.h"
#include "platform/Types.h"
#include "settings/IniFile.h"

namespace wd {

struct GeneralSettings {
    static constexpr std::size_t kBrowsers = 4;
    static constexpr std::size_t kFolders = 16;
    static constexpr std::size_t kFavourites = 5;

    bool trayIconShown = true;         // IconShowChecked
    bool arrangeOnOwnMonitor = false;  // ArrangeOnOwnMonitor
    lang::Language language = lang::Language::Japanese;  // Language
    std::string hotKey;                // HotKey, set by hand only
    int launchButtons = 3;             // BtnNo
    int activePage = 0;                // ActivePage
    int activeCombo = 0;               // ActiveCombo
    bool shellMode = true;             // BtnSelectShellChecked
    bool openMode = false;             // BtnSelectOpenChecked
    bool leftCascade = true;           // LeftCascade
    bool rightCascade = false;         // RightCascade
    bool clock = false;                // Time
    int formColour = 14;               // FormColor, read only
    std::array<bool, kBrowsers> browsers{true, true, true, true};  // [BrowserChecked]
    std::array<bool, kFolders> folders{};                          // [FolderChecked]
    std::array<bool, kFavourites> favourites{};                    // [ListViewE<n>] Checked, written only
    Point position{100, 100};                                      // Left, Top

    GeneralSettings() { folders.fill(true); }
};

// The opacity, loaded and saved on its own where the system can show it.
struct OpacitySettings {
    int position = 255;           // ClearPosition
    std::string caption = "100%"; // ClearCaption
};

namespace settings {

GeneralSettings ReadGeneral(const IniFile& ini);
// The keys in the file's order; the favourites' sections get only their
// check, the position its two keys.
void WriteGeneral(IniFile& ini, const GeneralSettings& s);

OpacitySettings ReadOpacity(const IniFile& ini);
void WriteOpacity(IniFile& ini, const OpacitySettings& s);

// Where the stored Left and Top put the main form: kept on the screen's
// left and top, and within the coordinates of any screen.
Point StoredFormPosition(const IniFile& ini);

}  // namespace settings

}  // namespace wd
