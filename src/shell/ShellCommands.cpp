#include "shell/ShellCommands.h"

#include "arrange/Arrangement.h"
#include "form/Events.h"
#include "form/Tray.h"
#include "launcher/CommandLine.h"
#include "launcher/LaunchRules.h"
#include "launcher/LauncherPanel.h"
#include "platform/Redirection.h"
#include "shell/ShellRules.h"
#include "ui/Build.h"
#include "ui/Texts.h"
#include "winlist/WindowTable.h"

namespace wd {

ShellCommands::ShellCommands(Platform& p_, ui::Host& host_, ui::Form& form_, WindowTable& table_, Tray& tray_,
                             Arrangement& arrangement_, LauncherPanel& launcher_)
    : p(p_),
      host(host_),
      form(form_),
      table(table_),
      tray(tray_),
      arrangement(arrangement_),
      launcher(launcher_) {}

void ShellCommands::build(ui::Control& tab) {
    // The captions, hints and lists: the texts table, by the controls' names.
    comboBox1 = &ui::place<ui::ItemChoice>(form, "ComboBox1", &tab, rectXYWH(0, 0, 110, 21), {}, ui::Kind::ComboBox);
    comboBox1->itemIndex = 0;
    comboBox1->onChange = [this] { ComboBox1Select(); };

    buttonShell = &ui::place(form, "ButtonShell", &tab, rectXYWH(112, 0, 65, 20));
    buttonShell->onClick = [this] { ButtonShellClick(); };

    popupMenuBtn = &form.add<ui::PopupMenu>("PopupMenuBtn", &form);
    btnSelectShell = &ui::addMenuItem(form, *popupMenuBtn, "BtnSelectShell", {});
    btnSelectOpen = &ui::addMenuItem(form, *popupMenuBtn, "BtnSelectOpen", {});
    btnSelectShell->radioItem = btnSelectOpen->radioItem = true;
    btnSelectShell->checked = true;
    btnSelectShell->onClick = [this] { BtnSelectShellClick(); };
    btnSelectOpen->onClick = [this] { BtnSelectOpenClick(); };

}

// Half as wide again, in whole pixels: the box of 110 drops down 165 wide. Multiplying first keeps
// the half that 3 / 2 alone would lose.
void ShellCommands::WidenDropDown() { comboBox1->droppedWidth = comboBox1->bounds.width() * 3 / 2; }

void ShellCommands::ListCommandsInHint() {
    // Emptied first, both to replace the hint given in build and because an empty hint marks the
    // first item, which gets no line break before it.
    comboBox1->hint.clear();
    for (const std::string& item : comboBox1->items) comboBox1->hint += (comboBox1->hint.empty() ? "" : "\r\n") + item;
}

void ShellCommands::Apply(const GeneralSettings& s) {
    // With nine commands, 0 to 8 are kept, while 9 or -1 selects item 0.
    const bool listed = s.activeCombo >= 0 && s.activeCombo < static_cast<int>(comboBox1->items.size());
    comboBox1->itemIndex = listed ? s.activeCombo : 0;
    btnSelectShell->setChecked(s.shellMode);
    btnSelectOpen->setChecked(s.openMode);
}

void ShellCommands::Collect(GeneralSettings& s) const {
    s.activeCombo = comboBox1->itemIndex;
    s.shellMode = btnSelectShell->checked;
    s.openMode = btnSelectOpen->checked;
}

void ShellCommands::ComboBox1Select() {
    const int index = comboBox1->itemIndex;
    const bool chosen = index >= 0 && index < static_cast<int>(comboBox1->items.size());
    openHint_ = shell::OpenButtonHint(btnSelectShell->checked, chosen ? comboBox1->items[index] : std::string(),
                                         form.language);
    fire(onOpenHint, openHint_);
    // Before the start-up adds the icon there is none to change.
    tray.SetTip(openHint_);
}

void ShellCommands::ButtonShellClick() {
    const shell::ShellCommand command = shell::ShellCommandFor(comboBox1->itemIndex);
    switch (command.action) {
    case shell::ShellAction::None:
        break;
    case shell::ShellAction::ScreenSaver:
        // Any window of ours asks the system for the screen saver.
        p.win.sysCommand(form.handle, sc::ScreenSave, kWindowWaitMs);
        break;
    case shell::ShellAction::ClearRecent:
        p.shell.clearRecentDocs();
        host.message(ui::Text(form, "Shell.RecentCleared"));
        break;
    case shell::ShellAction::Automation:
        arrangement.RunShellAutomation(command.method);
        break;
    case shell::ShellAction::ShutDownDialog:
        // Posted: the taskbar may take its time, or be busy, and we do not
        // wait on its answer. Without a taskbar there is no dialog to ask.
        table.CurrentWindow = p.win.findWindow("Shell_TrayWnd", "");
        if (table.CurrentWindow) p.win.postClose(table.CurrentWindow);
        break;
    }
}

void ShellCommands::ButtonOpenClick() {
    if (btnSelectShell->checked) ButtonShellClick();
    else launcher.ButtonStartClick();
}

void ShellCommands::BtnSelectShellClick() {
    // The mode is set before the refresh, because ComboBox1Select reads this item's check to
    // choose the hint.
    btnSelectShell->setChecked(true);
    ComboBox1Select();
}

void ShellCommands::BtnSelectOpenClick() {
    // ComboBox1Select looks only at btnSelectShell, so the new hint depends on the radio group
    // having cleared that item here.
    btnSelectOpen->setChecked(true);
    ComboBox1Select();
}

void ShellCommands::PopupMenuTimeDateClick() {
    const SystemFolders folders = p.sys.systemFolders();
    // The host of the system's own bitness, which loads the control panel
    // item of that bitness.
    const std::string rundll = shell::SystemProgramPath(folders, shell::ProgramHome::Native, "rundll32.exe");
    p.proc.winExec(launcher::QuotedArgument(rundll) + " shell32.dll,Control_RunDLL timedate.cpl");
}

void ShellCommands::PopupTaskmgrClick() {
    const SystemFolders folders = p.sys.systemFolders();
    StartInfo info;
    // The task manager of the system's own bitness: a 32-bit one cannot
    // show the 64-bit programs, and newer systems have none.
    info.application = shell::SystemProgramPath(folders, shell::ProgramHome::Native, "taskmgr.exe");
    // The program's own name on its command line is the system's.
    info.commandLine = launcher::QuotedArgument(SystemNamedPath(info.application, folders));
    const StartResult r = p.proc.createProcess(info);
    if (!r.started) ShowStartError(r.errorCode);
}

void ShellCommands::PopupPropertyClick() { arrangement.RunShellAutomation("TrayProperties"); }

void ShellCommands::ShowStartError(std::uint32_t code) {
    host.message(launcher::StartErrorText(p.proc, code, form.language));
}

}  // namespace wd
