#pragma once
// The main form: every control, the state the handlers share, and the
// handlers themselves, one source file per area of behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/Platform.h"
#include "ui/Model.h"

namespace wd {

class TaskMain {
public:
    TaskMain(Platform& platform, ui::Host& host);
    TaskMain(const TaskMain&) = delete;
    TaskMain& operator=(const TaskMain&) = delete;

    Platform& p;
    ui::Host& host;
    ui::Form form{"TaskMain"};

    // --- The frame (main form) ---
    ui::Control* panel1 = nullptr;
    ui::Control* labelTitle = nullptr;
    ui::Control* buttonListup = nullptr;
    ui::Control* buttonFormShow = nullptr;
    ui::Control* buttonSmall = nullptr;
    ui::Control* buttonOpen = nullptr;
    ui::Control* buttonExit = nullptr;
    ui::ProgressBar* progressBar1 = nullptr;
    ui::PageControl* pageControl1 = nullptr;
    ui::Control* tabSheet1 = nullptr;
    ui::Control* tabSheet2 = nullptr;
    ui::Control* tabSheet3 = nullptr;
    ui::Timer* timer1 = nullptr;
    ui::PopupMenu* popupMenuForm = nullptr;
    ui::MenuItem* version = nullptr;
    ui::MenuItem* trayIconShow = nullptr;
    ui::MenuItem* help1 = nullptr;
    ui::MenuItem* exitItem = nullptr;

    // --- Life cycle ---
    bool transparencyAvailable = false;  // SetLayeredWindowAttributes was found
    TrayIcon trayIcon;
    bool closed = false;  // the form was freed

    void FormCreate();
    // Any close request of the main form: settings first, then the question.
    void RequestClose();
    void FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void ExitClick() { RequestClose(); }
    void ButtonExitClick() { RequestClose(); }
    // Waits at least `ms` milliseconds while dispatching pending messages.
    void WaitPumping(std::uint32_t ms);

    // --- Title strip ---
    bool Unfolded = true;
    int SavedPanelHeight = 18;
    void LabelTitleDblClick();
    void ListView1Click() {}

    // --- Settings file ---
    // Controls whose state the settings file keeps, and the four operations
    // that load and save the general settings.
    ui::ItemChoice* comboBox1 = nullptr;  // "Launcher" tab: the shell commands
    ui::Control* groupBoxColorSet = nullptr;  // "Setting" tab from here
    ui::Control* labelFormColor = nullptr;
    ui::ItemChoice* colorBoxForm = nullptr;
    ui::Control* groupBoxTransmit = nullptr;
    ui::Range* trackBar1 = nullptr;
    ui::Control* labelClear = nullptr;
    ui::Control* groupBoxTime = nullptr;
    ui::CheckBox* checkBoxTime = nullptr;
    ui::Control* groupBoxFolder = nullptr;
    ui::ListView* listView3 = nullptr;
    ui::Control* groupBoxLaunchBtn = nullptr;
    ui::Control* memo1 = nullptr;
    ui::Range* upDown1 = nullptr;
    ui::PopupMenu* popupMenuBtn = nullptr;
    ui::MenuItem* btnSelectShell = nullptr;
    ui::MenuItem* btnSelectOpen = nullptr;
    ui::PopupMenu* popupMenuCascade = nullptr;
    ui::MenuItem* popupMenuLeftCascade = nullptr;
    ui::MenuItem* popupMenuRightCascade = nullptr;
    ui::PopupMenu* popupMenuBitBtnBrowser = nullptr;  // Browser0 to Browser3
    ui::PopupMenu* popupMenuListView = nullptr;
    ui::MenuItem* listViewFavorite = nullptr;  // ListViewF0 to ListViewF4
    ui::MenuItem* listViewRegister = nullptr;  // ListViewE0 to ListViewE4

    int LaunchButtonCount = 1;  // launcher rows, 1 to 100

    void LoadSettings();
    void SaveSettings();
    void LoadTransparency();
    void SaveTransparency();

private:
    void buildFrame();
    void probeTransparency();
    void setPanelHeight(int height);
    void buildSettingTab();
    void buildKeyedControls();
};

// Program entry: null when another copy already runs (it then ends
// silently, before any window).
std::unique_ptr<TaskMain> StartProgram(Platform& platform, ui::Host& host);

// Builds one control of the form and places it.
template <class T = ui::Control>
T& place(ui::Form& form, const std::string& name, ui::Control* parent, Rect bounds,
         const std::string& caption = {}, ui::Kind kind = ui::Kind::Button) {
    T* c;
    if constexpr (std::is_same_v<T, ui::Control> || std::is_same_v<T, ui::ItemChoice> ||
                  std::is_same_v<T, ui::Range>)
        c = &form.add<T>(name, parent, kind);
    else
        c = &form.add<T>(name, parent);
    c->bounds = bounds;
    c->caption = caption;
    return *c;
}

// Adds an item to a menu (or to a submenu item).
ui::MenuItem& addMenuItem(ui::Form& form, ui::Control& menu, const std::string& name,
                          const std::string& caption);

}  // namespace wd
