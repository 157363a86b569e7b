// Which windows are listed, and the rows built for them.
#include <memory>
#include <new>
#include <utility>

#include "form/Events.h"
#include "form/Frame.h"
#include "form/MainOperations.h"
#include "text/Cp932.h"
#include "ui/Texts.h"
#include "winlist/Listing.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

void TaskBarTab::EnumerateWindows() {
    WindowTable& t = table;
    if (t.Rows) t.Rows->clear();
    else t.Rows.emplace();
    for (ListedWindow& w : t.catalog().ListWindows(p.proc.currentProcessId(), EnumerationCount))
        t.Rows->push_back(Row{w.window, std::move(w.className), {}, 0, false});
    frame.ShowProgress(EnumerationCount);
}

void TaskBarTab::FillWindowList() {
    WindowTable& t = table;
    t.NextRow = 0;
    fire(onFilling);
    listView1->items.clear();
    if (t.Rows && !t.Rows->empty()) {
        const std::unique_ptr<FillLookup> look = t.catalog().BeginFill();
        fill_ = look.get();
        struct Done {
            FillLookup*& fill;
            ~Done() { fill = nullptr; }
        } done{fill_};
        try {
            for (Row& listed : *t.Rows) {
                listed.Checked = false;
                const RowLook row = look->Look(listed.WindowHandle);
                const std::string title = text::cutToBytes(row.title, 70);
                if (winlist::IsFolderClass(row.className)) AddFolderWindowRow(row.path, title);
                else AddWindowRow(row.path, title);
            }
        } catch (const std::bad_alloc&) {
            t.Rows->resize(static_cast<std::size_t>(t.NextRow));  // the rows the list holds
            host.message(ui::Text(form, "List.OutOfMemory"));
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
    Row& row = (*table.Rows)[static_cast<std::size_t>(table.NextRow)];
    row.ImageIndex = imageIndex;
    row.Label = title;
    table.DrawRow(row);
    ++table.NextRow;
}

}  // namespace wd
