// Which windows are listed, and the rows built for them.
#include <memory>
#include <new>
#include <utility>

#include "app/Frame.h"
#include "app/MainOperations.h"
#include "groups/PerWindowMenu.h"
#include "text/Cp932.h"
#include "winlist/Listing.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

void TaskBarTab::EnumerateWindows() {
    WindowTable& t = table;
    if (t.WindowHandles && t.WindowClasses) {
        t.WindowHandles->clear();
        t.WindowClasses->clear();
    } else {
        t.WindowHandles.emplace();
        t.WindowClasses.emplace();
    }
    for (ListedWindow& w : t.catalog().ListWindows(p.proc.currentProcessId(), EnumerationCount)) {
        t.WindowHandles->push_back(w.window);
        t.WindowClasses->push_back(std::move(w.className));
    }
    ui::ProgressBar& bar = *frame.progressBar1;
    bar.visible = true;
    bar.max = EnumerationCount;
    bar.position = 0;
    for (int i = 0; i <= EnumerationCount; ++i) bar.stepIt();
    bar.visible = false;
}

void TaskBarTab::FillWindowList() {
    WindowTable& t = table;
    t.NextRow = 0;
    perWindowMenu.FavouriteArmed = false;
    listView1->items.clear();
    if (t.WindowHandles && !t.WindowHandles->empty()) {
        const std::unique_ptr<FillLookup> look = t.catalog().BeginFill();
        fill_ = look.get();
        struct Done {
            FillLookup*& fill;
            ~Done() { fill = nullptr; }
        } done{fill_};
        try {
            for (std::size_t i = 0; i < t.WindowHandles->size(); ++i) {
                const Hwnd w = t.CurrentWindow = (*t.WindowHandles)[i];
                const RowLook row = look->Look(w);
                const std::string title = text::cutToBytes(row.title, 70);
                if (winlist::IsFolderClass(row.className)) AddFolderWindowRow(row.path, title);
                else AddWindowRow(row.path, title);
            }
        } catch (const std::bad_alloc&) {
            host.message("メモリ不足です。終了します。");
            ops.RequestClose();
            return;
        }
    }
    t.RestoreChecks();
    ListView1Click();
}

void TaskBarTab::ButtonListupClick() {
    EnumerateWindows();
    FillWindowList();
}

void TaskBarTab::AddWindowRow(const std::string& path, const std::string& title) {
    addRow(iconIndex(path, IconKind::File), title);
}

// Folder windows get the open-folder icon whatever their path.
void TaskBarTab::AddFolderWindowRow(const std::string& path, const std::string& title) {
    addRow(iconIndex(path, IconKind::OpenFolder), title);
}

int TaskBarTab::iconIndex(const std::string& path, IconKind kind) {
    if (fill_) return fill_->IconIndex(path, kind);
    return table.catalog().BeginFill()->IconIndex(path, kind);
}

void TaskBarTab::addRow(int imageIndex, const std::string& title) {
    listView1->systemSmallImages = true;
    ui::ListItem item;
    item.imageIndex = imageIndex;
    item.text = title;  // read by screen readers
    item.label = title;
    listView1->items.push_back(item);
    ++table.NextRow;
}

}  // namespace wd
