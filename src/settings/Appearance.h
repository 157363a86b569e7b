#pragma once
// The "Setting" tab's appearance: the form's colour, the opacity track bar
// and its label, and the clock switch.
#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class Appearance : public Area {
public:
    using Area::Area;

    ui::Control* groupBoxColorSet = nullptr;
    ui::Control* labelFormColor = nullptr;
    ui::ItemChoice* colorBoxForm = nullptr;
    ui::Control* groupBoxTransmit = nullptr;
    ui::Range* trackBar1 = nullptr;
    ui::Control* labelClear = nullptr;
    ui::Control* groupBoxTime = nullptr;
    ui::CheckBox* checkBoxTime = nullptr;

    void build(ui::Control& sheet);

};

}  // namespace wd
