#pragma once
// The launcher panel: the "Launcher" tab's scroll box of launcher rows
// (check box, launch button, label), its select-all and start buttons,
// the copy buffer's menu, and the row count on the "Setting" tab. The
// settings file is the lasting state of every row; the rows are a view of
// it, built and freed as the count changes.
#include <optional>
#include <string>
#include <vector>

#include "launcher/LaunchButton.h"
#include "platform/Platform.h"
#include "settings/GeneralSettings.h"
#include "settings/IniFile.h"
#include "ui/Model.h"

#include "form/Area.h"

namespace wd {

class PerWindowMenu;
class MessagePump;
class MainOperations;
class WindowTable;

// One registration as the copy buffer keeps it.
struct LaunchRegistration {
    std::string title, path, dir, option;
    TProgState state = TProgState::psNormal;
    std::string iconPath;
    int iconNo = 0;
};

class LauncherPanel : public Area {
public:
    LauncherPanel(Platform& p, ui::Host& host, ui::Form& form, WindowTable& table, MessagePump& pump,
                  MainOperations& ops, const PerWindowMenu& perWindowMenu);

    int LaunchButtonCount = 1;  // launcher rows, 1 to 100
    int LaunchTarget = 0;       // the row the copy buffer's menu acts on
    LaunchRegistration LaunchClipboard;
    bool AllLaunchChecked = false;
    int LaunchShowCommand = sw::ShowNormal;  // of the last launch from the panel

    // The launch's time limits: for the new program to take input, and
    // for its window to show.
    static constexpr std::uint32_t kIdleLimitMs = 5000;
    static constexpr std::uint32_t kWindowLimitMs = 5000;

    // The number of rows (1 to 100), on the up-down and its field.
    void Apply(const GeneralSettings& s);
    void Collect(GeneralSettings& s) const;

    void build(ui::Control& settingSheet);
    void buildLauncherTab(ui::Control& launcherSheet);

    // Row n (1 to LaunchButtonCount), or null.
    ui::CheckBox* CheckBox(int n) const;
    TLaunchButton* Button(int n) const;
    ui::Control* Label(int n) const;
    int RowCount() const { return static_cast<int>(rows_.size()); }

    // Start-up: the rows of the loaded count, each from its section.
    void CreateRows();
    // Rows up to `count` made (the rows there are stay), and the new rows'
    // controls made in their places.
    void LaunchButtonCreat(int count);
    // Rows beyond `keep` freed.
    void FreeLaunchButtons(int keep);
    // Rows first … last from their sections of one opened file.
    void LoadLaunchButtons(const settings::IniFile& ini, int first, int last);
    void LoadLaunchLabels(const settings::IniFile& ini, int first, int last);
    void LoadLaunchChecks(const settings::IniFile& ini, int first, int last);
    void SaveLaunchButton(settings::IniFile& ini, const TLaunchButton& button);
    // The close request: every row's check box.
    void SaveLaunchChecks();
    void OnBtnUpdated(TLaunchButton& button);

    void CheckBoxOnClick();
    // The texts that follow the rows, in the form's language anew.
    void ShowTexts();
    void LButtonSelectAllClick();
    // Starts every checked, assigned row ("選択して起動", and "△" in
    // launcher mode).
    void ButtonStartClick();

    // The row count.
    void UpDown1Click();
    bool Memo1KeyPress(char32_t ch);
    void Memo1KeyUp(unsigned key);
    void Memo1MouseMove();
    // Rows built or freed to `count`; the unsaved checks are kept.
    void ChangeRowCount(int count);

    // The copy buffer's menu.
    void LaunchButtonOnMouseDown(int n, const ui::MouseEvent& e);
    void LLabelOnMouseDown(int n, const ui::MouseEvent& e);
    void PopupMenuLaunchPopup();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();

    // The label's double click: the row's file started at the current
    // favourite placement, its window waited for and listed.
    void LabelOnDblClick(int n);

private:
    // "Launcher" tab
    ui::Control* scrollBox1 = nullptr;  // scrolls the launcher rows
    ui::Control* lButtonSelectAll = nullptr;
    ui::Control* buttonStart = nullptr;
    ui::PopupMenu* popupMenuLaunch = nullptr;
    ui::MenuItem* cut1 = nullptr;  // the copy buffer: cut a row's registration
    ui::MenuItem* copy1 = nullptr;  // copy it
    ui::MenuItem* paste1 = nullptr;  // paste it on a row
    ui::MenuItem* delete1 = nullptr;  // delete a row's registration
    // "Setting" tab
    ui::Control* groupBoxLaunchBtn = nullptr;
    ui::Edit* memo1 = nullptr;  // the number of launcher rows
    ui::Range* upDown1 = nullptr;  // steps that number

    Platform& p;
    ui::Host& host;
    ui::Form& form;
    WindowTable& table;
    MessagePump& pump;
    MainOperations& ops;
    const PerWindowMenu& perWindowMenu;
    struct Row {
        ui::CheckBox* checkBox;
        TLaunchButton* button;
        ui::Control* label;
    };
    std::vector<Row> rows_;

    void OpenLaunchMenu(int n);
    void ApplyLaunchClipboard(TLaunchButton& button);
    // Where the copy buffer's questions stand: at the form's left edge,
    // as far below its top as the scroll box lies in its tab.
    Point QuestionPlace() const;
    void ShowCount(int count);
    // The count field, the up-down and the rows set to `count`.
    void ApplyCount(int count);
    // The placement of a label's launch, from the current favourite.
    Rect CurrentPlacement();
    // The first listable window of the process, within the time limit.
    Hwnd WaitForWindowOf(ProcessId pid);
    // A foreground window of another program, within the time limit.
    Hwnd WaitForForeground();
    // The window list built anew; a window found becomes CurrentWindow,
    // and those that show their title late get a pause first.
    void ListAfterLaunch(Hwnd window, bool pauseForTitle);

};

}  // namespace wd
