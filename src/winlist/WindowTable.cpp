// The window table: owner resolution, the geometry snapshot, the row hit
// test and the recount that every change of checks ends in.
#include "app/TaskMain.h"

namespace wd {

namespace {
constexpr int kRow = ui::ListView::RowHeight;
// GetClassNameA and GetWindowTextA into 260-character buffers.
std::string cut259(std::string s) {
    if (s.size() > 259) s.resize(259);
    return s;
}
}  // namespace

void TaskMain::ResolveOwnedWindow() {
    p.win.enumWindows([this](Hwnd w) {
        if (!p.win.isVisible(w)) return;
        const std::string cls = cut259(p.win.className(w));
        const std::string title = cut259(p.win.windowText(w));
        if (cls == "TApplication") return;
        if (title == CurrentTitle && p.win.owner(w) == CurrentWindow) CurrentWindow = w;
    });
}

void TaskMain::SelectRowWindow(int row) {
    CurrentWindow = (*WindowHandles)[static_cast<std::size_t>(row)];
    CurrentTitle = listView1->items[static_cast<std::size_t>(row)].label;
    ResolveOwnedWindow();
}

void TaskMain::SnapshotGeometry() {
    for (auto* list : {&SavedLeft, &SavedTop, &SavedWidth, &SavedHeight}) {
        if (*list) (*list)->clear();
        else list->emplace();
    }
    if (!WindowHandles) return;
    for (std::size_t i = 0; i < WindowHandles->size(); ++i) {
        CurrentWindow = (*WindowHandles)[i];
        CurrentTitle = i < listView1->items.size() ? listView1->items[i].label : std::string();
        ResolveOwnedWindow();
        const std::uint32_t style = p.win.style(CurrentWindow);
        const Rect r = p.win.windowRect(CurrentWindow);
        int width = r.width();
        int height = r.height();
        if (style & ws::Minimize) width = 160, height = 24;
        SavedLeft->push_back(r.left);
        SavedTop->push_back(r.top);
        SavedWidth->push_back(width);
        SavedHeight->push_back(height);
    }
}

std::optional<int> TaskMain::RowAtPoint(int x, int y) const {
    if (x <= 15) return std::nullopt;
    const int rows = static_cast<int>(listView1->items.size());
    std::optional<int> hit;
    for (int k = 0; k < rows; ++k)
        if (kRow * k < y && y < kRow * k + kRow) hit = k;
    if (!hit) return std::nullopt;
    const int s = listView1->scrollY;
    if (s / kRow > 0) {
        int row = *hit + (s + kRow - 1) / kRow;
        if (row > rows - 1) row -= 1;
        return row;
    }
    return hit;
}

void TaskMain::Recount() {
    CheckedMinimized = false;
    int count = 0;
    for (std::size_t i = 0; i < listView1->items.size(); ++i) {
        if (!listView1->items[i].checked) continue;
        ++count;
        if (WindowHandles && i < WindowHandles->size()) {
            CurrentWindow = (*WindowHandles)[i];
            if (p.win.isIconic(CurrentWindow)) CheckedMinimized = true;
        }
    }
    CheckedCount = count;
    AllSelected = count != 0 && count == RowCount();
    if (count > 0) {
        SelectionActive = true;
        SavedCheckStates.emplace();
        SavedCheckHandles.emplace();
        for (std::size_t i = 0; i < listView1->items.size(); ++i) {
            SavedCheckStates->push_back(listView1->items[i].checked);
            SavedCheckHandles->push_back(WindowHandles && i < WindowHandles->size() ? (*WindowHandles)[i] : 0);
        }
    } else {
        SelectionActive = false;
    }
}

void TaskMain::RestoreChecks() {
    if (CheckedCount == 0 || !SavedCheckStates || !WindowHandles || !SavedCheckHandles) return;
    for (std::size_t i = 0; i < listView1->items.size() && i < WindowHandles->size(); ++i)
        for (std::size_t j = 0; j < SavedCheckHandles->size(); ++j)
            if ((*WindowHandles)[i] == (*SavedCheckHandles)[j]) listView1->items[i].checked = (*SavedCheckStates)[j];
}

void TaskMain::RemoveTableRows(const std::vector<bool>& marked) {
    auto drop = [&marked](auto& list) {
        if (!list) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list->size(); ++i)
            if (i >= marked.size() || !marked[i]) (*list)[kept++] = (*list)[i];
        list->resize(kept);
    };
    drop(WindowHandles);
    drop(WindowClasses);
    drop(SavedLeft);
    drop(SavedTop);
    drop(SavedWidth);
    drop(SavedHeight);
}

}  // namespace wd
