// The settings file's general keys and the opacity, read into and written
// from the controls of every area that keeps its state there.
#include "settings/SettingsFile.h"

#include <algorithm>
#include <utility>

#include "app/TaskMain.h"
#include "settings/IniFile.h"
#include "ui/Build.h"

namespace wd {

namespace {

const char* const kSetting = "Setting";
constexpr std::size_t kFavouriteSlots = PerWindowMenu::kFavouriteSlots;

std::string browserKey(std::size_t i) { return ui::Numbered("PopupMenuBitBtnBrowserItemsChecked", i); }
std::string folderKey(std::size_t i) { return ui::Numbered("ListViewItemsChecked", i); }
std::string favouriteSection(std::size_t n) { return ui::Numbered("ListViewE", n); }

bool inList(const ui::ItemChoice& list, int index) {
    return index >= 0 && index < static_cast<int>(list.items.size());
}

}  // namespace

Point settings::StoredFormPosition(const IniFile& ini) {
    return {std::max(0, ClampCoordinate(ini.readInt(kSetting, "Left", 100))),
            std::max(0, ClampCoordinate(ini.readInt(kSetting, "Top", 100)))};
}

std::string settings::TooLargeText(const std::string& path) {
    return "設定ファイル \"" + path + "\" は " + std::to_string(kLargestFile >> 20) +
           " MB を超えているため読み込めません。既定の設定で起動します。このファイルは変更しません。";
}

void SettingsFile::LoadSettings() {
    ui::MenuItem* const trayIconShow = m.strip.trayIconShow;
    ui::PageControl* const pageControl1 = m.frame.pageControl1;
    ui::ItemChoice* const comboBox1 = m.shell.comboBox1;
    ui::MenuItem* const btnSelectShell = m.shell.btnSelectShell;
    ui::MenuItem* const btnSelectOpen = m.shell.btnSelectOpen;
    ui::MenuItem* const popupMenuLeftCascade = m.arrangement.popupMenuLeftCascade;
    ui::MenuItem* const popupMenuRightCascade = m.arrangement.popupMenuRightCascade;
    ui::CheckBox* const checkBoxTime = m.appearance.checkBoxTime;
    ui::ItemChoice* const colorBoxForm = m.appearance.colorBoxForm;
    ui::PopupMenu* const popupMenuBitBtnBrowser = m.filters.popupMenuBitBtnBrowser;
    ui::ListView* const listView3 = m.folders.listView3;
    ui::Range* const upDown1 = m.launcher.upDown1;
    ui::Form& form = m.form;
    {
        const settings::IniFile ini(m.p.files);
        if (ini.tooLarge()) refusal_ = settings::TooLargeText(ini.path());
        trayIconShow->checked = ini.readBool(kSetting, "IconShowChecked", true);
        m.strip.arrangeOnOwnMonitor->checked = ini.readBool(kSetting, "ArrangeOnOwnMonitor", false);
        // Set by hand only: nothing here writes it.
        m.strip.HotKeyText = ini.readString(kSetting, "HotKey", "");
        m.launcher.LaunchButtonCount = std::clamp(ini.readInt(kSetting, "BtnNo", 3), 1, 100);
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
        for (std::size_t i = 0; i < SpecialFolders::kCount && i < listView3->items.size(); ++i)
            listView3->items[i].checked = ini.readBool("FolderChecked", folderKey(i), true);
        // Nothing is tested against the screen's size.
        const Point at = settings::StoredFormPosition(ini);
        form.bounds = rectXYWH(at.x, at.y, form.bounds.width(), form.bounds.height());
        upDown1->position = m.launcher.LaunchButtonCount;
        m.launcher.memo1->caption = std::to_string(upDown1->position);  // the up-down's text field shows it
    }
    // The per-window menu's opening sets the favourites' captions and checks.
    m.perWindowMenu.PopupMenuListViewPopup();
    m.folders.PopupMenuListView2Popup();
}

std::optional<std::string> SettingsFile::TakeRefusal() { return std::exchange(refusal_, std::nullopt); }

void SettingsFile::SaveSettings() {
    const ui::PopupMenu* const popupMenuBitBtnBrowser = m.filters.popupMenuBitBtnBrowser;
    const ui::ListView* const listView3 = m.folders.listView3;
    const ui::MenuItem* const popupMenuLeftCascade = m.arrangement.popupMenuLeftCascade;
    const ui::MenuItem* const popupMenuRightCascade = m.arrangement.popupMenuRightCascade;
    settings::IniFile ini(m.p.files);
    ini.writeBool(kSetting, "IconShowChecked", m.strip.trayIconShow->checked);
    // Off is the key's absence, so that a file that never had it stays as it was.
    if (m.strip.arrangeOnOwnMonitor->checked)
        ini.writeBool(kSetting, "ArrangeOnOwnMonitor", true);
    else
        ini.deleteKey(kSetting, "ArrangeOnOwnMonitor");
    ini.writeInt(kSetting, "BtnNo", m.launcher.upDown1->position);
    ini.writeInt(kSetting, "ActivePage", m.frame.pageControl1->activePage);
    ini.writeInt(kSetting, "ActiveCombo", m.shell.comboBox1->itemIndex);
    ini.writeBool(kSetting, "BtnSelectShellChecked", m.shell.btnSelectShell->checked);
    ini.writeBool(kSetting, "BtnSelectOpenChecked", m.shell.btnSelectOpen->checked);
    ini.writeBool(kSetting, "LeftCascade", popupMenuLeftCascade->checked);
    ini.writeBool(kSetting, "RightCascade", popupMenuRightCascade->checked);
    ini.writeBool(kSetting, "Time", m.appearance.checkBoxTime->checked);
    for (std::size_t i = 0; i < popupMenuBitBtnBrowser->items.size(); ++i)
        ini.writeBool("BrowserChecked", browserKey(i), popupMenuBitBtnBrowser->items[i]->checked);
    for (std::size_t i = 0; i < listView3->items.size(); ++i)
        ini.writeBool("FolderChecked", folderKey(i), listView3->items[i].checked);
    for (std::size_t n = 0; n < kFavouriteSlots; ++n) {
        const ui::MenuItem* item = m.perWindowMenu.FavouriteChoice(n);
        ini.writeBool(favouriteSection(n), "Checked", item && item->checked);
    }
    ini.writeInt(kSetting, "Left", m.form.bounds.left);
    ini.writeInt(kSetting, "Top", m.form.bounds.top);
    ini.save();
}

void SettingsFile::LoadTransparency() {
    ui::Range* const trackBar1 = m.appearance.trackBar1;
    ui::Control* const labelClear = m.appearance.labelClear;
    const settings::IniFile ini(m.p.files);
    // The track bar keeps it within its range and applies it when it moved.
    trackBar1->setPosition(ini.readInt(kSetting, "ClearPosition", 255));
    labelClear->caption = ini.readString(kSetting, "ClearCaption", "100%");
}

void SettingsFile::SaveTransparency() {
    const ui::Range* const trackBar1 = m.appearance.trackBar1;
    const ui::Control* const labelClear = m.appearance.labelClear;
    settings::IniFile ini(m.p.files);
    ini.writeInt(kSetting, "ClearPosition", trackBar1->position);
    ini.writeString(kSetting, "ClearCaption", labelClear->caption);
    ini.save();
}

}  // namespace wd
