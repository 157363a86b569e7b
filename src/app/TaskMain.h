#pragma once
// The main form: every control, the state the handlers share, and the
// handlers themselves, one source file per area of behaviour.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Platform.h"
#include "app/AboutBox.h"
#include "ui/Build.h"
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

    // --- Title strip, visibility, tray icon, About and help ---
    bool Unfolded = true;
    int SavedPanelHeight = 18;
    bool FormShown = true;
    std::unique_ptr<TAboutBox> aboutBox;
    void Panel1MouseDown(const ui::MouseEvent& e);
    void LabelTitleDblClick();
    void MainFormShowClick();
    void TrayIconShowClick();
    void TrayMessage(std::uint32_t mouseMessage);
    void TaskbarCreated();
    void VersionClick();
    void Help1Click();
    // The folder of the running program, with its trailing backslash.
    std::string ProgramFolder();

    // --- Window table ---
    // Lists that do not exist before the first enumeration are empty optionals.
    std::optional<std::vector<Hwnd>> WindowHandles;
    std::optional<std::vector<std::string>> WindowClasses;
    int NextRow = 0;
    int CheckedCount = 0;
    bool AllSelected = false;
    bool SelectionActive = false;
    bool CheckedMinimized = false;
    std::optional<std::vector<Hwnd>> SavedCheckHandles;
    std::optional<std::vector<bool>> SavedCheckStates;
    std::optional<std::vector<int>> SavedLeft, SavedTop, SavedWidth, SavedHeight;
    Hwnd CurrentWindow = 0;
    std::string CurrentTitle;
    Point MenuCursorPos;
    bool MenuForSelectedRow = false;
    bool MenuOpenedByKey = false;
    std::uint32_t PendingSysCommand = 0;
    bool UndoAvailable = false;
    bool MinimizeAllToggle = true;
    bool AllMinimized = false;

    void ResolveOwnedWindow();
    void SnapshotGeometry();
    // The row under a point of the list's client area, if any.
    std::optional<int> RowAtPoint(int x, int y) const;
    // The counting half of ListView1Click.
    void Recount();
    void RestoreChecks();
    // Drops the given rows from the table and its snapshot, keeping order.
    void RemoveTableRows(const std::vector<bool>& marked);
    int RowCount() const { return static_cast<int>(listView1->items.size()); }
    // Sets CurrentWindow and CurrentTitle for a row, then resolves.
    void SelectRowWindow(int row);

    // --- Window enumeration ---
    int EnumerationCount = 0;
    void EnumerateWindows();
    void FillWindowList();
    void ButtonListupClick();
    std::string ExeNameFromSnapshot(Hwnd window);
    struct ProcessPaths {
        std::vector<std::string> ids;
        std::vector<std::string> paths;
    };
    bool ListProcessPaths(ProcessPaths& list);
    static std::string FindProcessPath(const std::string& exeName, const ProcessPaths& list);
    void AddWindowRow(const std::string& path, const std::string& title);
    void AddFolderWindowRow(const std::string& path, const std::string& title);

    // --- Task Bar tab ---
    ui::Control* buttonMinimize = nullptr;
    ui::Control* buttonMaximize = nullptr;
    ui::Control* buttonHorizontal = nullptr;
    ui::Control* buttonVertical = nullptr;
    ui::Control* buttonCascade = nullptr;
    ui::Control* buttonClose = nullptr;
    ui::Control* buttonUndo = nullptr;
    ui::Control* buttonRestore = nullptr;
    ui::ListView* listView1 = nullptr;
    ui::Control* buttonSelectAll = nullptr;
    ui::Control* bitBtnReverse = nullptr;
    ui::Control* bitBtnMyGroup1 = nullptr;
    ui::Control* bitBtnGroup1 = nullptr;
    ui::Control* bitBtnFolder = nullptr;
    ui::Control* bitBtnBrowser = nullptr;
    ui::Control* bitBtnMessage = nullptr;

    void ListView1Click();
    void ListView1MouseDown(const ui::MouseEvent& e);
    void ListView1MouseMove(int x, int y);
    std::string ListView1InfoTip();
    void ListView1KeyDown(unsigned key);
    void ListView1KeyUp(unsigned key);
    void ButtonSelectAllClick();
    void BitBtnReverseClick();
    void ButtonCloseClick();

    // --- Show-state commands ---
    void ButtonMinimizeClick();
    void PopupMinimizeClick() { ButtonMinimizeClick(); }
    void ButtonMaximizeClick();
    void ButtonRestoreClick();
    void ApplyShowCommand();
    void ButtonSmallMouseDown(const ui::MouseEvent& e);

    // --- Tiling, cascade, undo, the shell gate ---
    bool TileVertical = false;
    void ButtonHorizontalClick();
    void ButtonVerticalClick();
    void PopupHorizontalClick() { ButtonHorizontalClick(); }
    void PopupVerticalClick() { ButtonVerticalClick(); }
    void ButtonCascadeClick();
    void PopupCascadeClick() { ButtonCascadeClick(); }
    void PopupMenuLeftCascadeClick();
    void ButtonUndoClick();
    void PopupUndoClick() { ButtonUndoClick(); }
    // The shell level; shows the gate's message when it has one.
    int GetShellLevel();
    // Runs a method of the shell's automation object when the level allows.
    bool RunShellAutomation(const std::string& method);

    // --- Title menu ---
    ui::PopupMenu* popupMenuBtnSmall = nullptr;
    ui::MenuItem* popupMenuTimeDate = nullptr;
    ui::MenuItem* popupCascade = nullptr;
    ui::MenuItem* popupHorizontal = nullptr;
    ui::MenuItem* popupVertical = nullptr;
    ui::MenuItem* popupRestore = nullptr;
    ui::MenuItem* popupMinimize = nullptr;
    ui::MenuItem* popupMaximize = nullptr;
    ui::MenuItem* popupClose = nullptr;
    ui::MenuItem* popupUndo = nullptr;
    ui::MenuItem* popupTaskmgr = nullptr;
    ui::MenuItem* popupProperty = nullptr;
    ui::MenuItem* popupMenuSelectAll = nullptr;
    ui::MenuItem* popupMenuReverse = nullptr;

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
    void buildTaskBarTab();
    void buildTitleMenu();
    void wireTitleStrip();
    void wireShowState();
    void wireArrange();
    int checkedRowCount() const;
    // Brings CurrentWindow out of the minimized state before it is moved.
    void restoreBeforePlacing();
    // Moves CurrentWindow to a place; a fixed-size window keeps its size.
    void placeCurrentWindow(const Rect& place);
    // The red notice over the buttons, for a second.
    void showNotice(const std::string& text);
    void minimizeAllChord(bool undo);
    void showMinimizeAllTexts();
    void addRow(int imageIndex, const std::string& title);
    // Switches the automatic opening of the per-window menu.
    void setListMenuAutoPopup(bool on);
    void probeTransparency();
    void setPanelHeight(int height);
    void buildSettingTab();
    void buildKeyedControls();
};

// Program entry: null when another copy already runs (it then ends
// silently, before any window).
std::unique_ptr<TaskMain> StartProgram(Platform& platform, ui::Host& host);

using ui::addMenuItem;
using ui::Numbered;
using ui::place;

}  // namespace wd
