#pragma once
// The special folders on offer: the "Setting" tab's choice of the sixteen
// folders. Opening them comes with the shell commands' area.
#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class SpecialFolders : public Area {
public:
    using Area::Area;

    static constexpr std::size_t kCount = 16;

    ui::Control* groupBoxFolder = nullptr;
    ui::ListView* listView3 = nullptr;

    void build(ui::Control& sheet);

};

}  // namespace wd
