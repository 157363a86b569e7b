#include "shell/ShellCommands.h"

#include "app/TaskMain.h"
#include "launcher/CommandLine.h"
#include "launcher/LaunchRules.h"
#include "shell/ShellRules.h"
#include "text/Cp932.h"
#include "ui/Build.h"

namespace wd {

namespace {

const char* const kShellCommands[] = {
    "スクリーンセーバーの起動", "最近使ったファイルの削除", "日付と時刻のプロパティ",
    "タスクバーのプロパティ",   "ファイルの検索",           "コンピュータの検索",
    "Windowsのヘルプ",          "ファイル名を指定して実行", "Windowsの終了ダイアログ",
};

}  // namespace

void ShellCommands::build(ui::Control& tab) {
    ui::Form& form = m.form;
    comboBox1 = &ui::place<ui::ItemChoice>(form, "ComboBox1", &tab, rectXYWH(0, 0, 110, 21), {}, ui::Kind::ComboBox);
    comboBox1->hint = "選択して下さい";
    comboBox1->items.assign(std::begin(kShellCommands), std::end(kShellCommands));
    comboBox1->itemIndex = 0;
    comboBox1->onChange = [this] { ComboBox1Select(); };

    buttonShell = &ui::place(form, "ButtonShell", &tab, rectXYWH(112, 0, 65, 20), "ｼｪﾙ起動");
    buttonShell->hint = "選択したら押す";
    buttonShell->onClick = [this] { ButtonShellClick(); };

    popupMenuBtn = &form.add<ui::PopupMenu>("PopupMenuBtn", &form);
    btnSelectShell = &ui::addMenuItem(form, *popupMenuBtn, "BtnSelectShell", "ｼｪﾙ起動(&S)");
    btnSelectOpen = &ui::addMenuItem(form, *popupMenuBtn, "BtnSelectOpen", "選択して起動(&O)");
    btnSelectShell->radioItem = btnSelectOpen->radioItem = true;
    btnSelectShell->checked = true;
    btnSelectShell->onClick = [this] { BtnSelectShellClick(); };
    btnSelectOpen->onClick = [this] { BtnSelectOpenClick(); };

    ui::Control& open = *m.frame.buttonOpen;
    open.popupMenu = popupMenuBtn;
    open.hint = "選択されたﾗﾝﾁﾎﾞﾀﾝを起動します";
    open.bold = true;
    open.onClick = [this] { ButtonOpenClick(); };

    TitleMenu& menu = m.titleMenu;
    menu.popupMenuTimeDate->onClick = [this] { PopupMenuTimeDateClick(); };
    menu.popupTaskmgr->onClick = [this] { PopupTaskmgrClick(); };
    menu.popupProperty->onClick = [this] { PopupPropertyClick(); };
}

void ShellCommands::WidenDropDown() { comboBox1->droppedWidth = comboBox1->bounds.width() * 3 / 2; }

void ShellCommands::ListCommandsInHint() {
    comboBox1->hint.clear();
    for (const std::string& item : comboBox1->items) comboBox1->hint += (comboBox1->hint.empty() ? "" : "\r\n") + item;
}

void ShellCommands::ComboBox1Select() {
    const int index = comboBox1->itemIndex;
    const bool chosen = index >= 0 && index < static_cast<int>(comboBox1->items.size());
    ui::Control& open = *m.frame.buttonOpen;
    open.hint = shell::OpenButtonHint(btnSelectShell->checked, chosen ? comboBox1->items[index] : std::string());
    TrayIcon& tray = m.frame.trayIcon;
    tray.tip = text::cutToBytes(open.hint + "\r\n DAXO WinDeck", 63);
    // Before the start-up adds the icon there is none to change.
    if (m.strip.trayIconShow->checked && tray.window) m.p.shell.notifyIcon(TrayOp::Modify, tray);
}

void ShellCommands::ButtonShellClick() {
    Platform& p = m.p;
    const shell::ShellCommand command = shell::ShellCommandFor(comboBox1->itemIndex);
    switch (command.action) {
    case shell::ShellAction::None:
        break;
    case shell::ShellAction::ScreenSaver:
        // Any window of ours asks the system for the screen saver.
        p.win.sysCommand(m.form.handle, sc::ScreenSave, kWindowWaitMs);
        break;
    case shell::ShellAction::ClearRecent:
        p.shell.clearRecentDocs();
        m.host.message("削除完了しました。");
        break;
    case shell::ShellAction::Automation:
        m.arrangement.RunShellAutomation(command.method);
        break;
    case shell::ShellAction::ShutDownDialog:
        // Posted: the taskbar may take its time, or be busy, and we do not
        // wait on its answer. Without a taskbar there is no dialog to ask.
        m.table.CurrentWindow = p.win.findWindow("Shell_TrayWnd", "");
        if (m.table.CurrentWindow) p.win.postClose(m.table.CurrentWindow);
        break;
    }
}

void ShellCommands::ButtonOpenClick() {
    if (btnSelectShell->checked) ButtonShellClick();
    else m.launcher.ButtonStartClick();
}

void ShellCommands::BtnSelectShellClick() {
    btnSelectShell->setChecked(true);
    ComboBox1Select();
}

void ShellCommands::BtnSelectOpenClick() {
    btnSelectOpen->setChecked(true);
    ComboBox1Select();
}

void ShellCommands::PopupMenuTimeDateClick() {
    const SystemFolders folders = m.p.sys.systemFolders();
    const std::string rundll = shell::SystemProgramPath(folders, shell::ProgramHome::System, "rundll32.exe");
    m.p.proc.winExec(launcher::QuotedArgument(rundll) + " shell32.dll,Control_RunDLL timedate.cpl");
}

void ShellCommands::PopupTaskmgrClick() {
    const SystemFolders folders = m.p.sys.systemFolders();
    StartInfo info;
    // The task manager of the system's own bitness: a 32-bit one cannot
    // show the 64-bit programs, and newer systems have none.
    info.application = shell::SystemProgramPath(folders, shell::ProgramHome::Native, "taskmgr.exe");
    info.commandLine = launcher::QuotedArgument(info.application);
    const StartResult r = m.p.proc.createProcess(info);
    if (!r.started) ShowStartError(r.errorCode);
}

void ShellCommands::PopupPropertyClick() { m.arrangement.RunShellAutomation("TrayProperties"); }

void ShellCommands::ShowStartError(std::uint32_t code) {
    m.host.message(launcher::StartErrorText(m.p.proc, code));
}

}  // namespace wd
