// Program entry, the start-up steps of the main form, and its close request.
#include "app/TaskMain.h"

#include <exception>

namespace wd {

std::unique_ptr<TaskMain> StartProgram(Platform& platform, ui::Host& host) {
    if (!platform.sys.acquireSingleInstance("WinDeckOneCopyMutex")) return nullptr;
    host.createApplicationWindow("DAXO WinDeck");
    auto main = std::make_unique<TaskMain>(platform, host);
    host.attach(main->form);
    ui::dispatch(host, [&] { main->FormCreate(); });
    TitleStrip& strip = main->strip;
    strip.aboutBox = std::make_unique<TAboutBox>(platform, main->form);
    host.attach(strip.aboutBox->form);
    ui::dispatch(host, [&] { strip.aboutBox->FormCreate(); });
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
    folders.ResolveSpecialFolders();                            // 1
    folders.ListFoldersOnOffer();                               // 2
    frame.FitToPanel();                                         // 3
    frame.SetRegion();                                          // 4
    frame.ProbeTransparency();                                  // 5
    if (frame.transparencyAvailable) settings.LoadTransparency();  // 6
    shell.WidenDropDown();                                      // 7
    appearance.WidenColourLists();
    settings.LoadSettings();                                    // 8
    frame.ShowLoadedPage();                                     // 9
    launcher.CreateRows();                                      // 10
    shell.ListCommandsInHint();                                 // 11
    // A write that fails here is told once, after the last step.
    appearance.HoldWriteFailures(true);
    appearance.ApplyTitleColours();                             // 12
    appearance.ApplyFormColour();                               // 13
    folders.ListView3Click();
    appearance.HoldWriteFailures(false);
    frame.SetHintStyle();                                       // 14
    shell.ComboBox1Select();                                    // 15
    frame.AddTrayIcon(strip.trayIconShow->checked);             // 16
    appearance.CheckBoxTimeClick();                             // 17
    filters.ShowBrowserChoice();                                // 18
    filters.ShowBrowserPictures();
    filters.ShowFolderPicture();                                // 19
    windowGroups.WireGroupHandlers();                           // 20
    titleMenu.EnableTaskManagerOnNt();                          // 21
    frame.MakeTopmost();                                        // 22
    strip.LabelTitleDblClick();                                 // 23: start folded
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
