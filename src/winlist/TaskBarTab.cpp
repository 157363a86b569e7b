// The "Task Bar" tab: the arrangement buttons, the window list and the
// selection buttons under it.
#include "winlist/TaskBarTab.h"

#include "form/Events.h"
#include "form/Frame.h"
#include "form/MainOperations.h"
#include "ui/Build.h"
#include "winlist/WindowTable.h"

namespace wd {

TaskBarTab::TaskBarTab(Platform& p_, ui::Host& host_, ui::Form& form_, WindowTable& table_, MainOperations& ops_,
                       Frame& frame_)
    : p(p_), host(host_), form(form_), table(table_), ops(ops_), frame(frame_) {}

void TaskBarTab::build(ui::Control& tab) {
    // The captions, hints and lists: the texts table, by the controls' names.
    auto button = [&](const char* name, int x, int y, const char* caption, int w = 88, int h = 20) {
        return &ui::place(form, name, &tab, rectXYWH(x, y, w, h), caption);
    };
    buttonMinimize = button("ButtonMinimize", 0, 0, "");
    buttonMaximize = button("ButtonMaximize", 89, 0, "");
    buttonMaximize->enabled = false;
    buttonHorizontal = button("ButtonHorizontal", 0, 21, "");
    buttonVertical = button("ButtonVertical", 89, 21, "");
    buttonCascade = button("ButtonCascade", 0, 42, "");
    buttonClose = button("ButtonClose", 89, 42, "");
    buttonUndo = button("ButtonUndo", 0, 63, "");
    buttonRestore = button("ButtonRestore", 89, 63, "");
    buttonRestore->enabled = false;

    listView1 = &ui::place<ui::ListView>(form, "ListView1", &tab, rectXYWH(0, 84, 178, 173));
    listView1->checkBoxes = true;
    listView1->color = cl::White;
    table.attach(*listView1);

    buttonSelectAll = button("ButtonSelectAll", 0, 259, "", 57);
    bitBtnReverse = &ui::place(form, "BitBtnReverse", &tab, rectXYWH(58, 259, 35, 20), {}, ui::Kind::BitBtn);
    bitBtnMyGroup1 = &ui::place(form, "BitBtnMyGroup1", &tab, rectXYWH(94, 259, 20, 20), {}, ui::Kind::BitBtn);
    bitBtnGroup1 = &ui::place(form, "BitBtnGroup1", &tab, rectXYWH(115, 259, 20, 20), {}, ui::Kind::BitBtn);
    bitBtnFolder = &ui::place(form, "BitBtnFolder", &tab, rectXYWH(136, 259, 20, 20), {}, ui::Kind::BitBtn);
    bitBtnBrowser = &ui::place(form, "BitBtnBrowser", &tab, rectXYWH(157, 259, 20, 20), {}, ui::Kind::BitBtn);
    bitBtnMessage = &ui::place(form, "BitBtnMessage", &tab, rectXYWH(16, 21, 145, 41), {}, ui::Kind::BitBtn);
    bitBtnMessage->visible = false;
    bitBtnMessage->fontColor = cl::Red;
    bitBtnMessage->bold = true;

    // The list's own commands; the window commands' buttons are bound with
    // the other surfaces of those commands.
    buttonSelectAll->onClick = [this] { ButtonSelectAllClick(); };
    bitBtnReverse->onClick = [this] { BitBtnReverseClick(); };
    bitBtnGroup1->onClick = [this] { fire(onGroupClick); };
    bitBtnMyGroup1->onClick = [this] { fire(onMyGroupClick); };
    bitBtnFolder->onClick = [this] { fire(onFolderClick); };
    bitBtnBrowser->onClick = [this] { fire(onBrowserClick); };
    listView1->onScroll = [this] { fire(onScroll); };
    listView1->onClick = [this] { ListView1Click(); };
    listView1->onMouseDown = [this](const ui::MouseEvent& e) { ListView1MouseDown(e); };
    listView1->onMouseMove = [this](int x, int y) { ListView1MouseMove(x, y); };
    listView1->onInfoTip = [this] { return ListView1InfoTip(); };
    listView1->onKeyDown = [this](unsigned key) { ListView1KeyDown(key); };
    listView1->onKeyUp = [this](unsigned key) { ListView1KeyUp(key); };
    listView1->wantsKeys = {ui::key::F9, ui::key::F12, ui::key::Menu};

    popupMenuSelection = &form.add<ui::PopupMenu>("PopupMenuSelection", &form);
    popupMenuSelectAll = &ui::addMenuItem(form, *popupMenuSelection, "PopupMenuSelectAll", {});
    popupMenuReverse = &ui::addMenuItem(form, *popupMenuSelection, "PopupMenuReverse", {});
    popupMenuSelectAll->onClick = [this] { ButtonSelectAllClick(); };
    popupMenuReverse->onClick = [this] { BitBtnReverseClick(); };
    buttonSelectAll->popupMenu = popupMenuSelection;
    bitBtnReverse->popupMenu = popupMenuSelection;
}

void TaskBarTab::SetListMenu(ui::PopupMenu& menu) { listView1->popupMenu = &menu; }
void TaskBarTab::SetCascadeMenu(ui::PopupMenu& menu) { buttonCascade->popupMenu = &menu; }
void TaskBarTab::SetBrowserMenu(ui::PopupMenu& menu) { bitBtnBrowser->popupMenu = &menu; }

void TaskBarTab::SetGroupMenus(ui::PopupMenu& groups, ui::PopupMenu& myGroup) {
    bitBtnGroup1->popupMenu = &groups;
    bitBtnMyGroup1->popupMenu = &myGroup;
}

void TaskBarTab::ShowGroupIcon(int imageIndex) {
    bitBtnGroup1->caption.clear();
    bitBtnGroup1->imageIndex = imageIndex;
}

void TaskBarTab::ShowCurrentGroup(int imageIndex, const std::string& hint) {
    ui::Control& b = *bitBtnGroup1;
    b.bounds = rectXYWH(115, 259, 20, 20);
    b.caption.clear();
    b.image.clear();
    b.imageIndex = imageIndex;
    b.hint = hint;
    b.visible = b.enabled = true;
}

void TaskBarTab::ShowBrowserPicture(const std::string& bitmap, const std::string& hint) {
    bitBtnBrowser->image = bitmap;
    bitBtnBrowser->imageIndex = -1;
    bitBtnBrowser->hint = hint;
}

void TaskBarTab::ShowFolderPicture(const std::string& bitmap, int imageIndex) {
    bitBtnFolder->image = bitmap;
    bitBtnFolder->imageIndex = imageIndex;
}

void TaskBarTab::ShowNotice(const std::string& text) {
    bitBtnMessage->caption = text;
    bitBtnMessage->visible = true;
}

void TaskBarTab::HideNotice() { bitBtnMessage->visible = false; }

Point TaskBarTab::ListPoint(Point screen) const { return host.screenToClient(*listView1, screen); }

std::optional<int> TaskBarTab::SelectedRow() const {
    const auto& items = listView1->items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].selected) return static_cast<int>(i);
    return std::nullopt;
}

void TaskBarTab::FocusList() { host.focus(*listView1); }

}  // namespace wd
