#pragma once
// The title strip's jobs and the form's visibility: dragging, the fold on
// a double click, hiding, and the "x" button's menu with the About box,
// the tray icon's switch, the own-monitor choice and the help file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/AboutBox.h"
#include "app/HotKey.h"
#include "platform/Platform.h"
#include "settings/GeneralSettings.h"
#include "ui/Model.h"

#include "form/Area.h"
#include "form/Frame.h"
#include "form/MainOperations.h"
#include "form/Tray.h"

namespace wd {

class TitleStrip : public Area {
public:
    TitleStrip(Platform& platform, ui::Host& host, ui::Form& form, Frame& frame, Tray& tray, MainOperations& ops);

    bool FormShown = true;
    // The key combination of "[Setting] HotKey=", as the file names it.
    std::string HotKeyText;
    static constexpr int kHotKeyId = 1;
    std::unique_ptr<TAboutBox> aboutBox;

    // Builds the "x" button's menu and wires the strip.
    void build();

    // The tray icon's choice, the own-monitor and English items and the hotkey's text.
    void Apply(const GeneralSettings& s);
    void Collect(GeneralSettings& s) const;

    // A middle press on the strip: the current favourite once more.
    std::function<void()> onMiddlePress;
    // The own-monitor item was switched to this.
    std::function<void(bool)> onOwnMonitorChosen;
    // The English item was switched to this.
    std::function<void(bool)> onEnglishChosen;

    void Panel1MouseDown(const ui::MouseEvent& e);
    void LabelTitleDblClick();
    void MainFormShowClick();
    void TrayIconShowClick();
    void ArrangeOnOwnMonitorClick();
    void EnglishClick();
    // Start-up: takes the hotkey, or says once why it cannot.
    void RegisterHotKey();
    // What a press of the hotkey does now.
    HotKeyAction HotKeyPress() const;
    // The form shown, unfolded, on its first tab and in front.
    void ShowInFront();
    void VersionClick();
    void Help1Click();
    void ExitClick();
    // The folder of the running program, with its trailing backslash.
    std::string ProgramFolder();

private:
    ui::PopupMenu* popupMenuForm = nullptr;
    ui::MenuItem* version = nullptr;
    ui::MenuItem* trayIconShow = nullptr;  // shows the tray's own state
    ui::MenuItem* arrangeOnOwnMonitor = nullptr;  // shows the arrangement's choice
    ui::MenuItem* english = nullptr;  // checked while the texts are English
    ui::MenuItem* help1 = nullptr;  // opens the help file
    ui::MenuItem* exitItem = nullptr;

    Platform& p;
    ui::Host& host;
    ui::Form& form;
    Frame& frame;
    Tray& tray;
    MainOperations& ops;
};

}  // namespace wd
