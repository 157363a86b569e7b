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
    : p(platform),
      host(h),
      table(platform),
      pump(platform),
      tray(platform, h, form),
      settings(platform.files),
      frame(platform, h, form, pump, tray, *this),
      strip(platform, h, form, frame, tray, *this),
      taskBar(platform, h, form, table, *this, frame, perWindowMenu),
      titleMenu(platform, form, table, frame),
      arrangement(platform, h, form, table, pump, *this, frame, taskBar),
      perWindowMenu(platform, h, form, table, *this, taskBar, arrangement),
      windowGroups(platform, form, table, *this, taskBar, perWindowMenu),
      filters(platform, form, table, *this, taskBar),
      launcher(platform, h, form, table, pump, *this, perWindowMenu),
      shell(platform, h, form, table, tray, frame, arrangement, launcher),
      folders(platform, h, form, table, pump, *this, perWindowMenu),
      appearance(platform, form, table, frame, *this),
      refresh(platform, table) {
    // The windows of the controls are made in this order, which is also
    // the order the Tab key moves in.
    frame.build();
    taskBar.build(*frame.tabSheet1);
    titleMenu.build();
    appearance.build(*frame.tabSheet3);
    folders.build(*frame.tabSheet3);
    launcher.build(*frame.tabSheet3);
    shell.build(*frame.tabSheet2);
    shell.BindTitleMenu(*titleMenu.popupMenuTimeDate, *titleMenu.popupTaskmgr, *titleMenu.popupProperty);
    folders.buildFolderList(*frame.tabSheet2);
    launcher.buildLauncherTab(*frame.tabSheet2);
    arrangement.build();
    perWindowMenu.build();
    windowGroups.build(*frame.buttonSmall);
    filters.build(*windowGroups.popupMenuSelect);  // its items join "▼"'s menu
    strip.build();

    // The handlers that join one area's event to another's work.
    form.onCloseRequest = [this] { RequestClose(); };
    form.onEndSession = [this] { EndSession(); };
    form.onHotKey = [this](int id) {
        if (id == TitleStrip::kHotKeyId) HotKeyPressed();
    };
    form.onDisplayChange = [this] {
        if (frame.BringIntoReach()) host.refresh();
    };
    frame.timer1->onTimer = [this] { Tick(); };
    taskBar.listView1->onScroll = [this] { ColourRowsInView(); };
    strip.onMiddlePress = [this] { perWindowMenu.FavouriteMiddleClick(); };
    strip.onOwnMonitorChosen = [this](bool on) { arrangement.OwnMonitor = on; };
    tray.onLeftClick = [this] { strip.MainFormShowClick(); };
    tray.onMiddleClick = [this] { shell.ButtonOpenClick(); };
    tray.menu = titleMenu.popupMenuBtnSmall;
    folders.onListed = [this] { filters.ShowFolderPicture(folders.FirstFolderImage()); };
}

void TaskMain::FormCreate() {
    folders.MakeFolderRows();                                   // the folders' rows; their paths after the first paint
    markStart("folders.MakeFolderRows");
    frame.FitToPanel();                                         // the form fits its panel
    markStart("frame.FitToPanel");
    frame.SetRegion();                                          // then takes its rounded shape
    markStart("frame.SetRegion");
    if (frame.ProbeTransparency() == LayeredSupport::Missing)   // can it be see-through?
        appearance.DisableOpacity();
    markStart("frame.ProbeTransparency");
    if (frame.transparencyAvailable) appearance.Apply(settings.LoadOpacity()); // its opacity, only where it can
    markStart("settings.LoadOpacity");
    shell.WidenDropDown();                                      // the command list's width
    markStart("shell.WidenDropDown");
    appearance.WidenColourLists();
    markStart("appearance.WidenColourLists");
    LoadSettings();                                             // the general settings
    markStart("LoadSettings");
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
    tray.Add(frame.buttonOpen->hint);                           // the tray icon, when chosen
    markStart("tray.Add");
    appearance.CheckBoxTimeClick();                             // the clock, when chosen
    markStart("appearance.CheckBoxTimeClick");
    filters.ShowBrowserChoice();                                // the browser choice
    markStart("filters.ShowBrowserChoice");
    filters.ShowBrowserPictures();
    markStart("filters.ShowBrowserPictures");
    filters.ShowFolderPicture(folders.FirstFolderImage());      // the filters' pictures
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
    if (frame.transparencyAvailable) settings.SaveOpacity(appearance.CollectOpacity());
    SaveSettings();
    launcher.SaveLaunchChecks();
}

void TaskMain::LoadSettings() {
    const GeneralSettings s = settings.Load();
    strip.Apply(s);
    launcher.Apply(s);
    frame.Apply(s);
    shell.Apply(s);
    arrangement.Apply(s);
    appearance.Apply(s);
    filters.Apply(s);
    folders.Apply(s);
    // The per-window menu's opening sets the favourites' captions and checks.
    perWindowMenu.PopupMenuListViewPopup();
    folders.PopupMenuListView2Popup();
}

void TaskMain::SaveSettings() {
    GeneralSettings s;
    strip.Collect(s);
    launcher.Collect(s);
    frame.Collect(s);
    shell.Collect(s);
    arrangement.Collect(s);
    appearance.Collect(s);
    filters.Collect(s);
    folders.Collect(s);
    perWindowMenu.Collect(s);
    settings.Save(s);
}

void TaskMain::Relist() {
    taskBar.EnumerateWindows();
    taskBar.FillWindowList();
}

void TaskMain::Refill() { taskBar.FillWindowList(); }

void TaskMain::ModeChanged() { taskBar.ListView1Click(); }

void TaskMain::ToggleFold() {
    if (frame.Unfolded) {
        frame.Fold();
    } else {
        folders.ListWhenNeeded();
        frame.Unfold();
        taskBar.UnselectFirstRow();
        Relist();
    }
    ModeChanged();
}

void TaskMain::Tick() {
    appearance.FlashTitle();                                 // the blink
    appearance.ShowClock();                                  // the clock
    if (refresh.WatchCorner()) strip.MainFormShowClick();    // the top-left corner
    appearance.RestoreOpacity(refresh.TimerCursorPos);       // the opacity
    taskBar.ShowUndo(table.UndoAvailable);                   // "Undo"
    const TaskBarTab::View view = taskBar.RowsInView();
    refresh.ResolveRows(true, frame.Unfolded, view.first, view.end);
    if (refresh.AnyCheckedWindowMoved()) taskBar.ShowUndo(true);  // the checked windows moved
    taskBar.SetListHint(refresh.TimerCursorPos);             // the hint
    // An empty list forgets the personal group.
    if (table.RowCount() == 0 && windowGroups.MyGroupHandles) windowGroups.ClearPersonalGroup();
    if (table.RowCount() > 0 && frame.Unfolded) taskBar.ColourRows(refresh.RowWindows(), p.win.foreground());
    taskBar.SnapScroll();                                    // whole rows
}

void TaskMain::ColourRowsInView() {
    if (table.RowCount() == 0 || !frame.Unfolded) return;
    const TaskBarTab::View view = taskBar.RowsInView();
    refresh.ResolveRows(false, true, view.first, view.end);
    taskBar.ColourRows(refresh.RowWindows(), p.win.foreground());
}

void TaskMain::HotKeyPressed() {
    if (strip.HotKeyPress() == HotKeyAction::Fold) {
        ToggleFold();
        return;
    }
    strip.ShowInFront();
    host.focus(*taskBar.listView1);
}

}  // namespace wd
