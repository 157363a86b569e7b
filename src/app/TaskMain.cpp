// Program entry, the start-up steps of the main form, and its close request.
#include "app/TaskMain.h"

#include <exception>

#include "app/StartTrace.h"

namespace wd {

std::unique_ptr<TaskMain> StartProgram(Platform& platform, ui::Host& host) {
    if (!platform.sys.acquireSingleInstance("WinDeckOneCopyMutex")) return nullptr;
    markStart("single instance");
    host.createApplicationWindow("DAXO WinDeck");
    markStart("application window");
    auto main = std::make_unique<TaskMain>(platform, host);
    markStart("model built");
    host.attach(main->form);
    markStart("main window made");
    ui::dispatch(host, [&] { main->FormCreate(); });
    TitleStrip& strip = main->strip;
    strip.aboutBox = std::make_unique<TAboutBox>(platform, main->form);
    host.attach(strip.aboutBox->form);
    ui::dispatch(host, [&] { strip.aboutBox->FormCreate(); });
    markStart("About box");
    return main;
}

TaskMain::TaskMain(Platform& platform, ui::Host& h)
    : p(platform), host(h), table(platform.win), frame(*this), strip(*this), taskBar(*this), titleMenu(*this),
      arrangement(*this), groups(*this), windowGroups(*this), filters(*this), shell(*this), folders(*this),
      launcher(*this), appearance(*this), settings(*this), refresh(*this) {
    // The windows of the controls are made in this order, which is also
    // the order the Tab key moves in.
    frame.build();
    taskBar.build(*frame.tabSheet1);
    titleMenu.build();
    appearance.build(*frame.tabSheet3);
    folders.build(*frame.tabSheet3);
    launcher.build(*frame.tabSheet3);
    shell.build(*frame.tabSheet2);
    folders.buildFolderList(*frame.tabSheet2);
    launcher.buildLauncherTab(*frame.tabSheet2);
    arrangement.build();
    groups.build();
    windowGroups.build();
    filters.build();  // its items join "▼"'s menu
    strip.build();
    refresh.build();
}

void TaskMain::FormCreate() {
    folders.MakeFolderRows();                                   // 1, 2
    markStart("folders.MakeFolderRows");
    frame.FitToPanel();                                         // 3
    markStart("frame.FitToPanel");
    frame.SetRegion();                                          // 4
    markStart("frame.SetRegion");
    frame.ProbeTransparency();                                  // 5
    markStart("frame.ProbeTransparency");
    if (frame.transparencyAvailable) settings.LoadTransparency();  // 6
    markStart("settings.LoadTransparency");
    shell.WidenDropDown();                                      // 7
    markStart("shell.WidenDropDown");
    appearance.WidenColourLists();
    markStart("appearance.WidenColourLists");
    settings.LoadSettings();                                    // 8
    markStart("settings.LoadSettings");
    frame.ShowLoadedPage();                                     // 9
    markStart("frame.ShowLoadedPage");
    launcher.CreateRows();                                      // 10
    markStart("launcher.CreateRows");
    shell.ListCommandsInHint();                                 // 11
    markStart("shell.ListCommandsInHint");
    // A write that fails here is told once, after the last step.
    appearance.HoldWriteFailures(true);
    appearance.ApplyTitleColours();                             // 12
    markStart("appearance.ApplyTitleColours");
    appearance.ApplyFormColour();                               // 13
    markStart("appearance.ApplyFormColour");
    folders.ListView3Click();
    markStart("folders.ListView3Click");
    appearance.HoldWriteFailures(false);
    frame.SetHintStyle();                                       // 14
    markStart("frame.SetHintStyle");
    shell.ComboBox1Select();                                    // 15
    markStart("shell.ComboBox1Select");
    frame.AddTrayIcon(strip.trayIconShow->checked);             // 16
    markStart("frame.AddTrayIcon");
    appearance.CheckBoxTimeClick();                             // 17
    markStart("appearance.CheckBoxTimeClick");
    filters.ShowBrowserChoice();                                // 18
    markStart("filters.ShowBrowserChoice");
    filters.ShowBrowserPictures();
    markStart("filters.ShowBrowserPictures");
    filters.ShowFolderPicture();                                // 19
    markStart("filters.ShowFolderPicture");
    windowGroups.WireGroupHandlers();                           // 20
    markStart("windowGroups.WireGroupHandlers");
    titleMenu.EnableTaskManagerOnNt();                          // 21
    markStart("titleMenu.EnableTaskManagerOnNt");
    frame.MakeTopmost();                                        // 22
    markStart("frame.MakeTopmost");
    strip.LabelTitleDblClick();                                 // 23: start folded
    markStart("strip.LabelTitleDblClick");
    if (const auto failed = appearance.TakeWriteFailure()) host.message(*failed);
    if (const auto refused = settings.TakeRefusal()) host.message(*refused);
    strip.RegisterHotKey();
}

void TaskMain::RequestClose() {
    // A write that fails is shown like any error, and the question still
    // comes, so that the user can always quit.
    ui::dispatch(host, [this] { FormCloseQuery(); });
    frame.FormClose();
}

void TaskMain::EndSession() {
    // No box for a write that fails: the session ends whatever is
    // answered, and a box would only hold the shut-down up.
    try {
        FormCloseQuery();
    } catch (const std::exception&) {
    }
}

void TaskMain::FormCloseQuery() {
    if (frame.transparencyAvailable) settings.SaveTransparency();
    settings.SaveSettings();
    launcher.SaveLaunchChecks();
}

}  // namespace wd
