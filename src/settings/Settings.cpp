// The general settings: loaded into their controls at start-up, saved from
// them at every close request (and whenever the cascade direction or the
// current favourite changes). Each operation opens the file, does its own
// keys and lets it go; keys of every other operation are left as they are.
#include <algorithm>

#include "app/TaskMain.h"
#include "settings/IniFile.h"

namespace wd {

namespace {

const char* const kSetting = "Setting";
constexpr int kFavouriteSlots = 5;
constexpr std::size_t kSpecialFolders = 16;

std::string browserKey(std::size_t i) { return Numbered("PopupMenuBitBtnBrowserItemsChecked", i); }
std::string folderKey(std::size_t i) { return Numbered("ListViewItemsChecked", i); }
std::string favouriteSection(int n) { return Numbered("ListViewE", static_cast<std::size_t>(n)); }
ui::MenuItem* favouriteChoice(const TaskMain& m, int n) {
    return m.form.findAs<ui::MenuItem>(Numbered("ListViewF", static_cast<std::size_t>(n)));
}

bool inList(const ui::ItemChoice& list, int index) {
    return index >= 0 && index < static_cast<int>(list.items.size());
}

// The checks of the favourite choice, read as the per-window menu reads
// them when it opens. Radio items set in slot order: the last slot stored
// as current wins.
void loadFavouriteChecks(TaskMain& m) {
    const settings::IniFile ini(m.p.files);
    for (int n = 0; n < kFavouriteSlots; ++n)
        if (ui::MenuItem* item = favouriteChoice(m, n))
            item->setChecked(ini.readBool(favouriteSection(n), "Checked", true));
}

}  // namespace

void TaskMain::LoadSettings() {
    {
        const settings::IniFile ini(p.files);
        trayIconShow->checked = ini.readBool(kSetting, "IconShowChecked", true);
        LaunchButtonCount = std::clamp(ini.readInt(kSetting, "BtnNo", 3), 1, 100);
        pageControl1->activePage = ini.readInt(kSetting, "ActivePage", 0);
        // A command the list lacks falls back to the first.
        const int combo = ini.readInt(kSetting, "ActiveCombo", 0);
        comboBox1->itemIndex = inList(*comboBox1, combo) ? combo : 0;
        // Radio items: a later true one clears an earlier one.
        btnSelectShell->setChecked(ini.readBool(kSetting, "BtnSelectShellChecked", true));
        btnSelectOpen->setChecked(ini.readBool(kSetting, "BtnSelectOpenChecked", false));
        popupMenuLeftCascade->checked = ini.readBool(kSetting, "LeftCascade", true);
        popupMenuRightCascade->checked = ini.readBool(kSetting, "RightCascade", false);
        checkBoxTime->checked = ini.readBool(kSetting, "Time", false);
        // A colour outside the list selects none; the colour box then says
        // which colour applies.
        const int formColor = ini.readInt(kSetting, "FormColor", 14);
        colorBoxForm->itemIndex = inList(*colorBoxForm, formColor) ? formColor : -1;
        for (std::size_t i = 0; i < popupMenuBitBtnBrowser->items.size(); ++i)
            popupMenuBitBtnBrowser->items[i]->setChecked(ini.readBool("BrowserChecked", browserKey(i), true));
        for (std::size_t i = 0; i < kSpecialFolders && i < listView3->items.size(); ++i)
            listView3->items[i].checked = ini.readBool("FolderChecked", folderKey(i), true);
        // Kept on the screen's left and top; nothing is tested against its size.
        const int left = std::max(0, ini.readInt(kSetting, "Left", 100));
        const int top = std::max(0, ini.readInt(kSetting, "Top", 100));
        form.bounds = rectXYWH(left, top, form.bounds.width(), form.bounds.height());
        upDown1->position = LaunchButtonCount;
        memo1->caption = std::to_string(upDown1->position);  // the up-down's text field shows it
    }
    loadFavouriteChecks(*this);
}

void TaskMain::SaveSettings() {
    settings::IniFile ini(p.files);
    ini.writeBool(kSetting, "IconShowChecked", trayIconShow->checked);
    ini.writeInt(kSetting, "BtnNo", upDown1->position);
    ini.writeInt(kSetting, "ActivePage", pageControl1->activePage);
    ini.writeInt(kSetting, "ActiveCombo", comboBox1->itemIndex);
    ini.writeBool(kSetting, "BtnSelectShellChecked", btnSelectShell->checked);
    ini.writeBool(kSetting, "BtnSelectOpenChecked", btnSelectOpen->checked);
    ini.writeBool(kSetting, "LeftCascade", popupMenuLeftCascade->checked);
    ini.writeBool(kSetting, "RightCascade", popupMenuRightCascade->checked);
    ini.writeBool(kSetting, "Time", checkBoxTime->checked);
    for (std::size_t i = 0; i < popupMenuBitBtnBrowser->items.size(); ++i)
        ini.writeBool("BrowserChecked", browserKey(i), popupMenuBitBtnBrowser->items[i]->checked);
    for (std::size_t i = 0; i < listView3->items.size(); ++i)
        ini.writeBool("FolderChecked", folderKey(i), listView3->items[i].checked);
    for (int n = 0; n < kFavouriteSlots; ++n) {
        const ui::MenuItem* item = favouriteChoice(*this, n);
        ini.writeBool(favouriteSection(n), "Checked", item && item->checked);
    }
    ini.writeInt(kSetting, "Left", form.bounds.left);
    ini.writeInt(kSetting, "Top", form.bounds.top);
    ini.save();
}

void TaskMain::LoadTransparency() {
    const settings::IniFile ini(p.files);
    // The track bar keeps it within its range and applies it when it moved.
    trackBar1->setPosition(ini.readInt(kSetting, "ClearPosition", 255));
    labelClear->caption = ini.readString(kSetting, "ClearCaption", "100%");
}

void TaskMain::SaveTransparency() {
    settings::IniFile ini(p.files);
    ini.writeInt(kSetting, "ClearPosition", trackBar1->position);
    ini.writeString(kSetting, "ClearCaption", labelClear->caption);
    ini.save();
}

}  // namespace wd
