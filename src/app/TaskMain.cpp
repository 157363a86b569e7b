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
      arrangement(*this), perWindowMenu(*this), windowGroups(*this), filters(*this), shell(*this), folders(*this),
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
    perWindowMenu.build();
    windowGroups.build();
    filters.build();  // its items join "▼"'s menu
    strip.build();
    refresh.build();
}

void TaskMain::FormCreate() {
    folders.ResolveSpecialFolders();                            // the sixteen folders, before anything shows them
    folders.ListFoldersOnOffer();                               // which of them are offered
    frame.FitToPanel();                                         // the form fits its panel
    frame.SetRegion();                                          // then takes its rounded shape
    frame.ProbeTransparency();                                  // can it be see-through?
    if (frame.transparencyAvailable) settings.LoadTransparency(); // its opacity, only where it can
    shell.WidenDropDown();                                      // the command list's width
    appearance.WidenColourLists();
    settings.LoadSettings();                                    // the general settings
    frame.ShowLoadedPage();                                     // the tab they chose
    launcher.CreateRows();                                      // the launcher rows they count
    shell.ListCommandsInHint();                                 // the shell commands in the hint
    // A write that fails here is told once, after the last step.
    appearance.HoldWriteFailures(true);
    appearance.ApplyTitleColours();                             // the title's colours
    appearance.ApplyFormColour();                               // the background colour
    folders.ListView3Click();
    appearance.HoldWriteFailures(false);
    frame.SetHintStyle();                                       // the hints' style
    shell.ComboBox1Select();                                    // the chosen shell command
    frame.AddTrayIcon(strip.trayIconShow->checked);             // the tray icon, when chosen
    appearance.CheckBoxTimeClick();                             // the clock, when chosen
    filters.ShowBrowserChoice();                                // the browser choice
    filters.ShowBrowserPictures();
    filters.ShowFolderPicture();                                // the filters' pictures
    windowGroups.WireGroupHandlers();                           // the group menus' handlers
    titleMenu.EnableTaskManagerOnNt();                          // the task manager on NT
    frame.MakeTopmost();                                        // always on top
    strip.LabelTitleDblClick();                                 // last: start folded
    if (const auto failed = appearance.TakeWriteFailure()) host.message(*failed);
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
