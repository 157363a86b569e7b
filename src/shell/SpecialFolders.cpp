#include "shell/SpecialFolders.h"

#include <algorithm>
#include <set>

#include "form/Events.h"
#include "form/MainOperations.h"
#include "form/MessagePump.h"
#include "groups/FavouriteSlots.h"
#include "groups/PerWindowMenu.h"
#include "launcher/CommandLine.h"
#include "launcher/LaunchRules.h"
#include "settings/IniFile.h"
#include "shell/ShellRules.h"
#include "ui/Build.h"
#include "winlist/WindowTable.h"

namespace wd {

SpecialFolders::SpecialFolders(Platform& p_, ui::Host& host_, ui::Form& form_, WindowTable& table_, MessagePump& pump_,
                               MainOperations& ops_, const PerWindowMenu& perWindowMenu_)
    : p(p_), host(host_), form(form_), table(table_), pump(pump_), ops(ops_), perWindowMenu(perWindowMenu_) {}

namespace {

// The sixteen special folders in their fixed order, by shell identifier:
// desktop, programs, start menu, documents, favourites, start-up, recent,
// send to, network shortcuts, fonts, templates, application data, printer
// shortcuts, the browser's cache, its cookies and its history.
constexpr int kFolderIds[SpecialFolders::kCount] = {0, 2, 11, 5, 6, 7, 8, 9, 19, 20, 21, 26, 27, 32, 33, 34};

const char* const kSetting = "Setting";

}  // namespace

void SpecialFolders::build(ui::Control& tab) {
    // The captions, hints and lists: the texts table, by the controls' names.
    groupBoxFolder = &ui::place(form, "GroupBoxFolder", &tab, rectXYWH(0, 182, 177, 60), {},
                                ui::Kind::GroupBox);
    listView3 = &ui::place<ui::ListView>(form, "ListView3", groupBoxFolder, rectXYWH(2, 16, 172, 40));
    listView3->checkBoxes = true;
    listView3->onClick = [this] { ListView3Click(); };
    timerFolders = &form.add<ui::Timer>("TimerFolders", &form);
    timerFolders->interval = 1;
    timerFolders->enabled = false;
    timerFolders->onTimer = [this] { ListWhenNeeded(); };
}

void SpecialFolders::buildFolderList(ui::Control& tab) {
    listView2 = &ui::place<ui::ListView>(form, "ListView2", &tab, rectXYWH(0, 22, 177, 121));
    listView2->onDblClick = [this] { ListView2DblClick(); };
    listView2->onKeyDown = [this](unsigned key) { ListView2KeyDown(key); };
    listView2->wantsKeys = {ui::key::Space, ui::key::Enter};

    popupMenuListView2 = &form.add<ui::PopupMenu>("PopupMenuListView2", &form);
    auto item = [&](const char* name, const char* caption) {
        ui::MenuItem& i = ui::addMenuItem(form, *popupMenuListView2, name, caption);
        i.autoCheck = true;
        i.onClick = [this] { PopupListView2NormalClick(); };
        return &i;
    };
    popupListView2Normal = item("PopupListView2Normal", "");
    popupListView2Maximize = item("PopupListView2Maximize", "");
    popupListView2Minimize = item("PopupListView2Minimize", "");
    popupListView2Favorite = item("PopupListView2Favorite", "");
    for (ui::MenuItem* radio : {popupListView2Normal, popupListView2Maximize, popupListView2Minimize,
                                popupListView2Favorite})
        radio->radioItem = true;
    popupListView2Normal->checked = true;
    ui::addMenuItem(form, *popupMenuListView2, "N21", "-");
    popupListView2FilePass = item("PopupListView2FilePass", "");
    popupMenuListView2->onPopup = [this] { PopupMenuListView2Popup(); };
    listView2->popupMenu = popupMenuListView2;
}

void SpecialFolders::MakeFolderRows() {
    // Blank rows, one for each folder, give Apply somewhere to put the stored checks before any
    // path or icon has been looked up.
    listView3->items.assign(kCount, ui::ListItem{});
    // A timer's message comes only when nothing else waits, the painting
    // included.
    timerFolders->enabled = true;
}

void SpecialFolders::ListWhenNeeded() {
    timerFolders->enabled = false;
    if (listed_) return;
    listed_ = true;
    std::array<bool, kCount> checks{};
    for (std::size_t i = 0; i < kCount && i < listView3->items.size(); ++i) checks[i] = listView3->items[i].checked;
    ResolveSpecialFolders();
    ListFoldersOnOffer();
    for (std::size_t i = 0; i < kCount; ++i) listView3->items[i].checked = checks[i];
    ListView3Click();
    fire(onListed);
}

void SpecialFolders::ResolveSpecialFolders() {
    for (std::size_t i = 0; i < kCount; ++i) SpecialFolderPaths[i] = GetSpecialFolderPath(kFolderIds[i]);
}

void SpecialFolders::ListFoldersOnOffer() {
    listView3->items.clear();
    // A folder whose path came back empty still gets its row, with an empty caption. Skipping it
    // would shift the later rows away from their paths and their stored checks.
    for (const std::string& path : SpecialFolderPaths) AddFolderRow(path, shell::LastPathComponent(path), *listView3);
}

std::string SpecialFolders::GetSpecialFolderPath(int csidl) { return p.shell.specialFolderPath(csidl); }

void SpecialFolders::AddFolderRow(const std::string& path, const std::string& caption, ui::ListView& view) {
    view.systemSmallImages = true;
    ui::ListItem row;
    row.text = row.label = caption;
    // The generic folder's icon, not the folder's own special one.
    row.imageIndex = p.shell.systemIconIndex(path, IconKind::Folder);
    view.items.push_back(row);
}

void SpecialFolders::ListView3Click() {
    // Before the listing there are no paths yet: the listing runs this.
    if (!listed_) return;
    // Paths and rows are rebuilt together from the same checks, so that a row number finds its
    // path. With folders 0, 2 and 5 checked, row 2 of listView2 stands for SpecialFolderPaths[5].
    ShownFolderPaths.clear();
    for (std::size_t i = 0; i < kCount && i < listView3->items.size(); ++i)
        if (listView3->items[i].checked) ShownFolderPaths.push_back(SpecialFolderPaths[i]);
    listView2->items.clear();
    for (const std::string& path : ShownFolderPaths) AddFolderRow(path, shell::LastPathComponent(path), *listView2);
}

void SpecialFolders::ListView2DblClick() {
    // Makes sure the listing is done, should the double click come ahead of the timer.
    ListWhenNeeded();
    const auto& items = listView2->items;
    const auto selected = std::find_if(items.begin(), items.end(), [](const ui::ListItem& i) { return i.selected; });
    if (selected == items.end()) return;
    // The distance from the first item is the row number, which OpenFolder uses for both the path
    // and the name.
    OpenFolder(static_cast<std::size_t>(selected - items.begin()));
}

void SpecialFolders::ListView2KeyDown(unsigned key) {
    if (key == ui::key::Space || key == ui::key::Enter) ListView2DblClick();
}

void SpecialFolders::PopupMenuListView2Popup() {
    // The file is read again at each opening, so the menu shows what is stored and not what the
    // items last held.
    const settings::IniFile ini(p.files);
    // Radio items in menu order: a later true one clears an earlier one.
    popupListView2Normal->setChecked(ini.readBool(kSetting, "ListView2Normal", true));
    popupListView2Maximize->setChecked(ini.readBool(kSetting, "ListView2Maximize", false));
    popupListView2Minimize->setChecked(ini.readBool(kSetting, "ListView2Minimize", false));
    popupListView2Favorite->setChecked(ini.readBool(kSetting, "ListView2Favorite", false));
    popupListView2FilePass->checked = ini.readBool(kSetting, "ListView2FilePass", false);
}

void SpecialFolders::PopupListView2NormalClick() {
    settings::IniFile ini(p.files);
    ini.writeBool(kSetting, "ListView2Normal", popupListView2Normal->checked);
    ini.writeBool(kSetting, "ListView2Maximize", popupListView2Maximize->checked);
    ini.writeBool(kSetting, "ListView2Minimize", popupListView2Minimize->checked);
    ini.writeBool(kSetting, "ListView2Favorite", popupListView2Favorite->checked);
    ini.writeBool(kSetting, "ListView2FilePass", popupListView2FilePass->checked);
    ini.save(form.language);
}

int SpecialFolders::FirstFolderImage() const {
    // The first row's icon stands for folders in general, since AddFolderRow asks for the generic
    // icon. An empty list gives -1.
    return listView3->items.empty() ? -1 : listView3->items.front().imageIndex;
}

void SpecialFolders::Apply(const GeneralSettings& s) {
    // Stops at the shortest of the three, so rows without a stored value keep their check. Only
    // the checks change here; the second view follows when ListView3Click runs, as it does at the
    // end of the listing.
    for (std::size_t i = 0; i < kCount && i < s.folders.size() && i < listView3->items.size(); ++i)
        listView3->items[i].checked = s.folders[i];
}

void SpecialFolders::Collect(GeneralSettings& s) const {
    for (std::size_t i = 0; i < s.folders.size() && i < listView3->items.size(); ++i)
        s.folders[i] = listView3->items[i].checked;
}

Rect SpecialFolders::FavouritePlacement() {
    const PerWindowMenu::CurrentFavourite current = perWindowMenu.CurrentFavouritePlace();
    if (const auto& f = current.place) return rectXYWH(f->left, f->top, f->width, f->height);
    // No favourite chosen: where the label launch puts a program then.
    return rectXYWH(current.area.left, current.area.top, 640, 480);
}

void SpecialFolders::OpenFolder(std::size_t row) {
    WindowTable& t = table;
    if (row >= ShownFolderPaths.size() || row >= listView2->items.size()) return;
    // Copied: the lists may be rebuilt while we wait.
    const std::string path = ShownFolderPaths[row];
    const std::string name = listView2->items[row].text;
    // A folder that could not be resolved would open some other folder.
    if (path.empty()) return;

    StartInfo info;
    info.application = shell::SystemProgramPath(p.sys.systemFolders(), shell::ProgramHome::Windows, "explorer.exe");
    info.commandLine = launcher::QuotedArgument(info.application) + " " + shell::FileManagerArgument(path);
    info.showCommand = shell::FolderShowCommand(popupListView2Normal->checked, popupListView2Maximize->checked,
                                                popupListView2Minimize->checked, popupListView2Favorite->checked);
    info.usePlacement = true;
    info.placement = FavouritePlacement();
    const bool favourite = popupListView2Favorite->checked;
    const bool fullPathTitle = popupListView2FilePass->checked;

    // The file manager may hand the folder to one that already runs and
    // end: its window is whatever appears, not the started process's.
    std::set<Hwnd> before;
    p.win.enumWindows([&](Hwnd w) { before.insert(w); });
    const StartResult started = p.proc.createProcess(info);
    if (!started.started) {
        host.message(launcher::StartErrorText(p.proc, started.errorCode, form.language));
        return;
    }
    started.process->waitForInputIdle(kIdleWaitMs);

    const std::uint32_t start = p.sys.tickCount();
    Hwnd found = 0;
    for (;;) {
        std::vector<shell::SeenWindow> appeared;
        p.win.enumWindows([&](Hwnd w) {
            if (before.count(w) || !p.win.isVisible(w)) return;
            appeared.push_back({w, p.win.className(w), p.win.windowText(w)});
        });
        found = shell::PickFolderWindow(appeared, name, path, fullPathTitle, p.win.foreground());
        if (found || p.sys.tickCount() - start >= kWindowWaitMs) break;
        pump.WaitPumping(100);
    }
    t.CurrentWindow = found;
    if (found && favourite) {
        const Rect& r = info.placement;
        p.win.moveWindow(found, r.left, r.top, r.width(), r.height());
    }
    ops.Relist();
}

}  // namespace wd
