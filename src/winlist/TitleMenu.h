#pragma once
// The title menu: the arrangement commands of the "Task Bar" tab on the
// title strip's right button (and the tray icon's), without unfolding.
#include <functional>

#include "platform/Platform.h"
#include "ui/Model.h"

#include "form/Area.h"

namespace wd {

class WindowTable;

class TitleMenu : public Area {
public:
    TitleMenu(Platform& p, ui::Form& form, WindowTable& table);

    // At least one listed window was not minimized at the last opening.
    bool AnyWindowShown = false;

    void build();
    // The menu itself, for the title strip and the tray icon to open.
    ui::PopupMenu& Menu() { return *popupMenuBtnSmall; }
    // The items that run the shell's commands.
    std::function<void()> onTimeDate;
    std::function<void()> onTaskManager;
    std::function<void()> onProperties;
    // The task manager item needs an NT system.
    void EnableTaskManagerOnNt();
    // Each opening: which items are enabled and shown, from the table.
    void PopupMenuBtnSmallPopup();


private:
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

    Platform& p;
    ui::Form& form;
    WindowTable& table;
};

}  // namespace wd
