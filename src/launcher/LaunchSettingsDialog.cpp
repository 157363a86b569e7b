#include "launcher/LaunchSettingsDialog.h"

#include <algorithm>

#include "launcher/LaunchButton.h"
#include "platform/Redirection.h"
#include "ui/Build.h"
#include "ui/Texts.h"

namespace wd {

namespace {

// Windows file names match without regard to the case of their letters.
bool sameFile(const std::string& a, const std::string& b) {
    // Folds ASCII letters only. The bytes of multi-byte UTF-8 characters pass unchanged, so
    // full-width letters that differ in case count as different.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

LaunchSettingsDialog::LaunchSettingsDialog(TLaunchButton& button, Platform& platform, ui::Host& host)
    : button_(button), p_(platform), host_(host) {
    build();
}

void LaunchSettingsDialog::build() {
    // The captions, hints and lists: the texts table, by the controls' names.
    form.dialogBorder = true;
    form.topmost = true;
    form.shown = false;
    // Laid out at 96 DPI like every form, and shown at the monitor's: the
    // window, its controls and its font scale together.
    form.fontName = "ＭＳ Ｐゴシック";
    form.fontHeight = 12;
    form.windowWidth = kWidth;
    // Made on the button's monitor; placed by its rule when it shows, with
    // the button's and the window's sizes as they are on the screen.
    const Rect onScreen = host_.screenRect(button_);
    form.bounds = rectXYWH(onScreen.left, onScreen.bottom + 1, kWidth, kClientHeight);
    form.placeAt = [this](Point window) {
        return launcher::DialogPlace(host_.screenRect(button_), p_.win.screenSize().x, window.x);
    };

    auto label = [&](const char* name, int x, int y, int w, ui::Align align) {
        ui::place(form, name, &form, rectXYWH(x, y, w, 16), {}, ui::Kind::Label).alignment = align;
    };
    label("LabelTitle", 2, 6, 80, ui::Align::Right);
    label("LabelPath", 2, 29, 80, ui::Align::Right);
    label("LabelDir", 2, 52, 80, ui::Align::Right);
    label("LabelState", 2, 75, 80, ui::Align::Right);
    label("LabelOption", 228, 75, 80, ui::Align::Right);
    label("LabelIcon", 127, 100, 100, ui::Align::Left);

    auto edit = [&](const char* name, Rect r, const std::string& text) {
        return &ui::place(form, name, &form, r, text, ui::Kind::Edit);
    };
    editTitle = edit("EditTitle", rectXYWH(83, 2, 287, 22), button_.ProgramTitle());
    editPath = edit("EditPath", rectXYWH(83, 25, 287, 22), button_.ProgramPath());
    editDir = edit("EditDir", rectXYWH(83, 48, 325, 22), button_.ProgramDir);
    comboState = &ui::place<ui::ItemChoice>(form, "ComboState", &form, rectXYWH(83, 71, 140, 22), {},
                                            ui::Kind::ComboBox);
    comboState->itemIndex = static_cast<int>(button_.ProgramState);
    editOption = edit("EditOption", rectXYWH(308, 71, 100, 22), button_.ProgramOption);

    buttonBrowse = &ui::place(form, "ButtonBrowse", &form, rectXYWH(372, 24, 35, 22));
    buttonDelete = &ui::place(form, "ButtonDelete", &form, rectXYWH(5, 113, 40, 26));
    buttonIcon = &ui::place(form, "ButtonIcon", &form, rectXYWH(83, 99, 40, 40), {}, ui::Kind::BitBtn);
    scrollIcon = &ui::place<ui::Range>(form, "ScrollBarIcon", &form, rectXYWH(130, 118, 80, 20), {},
                                       ui::Kind::ScrollBar);
    scrollIcon->min = 0;
    scrollIcon->max = 0;
    buttonDefault = &ui::place(form, "ButtonDefault", &form, rectXYWH(216, 117, 40, 22));
    buttonOk = &ui::place(form, "ButtonOk", &form, rectXYWH(266, 112, 70, 27), {}, ui::Kind::BitBtn);
    // OK closes the dialog itself, and only once its checks pass.
    buttonOk->isDefault = true;
    buttonCancel = &ui::place(form, "ButtonCancel", &form, rectXYWH(337, 112, 70, 27), {}, ui::Kind::BitBtn);
    buttonCancel->modalResult = kCancel;
    buttonCancel->isCancel = true;

    form.onShow = [this] { DialogShow(); };
    comboState->onChange = [this] { DialogStateChange(); };
    buttonBrowse->onClick = [this] { DialogBrowseClick(); };
    buttonDelete->onClick = [this] { DialogDeleteClick(); };
    buttonIcon->onClick = [this] { DialogIconClick(); };
    scrollIcon->onChange = [this] { DialogSliderChange(); };
    buttonDefault->onClick = [this] { DialogDefaultClick(); };
    buttonOk->onClick = [this] { DialogOkClick(); };
    buttonCancel->onClick = [this] { DialogCancelClick(); };
    ShowTexts();
}

void LaunchSettingsDialog::ShowTexts() {
    form.language = ui::LanguageOf(button_);
    ui::ShowTexts(form);
}

void LaunchSettingsDialog::Preview(const std::string& file, bool shellIcon, int index) {
    ui::FileIcon icon;
    icon.file = OpenedPath(p_, file);
    icon.shellIcon = shellIcon;
    icon.index = index;
    icon.size = button_.IsIconSmall ? 16 : 32;
    icon.serial = buttonIcon->fileIcon.serial + 1;
    buttonIcon->fileIcon = icon;
}

void LaunchSettingsDialog::ClearPreview() {
    ui::FileIcon none;
    none.serial = buttonIcon->fileIcon.serial + 1;
    buttonIcon->fileIcon = none;
}

// For endings that are decided in code. OpenSettingsDialog reads the result: kOk keeps what is on
// the button, anything else takes the state and icon back.
void LaunchSettingsDialog::Close(int result) {
    form.modalResult = result;
    form.shown = false;
}

void LaunchSettingsDialog::DialogShow() {
    ShowTexts();  // the language may have changed since the last time

    scrollIcon->setMax(0);
    const std::string& path = button_.ProgramPath();
    if (!path.empty()) {
        if (!button_.ProgramIconPath.empty()) {
            const std::string iconPath = button_.ProgramIconPath;
            const int count = p_.shell.iconCount(OpenedPath(p_, iconPath));
            if (count > 0) scrollIcon->setMax(count - 1);
            Preview(iconPath, false, button_.ProgramIconNo());
            button_.IconSourcePath = iconPath;
        } else {
            // A program offers its own icons, a document those of the
            // program that opens it; without one, the path's own.
            const auto program = FindExecutableOf(p_, path);
            button_.IconSourcePath = program && !sameFile(*program, path) ? *program : path;
            const int count = p_.shell.iconCount(OpenedPath(p_, button_.IconSourcePath));
            if (count > 0) scrollIcon->setMax(count - 1);
            Preview(button_.IconSourcePath, true, 0);
        }
    }
    scrollIcon->setPosition(button_.ProgramIconNo());
}

void LaunchSettingsDialog::DialogStateChange() {
    const int i = comboState->itemIndex;
    // An index outside the list, such as -1 for no selection, leaves the state as it was.
    if (i >= 0 && i <= 2) button_.ProgramState = static_cast<TProgState>(i);
}

void LaunchSettingsDialog::DialogBrowseClick() {
    const std::string chosen = host_.openFileName(form);
    // Only the field changes; the path is checked and registered by OK.
    if (!chosen.empty()) editPath->caption = chosen;
}

void LaunchSettingsDialog::DialogIconClick() {
    const std::string chosen = host_.openFileName(form);
    if (chosen.empty()) return;
    if (!launcher::Storable(chosen)) {
        host_.message(launcher::UnstorableText(ui::Text(form, "Dialog.IconFileName"), form.language));
        return;
    }
    const int count = p_.shell.iconCount(OpenedPath(p_, chosen));
    // A file without icons changes nothing: the icon stays where it came from.
    if (count <= 0) {
        host_.message(ui::Text(form, "Dialog.NoIcons"));
        return;
    }
    button_.ProgramIconPath = chosen;
    button_.IconSourcePath = chosen;
    scrollIcon->setMax(count - 1);
    Preview(chosen, true, 0);
}

void LaunchSettingsDialog::DialogSliderChange() {
    ClearPreview();
    // The number is stored before the preview, which reads it back from the button.
    button_.SetProgramIconNo(scrollIcon->position);
    Preview(button_.IconSourcePath, false, button_.ProgramIconNo());
    // Any move names the icon file outright, even when the icons offered were the registered
    // program's own.
    button_.ProgramIconPath = button_.IconSourcePath;
}

void LaunchSettingsDialog::DialogDefaultClick() {
    ClearPreview();
    button_.ProgramIconPath.clear();
    button_.SetProgramIconNo(0);
    // Needed when the button's number was 0 already: SetProgramIconNo then returns early and
    // leaves the slider where it stands.
    scrollIcon->setPosition(0);
    button_.ProgramIconPath.clear();  // the slider's change set it
    // Drawn last, because a slider move above has put an icon of the source file into the preview.
    Preview(button_.ProgramPath(), true, 0);
}

void LaunchSettingsDialog::DialogDeleteClick() {
    if (!host_.confirm(ui::Text(form, "Dialog.DeleteQuestion"))) return;
    // Twice: the first clearing moves the slider, whose change sets the
    // icon file again.
    button_.SetProgramPath("");
    button_.SetProgramPath("");
    Close(kOk);
    button_.DoUpdated();
}

void LaunchSettingsDialog::DialogOkClick() {
    const std::string path = editPath->caption;
    // A check that fails leaves the dialog open with what was typed.
    if (path.empty()) {
        host_.message(ui::Text(form, "Dialog.PathRequired"));
        return;
    }
    const std::string opened = OpenedPath(p_, path);
    if (!p_.files.directoryExists(opened) && !p_.files.fileExists(opened)) {
        host_.message(ui::Text(form, "Dialog.Missing"));
        return;
    }
    const struct {
        const char* what;
        const ui::Control* field;
    } texts[] = {{"Dialog.Title", editTitle}, {"Dialog.Path", editPath}, {"Dialog.Dir", editDir},
                 {"Dialog.Option", editOption}};
    for (const auto& t : texts)
        if (!launcher::Storable(t.field->caption)) {
            host_.message(launcher::UnstorableText(ui::Text(form, t.what), form.language));
            return;
        }
    button_.SetProgramTitle(editTitle->caption);
    button_.ProgramDir = editDir->caption;
    button_.ProgramOption = editOption->caption;
    button_.SetProgramPath(path);
    Close(kOk);
    button_.DoUpdated();
}

// The cancel button's result closes the dialog; what the dialog changed on
// the button is taken back when it has closed.
void LaunchSettingsDialog::DialogCancelClick() { form.modalResult = kCancel; }

}  // namespace wd
