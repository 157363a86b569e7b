// The folder and browser filters and the browser choice.
#include "groups/CategoryFilters.h"

#include "form/MainOperations.h"
#include "groups/ClassSets.h"
#include "groups/RowFlips.h"
#include "ui/Build.h"
#include "ui/Texts.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

// Stores references only, so the objects passed must outlive this one. The menu pointers stay null
// until build, and the methods below use them unchecked, so build comes first.
CategoryFilters::CategoryFilters(Platform& p_, ui::Form& form_, WindowTable& table_, MainOperations& ops_,
                                 TaskBarTab& taskBar_)
    : p(p_), form(form_), table(table_), ops(ops_), taskBar(taskBar_) {}

void CategoryFilters::build(ui::PopupMenu& select) {
    popupMenuBitBtnBrowser = &form.add<ui::PopupMenu>("PopupMenuBitBtnBrowser", &form);
    for (std::size_t n = 0; n < groups::kBrowserItems; ++n) {
        ui::MenuItem& item = ui::addMenuItem(form, *popupMenuBitBtnBrowser, ui::Numbered("Browser", n), {});
        item.radioItem = true;
        item.onClick = [this, n] { BrowserClick(n); };
    }
    ui::MenuItem* all = popupMenuBitBtnBrowser->items[groups::kBrowserAll];
    all->checked = true;

    taskBar.ShowBrowserPicture(groups::BrowserPicture(groups::kBrowserAll), ui::Text(form, "TaskMain.BitBtnBrowser:hint"));
    taskBar.SetBrowserMenu(*popupMenuBitBtnBrowser);

    popupMenuFolder = &ui::addMenuItem(form, select, "PopupMenuFolder", {});
    popupMenuBrowser = &ui::addMenuItem(form, select, "PopupMenuBrowser", {});
    popupMenuFolder->onClick = [this] { BitBtnFolderClick(); };
    popupMenuBrowser->onClick = [this] { BitBtnBrowserClick(); };
}

// The choice is read from the menu's checks, with no second copy kept in this class; the first
// checked item wins.
std::optional<std::size_t> CategoryFilters::BrowserChoice() const {
    for (std::size_t n = 0; n < popupMenuBitBtnBrowser->items.size(); ++n)
        if (popupMenuBitBtnBrowser->items[n]->checked) return n;
    return std::nullopt;
}

void CategoryFilters::BitBtnFolderClick() {
    groups::FlipRowsOfClasses(table, p.win, groups::FolderClasses());
    ops.ModeChanged();
}

void CategoryFilters::BitBtnBrowserClick() {
    // Without a choice the class set passed on is empty.
    groups::FlipRowsOfClasses(table, p.win, groups::BrowserClasses(BrowserChoice()));
    ops.ModeChanged();
}

void CategoryFilters::BrowserClick(std::size_t n) {
    if (n >= popupMenuBitBtnBrowser->items.size()) return;
    popupMenuBitBtnBrowser->items[n]->setChecked(true);
    ShowBrowserChoice();
}

void CategoryFilters::ShowBrowserChoice() {
    const std::optional<std::size_t> n = BrowserChoice();
    if (!n || groups::BrowserPicture(*n).empty()) return;
    popupMenuBrowser->bitmapResource = groups::BrowserPicture(*n);
    taskBar.ShowBrowserPicture(groups::BrowserPicture(*n), groups::BrowserHint(*n, form.language));
}

void CategoryFilters::ShowBrowserPictures() {
    for (std::size_t n = 0; n < popupMenuBitBtnBrowser->items.size(); ++n)
        popupMenuBitBtnBrowser->items[n]->bitmapResource = ui::Numbered("BITMAP", n);
}

void CategoryFilters::Apply(const GeneralSettings& s) {
    // Both lengths bound the loop; items without a stored entry keep their check.
    auto& items = popupMenuBitBtnBrowser->items;
    for (std::size_t i = 0; i < items.size() && i < s.browsers.size(); ++i) items[i]->setChecked(s.browsers[i]);
}

void CategoryFilters::Collect(GeneralSettings& s) const {
    const auto& items = popupMenuBitBtnBrowser->items;
    for (std::size_t i = 0; i < items.size() && i < s.browsers.size(); ++i) s.browsers[i] = items[i]->checked;
}

void CategoryFilters::ShowFolderPicture(int firstFolderImage) {
    if (firstFolderImage >= 0) {
        popupMenuFolder->bitmapResource.clear();
        popupMenuFolder->imageIndex = firstFolderImage;
    } else {
        popupMenuFolder->bitmapResource = kFolderPicture;
        popupMenuFolder->imageIndex = -1;
    }
    taskBar.ShowFolderPicture(popupMenuFolder->bitmapResource, popupMenuFolder->imageIndex);
}

}  // namespace wd
