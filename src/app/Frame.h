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

    ui::Control* panel1 = nullptr;
    ui::Control* labelTitle = nullptr;
    ui::Control* buttonListup = nullptr;
    ui::Control* buttonFormShow = nullptr;
    ui::Control* buttonSmall = nullptr;
    ui::Control* buttonOpen = nullptr;
    ui::Control* buttonExit = nullptr;
    ui::ProgressBar* progressBar1 = nullptr;
    ui::PageControl* pageControl1 = nullptr;
    ui::Control* tabSheet1 = nullptr;
    ui::Control* tabSheet2 = nullptr;
    ui::Control* tabSheet3 = nullptr;
    ui::Timer* timer1 = nullptr;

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
