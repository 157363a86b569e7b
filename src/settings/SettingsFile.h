#pragma once
// The general settings: loaded into their controls at start-up, saved from
// them at every close request (and whenever the cascade direction or the
// current favourite changes). Each operation opens the file, does its own
// keys in the file's order and lets it go; keys of every other operation
// are left as they are.
#include "platform/Platform.h"

#include "app/Area.h"

namespace wd {

class SettingsFile : public Area {
public:
    using Area::Area;

    void LoadSettings();
    void SaveSettings();
    void LoadTransparency();
    void SaveTransparency();

};

}  // namespace wd
