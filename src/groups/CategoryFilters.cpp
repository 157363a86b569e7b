// The folder and browser filters and the browser choice.
#include "groups/CategoryFilters.h"

#include "app/TaskMain.h"
#include "groups/ClassSets.h"
#include "groups/RowFlips.h"
#include "ui/Build.h"

namespace wd {

CategoryFilters::CategoryFilters(TaskMain& main) : Area(main), p(main.p) {}

void CategoryFilters::build() {
    ui::Form& form = m.form;
    TaskBarTab& tab = m.taskBar;
    popupMenuBitBtnBrowser = &form.add<ui::PopupMenu>("PopupMenuBitBtnBrowser", &form);
    static const char* const kCaptions[groups::kBrowserItems] = {"InternetExplorer(&I)", "Netscape(&N)", "Opera(&O)",
                                                                 "All(&A)"};
    for (std::size_t n = 0; n < groups::kBrowserItems; ++n) {
        ui::MenuItem& item = ui::addMenuItem(form, *popupMenuBitBtnBrowser, ui::Numbered("Browser", n), kCaptions[n]);
        item.radioItem = true;
        item.onClick = [this, n] { BrowserClick(n); };
    }
    ui::MenuItem* all = popupMenuBitBtnBrowser->items[groups::kBrowserAll];
    all->hint = "ﾌﾞﾗｳｻﾞの選択解除";
    all->checked = true;

    tab.bitBtnFolder->hint = "ﾌｫﾙﾀﾞの選択解除";
    tab.bitBtnFolder->onClick = [this] { BitBtnFolderClick(); };
    tab.bitBtnBrowser->hint = "ﾌﾞﾗｳｻﾞの選択をします";
    tab.bitBtnBrowser->image = groups::BrowserPicture(groups::kBrowserAll);
    tab.bitBtnBrowser->popupMenu = popupMenuBitBtnBrowser;
    tab.bitBtnBrowser->onClick = [this] { BitBtnBrowserClick(); };

    ui::PopupMenu& select = *m.windowGroups.popupMenuSelect;
    popupMenuFolder = &ui::addMenuItem(form, select, "PopupMenuFolder", "ﾌｫﾙﾀﾞ(&F)");
    popupMenuBrowser = &ui::addMenuItem(form, select, "PopupMenuBrowser", "ﾌﾞﾗｳｻﾞ(&B)");
    popupMenuFolder->onClick = [this] { BitBtnFolderClick(); };
    popupMenuBrowser->onClick = [this] { BitBtnBrowserClick(); };
}

std::optional<std::size_t> CategoryFilters::BrowserChoice() const {
    for (std::size_t n = 0; n < popupMenuBitBtnBrowser->items.size(); ++n)
        if (popupMenuBitBtnBrowser->items[n]->checked) return n;
    return std::nullopt;
}

void CategoryFilters::BitBtnFolderClick() {
    groups::FlipRowsOfClasses(m.table, p.win, groups::FolderClasses());
    m.taskBar.ListView1Click();
}

void CategoryFilters::BitBtnBrowserClick() {
    groups::FlipRowsOfClasses(m.table, p.win, groups::BrowserClasses(BrowserChoice()));
    m.taskBar.ListView1Click();
}

void CategoryFilters::BrowserClick(std::size_t n) {
    if (n >= popupMenuBitBtnBrowser->items.size()) return;
    popupMenuBitBtnBrowser->items[n]->setChecked(true);
    ShowBrowserChoice();
}

void CategoryFilters::ShowBrowserChoice() {
    const std::optional<std::size_t> n = BrowserChoice();
    if (!n || groups::BrowserPicture(*n).empty()) return;
    ui::Control& button = *m.taskBar.bitBtnBrowser;
    button.image = popupMenuBrowser->bitmapResource = groups::BrowserPicture(*n);
    button.imageIndex = -1;
    button.hint = groups::BrowserHint(*n);
}

void CategoryFilters::ShowBrowserPictures() {
    for (std::size_t n = 0; n < popupMenuBitBtnBrowser->items.size(); ++n)
        popupMenuBitBtnBrowser->items[n]->bitmapResource = ui::Numbered("BITMAP", n);
}

void CategoryFilters::ShowFolderPicture() {
    ui::Control& button = *m.taskBar.bitBtnFolder;
    const auto& folders = m.folders.listView3->items;
    if (!folders.empty() && folders.front().imageIndex >= 0) {
        button.image.clear();
        popupMenuFolder->bitmapResource.clear();
        button.imageIndex = popupMenuFolder->imageIndex = folders.front().imageIndex;
    } else {
        button.image = popupMenuFolder->bitmapResource = kFolderPicture;
        button.imageIndex = popupMenuFolder->imageIndex = -1;
    }
}

}  // namespace wd
