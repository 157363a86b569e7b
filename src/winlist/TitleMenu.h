#pragma once
// The title menu: the arrangement commands of the "Task Bar" tab on the
// title strip's right button (and the tray icon's), without unfolding.
#include "platform/Platform.h"
#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class Frame;
class WindowTable;

class TitleMenu : public Area {
public:
    TitleMenu(Platform& p, ui::Form& form, WindowTable& table, Frame& frame);

    ui::PopupMenu* popupMenuBtnSmall = nullptr;
    ui::MenuItem* popupMenuTimeDate = nullptr;
    ui::MenuItem* popupCascade = nullptr;
    ui::MenuItem* popupHorizontal = nullptr;
    ui::MenuItem* popupVertical = nullptr;
    ui::MenuItem* popupRestore = nullptr;
    ui::MenuItem* popupMinimize = nullptr;
    ui::MenuItem* popupMaximize = nullptr;
    ui::MenuItem* popupClose = nullptr;
    ui::MenuItem* popupUndo = nullptr;
    ui::MenuItem* popupTaskmgr = nullptr;
    ui::MenuItem* popupProperty = nullptr;

    // At least one listed window was not minimized at the last opening.
    bool AnyWindowShown = false;

    void build();
    // The task manager item needs an NT system.
    void EnableTaskManagerOnNt();
    // Each opening: which items are enabled and shown, from the table.
    void PopupMenuBtnSmallPopup();


private:
    Platform& p;
    ui::Form& form;
    WindowTable& table;
    Frame& frame;
};

}  // namespace wd
