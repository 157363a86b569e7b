#pragma once
// The title strip's jobs and the form's visibility: dragging, folding and
// unfolding, hiding, the tray icon's messages, and the "x" button's menu
// with the About box and the help file.
#include <cstdint>
#include <memory>
#include <string>

#include "app/AboutBox.h"
#include "platform/Platform.h"
#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class TitleStrip : public Area {
public:
    explicit TitleStrip(TaskMain& main);

    bool Unfolded = true;
    int SavedPanelHeight = 18;
    bool FormShown = true;
    // The key combination of "[Setting] HotKey=", as the file names it.
    std::string HotKeyText;
    static constexpr int kHotKeyId = 1;
    std::unique_ptr<TAboutBox> aboutBox;

    ui::PopupMenu* popupMenuForm = nullptr;
    ui::MenuItem* version = nullptr;
    ui::MenuItem* trayIconShow = nullptr;
    ui::MenuItem* arrangeOnOwnMonitor = nullptr;
    ui::MenuItem* help1 = nullptr;  // opens the help file
    ui::MenuItem* exitItem = nullptr;

    // Builds the "x" button's menu and wires the strip.
    void build();

    void Panel1MouseDown(const ui::MouseEvent& e);
    void LabelTitleDblClick();
    void MainFormShowClick();
    void TrayIconShowClick();
    void ArrangeOnOwnMonitorClick();
    // Tiling, cascade and the placements take WinDeck's own monitor.
    bool OwnMonitorChosen() const { return arrangeOnOwnMonitor && arrangeOnOwnMonitor->checked; }
    void TrayMessage(std::uint32_t mouseMessage);
    void TaskbarCreated();
    // Start-up: takes the hotkey, or says once why it cannot.
    void RegisterHotKey();
    // Shows the form in front with its window list focused; folds it
    // when it was in front already.
    void HotKeyPressed();
    void VersionClick();
    void Help1Click();
    void ExitClick();
    // The folder of the running program, with its trailing backslash.
    std::string ProgramFolder();

private:
    Platform& p;
    ui::Host& host;
};

}  // namespace wd
