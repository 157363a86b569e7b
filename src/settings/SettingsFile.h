#pragma once
// The general settings: loaded into their controls at start-up, saved from
// them at every close request (and whenever the cascade direction or the
// current favourite changes). Each operation opens the file, does its own
// keys in the file's order and lets it go; keys of every other operation
// are left as they are.
#include <optional>
#include <string>

#include "platform/Platform.h"

#include "app/Area.h"
#include "settings/IniFile.h"

namespace wd {

namespace settings {

// Where the stored Left and Top put the main form: kept on the screen's
// left and top, and within the coordinates of any screen.
Point StoredFormPosition(const IniFile& ini);

// What the user is told once when the file is too large to be read.
std::string TooLargeText(const std::string& path);

}  // namespace settings

class SettingsFile : public Area {
public:
    using Area::Area;

    void LoadSettings();
    void SaveSettings();
    void LoadTransparency();
    void SaveTransparency();

    // The text of TooLargeText when LoadSettings found the file too large;
    // the start shows it once, when it is over.
    std::optional<std::string> TakeRefusal();

private:
    std::optional<std::string> refusal_;
};

}  // namespace wd
