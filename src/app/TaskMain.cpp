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
    folders.MakeFolderRows();                                   // the folders' rows; their paths after the first paint
    markStart("folders.MakeFolderRows");
    frame.FitToPanel();                                         // the form fits its panel
    markStart("frame.FitToPanel");
    frame.SetRegion();                                          // then takes its rounded shape
    markStart("frame.SetRegion");
    frame.ProbeTransparency();                                  // can it be see-through?
    markStart("frame.ProbeTransparency");
    if (frame.transparencyAvailable) settings.LoadTransparency(); // its opacity, only where it can
    markStart("settings.LoadTransparency");
    shell.WidenDropDown();                                      // the command list's width
    markStart("shell.WidenDropDown");
    appearance.WidenColourLists();
    markStart("appearance.WidenColourLists");
    settings.LoadSettings();                                    // the general settings
    markStart("settings.LoadSettings");
    frame.ShowLoadedPage();                                     // the tab they chose
    markStart("frame.ShowLoadedPage");
    launcher.CreateRows();                                      // the launcher rows they count
    markStart("launcher.CreateRows");
    shell.ListCommandsInHint();                                 // the shell commands in the hint
    markStart("shell.ListCommandsInHint");
    // A write that fails here is told once, after the last step.
    appearance.HoldWriteFailures(true);
    appearance.ApplyTitleColours();                             // the title's colours
    markStart("appearance.ApplyTitleColours");
    appearance.ApplyFormColour();                               // the background colour
    markStart("appearance.ApplyFormColour");
    folders.ListView3Click();
    markStart("folders.ListView3Click");
    appearance.HoldWriteFailures(false);
    frame.SetHintStyle();                                       // the hints' style
    markStart("frame.SetHintStyle");
    shell.ComboBox1Select();                                    // the chosen shell command
    markStart("shell.ComboBox1Select");
    frame.AddTrayIcon(strip.trayIconShow->checked);             // the tray icon, when chosen
    markStart("frame.AddTrayIcon");
    appearance.CheckBoxTimeClick();                             // the clock, when chosen
    markStart("appearance.CheckBoxTimeClick");
    filters.ShowBrowserChoice();                                // the browser choice
    markStart("filters.ShowBrowserChoice");
    filters.ShowBrowserPictures();
    markStart("filters.ShowBrowserPictures");
    filters.ShowFolderPicture();                                // the filters' pictures
    markStart("filters.ShowFolderPicture");
    windowGroups.WireGroupHandlers();                           // the group menus' handlers
    markStart("windowGroups.WireGroupHandlers");
    titleMenu.EnableTaskManagerOnNt();                          // the task manager on NT
    markStart("titleMenu.EnableTaskManagerOnNt");
    frame.MakeTopmost();                                        // always on top
    markStart("frame.MakeTopmost");
    strip.LabelTitleDblClick();                                 // last: start folded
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
