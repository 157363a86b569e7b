// Program entry, the start-up steps of the main form, and its close request.
#include "app/TaskMain.h"

#include <exception>
#include <functional>
#include <utility>

#include "ui/Texts.h"

namespace wd {

std::unique_ptr<TaskMain> StartProgram(Platform& platform, ui::Host& host, StartTrace trace) {
    if (!platform.sys.acquireSingleInstance("WinDeckOneCopyMutex")) return nullptr;
    trace.mark("single instance");
    // Made before the settings are read; the title reads the same in either language.
    host.createApplicationWindow(lang::Text(lang::Language::Japanese, "Frame.Title"));
    trace.mark("application window");
    auto main = std::make_unique<TaskMain>(platform, host, trace);
    trace.mark("model built");
    host.attach(main->form);
    trace.mark("main window made");
    ui::dispatch(host, [&] { main->FormCreate(); });
    TitleStrip& strip = main->strip;
    strip.aboutBox = std::make_unique<TAboutBox>(platform, main->form);
    host.attach(strip.aboutBox->form);
    ui::dispatch(host, [&] { strip.aboutBox->FormCreate(); });
    trace.mark("About box");
    return main;
}

TaskMain::TaskMain(Platform& platform, ui::Host& h, StartTrace startTrace)
    : p(platform),
      host(h),
      trace(std::move(startTrace)),
      table(platform),
      pump(platform),
      tray(platform, h, form),
      settings(platform.files),
      frame(platform, h, form, pump, tray, *this),
      strip(platform, h, form, frame, tray, *this),
      taskBar(platform, h, form, table, *this, frame),
      titleMenu(platform, form, table),
      arrangement(platform, h, form, table, pump, *this, taskBar),
      perWindowMenu(platform, h, form, table, *this, taskBar, arrangement),
      windowGroups(platform, form, table, *this, taskBar, perWindowMenu),
      filters(platform, form, table, *this, taskBar),
      launcher(platform, h, form, table, pump, *this, perWindowMenu),
      shell(platform, h, form, table, tray, arrangement, launcher),
      folders(platform, h, form, table, pump, *this, perWindowMenu),
      appearance(platform, form, table, frame, *this),
      refresh(platform, table) {
    // The windows of the controls are made in this order, which is also
    // the order the Tab key moves in.
    using Page = Frame::Page;
    frame.build();
    taskBar.build(frame.Sheet(Page::TaskBar));
    titleMenu.build();
    appearance.build(frame.Sheet(Page::Setting));
    folders.build(frame.Sheet(Page::Setting));
    launcher.build(frame.Sheet(Page::Setting));
    shell.build(frame.Sheet(Page::Launcher));
    folders.buildFolderList(frame.Sheet(Page::Launcher));
    launcher.buildLauncherTab(frame.Sheet(Page::Launcher));
    arrangement.build();
    perWindowMenu.build();
    windowGroups.build();
    filters.build(windowGroups.SelectMenu());  // its items join "▼"'s menu
    strip.build();
    ui::ShowTexts(form);  // every control's texts, by its name
    joinForm();
    joinTitleStrip();
    joinTaskBarTab();
    joinTrayAndFolders();
}

void TaskMain::joinForm() {
    form.onCloseRequest = [this] { RequestClose(); };
    form.onEndSession = [this] { EndSession(); };
    form.onHotKey = [this](int id) {
        if (id == TitleStrip::kHotKeyId) HotKeyPressed();
    };
    form.onDisplayChange = [this] {
        if (frame.BringIntoReach()) host.refresh();
    };
    frame.onTimer = [this] { Tick(); };
}

void TaskMain::joinTitleStrip() {
    frame.onTitleDblClick = [this] { strip.LabelTitleDblClick(); };
    frame.onStripMouseDown = [this](const ui::MouseEvent& e) { strip.Panel1MouseDown(e); };
    frame.onHideClick = [this] { strip.MainFormShowClick(); };
    frame.onListupClick = [this] { taskBar.ButtonListupClick(); };
    frame.onSmallMouseDown = [this](const ui::MouseEvent& e) { arrangement.ButtonSmallMouseDown(e); };
    frame.onOpenClick = [this] { shell.ButtonOpenClick(); };
    frame.SetTitleMenu(titleMenu.Menu());
    frame.SetSelectMenu(windowGroups.SelectMenu());
    frame.SetOpenMenu(shell.OpenMenu());
    shell.onOpenHint = [this](const std::string& hint) { frame.SetOpenHint(hint); };
    strip.onMiddlePress = [this] { perWindowMenu.FavouriteMiddleClick(); };
    strip.onOwnMonitorChosen = [this](bool on) { arrangement.OwnMonitor = on; };
    strip.onEnglishChosen = [this](bool on) { SwitchLanguage(on ? lang::Language::English : lang::Language::Japanese); };
    titleMenu.onTimeDate = [this] { shell.PopupMenuTimeDateClick(); };
    titleMenu.onTaskManager = [this] { shell.PopupTaskmgrClick(); };
    titleMenu.onProperties = [this] { shell.PopupPropertyClick(); };
}

void TaskMain::joinTaskBarTab() {
    taskBar.onScroll = [this] { ColourRowsInView(); };
    taskBar.onFilling = [this] { perWindowMenu.FavouriteArmed = false; };
    taskBar.onMiddlePress = [this] { perWindowMenu.FavouriteMiddleClick(); };
    taskBar.onKeyMenu = [this](std::optional<Hwnd> w, const std::string& title, Point at) {
        perWindowMenu.OpenBesideRow(w, title, at);
    };
    taskBar.onGroupClick = [this] { windowGroups.BitBtnGroup1Click(); };
    taskBar.onMyGroupClick = [this] { windowGroups.BitBtnMyGroup1Click(); };
    taskBar.onFolderClick = [this] { filters.BitBtnFolderClick(); };
    taskBar.onBrowserClick = [this] { filters.BitBtnBrowserClick(); };
    perWindowMenu.onGroupRegister = [this](std::size_t k) { windowGroups.ListViewG0Click(k); };
    perWindowMenu.onMyGroupRegister = [this] { windowGroups.ListViewMyGroupClick(); };
}

void TaskMain::joinTrayAndFolders() {
    tray.onLeftClick = [this] { strip.MainFormShowClick(); };
    tray.onMiddleClick = [this] { shell.ButtonOpenClick(); };
    tray.menu = &titleMenu.Menu();
    folders.onListed = [this] {
        filters.ShowFolderPicture(folders.FirstFolderImage());
        trace.mark("folders listed");
    };
}

void TaskMain::FormCreate() {
    // Each step is named as the start trace marks it once the step is done.
    const std::pair<const char*, std::function<void()>> steps[] = {
        // The folders' rows; their paths after the first paint.
        {"folders.MakeFolderRows", [this] { folders.MakeFolderRows(); }},
        {"frame.FitToPanel", [this] { frame.FitToPanel(); }},  // the form fits its panel
        {"frame.SetRegion", [this] { frame.SetRegion(); }},    // then takes its rounded shape
        {"frame.ProbeTransparency", [this] {                   // can it be see-through?
             if (frame.ProbeTransparency() == LayeredSupport::Missing) appearance.DisableOpacity();
         }},
        {"settings.LoadOpacity", [this] {  // its opacity, only where it can
             if (frame.transparencyAvailable) appearance.Apply(settings.LoadOpacity());
         }},
        {"shell.WidenDropDown", [this] { shell.WidenDropDown(); }},  // the command list's width
        {"appearance.WidenColourLists", [this] { appearance.WidenColourLists(); }},
        {"LoadSettings", [this] { LoadSettings(); }},                      // the general settings
        {"frame.ShowLoadedPage", [this] { frame.ShowLoadedPage(); }},      // the tab they chose
        {"launcher.CreateRows", [this] { launcher.CreateRows(); }},        // the launcher rows they count
        {"shell.ListCommandsInHint", [this] { shell.ListCommandsInHint(); }},  // the shell commands in the hint
        {"appearance.ApplyTitleColours", [this] {  // the title's colours
             // A write that fails here is told once, after the last step.
             appearance.HoldWriteFailures(true);
             appearance.ApplyTitleColours();
         }},
        {"appearance.ApplyFormColour", [this] { appearance.ApplyFormColour(); }},  // the background colour
        {"folders.ListView3Click", [this] { folders.ListView3Click(); }},
        {"frame.SetHintStyle", [this] {  // the hints' style
             appearance.HoldWriteFailures(false);
             frame.SetHintStyle();
         }},
        {"shell.ComboBox1Select", [this] { shell.ComboBox1Select(); }},  // the chosen shell command
        {"tray.Add", [this] { tray.Add(shell.OpenHint()); }},            // the tray icon, when chosen
        {"appearance.CheckBoxTimeClick", [this] { appearance.CheckBoxTimeClick(); }},  // the clock, when chosen
        {"filters.ShowBrowserChoice", [this] { filters.ShowBrowserChoice(); }},        // the browser choice
        {"filters.ShowBrowserPictures", [this] { filters.ShowBrowserPictures(); }},
        {"filters.ShowFolderPicture", [this] {  // the filters' pictures
             filters.ShowFolderPicture(folders.FirstFolderImage());
         }},
        {"windowGroups.WireGroupHandlers", [this] { windowGroups.WireGroupHandlers(); }},  // the group menus' handlers
        {"titleMenu.EnableTaskManagerOnNt", [this] { titleMenu.EnableTaskManagerOnNt(); }},  // the task manager on NT
        {"frame.MakeTopmost", [this] { frame.MakeTopmost(); }},            // always on top
        {"strip.LabelTitleDblClick", [this] { strip.LabelTitleDblClick(); }},  // last: start folded
    };
    for (const auto& [name, step] : steps) {
        step();
        trace.mark(name);
    }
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
    if (s.language != form.language) ApplyLanguage(s.language);  // before anything shows a text
    strip.Apply(s);
    launcher.Apply(s);
    frame.Apply(s.activePage, s.position);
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
    frame.Collect(s.activePage, s.position);
    shell.Collect(s);
    arrangement.Collect(s);
    appearance.Collect(s);
    filters.Collect(s);
    folders.Collect(s);
    perWindowMenu.Collect(s);
    settings.Save(s);
}

void TaskMain::ApplyLanguage(lang::Language language) {
    form.language = settings.language = language;
    ui::ShowTexts(form);
    if (strip.aboutBox) {
        strip.aboutBox->form.language = language;
        ui::ShowTexts(strip.aboutBox->form);
        strip.aboutBox->FormCreate();
    }
}

void TaskMain::SwitchLanguage(lang::Language language) {
    ApplyLanguage(language);
    // What the static texts do not hold: each area shows its state anew.
    taskBar.ShowModeTexts();
    launcher.ShowTexts();
    shell.ListCommandsInHint();
    shell.ComboBox1Select();
    appearance.CheckBoxTimeClick();
    appearance.NameColours();
    appearance.ShowClock();
    filters.ShowBrowserChoice();
    perWindowMenu.SetFavouriteCaptions();
    taskBar.SetListHint(refresh.TimerCursorPos);
    host.refresh();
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
    taskBar.FocusList();
}

}  // namespace wd
