#pragma once
// The main form's frame: the panel that carries everything, the title
// strip's label and five buttons, the progress bar over the strip, the tab
// body and the timer; transparency, the tray icon record, the end of the
// program, and the short wait that dispatches messages.
#include <cstdint>

#include "platform/Platform.h"
#include "ui/Model.h"

#include "app/Area.h"

namespace wd {

class Frame : public Area {
public:
    explicit Frame(TaskMain& main);

    ui::Control* panel1 = nullptr;  // the whole form: the title strip over the tabs
    ui::Control* labelTitle = nullptr;
    ui::Control* buttonListup = nullptr;
    ui::Control* buttonFormShow = nullptr;
    ui::Control* buttonSmall = nullptr;
    ui::Control* buttonOpen = nullptr;
    ui::Control* buttonExit = nullptr;
    ui::ProgressBar* progressBar1 = nullptr;  // over the title while the windows are listed
    ui::PageControl* pageControl1 = nullptr;  // the three tabs
    ui::Control* tabSheet1 = nullptr;  // "Task Bar"
    ui::Control* tabSheet2 = nullptr;  // "Launcher"
    ui::Control* tabSheet3 = nullptr;  // "Setting"
    ui::Timer* timer1 = nullptr;  // the one-second refresh

    bool transparencyAvailable = false;  // SetLayeredWindowAttributes was found
    TrayIcon trayIcon;
    bool closed = false;  // the form was freed

    void build();

    // Start-up steps.
    void FitToPanel();
    void SetRegion();
    void ProbeTransparency();
    void ShowLoadedPage();
    void SetHintStyle();
    void AddTrayIcon(bool show);
    void MakeTopmost();

    void ButtonExitClick();
    void FormClose();
    void FormDestroy();
    // Waits at least `ms` milliseconds while dispatching pending messages.
    void WaitPumping(std::uint32_t ms);
    void SetPanelHeight(int height);

private:
    Platform& p;
    ui::Host& host;
};

}  // namespace wd
