#pragma once
// The special folders: the "Setting" tab's choice of the sixteen folders,
// the "Launcher" tab's list of the chosen ones, and opening one in the file
// manager in the state its menu keeps.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/GeneralSettings.h"
#include "ui/Model.h"

#include "form/Area.h"

namespace wd {

class PerWindowMenu;
class MessagePump;
class MainOperations;
class WindowTable;

class SpecialFolders : public Area {
public:
    SpecialFolders(Platform& p, ui::Host& host, ui::Form& form, WindowTable& table, MessagePump& pump,
                   MainOperations& ops, const PerWindowMenu& perWindowMenu);

    static constexpr std::size_t kCount = 16;
    // How long a start may take before its window is given up: the file
    // manager's readiness, then its window.
    static constexpr std::uint32_t kIdleWaitMs = 5000;
    static constexpr std::uint32_t kWindowWaitMs = 10000;

    std::array<std::string, kCount> SpecialFolderPaths;
    std::vector<std::string> ShownFolderPaths;  // one per row of ListView2

    // The folders were listed: their icons are known.
    std::function<void()> onListed;
    // The first folder's icon in the program's image list, or -1.
    int FirstFolderImage() const;

    // The check marks of the "Setting" tab's rows.
    void Apply(const GeneralSettings& s);
    void Collect(GeneralSettings& s) const;

    // The choice, on the "Setting" tab.
    void build(ui::Control& sheet);
    // The chosen folders and their menu, on the "Launcher" tab.
    void buildFolderList(ui::Control& sheet);

    // Start-up step: a row for each folder on the "Setting" tab, to take
    // the loaded check marks; their paths, names and icons (the shell's
    // slowest answers of the start) follow once the strip has been drawn,
    // or as soon as a list or a path is needed, whichever comes first.
    void MakeFolderRows();
    void ListWhenNeeded();

    // The paths, then a row for each on the "Setting" tab.
    void ResolveSpecialFolders();
    void ListFoldersOnOffer();

    std::string GetSpecialFolderPath(int csidl);
    void AddFolderRow(const std::string& path, const std::string& caption, ui::ListView& view);
    void ListView3Click();
    void ListView2DblClick();
    void ListView2KeyDown(unsigned key);
    void PopupMenuListView2Popup();
    void PopupListView2NormalClick();

private:
    ui::Control* groupBoxFolder = nullptr;
    ui::ListView* listView3 = nullptr;  // which special folders are on offer ("Setting")
    ui::ListView* listView2 = nullptr;  // the folders on offer, to open ("Launcher")
    ui::PopupMenu* popupMenuListView2 = nullptr;  // the window state they open in
    ui::MenuItem* popupListView2Normal = nullptr;
    ui::MenuItem* popupListView2Maximize = nullptr;
    ui::MenuItem* popupListView2Minimize = nullptr;
    ui::MenuItem* popupListView2Favorite = nullptr;
    ui::MenuItem* popupListView2FilePass = nullptr;
    // Lists the folders once the strip has been drawn.
    ui::Timer* timerFolders = nullptr;

    Platform& p;
    ui::Host& host;
    ui::Form& form;
    WindowTable& table;
    MessagePump& pump;
    MainOperations& ops;
    const PerWindowMenu& perWindowMenu;
    bool listed_ = false;
    void OpenFolder(std::size_t row);
    // The start information's rectangle: the current favourite placement.
    Rect FavouritePlacement();
};

}  // namespace wd
