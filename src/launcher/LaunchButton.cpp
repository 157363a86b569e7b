#include "launcher/LaunchButton.h"

#include "launcher/CommandLine.h"

#include "launcher/LaunchSettingsDialog.h"
#include "platform/Redirection.h"
#include "ui/Texts.h"

namespace wd {

using launcher::ButtonFace;

TLaunchButton::TLaunchButton(std::string name, Platform& platform, ui::Host& host)
    : ui::Control(std::move(name), ui::Kind::BitBtn), p_(platform), host_(host) {
    onClick = [this] { Click(); };
    onMouseUp = [this](const ui::MouseEvent& e) { MouseUp(e); };
    onDropFiles = [this](const std::vector<std::string>& files) { DropFiles(files); };
}

// Defined here because the header only declares LaunchSettingsDialog, and the unique_ptr needs the
// complete type to delete it.
TLaunchButton::~TLaunchButton() = default;

void TLaunchButton::SetProgramTitle(const std::string& value) {
    if (value == programTitle_) return;
    programTitle_ = value;
    const ButtonFace face = launcher::TitleRule(ButtonFace{caption, hint}, value, programPath_, ui::LanguageOf(*this));
    caption = face.caption;
    hint = face.hint;
}

void TLaunchButton::SetProgramPath(const std::string& value) {
    if (value.empty()) {
        ClearProgram();
        return;
    }
    if (value != programPath_) {
        programPath_ = value;
        const ButtonFace face = launcher::PathRule(ButtonFace{caption, hint}, programTitle_, value);
        caption = face.caption;
        hint = face.hint;
    }
    // Runs for an unchanged path too: the dialog's OK may pass the same path after a new icon was
    // picked, and this call brings that icon onto the button.
    ShowImage(launcher::IconSelection(programPath_, ProgramIconPath, programIconNo_, IsIconSmall));
}

void TLaunchButton::SetProgramIconNo(int value) {
    // Ends the round trip with the slider, whose change handler calls back with the number just
    // stored.
    if (value == programIconNo_) return;
    programIconNo_ = value;
    if (dialog_) dialog_->scrollIcon->setPosition(value);
}

void TLaunchButton::SetAcceptDragFile(bool value) { acceptFiles = value; }

void TLaunchButton::ShowImage(ui::FileIcon icon) {
    // The icons are read by this program: from the file the path names.
    if (!icon.file.empty()) icon.file = OpenedPath(p_, icon.file);
    icon.serial = fileIcon.serial + 1;
    fileIcon = std::move(icon);
}

Hwnd TLaunchButton::OwnerWindow() const {
    for (const ui::Control* c = parent; c; c = c->parent)
        if (const auto* form = dynamic_cast<const ui::Form*>(c)) return form->handle;
    return 0;
}

void TLaunchButton::Launch(const std::string& parameters, int showCommand) {
    const int result = p_.shell.shellExecuteResult(OwnerWindow(), "open", StartedPath(p_, programPath_), parameters,
                                                   ProgramDir, showCommand);
    if (result <= 32)
        host_.message(
            launcher::StartErrorText(p_.proc, launcher::SystemCodeOfShellResult(result), ui::LanguageOf(*this)));
}

void TLaunchButton::Click() {
    ShowCommand = launcher::ShowCommandOf(ProgramState);
    if (programPath_.empty()) return;
    Launch(ProgramOption, ShowCommand);
}

void TLaunchButton::MouseUp(const ui::MouseEvent& e) {
    if (e.button == ui::MouseButton::Right) OpenSettingsDialog();
    if (OnMouseUp) OnMouseUp(e);
}

void TLaunchButton::DropFiles(const std::vector<std::string>& files) {
    if (files.empty()) return;
    if (files.size() >= 2) {
        host_.message(ui::Text(*this, "Launcher.TooManyFiles"));
        return;
    }
    const std::string& dropped = files.front();
    if (programPath_.empty()) {
        // The registration is kept in the settings file; a name it cannot
        // hold would come back as another file.
        if (!launcher::Storable(dropped)) {
            host_.message(launcher::UnstorableText(ui::Text(*this, "Launcher.FileName"), ui::LanguageOf(*this)));
            return;
        }
        SetProgramPath(dropped);
        DoUpdated();
        return;
    }
    // One argument, whatever blanks or signs the name holds, and a drive
    // root's backslash kept.
    Launch(launcher::QuotedArgument(dropped), sw::ShowNormal);
}

void TLaunchButton::DoUpdated() {
    if (OnUpdated) OnUpdated(*this);
}

void TLaunchButton::ClearProgram() {
    if (!caption.empty()) caption = ui::Text(*this, "Launcher.Blank");
    programTitle_.clear();
    ProgramDir.clear();
    ProgramOption.clear();
    ProgramState = TProgState::psNormal;
    ProgramIconPath.clear();
    programIconNo_ = 0;
    hint = ui::Text(*this, "Launcher.Unregistered");
    if (dialog_) {
        dialog_->ClearPreview();
        dialog_->scrollIcon->setPosition(0);
    }
    programPath_.clear();
    ShowImage(ui::FileIcon{});
}

void TLaunchButton::OpenSettingsDialog() {
    if (dialog_) return;
    // What the dialog changes on the button at once, for a cancel.
    const TProgState state = ProgramState;
    const std::string iconPath = ProgramIconPath;
    const int iconNo = programIconNo_;
    const std::string iconSource = IconSourcePath;

    dialog_ = std::make_unique<LaunchSettingsDialog>(*this, p_, host_);
    host_.showModal(dialog_->form);
    // Emptied before the restore, so dialog() is null again; the local keeps the form alive until
    // releaseForm has run.
    const std::unique_ptr<LaunchSettingsDialog> closed = std::move(dialog_);

    // Cancel, Escape and the close box discard every change, as the
    // cancel button's hint says.
    if (closed->form.modalResult != LaunchSettingsDialog::kOk) {
        // Title, path, folder and options need no copy, since only OK and delete write them.
        ProgramState = state;
        ProgramIconPath = iconPath;
        programIconNo_ = iconNo;
        IconSourcePath = iconSource;
    }
    host_.releaseForm(closed->form);
}

}  // namespace wd
