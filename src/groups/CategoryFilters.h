#pragma once
// The filters by kind of window: the folder button flips the checks of the
// file manager's folder windows, the browser button those of the chosen
// browser's windows (or of all three); the choice shows as the button's
// picture and hint, and the settings file keeps it.
#include <cstddef>
#include <optional>

#include "platform/Platform.h"
#include "settings/GeneralSettings.h"
#include "ui/Model.h"

#include "form/Area.h"

namespace wd {

class TaskBarTab;
class MainOperations;
class WindowTable;

class CategoryFilters : public Area {
public:
    CategoryFilters(Platform& p, ui::Form& form, WindowTable& table, MainOperations& ops, TaskBarTab& taskBar);

    // The picture of the folder button until a special folder gives its own.
    static constexpr const char* kFolderPicture = "FOLDER";

    // Its items join "▼"'s menu, `select`.
    void build(ui::PopupMenu& select);

    // The browser choice, a radio group: a later true one clears an
    // earlier one.
    void Apply(const GeneralSettings& s);
    void Collect(GeneralSettings& s) const;

    void BitBtnFolderClick();
    void BitBtnBrowserClick();
    void BrowserClick(std::size_t n);  // Browser0Click to Browser3Click
    // The chosen browser's picture on the button and its item in "▼"'s
    // menu, and its hint; nothing changes without a choice.
    void ShowBrowserChoice();
    // Start-up: each browser item shows its own picture.
    void ShowBrowserPictures();
    // The folder button and its item show the first special folder's
    // icon (-1 before the folders are listed, or without one), or the
    // program's own folder picture.
    void ShowFolderPicture(int firstFolderImage);
    // The checked item of the browser choice, if any.
    std::optional<std::size_t> BrowserChoice() const;

private:
    ui::PopupMenu* popupMenuBitBtnBrowser = nullptr;  // Browser0 to Browser3
    ui::MenuItem* popupMenuFolder = nullptr;          // in "▼"'s menu
    ui::MenuItem* popupMenuBrowser = nullptr;

    Platform& p;
    ui::Form& form;
    WindowTable& table;
    MainOperations& ops;
    TaskBarTab& taskBar;
};

}  // namespace wd
