#pragma once
// The launcher panel: for now the number of launcher rows, set on the
// "Setting" tab with an up-down and its text field.
#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class LauncherPanel : public Area {
public:
    using Area::Area;

    ui::Control* groupBoxLaunchBtn = nullptr;
    ui::Control* memo1 = nullptr;
    ui::Range* upDown1 = nullptr;

    int LaunchButtonCount = 1;  // launcher rows, 1 to 100

    void build(ui::Control& sheet);

    // Starts the checked launcher rows; "△" calls it in launcher mode.
    void ButtonStartClick() {}

};

}  // namespace wd
