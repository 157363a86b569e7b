// wdgallery: one form with a control of every kind the model has, drawn by
// the real renderer, so that the end-to-end tests can check the renderer
// on any model, not only on today's frame. Every handler writes what it
// saw into the label "LabelEvents" ("events: ..."), which the tests read.
#include <windows.h>
#include <ole2.h>

#include <string>

#include "Renderer.h"
#include "WinPlatform.h"
#include "launcher/LaunchButton.h"
#include "ui/Build.h"

namespace {

using namespace wd;
using ui::addMenuItem;
using ui::place;

// Builds the main form and a modal dialog as models, and wires the handlers, which work on those
// models and call the renderer for windows, drags and boxes. Most handlers report through say(),
// which overwrites one caption, so a test can read just the latest event; ticks, activation and
// the list's click count have labels of their own. wWinMain builds the gallery, attaches the form
// to the renderer, and then adds the tray icon, which needs the form's window handle. The message
// loop runs until the program ends, and the tray icon is removed before the renderer shuts down.
struct Gallery {
    win32::Renderer& host;
    win32::WinShell shell;
    win32::WinSystem files;
    win32::WinPlatform platform;
    // Members are initialised in the order they are declared, so this must stay below platform,
    // from which it is made.
    Platform seam = platform.seam();
    TrayIcon tray;
    ui::Form form{"Gallery"};
    ui::Form dialog{"Dialog"};
    ui::Control* events = nullptr;
    ui::Control* panel = nullptr;
    // Null while the extra button does not exist; ButtonAdd and ButtonRemove both decide by it.
    ui::Control* added = nullptr;
    TLaunchButton* launch = nullptr;
    // rowsMade counts the rows ever added and does not go down on removal, so a new row never
    // repeats the number of an earlier one.
    int clicks = 0, ticks = 0, listClicks = 0, rowsMade = 0;

    // Keeps a reference, so the renderer must outlive the gallery; wWinMain ensures this by
    // declaring the renderer first.
    explicit Gallery(win32::Renderer& h) : host(h) {
        build();
        buildDialog();
    }

    // Needs events to be set, so it may be called only once build() has placed that label. The
    // previous text is lost.
    void say(const std::string& what) { events->caption = "events: " + what; }

    // Places a control on the main form, whatever its parent; the dialog's controls call place()
    // directly. Handlers capture the returned references, so they rely on the control staying
    // where it is for as long as they can run.
    template <class T = ui::Control>
    T& put(const std::string& name, ui::Control* parent, Rect r, const std::string& caption = {},
           ui::Kind kind = ui::Kind::Button) {
        return place<T>(form, name, parent, r, caption, kind);
    }

    void build() {
        form.caption = "WinDeck Gallery";
        form.fontName = "ＭＳ Ｐゴシック";
        form.fontHeight = 12;
        form.bounds = rectXYWH(560, 40, 420, 420);
        form.iconResource = "ICON1";
        form.onCloseRequest = [this] { host.closeForm(form); };

        events = &put("LabelEvents", &form, rectXYWH(0, 0, 420, 18), "events: none", ui::Kind::Label);
        events->color = cl::Maroon;
        events->fontColor = cl::Yellow;
        events->bold = true;
        // Dragging the title moves the form (the system's move loop); the
        // model follows the window.
        events->onMouseDown = [this](const ui::MouseEvent& e) {
            // A press whose button is already up again when this runs must not start a drag.
            if (e.button != ui::MouseButton::Left || !e.leftHeld) return;
            host.beginFormDrag(form);
            say("dragged to " + std::to_string(form.bounds.left) + " " + std::to_string(form.bounds.top));
        };
        // The panel fills the form below the label: 18 + 402 = 420, the form's height.
        panel = &put("Panel1", &form, rectXYWH(0, 18, 420, 402), {}, ui::Kind::Panel);
        panel->color = cl::Aqua;
        auto& active = put("LabelActive", panel, rectXYWH(160, 356, 110, 18), "active ?", ui::Kind::Label);
        // The capture refers to the label itself, not to the local name, so it stays valid after
        // build() returns.
        form.onActivate = [&active](bool on) { active.caption = on ? "active yes" : "active no"; };
        form.onTrayMessage = [this](std::uint32_t mouse) { say("tray " + std::to_string(mouse)); };

        auto& count = put("ButtonCount", panel, rectXYWH(8, 8, 88, 24), "押す 0");
        count.hint = "ヒントです";
        count.onClick = [this, &count] {
            count.caption = "押す " + std::to_string(++clicks);
            say("click ButtonCount");
        };
        auto& red = put("BitBtnRed", panel, rectXYWH(100, 8, 88, 24), "赤い字", ui::Kind::BitBtn);
        red.fontColor = cl::Red;
        red.bold = true;
        red.onClick = [this] { say("click BitBtnRed"); };
        auto& check = put<ui::CheckBox>("CheckBox1", panel, rectXYWH(196, 8, 96, 22), "チェック");
        check.onClick = [this, &check] { say(check.checked ? "check on" : "check off"); };
        auto& tick = put("LabelTick", panel, rectXYWH(300, 8, 110, 18), "tick 0", ui::Kind::Label);
        auto& timer = form.add<ui::Timer>("Timer1", &form);
        timer.interval = 300;
        // Writes to its own label and not through say(), since a tick would otherwise wipe out the
        // last event before a test could read it.
        timer.onTimer = [this, &tick] { tick.caption = "tick " + std::to_string(++ticks); };

        auto& edit = put("Edit1", panel, rectXYWH(8, 40, 48, 22), "5", ui::Kind::Edit);
        auto& upDown = put<ui::Range>("UpDown1", panel, rectXYWH(56, 40, 16, 22), {}, ui::Kind::UpDown);
        upDown.min = 1;
        upDown.max = 100;
        // Starts at the same value as the text of Edit1. The click handler prints both, so a
        // difference between position and field shows up in the label.
        upDown.position = 5;
        upDown.associate = &edit;
        upDown.onClick = [this, &upDown, &edit] {
            say("updown " + std::to_string(upDown.position) + " edit " + edit.caption);
        };
        auto& track = put<ui::Range>("TrackBar1", panel, rectXYWH(80, 36, 160, 30), {}, ui::Kind::TrackBar);
        track.min = 10;
        track.max = 255;
        track.position = 255;
        track.onChange = [this, &track] { say("track " + std::to_string(track.position)); };
        auto& progress = put<ui::ProgressBar>("ProgressBar1", panel, rectXYWH(248, 42, 160, 16));
        progress.position = 40;

        auto& combo = put<ui::ItemChoice>("ComboBox1", panel, rectXYWH(8, 72, 130, 22), {}, ui::Kind::ComboBox);
        combo.items = {"ｽｸﾘｰﾝｾｰﾊﾞｰ", "日付と時刻", "ファイル名を指定して実行"};
        combo.itemIndex = 1;
        // Wider than the box itself, 195 against 130, so the open list and the closed box differ
        // in width.
        combo.droppedWidth = 195;
        combo.onChange = [this, &combo] { say("combo " + std::to_string(combo.itemIndex)); };
        auto& colors = put<ui::ItemChoice>("ColorBox1", panel, rectXYWH(146, 72, 130, 22), {}, ui::Kind::ColorBox);
        colors.items = {"黒", "栗色", "黄", "水色"};
        // Matched to items by index, so both lists need the same length and order: index 1 is the
        // second name and Maroon.
        colors.itemColors = {cl::Black, cl::Maroon, cl::Yellow, cl::Aqua};
        colors.itemIndex = 1;
        colors.onChange = [this, &colors] { say("color " + std::to_string(colors.itemIndex)); };
        auto& radio = put<ui::ItemChoice>("RadioGroup1", panel, rectXYWH(284, 66, 128, 72), "Target",
                                          ui::Kind::RadioGroup);
        radio.items = {"非ｱｸﾃｨﾌﾞ時の色設定", "ｱｸﾃｨﾌﾞ時の色設定"};
        radio.itemIndex = 0;
        radio.onClick = [this, &radio] { say("radio " + std::to_string(radio.itemIndex)); };
        auto& group = put("GroupBox1", panel, rectXYWH(8, 100, 268, 38), "色の設定", ui::Kind::GroupBox);
        // The position counts from the group box, not from the panel: the group lies at 8, 100, so
        // the label comes out near 16, 116 of the panel.
        put("LabelInGroup", &group, rectXYWH(8, 16, 200, 16), "グループの中", ui::Kind::Label);

        // buildPages() and buildMenu() use panel, so they must come after it has been placed.
        buildPages();
        buildMenu();
        buildLaunchButton();

        put("ButtonMessage", panel, rectXYWH(8, 320, 96, 24), "メッセージ").onClick = [this] {
            host.message("メッセージの本文");
            say("message shown");
        };
        put("ButtonConfirm", panel, rectXYWH(108, 320, 96, 24), "確認").onClick = [this] {
            // The label changes only after confirm() has returned with the answer; until then it
            // keeps the earlier event.
            say(host.confirm("続けますか?") ? "confirm yes" : "confirm no");
        };
        put("ButtonAdd", panel, rectXYWH(208, 320, 96, 24), "追加").onClick = [this] {
            // A second click places nothing new, so the name Added1 is not used twice, but it
            // still reports "added".
            if (!added) added = &put("Added1", panel, rectXYWH(8, 352, 140, 24), "追加されたボタン");
            say("added");
        };
        put("ButtonRemove", panel, rectXYWH(308, 320, 96, 24), "削除").onClick = [this] {
            if (added) form.remove(*added);
            // The removed control must not be touched again. Clearing the pointer makes another
            // removal harmless and lets ButtonAdd place a new button.
            added = nullptr;
            say("removed");
        };
        // The real platform behind the default error handler.
        put("ButtonAutomation", panel, rectXYWH(280, 352, 64, 22), "自動化").onClick = [this] {
            shell.shellAutomation("TileHorizontally");
            // Tells that the call came back, not that the windows were tiled.
            say("automation done");
        };
        put("ButtonWrite", panel, rectXYWH(348, 352, 64, 22), "書込").onClick = [this] {
            const std::string exe = files.exePath();
            // Keeps the folder with its last backslash: in "C:\t\g.exe" that backslash is at index
            // 4, so the first 5 characters, "C:\t\", remain.
            const std::string path = exe.substr(0, exe.find_last_of('\\') + 1) + "gallery.ini";
            const std::string bytes = "[Setting]\r\n\x93\xfa\x95\x74=1\r\n";  // 日付 in code page 932
            files.writeAtomic(path, bytes);
            files.writeAtomic(path, bytes + "Again=2\r\n");  // replaces the file whole
            // Reads at most 1 MiB. The result can be empty, so it is tested before it is compared.
            const auto back = files.read(path, 1 << 20).bytes;
            // The second write must have replaced the first completely: 19 bytes plus the 9 of the
            // added line give "written 28".
            say(back && *back == bytes + "Again=2\r\n" ? "written " + std::to_string(back->size()) : "write lost");
            // Takes the drive, such as "C:", from the path and aims at a folder that is not
            // expected to exist. It runs after say(), and its result is not reported here.
            files.writeAtomic(path.substr(0, 2) + "\\no such folder\\gallery.ini", bytes);
        };
    }

    // A launch button as a launcher row has it, standing in for the panel
    // that will keep its registration: what OnUpdated hands over is shown.
    // It lies on the form itself, above the panel, so that the panel's
    // context menu does not answer its right click too.
    void buildLaunchButton() {
        launch = &form.add<TLaunchButton>("Button1", &form, seam, host);
        // In the form's coordinates: 396 less the panel's top of 18 is 378, the row of the two
        // buttons that add and remove list rows.
        launch->bounds = rectXYWH(344, 396, 20, 20);
        launch->SetAcceptDragFile(true);
        launch->IsIconSmall = true;
        launch->OnUpdated = [this](TLaunchButton& b) {
            // Eight fields in a fixed order, the state as a number. An empty field still leaves
            // its bar, so the later ones keep their places.
            say("updated " + b.ProgramTitle() + "|" + b.ProgramPath() + "|" + b.ProgramDir + "|" + b.ProgramOption +
                "|" + std::to_string(static_cast<int>(b.ProgramState)) + "|" + b.ProgramIconPath + "|" +
                std::to_string(b.ProgramIconNo()) + "|" + b.hint);
        };
    }

    // Call it after the form is attached, when form.handle is set. The filled tray stays a member
    // because the removal at exit passes it again.
    void addTrayIcon() {
        tray.window = form.handle;
        tray.tip = "ギャラリー";
        shell.notifyIcon(TrayOp::Add, tray);
    }

    void buildPages() {
        auto& pages = put<ui::PageControl>("PageControl1", panel, rectXYWH(8, 144, 404, 170));
        auto& sheet1 = put("TabSheet1", &pages, {}, "Task Bar", ui::Kind::TabSheet);
        auto& sheet2 = put("TabSheet2", &pages, {}, "Launcher", ui::Kind::TabSheet);
        // Sets the order of the tabs; the sheets are named here as well as being children of the
        // control.
        pages.pages = {&sheet1, &sheet2};

        auto& list = put<ui::ListView>("ListView1", &sheet1, rectXYWH(0, 0, 392, 136));
        list.checkBoxes = true;
        // The imageIndex of a row is therefore the number systemIconIndex() returned, not a
        // position in a list of the gallery's own.
        list.systemSmallImages = true;
        const int exe = shell.systemIconIndex("notepad.exe", IconKind::File);
        const int folder = shell.systemIconIndex("C:\\", IconKind::OpenFolder);
        const struct {
            const char* label;
            Color color;
            int image;
        } rows[] = {{"無題 - メモ帳", cl::WindowText, exe},
                    {"レジストリ エディタ", cl::Red, exe},
                    {"マイ ドキュメント", cl::Blue, folder},
                    {"最小化されたウィンドウ", cl::GrayText, exe}};
        for (const auto& r : rows) {
            ui::ListItem item;
            item.text = r.label;
            item.label = r.label;
            item.labelColor = r.color;
            item.imageIndex = r.image;
            list.items.push_back(item);
        }
        auto& listClicksLabel = put("LabelListClicks", panel, rectXYWH(208, 380, 120, 18), "list clicks 0", ui::Kind::Label);
        list.onClick = [this, &list, &listClicksLabel] {
            std::string checks;
            // One digit a row, from the top: four rows with just the second checked give "0100".
            for (const auto& item : list.items) checks += item.checked ? '1' : '0';
            say("list click " + checks);
            // Counted in a separate label, so the number of clicks can still be read after another
            // list event has replaced the text of say().
            listClicksLabel.caption = "list clicks " + std::to_string(++listClicks);
        };
        // Rows come and go with checks, a selection and the focus, so that
        // the tests can hold the real list against the model.
        put("ButtonRowsAdd", panel, rectXYWH(8, 378, 96, 22), "行を足す").onClick = [this, &list] {
            // Clears the old marks first, so that after the loop the last new row alone is
            // selected and focused.
            for (auto& item : list.items) item.selected = item.focused = false;
            for (int k = 0; k < 12; ++k) {
                ui::ListItem item;
                item.text = item.label = "行 " + std::to_string(++rowsMade);
                // Uses the number just counted up above: rows 1, 4, 7 and 10 stay unchecked, so
                // the first twelve read "011011011011".
                item.checked = rowsMade % 3 != 1;
                list.items.push_back(item);
            }
            list.items.back().selected = list.items.back().focused = true;
            sayRows(list);
        };
        put("ButtonRowsRemove", panel, rectXYWH(108, 378, 96, 22), "行を除く").onClick = [this, &list] {
            // Six rows go at a time, so at least two are left and the sizes below cannot wrap. The
            // four starting rows are too few: the click then does nothing and the label keeps its
            // text.
            if (list.items.size() < 8) return;
            // Takes out the second and third rows, then four from the end: 16 rows become 10.
            // Removing from both places shifts the rows between and drops the selected last row.
            list.items.erase(list.items.begin() + 1, list.items.begin() + 3);
            list.items.resize(list.items.size() - 4);
            sayRows(list);
        };
        list.onMouseDown = [this](const ui::MouseEvent& e) {
            say("list down " + std::to_string(e.x) + " " + std::to_string(e.y) + (e.doubleClick ? " double" : ""));
        };
        list.onKeyDown = [this](unsigned key) { say("list key " + std::to_string(key)); };
        list.onInfoTip = [] { return std::string("ﾋﾝﾄ"); };

        auto& scroll = put("ScrollBox1", &sheet2, rectXYWH(0, 0, 200, 110), {}, ui::Kind::ScrollBox);
        scroll.color = cl::White;
        // Row 8 starts at 4 + 26 * 7 = 186 and ends at 210, well below the box's height of 110, so
        // there is something to scroll.
        for (int i = 1; i <= 8; ++i)
            put("Row" + std::to_string(i), &scroll, rectXYWH(4, 4 + 26 * (i - 1), 160, 24), "Row" + std::to_string(i));
        put("ButtonModal", &sheet2, rectXYWH(210, 0, 120, 24), "モーダル").onClick = [this] {
            host.showModal(dialog);
            // Runs once the dialog has closed, replacing the "dialog shown" of its onShow; the OK
            // button gives "modal closed 1".
            say("modal closed " + std::to_string(dialog.modalResult));
        };
    }

    // The model's rows: "rows N", then per row its check, selection and focus.
    void sayRows(const ui::ListView& list) {
        std::string checks, selected, focused;
        for (const auto& item : list.items) {
            checks += item.checked ? '1' : '0';
            selected += item.selected ? '1' : '0';
            focused += item.focused ? '1' : '0';
        }
        say("rows " + std::to_string(list.items.size()) + " checked " + checks + " selected " + selected +
            " focused " + focused);
    }

    void buildMenu() {
        auto& menu = form.add<ui::PopupMenu>("PopupMenu1", &form);
        auto& first = addMenuItem(form, menu, "Item1", "項目(&1)");
        first.autoCheck = true;
        addMenuItem(form, menu, "Separator", "-");
        auto& a = addMenuItem(form, menu, "RadioA", "ラジオ(&A)");
        a.radioItem = true;
        a.autoCheck = true;
        a.checked = true;
        auto& b = addMenuItem(form, menu, "RadioB", "ラジオ(&B)");
        b.radioItem = true;
        b.autoCheck = true;
        addMenuItem(form, menu, "Disabled", "無効").enabled = false;
        addMenuItem(form, menu, "Hidden", "隠れた").visible = false;
        auto& sub = addMenuItem(form, menu, "Sub", "サブ(&S)");
        // Added under sub and not under menu, which makes Sub open a submenu.
        auto& child = addMenuItem(form, sub, "Child", "子(&C)");
        // The pointer is captured by value, because the loop variable is gone when a click comes.
        // Sub, the separator and the disabled and hidden items get no handler.
        for (ui::MenuItem* item : {&first, &a, &b, &child})
            item->onClick = [this, item] { say("menu " + item->name + (item->checked ? " checked" : "")); };
        menu.onPopup = [this] { say("menu opened"); };
        panel->popupMenu = &menu;
    }

    void buildDialog() {
        dialog.caption = "ダイアログ";
        dialog.fontName = "ＭＳ Ｐゴシック";
        dialog.fontHeight = 12;
        dialog.bounds = rectXYWH(620, 200, 200, 90);
        dialog.dialogBorder = true;
        auto& ok = place(dialog, "ButtonOK", &dialog, rectXYWH(60, 50, 80, 24), "OK");
        ok.modalResult = 1;
        ok.isDefault = true;
        dialog.onShow = [this] { say("dialog shown"); };
        place(dialog, "LabelDialog", &dialog, rectXYWH(10, 10, 180, 18), "モーダルです", ui::Kind::Label);
    }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const HRESULT ole = OleInitialize(nullptr);
    int code = 0;
    {
        wd::win32::Renderer renderer;
        Gallery gallery(renderer);
        renderer.createApplicationWindow("WinDeck Gallery");
        renderer.attach(gallery.form);
        gallery.addTrayIcon();
        renderer.applyHintStyle(wd::ui::HintStyle{true, 1, 10, true, true, wd::cl::Blue, wd::cl::Aqua});
        renderer.refresh();
        code = renderer.run();
        // Passes the same tray that was added, while the renderer has not yet been shut down.
        gallery.shell.notifyIcon(wd::TrayOp::Delete, gallery.tray);
        renderer.shutdown();
    }
    // Each successful OleInitialize, S_FALSE included, needs one OleUninitialize; a failed one
    // must have none.
    if (SUCCEEDED(ole)) OleUninitialize();
    return code;
}
