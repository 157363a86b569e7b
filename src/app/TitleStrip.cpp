// The title strip and the form's visibility: dragging, folding, hiding
// and the "x" button's menu.
#include "app/TitleStrip.h"

#include "form/Events.h"
#include "ui/Build.h"
#include "ui/Texts.h"

namespace wd {

TitleStrip::TitleStrip(Platform& platform, ui::Host& h, ui::Form& f, Frame& strip, Tray& icon, MainOperations& operations)
    : p(platform), host(h), form(f), frame(strip), tray(icon), ops(operations) {}

void TitleStrip::build() {
    // The captions, hints and lists: the texts table, by the controls' names.
    Frame& f = frame;
    popupMenuForm = &form.add<ui::PopupMenu>("PopupMenuForm", &form);
    version = &ui::addMenuItem(form, *popupMenuForm, "Version", {});
    trayIconShow = &ui::addMenuItem(form, *popupMenuForm, "TrayIconShow", {});
    trayIconShow->checked = true;
    arrangeOnOwnMonitor = &ui::addMenuItem(form, *popupMenuForm, "ArrangeOnOwnMonitor", {});
    // In Latin letters in either language, for whoever cannot read the others.
    english = &ui::addMenuItem(form, *popupMenuForm, "English", {});
    help1 = &ui::addMenuItem(form, *popupMenuForm, "Help1", {});
    exitItem = &ui::addMenuItem(form, *popupMenuForm, "Exit", {});
    f.SetExitMenu(*popupMenuForm);

    exitItem->onClick = [this] { ExitClick(); };
    version->onClick = [this] { VersionClick(); };
    trayIconShow->onClick = [this] { TrayIconShowClick(); };
    arrangeOnOwnMonitor->onClick = [this] { ArrangeOnOwnMonitorClick(); };
    english->onClick = [this] { EnglishClick(); };
    help1->onClick = [this] { Help1Click(); };
}

void TitleStrip::Apply(const GeneralSettings& s) {
    tray.SetChosen(s.trayIconShown);
    trayIconShow->checked = tray.Shown();
    arrangeOnOwnMonitor->checked = s.arrangeOnOwnMonitor;
    english->checked = s.language == lang::Language::English;
    HotKeyText = s.hotKey;
}

void TitleStrip::Collect(GeneralSettings& s) const {
    s.trayIconShown = tray.Shown();
    s.language = english->checked ? lang::Language::English : lang::Language::Japanese;
}

// The three tests are independent, so one press can pass more than one: a middle double click
// relists and, with the button held, runs onMiddlePress after it. A left double click starts no
// drag and is left to LabelTitleDblClick.
void TitleStrip::Panel1MouseDown(const ui::MouseEvent& e) {
    if (e.leftHeld && !e.doubleClick) host.beginFormDrag(form);
    if (e.button == ui::MouseButton::Middle && e.doubleClick) ops.Relist();
    if (e.middleHeld && onMiddlePress) onMiddlePress();
}

void TitleStrip::LabelTitleDblClick() { ops.ToggleFold(); }

void TitleStrip::MainFormShowClick() {
    // A form the user cannot reach is shown, not hidden: whoever clicks the
    // tray icon or goes to the corner then sees nothing and wants to.
    const std::optional<Point> reach = frame.PlaceInReach();
    FormShown = !FormShown || reach.has_value();
    form.shown = FormShown;
    if (reach) frame.MoveTo(*reach);
    host.refresh();
    if (FormShown) {
        p.win.setForeground(form.handle, kWindowWaitMs);
        p.win.setCursorPos(Point{form.bounds.left + 5, form.bounds.top + 5});
    }
}

void TitleStrip::TrayIconShowClick() {
    tray.Toggle();
    trayIconShow->checked = tray.Shown();
}

void TitleStrip::ArrangeOnOwnMonitorClick() {
    arrangeOnOwnMonitor->checked = !arrangeOnOwnMonitor->checked;
    fire(onOwnMonitorChosen, arrangeOnOwnMonitor->checked);
    ops.SaveSettings();
}

void TitleStrip::EnglishClick() {
    english->checked = !english->checked;
    fire(onEnglishChosen, english->checked);
    ops.SaveSettings();
}

void TitleStrip::RegisterHotKey() {
    const ParsedHotKey parsed = ParseHotKey(HotKeyText, form.language);
    if (parsed.kind == ParsedHotKey::None) return;
    if (parsed.kind == ParsedHotKey::Bad) {
        host.message(HotKeyUnreadMessage(HotKeyText, parsed.why, form.language));
        return;
    }
    const HotKeyChord& chord = parsed.chord;
    if (const std::uint32_t error = p.win.registerHotKey(form.handle, kHotKeyId, chord.modifiers, chord.key))
        host.message(HotKeyRefusedMessage(HotKeyText, error, p.proc.errorText(error), form.language));
}

HotKeyAction TitleStrip::HotKeyPress() const {
    // In front where no one can see it is not in front.
    const bool inFront = p.win.foreground() == form.handle && !frame.PlaceInReach();
    return HotKeyPressAction(FormShown, frame.Unfolded, inFront);
}

void TitleStrip::ShowInFront() {
    if (!FormShown) {
        FormShown = true;
        form.shown = true;
    }
    if (!frame.Unfolded) ops.ToggleFold();
    frame.BringIntoReach();  // unfolded, as it shows
    frame.ShowPage(Frame::Page::TaskBar);  // the "Task Bar" tab, where the list is
    host.refresh();
    p.win.setForeground(form.handle, kWindowWaitMs);
}

// StartProgram creates aboutBox only after FormCreate has run, so this must not be called during
// the start-up steps.
void TitleStrip::VersionClick() { host.showModal(aboutBox->form); }

void TitleStrip::ExitClick() { ops.RequestClose(); }

// Keeps the trailing separator so that a file name can be appended directly: "C:\Tools\a.exe"
// gives "C:\Tools\". A path without a separator gives empty text, and Help1Click then passes plain
// "help.htm".
std::string TitleStrip::ProgramFolder() {
    const std::string exe = p.files.exePath();
    const auto slash = exe.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

void TitleStrip::Help1Click() {
    p.shell.shellExecute(form.handle, "open", ProgramFolder() + ui::Text(form, "Help.File"), "", "", sw::ShowNormal);
}

}  // namespace wd
