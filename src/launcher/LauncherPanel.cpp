// The launcher panel: its controls, the rows and their sections of the
// settings file, the check boxes, the start of the checked rows, the row
// count and the copy buffer's menu.
#include "launcher/LauncherPanel.h"

#include <algorithm>
#include <string>

#include "form/MainOperations.h"
#include "form/MessagePump.h"
#include "groups/PerWindowMenu.h"
#include "launcher/PanelRules.h"
#include "ui/Build.h"
#include "ui/Texts.h"
#include "winlist/WindowTable.h"

namespace wd {

namespace {

std::string section(int n) { return ui::Numbered("Button", static_cast<std::size_t>(n)); }

// A string key written when it has a value, else removed.
void writeOrDelete(settings::IniFile& ini, const std::string& sec, const char* key, const std::string& value) {
    if (value.empty()) ini.deleteKey(sec, key);
    else ini.writeString(sec, key, value);
}

}  // namespace

LauncherPanel::LauncherPanel(Platform& p_, ui::Host& host_, ui::Form& form_, WindowTable& table_, MessagePump& pump_,
                             MainOperations& ops_, const PerWindowMenu& perWindowMenu_)
    : p(p_), host(host_), form(form_), table(table_), pump(pump_), ops(ops_), perWindowMenu(perWindowMenu_) {}

void LauncherPanel::Apply(const GeneralSettings& s) {
    LaunchButtonCount = std::clamp(s.launchButtons, 1, 100);
    upDown1->position = LaunchButtonCount;
    memo1->caption = std::to_string(upDown1->position);  // the up-down's text field shows it
}

void LauncherPanel::Collect(GeneralSettings& s) const { s.launchButtons = upDown1->position; }

void LauncherPanel::build(ui::Control& tab) {
    // The captions, hints and lists: the texts table, by the controls' names.
    groupBoxLaunchBtn = &ui::place(form, "GroupBoxLaunchBtn", &tab, rectXYWH(0, 245, 115, 32), {},
                                   ui::Kind::GroupBox);
    memo1 = &ui::place<ui::Edit>(form, "Memo1", groupBoxLaunchBtn, rectXYWH(30, 11, 33, 17), "1");
    memo1->bold = true;
    memo1->alignment = ui::Align::Right;
    memo1->onKeyPress = [this](char32_t ch) { return Memo1KeyPress(ch); };
    memo1->onKeyUp = [this](unsigned key) { Memo1KeyUp(key); };
    memo1->onMouseMove = [this](int, int) { Memo1MouseMove(); };
    upDown1 = &ui::place<ui::Range>(form, "UpDown1", groupBoxLaunchBtn, rectXYWH(63, 11, 15, 17), {}, ui::Kind::UpDown);
    upDown1->min = launcher::kMinRows;
    upDown1->max = launcher::kMaxRows;
    upDown1->position = 1;
    upDown1->associate = memo1;
    upDown1->onClick = [this] { UpDown1Click(); };
}

void LauncherPanel::buildLauncherTab(ui::Control& tab) {
    scrollBox1 = &ui::place(form, "ScrollBox1", &tab, rectXYWH(0, 144, 177, 135), {}, ui::Kind::ScrollBox);
    scrollBox1->color = cl::Window;
    lButtonSelectAll = &ui::place(form, "LButtonSelectAll", scrollBox1, rectXYWH(8, 0, 60, 20));
    lButtonSelectAll->onClick = [this] { LButtonSelectAllClick(); };
    buttonStart = &ui::place(form, "ButtonStart", scrollBox1, rectXYWH(70, 0, 80, 20));
    buttonStart->onClick = [this] { ButtonStartClick(); };

    popupMenuLaunch = &form.add<ui::PopupMenu>("PopupMenuLaunch", &form);
    popupMenuLaunch->onPopup = [this] { PopupMenuLaunchPopup(); };
    cut1 = &ui::addMenuItem(form, *popupMenuLaunch, "Cut1", {});
    copy1 = &ui::addMenuItem(form, *popupMenuLaunch, "Copy1", {});
    paste1 = &ui::addMenuItem(form, *popupMenuLaunch, "Paste1", {});
    delete1 = &ui::addMenuItem(form, *popupMenuLaunch, "Delete1", {});
    cut1->onClick = [this] { Cut1Click(); };
    copy1->onClick = [this] { Copy1Click(); };
    paste1->onClick = [this] { Paste1Click(); };
    delete1->onClick = [this] { Delete1Click(); };
}

ui::CheckBox* LauncherPanel::CheckBox(int n) const {
    return n >= 1 && n <= RowCount() ? rows_[static_cast<std::size_t>(n - 1)].checkBox : nullptr;
}

TLaunchButton* LauncherPanel::Button(int n) const {
    return n >= 1 && n <= RowCount() ? rows_[static_cast<std::size_t>(n - 1)].button : nullptr;
}

ui::Control* LauncherPanel::Label(int n) const {
    return n >= 1 && n <= RowCount() ? rows_[static_cast<std::size_t>(n - 1)].label : nullptr;
}

// --- The rows ---

void LauncherPanel::CreateRows() {
    const int count = upDown1->position;
    const settings::IniFile ini(p.files);
    LaunchButtonCreat(count);
    LaunchButtonCount = RowCount();
    LoadLaunchButtons(ini, 1, LaunchButtonCount);
    LoadLaunchLabels(ini, 1, LaunchButtonCount);
    LoadLaunchChecks(ini, 1, LaunchButtonCount);
}

void LauncherPanel::LaunchButtonCreat(int count) {
    for (int n = RowCount() + 1; n <= count; ++n) {
        const launcher::RowPlace at = launcher::RowBounds(n);
        const std::string number = std::to_string(n);
        Row row{};
        row.checkBox = &ui::place<ui::CheckBox>(form, "CheckBox" + number, scrollBox1, at.checkBox);
        row.checkBox->onClick = [this] { CheckBoxOnClick(); };
        row.button = &form.add<TLaunchButton>("Button" + number, scrollBox1, p, host);
        row.button->bounds = at.button;
        row.button->SetAcceptDragFile(true);
        row.button->IsIconSmall = true;
        row.button->onMouseDown = [this, n](const ui::MouseEvent& e) { LaunchButtonOnMouseDown(n, e); };
        row.button->OnUpdated = [this](TLaunchButton& b) { OnBtnUpdated(b); };
        row.label = &ui::place(form, "Label" + number, scrollBox1, at.label, {}, ui::Kind::Label);
        row.label->autoSize = true;
        row.label->onMouseDown = [this, n](const ui::MouseEvent& e) { LLabelOnMouseDown(n, e); };
        row.label->onDblClick = [this, n] { LabelOnDblClick(n); };
        rows_.push_back(row);
    }
}

void LauncherPanel::FreeLaunchButtons(int keep) {
    while (RowCount() > keep && RowCount() > 0) {
        const Row row = rows_.back();
        rows_.pop_back();
        form.remove(*row.label);
        form.remove(*row.button);
        form.remove(*row.checkBox);
    }
}

void LauncherPanel::LoadLaunchButtons(const settings::IniFile& ini, int first, int last) {
    for (int n = first; n <= last; ++n) {
        TLaunchButton* b = Button(n);
        if (!b) continue;
        const std::string sec = section(n);
        b->SetProgramTitle(ini.readString(sec, "ProgTitle", ""));
        b->ProgramDir = ini.readString(sec, "ProgDir", "");
        if (auto state = launcher::StoredStateValue(ini.readInt(sec, "ProgState", 0))) b->ProgramState = *state;
        b->ProgramOption = ini.readString(sec, "ProgOption", "");
        b->ProgramIconPath = ini.readString(sec, "IconPath", "");
        b->SetProgramIconNo(ini.readInt(sec, "IconNo", 0));
        // Last: the tooltip and the image follow the whole registration.
        b->SetProgramPath(ini.readString(sec, "ProgPath", ""));
    }
}

void LauncherPanel::LoadLaunchLabels(const settings::IniFile& ini, int first, int last) {
    for (int n = first; n <= last; ++n)
        if (ui::Control* label = Label(n)) label->caption = ini.readString(section(n), "ProgTitle", "");
}

void LauncherPanel::LoadLaunchChecks(const settings::IniFile& ini, int first, int last) {
    bool changed = false;
    for (int n = first; n <= last; ++n) {
        ui::CheckBox* box = CheckBox(n);
        if (!box) continue;
        const bool checked = ini.readBool(section(n), "CheckBox", false);
        changed = changed || checked != box->checked;
        box->checked = checked;
    }
    if (changed) CheckBoxOnClick();
}

void LauncherPanel::SaveLaunchButton(settings::IniFile& ini, const TLaunchButton& b) {
    const std::string& sec = b.name;
    ini.writeString(sec, "ProgPath", b.ProgramPath());
    writeOrDelete(ini, sec, "ProgTitle", b.ProgramTitle());
    writeOrDelete(ini, sec, "ProgDir", b.ProgramDir);
    if (auto stored = launcher::StateToStore(b.ProgramState)) ini.writeInt(sec, "ProgState", *stored);
    else ini.deleteKey(sec, "ProgState");
    writeOrDelete(ini, sec, "ProgOption", b.ProgramOption);
    writeOrDelete(ini, sec, "IconPath", b.ProgramIconPath);
    if (b.ProgramIconNo() != 0) ini.writeInt(sec, "IconNo", b.ProgramIconNo());
    else ini.deleteKey(sec, "IconNo");
}

void LauncherPanel::SaveLaunchChecks() {
    settings::IniFile ini(p.files);
    for (int n = 1; n <= RowCount(); ++n) ini.writeBool(section(n), "CheckBox", CheckBox(n)->checked);
    ini.save(form.language);
}

void LauncherPanel::OnBtnUpdated(TLaunchButton& b) {
    settings::IniFile ini(p.files);
    // A row that held nothing takes its title and folder from the file.
    if (ini.readString(b.name, "ProgPath", "").empty() && !b.ProgramPath().empty()) {
        b.SetProgramTitle(launcher::WithoutExtension(launcher::FileNamePart(b.ProgramPath())));
        b.ProgramDir = launcher::FolderPart(b.ProgramPath());
    }
    SaveLaunchButton(ini, b);
    ini.save(form.language);
    LoadLaunchLabels(ini, 1, RowCount());
}

// --- Check boxes and the start of the checked rows ---

void LauncherPanel::CheckBoxOnClick() {
    int checked = 0;
    for (const Row& row : rows_) checked += row.checkBox->checked ? 1 : 0;
    AllLaunchChecked = checked == RowCount();
    if (checked == 0) {
        buttonStart->enabled = false;
    } else {
        buttonStart->hint = ui::Text(form, "TaskMain.ButtonStart:hint");
        buttonStart->enabled = true;
    }
    const char* selectAll = AllLaunchChecked ? "Launcher.DeselectAll" : "Launcher.SelectAll";
    lButtonSelectAll->caption = ui::Text(form, selectAll);
    lButtonSelectAll->hint = ui::Text(form, std::string(selectAll) + ":hint");
}

void LauncherPanel::ShowTexts() {
    CheckBoxOnClick();
    for (const Row& row : rows_)
        if (row.button->ProgramPath().empty()) row.button->hint = ui::Text(form, "Launcher.Unregistered");
}

void LauncherPanel::LButtonSelectAllClick() {
    const bool check = !AllLaunchChecked;
    for (const Row& row : rows_) row.checkBox->checked = check;
    CheckBoxOnClick();
}

void LauncherPanel::ButtonStartClick() {
    // A failed start's box lets other events run: the rows are found
    // again for every step.
    for (int n = 1; n <= RowCount(); ++n) {
        const ui::CheckBox* box = CheckBox(n);
        TLaunchButton* b = Button(n);
        if (!box->checked || b->ProgramPath().empty()) continue;
        LaunchShowCommand = launcher::ShowCommandOf(b->ProgramState);
        b->Launch(b->ProgramOption, LaunchShowCommand);
    }
}

// --- The row count ---

void LauncherPanel::ShowCount(int count) {
    const std::string text = std::to_string(count);
    if (memo1->caption != text) memo1->caption = text;
}

void LauncherPanel::ChangeRowCount(int count) {
    if (count == RowCount()) return;
    settings::IniFile ini(p.files);
    // What the user checked and did not save yet outlives the rows. Only
    // checks the file does not hold yet are written, so that a count
    // raised and lowered again leaves no sections for rows never used.
    for (int n = 1; n <= RowCount(); ++n) {
        const bool checked = CheckBox(n)->checked;
        if (ini.readBool(section(n), "CheckBox", false) != checked) ini.writeBool(section(n), "CheckBox", checked);
    }
    ini.save(form.language);
    const int had = RowCount();
    if (count < had) {
        FreeLaunchButtons(count);
    } else {
        LaunchButtonCreat(count);
        LoadLaunchButtons(ini, had + 1, count);
        LoadLaunchLabels(ini, had + 1, count);
        for (int n = had + 1; n <= count; ++n) CheckBox(n)->checked = ini.readBool(section(n), "CheckBox", false);
    }
    LaunchButtonCount = RowCount();
    // The select-all button and the start button follow the rows there are.
    CheckBoxOnClick();
}

void LauncherPanel::ApplyCount(int count) {
    upDown1->position = count;
    ShowCount(count);
    try {
        ChangeRowCount(count);
    } catch (...) {
        // The checks could not be kept (the file cannot be written): the
        // rows stay, and the count shows them.
        upDown1->position = RowCount();
        ShowCount(RowCount());
        throw;
    }
}

void LauncherPanel::UpDown1Click() { ApplyCount(upDown1->position); }

bool LauncherPanel::Memo1KeyPress(char32_t ch) { return launcher::CountFieldTakes(ch); }

void LauncherPanel::Memo1KeyUp(unsigned) {
    if (memo1->caption.empty()) return;
    const std::optional<int> count = launcher::TypedRowCount(memo1->caption);
    if (!count) {
        // Not a number the field can hold: the rows stay, and so does the
        // count it shows.
        ShowCount(upDown1->position);
        return;
    }
    ApplyCount(*count);
}

void LauncherPanel::Memo1MouseMove() { memo1->hint = launcher::RowCountTip(upDown1->position, form.language); }

// --- The copy buffer's menu ---

void LauncherPanel::LaunchButtonOnMouseDown(int n, const ui::MouseEvent& e) {
    // The right button opens the button's own settings dialog.
    if (e.middleHeld || e.button == ui::MouseButton::Middle) OpenLaunchMenu(n);
}

void LauncherPanel::LLabelOnMouseDown(int n, const ui::MouseEvent& e) {
    if (e.button == ui::MouseButton::Right) OpenLaunchMenu(n);
}

void LauncherPanel::OpenLaunchMenu(int n) {
    LaunchTarget = n;
    const Point at = p.win.cursorPos();
    p.win.setForeground(form.handle, kWindowWaitMs);
    p.sys.processPendingMessages();
    host.popup(*popupMenuLaunch, at);
    // Without it the menu stays open when the user clicks elsewhere.
    p.win.postNull(form.handle);
}

void LauncherPanel::PopupMenuLaunchPopup() {
    const TLaunchButton* target = Button(LaunchTarget);
    const bool assigned = target && !target->ProgramPath().empty();
    paste1->enabled = !LaunchClipboard.path.empty() && target;
    cut1->enabled = copy1->enabled = delete1->enabled = assigned;
}

void LauncherPanel::Copy1Click() {
    const TLaunchButton* b = Button(LaunchTarget);
    if (!b) return;
    LaunchClipboard = LaunchRegistration{b->ProgramTitle(), b->ProgramPath(), b->ProgramDir,     b->ProgramOption,
                                         b->ProgramState,   b->ProgramIconPath, b->ProgramIconNo()};
}

void LauncherPanel::Cut1Click() {
    TLaunchButton* b = Button(LaunchTarget);
    if (!b) return;
    Copy1Click();
    b->SetProgramPath({});
    b->DoUpdated();
}

Point LauncherPanel::QuestionPlace() const {
    return Point{form.bounds.left, form.bounds.top + ui::Scaled(scrollBox1->bounds.top, form.dpi)};
}

void LauncherPanel::ApplyLaunchClipboard(TLaunchButton& b) {
    const LaunchRegistration& c = LaunchClipboard;
    b.SetProgramTitle(c.title);
    b.ProgramDir = c.dir;
    b.ProgramState = c.state;
    b.ProgramOption = c.option;
    b.ProgramIconPath = c.iconPath;
    b.SetProgramIconNo(c.iconNo);
    b.SetProgramPath(c.path);
}

void LauncherPanel::Paste1Click() {
    const int target = LaunchTarget;
    TLaunchButton* b = Button(target);
    if (!b || LaunchClipboard.path.empty()) return;
    if (!b->ProgramPath().empty()) {
        if (!host.confirmAt(launcher::PasteQuestion(b->ProgramTitle(), LaunchClipboard.title, form.language), QuestionPlace())) return;
        // The box let other events run; the row may have gone.
        b = Button(target);
        if (!b) return;
    }
    ApplyLaunchClipboard(*b);
    b->DoUpdated();
}

void LauncherPanel::Delete1Click() {
    const int target = LaunchTarget;
    TLaunchButton* b = Button(target);
    if (!b || b->ProgramPath().empty()) return;
    if (!host.confirmAt(launcher::DeleteQuestion(b->ProgramTitle(), form.language), QuestionPlace())) return;
    b = Button(target);
    if (!b) return;
    b->SetProgramPath({});
    b->DoUpdated();
}

}  // namespace wd
