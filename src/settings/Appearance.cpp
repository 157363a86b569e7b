// The appearance groups of the "Setting" tab and their handlers: the title
// strip's colour pairs and the form's colour, the opacity, the clock
// switch, and the blink after activation.
#include "settings/Appearance.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include <string>
#include "settings/IniFile.h"
#include "ui/Build.h"
#include "ui/Texts.h"

namespace wd {

namespace appearance {

namespace {

// Red goes in the low byte: rgb(0x80, 0x00, 0x00) gives 0x000080, the same value as cl::Maroon.
constexpr Color rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
constexpr Color sys(unsigned index) { return cl::SystemFlag | index; }

// In the order of the "Colour.Names" list.
const Color kColours[kTitleColours] = {
    rgb(0x00, 0x00, 0x00), rgb(0x80, 0x00, 0x00),   // Black, Maroon
    rgb(0x00, 0x80, 0x00), rgb(0x80, 0x80, 0x00),   // Green, Olive
    rgb(0x00, 0x00, 0x80), rgb(0x80, 0x00, 0x80),   // Navy, Purple
    rgb(0x00, 0x80, 0x80), rgb(0x80, 0x80, 0x80),   // Teal, Gray
    rgb(0xC0, 0xC0, 0xC0), rgb(0xFF, 0x00, 0x00),   // Silver, Red
    rgb(0x00, 0xFF, 0x00), rgb(0xFF, 0xFF, 0x00),   // Lime, Yellow
    rgb(0x00, 0x00, 0xFF), rgb(0xFF, 0x00, 0xFF),   // Blue, Fuchsia
    rgb(0x00, 0xFF, 0xFF), rgb(0xFF, 0xFF, 0xFF),   // Aqua, White
    rgb(0xC0, 0xDC, 0xC0), rgb(0xA6, 0xCA, 0xF0),   // Money Green, Sky Blue
    rgb(0xFF, 0xFB, 0xF0), rgb(0xA0, 0xA0, 0xA4),   // Cream, Medium Gray
    sys(10), sys(2),                                // Active Border, Active Caption
    sys(12), sys(1),                                // Application Workspace, Background
    sys(15), sys(20),                               // Button Face, Button Highlight
    sys(16), sys(18),                               // Button Shadow, Button Text
    sys(9), sys(27),                                // Caption Text, Gradient Active Caption
    sys(28), sys(17),                               // Gradient Inactive Caption, Gray Text
    sys(13), sys(14),                               // Highlight, Highlight Text
    sys(26), sys(11),                               // Hot Light, Inactive Border
    sys(3), sys(19),                                // Inactive Caption, Inactive Caption Text
    sys(24), sys(23),                               // Info Background, Info Text
    sys(4), sys(30),                                // Menu, Menu Bar
    sys(29), sys(7),                                // Menu Highlight, Menu Text
    sys(0), sys(21),                                // Scroll Bar, 3D Dark Shadow
    sys(22), sys(5),                                // 3D Light, Window
    sys(6), sys(8),                                 // Window Frame, Window Text
};

}  // namespace

Color ColourAt(int index, int count) {
    return index >= 0 && index < count && index < kTitleColours ? kColours[index] : kNoSelection;
}

// Odd counts show the active pair and even ones hide the text. From 5 down the strip goes active,
// blank, active, blank, then active or inactive at 1; from 0 on it is left alone.
TitleLook FlashLook(int count, bool listHasRows) {
    if (count <= 0) return TitleLook::Unchanged;
    if (count % 2 == 0) return TitleLook::Blank;
    // The last step leaves the inactive pair when no window is listed.
    if (count == 1 && !listHasRows) return TitleLook::InactivePair;
    return TitleLook::ActivePair;
}

// Multiplied before dividing, and rounded down: 255 gives "100%", 128 gives "50%" and 10 gives
// "3%".
std::string OpacityText(int alpha) { return std::to_string(alpha * 100 / 255) + "%"; }

// Unlike Rect::contains, the right and bottom edges count as on the form.
bool PointerOnForm(const Rect& form, Point p) {
    return form.left <= p.x && p.x <= form.right && form.top <= p.y && p.y <= form.bottom;
}

}  // namespace appearance

namespace {

const char* const kTitleColor = "TitleColor";

void fillColours(ui::ItemChoice& box, int count) {
    for (int i = 0; i < count; ++i) box.itemColors.push_back(appearance::ColourAt(i, count));
}

// A stored place outside the list selects nothing.
int listPlace(int stored, const ui::ItemChoice& box) {
    return stored >= 0 && stored < static_cast<int>(box.items.size()) ? stored : -1;
}

Color selected(const ui::ItemChoice& box) {
    return appearance::ColourAt(box.itemIndex, static_cast<int>(box.items.size()));
}

}  // namespace

Appearance::Appearance(Platform& platform, ui::Form& f, const WindowTable& t, Frame& strip, MainOperations& operations)
    : p(platform), form(f), table(t), frame(strip), ops(operations) {}

void Appearance::build(ui::Control& tab) {
    // The captions, hints and lists: the texts table, by the controls' names.
    auto group = [&](const char* name, Rect r) { return &ui::place(form, name, &tab, r, {}, ui::Kind::GroupBox); };
    auto colourBox = [&](const char* name, Rect r, int count) {
        auto& box = ui::place<ui::ItemChoice>(form, name, groupBoxColorSet, r, {}, ui::Kind::ColorBox);
        fillColours(box, count);
        return &box;
    };

    groupBoxColorSet = group("GroupBoxColorSet", rectXYWH(0, 0, 177, 118));
    colorBoxBack = colourBox("ColorBoxBack", rectXYWH(4, 14, 84, 22), appearance::kTitleColours);
    colorBoxFont = colourBox("ColorBoxFont", rectXYWH(90, 14, 83, 22), appearance::kTitleColours);
    radioGroupColorTarget = &ui::place<ui::ItemChoice>(form, "RadioGroupColorTarget", groupBoxColorSet,
                                                       rectXYWH(4, 38, 169, 48), {}, ui::Kind::RadioGroup);
    radioGroupColorTarget->itemIndex = 0;
    radioGroupColorTarget->itemColors.assign(2, cl::BtnFace);
    radioGroupColorTarget->itemFontColors.assign(2, cl::WindowText);
    labelFormColor = &ui::place(form, "LabelFormColor", groupBoxColorSet, rectXYWH(6, 93, 30, 13), {},
                                ui::Kind::Label);
    colorBoxForm = colourBox("ColorBoxForm", rectXYWH(40, 89, 133, 22), appearance::kFormColours);

    groupBoxTransmit = group("GroupBoxTransmit", rectXYWH(0, 120, 120, 60));
    trackBar1 = &ui::place<ui::Range>(form, "TrackBar1", groupBoxTransmit, rectXYWH(4, 14, 112, 26), {},
                                      ui::Kind::TrackBar);
    trackBar1->min = 10;
    trackBar1->max = 255;
    trackBar1->position = 255;
    trackBar1->lineSize = 25;
    trackBar1->pageSize = 25;
    trackBar1->tickFrequency = 25;
    trackBar1->selStart = 25;
    trackBar1->selEnd = 255;
    labelClear = &ui::place(form, "LabelClear", groupBoxTransmit, rectXYWH(48, 42, 30, 13), "100%", ui::Kind::Label);

    groupBoxTime = group("GroupBoxTime", rectXYWH(122, 120, 55, 60));
    checkBoxTime = &ui::place<ui::CheckBox>(form, "CheckBoxTime", groupBoxTime, rectXYWH(10, 26, 40, 17));
    NameColours();

    radioGroupColorTarget->onClick = [this] { RadioGroupColorTargetClick(); };
    colorBoxBack->onChange = [this] { ColorBoxBackChange(); };
    colorBoxFont->onChange = [this] { ColorBoxBackChange(); };
    colorBoxForm->onChange = [this] { ColorBoxFormChange(); };
    trackBar1->onChange = [this] { TrackBar1Change(); };
    checkBoxTime->onClick = [this] { CheckBoxTimeClick(); };
    form.onMouseEnter = [this] { CMMouseEnter(); };
    form.onActivate = [this](bool active) {
        if (active) ApplicationEvents1Activate();
        else ApplicationEvents1Deactivate();
    };
}

template <class F>
void Appearance::write(F&& change) {
    try {
        settings::IniFile ini(p.files);
        change(ini);
        ini.save(form.language);
    } catch (const std::exception& e) {
        if (!holdFailures_) throw;
        if (!heldFailure_) heldFailure_ = e.what();
    }
}

// Taking the message also clears it, so it is reported once and the next failure can be held.
std::optional<std::string> Appearance::TakeWriteFailure() { return std::exchange(heldFailure_, std::nullopt); }

// The cast turns a negative item into a huge number, so one comparison catches both ends and gives
// the default colour.
Color Appearance::pairBack(int item) const {
    const auto& c = radioGroupColorTarget->itemColors;
    return static_cast<std::size_t>(item) < c.size() ? c[static_cast<std::size_t>(item)] : cl::BtnFace;
}

Color Appearance::pairFont(int item) const {
    const auto& c = radioGroupColorTarget->itemFontColors;
    return static_cast<std::size_t>(item) < c.size() ? c[static_cast<std::size_t>(item)] : cl::WindowText;
}

void Appearance::showOnStrip(Color back, Color font) {
    frame.SetTitleColours(back, font);
}

// Step 7: the title colour lists drop wider than their boxes.
void Appearance::WidenColourLists() {
    // A box 84 wide drops 117 wide (588 / 5, rounded down).
    for (ui::ItemChoice* box : {colorBoxBack, colorBoxFont}) box->droppedWidth = box->bounds.width() * 7 / 5;
}

// Step 12: both pairs onto their items and back into the file, the
// inactive one last, so that the strip shows it; then the form takes
// the inactive background until its own colour comes.
void Appearance::ApplyTitleColours() {
    for (int item : {1, 0}) {
        radioGroupColorTarget->itemIndex = item;
        RadioGroupColorTargetClick();
        ColorBoxBackChange();
    }
    frame.SetColour(pairBack(0));
    form.color = pairBack(0);
}

// Step 13: stored and shown as a change is, without the fold and unfold
// that redraws the form: start-up folds it at its end anyway, and the list
// stays empty until the user first unfolds.
void Appearance::ApplyFormColour() { formColour(false); }

// Loads the chosen pair's places into the boxes without touching the strip. With no item chosen
// (-1) the inactive pair is loaded, as ColorBoxBackChange also assumes.
void Appearance::RadioGroupColorTargetClick() {
    const bool active = radioGroupColorTarget->itemIndex == 1;
    const settings::IniFile ini(p.files);
    colorBoxBack->itemIndex = listPlace(ini.readInt(kTitleColor, active ? "ABack" : "Back", active ? 21 : 36), *colorBoxBack);
    colorBoxFont->itemIndex = listPlace(ini.readInt(kTitleColor, active ? "AFont" : "Font", active ? 28 : 37), *colorBoxFont);
}

// The colours are shown before they are written, so a write that fails
// leaves no stale colours on the strip.
void Appearance::ColorBoxBackChange() {
    const int item = radioGroupColorTarget->itemIndex == 1 ? 1 : 0;
    const Color back = selected(*colorBoxBack);
    const Color font = selected(*colorBoxFont);
    // Both lists get two entries before they are indexed; entries already there keep their
    // colours.
    radioGroupColorTarget->itemColors.resize(2, cl::BtnFace);
    radioGroupColorTarget->itemFontColors.resize(2, cl::WindowText);
    radioGroupColorTarget->itemColors[static_cast<std::size_t>(item)] = back;
    radioGroupColorTarget->itemFontColors[static_cast<std::size_t>(item)] = font;
    showOnStrip(back, font);
    // An empty selection is written as -1, which listPlace turns back into no selection on
    // reading.
    const int backAt = colorBoxBack->itemIndex, fontAt = colorBoxFont->itemIndex;
    write([&](settings::IniFile& ini) {
        ini.writeInt(kTitleColor, item == 1 ? "ABack" : "Back", backAt);
        ini.writeInt(kTitleColor, item == 1 ? "AFont" : "Font", fontAt);
    });
}

void Appearance::ColorBoxFormChange() { formColour(true); }

void Appearance::formColour(bool refold) {
    const Color back = selected(*colorBoxForm);
    form.color = back;
    frame.SetColour(back);
    const int at = colorBoxForm->itemIndex;
    write([&](settings::IniFile& ini) { ini.writeInt("Setting", "FormColor", at); });
    // Folding and unfolding redraws the whole form (and lists the windows anew).
    if (!refold) return;
    ops.ToggleFold();
    ops.ToggleFold();
}

// The percentage follows the bar even where the form itself cannot be made transparent.
void Appearance::TrackBar1Change() {
    const int alpha = trackBar1->position;
    if (frame.transparencyAvailable) form.alpha = alpha;
    labelClear->caption = appearance::OpacityText(alpha);
}

// Makes the form opaque under the pointer. The track bar keeps its position, from which
// RestoreOpacity later brings the chosen opacity back.
void Appearance::CMMouseEnter() {
    if (frame.transparencyAvailable) form.alpha = 255;
}

void Appearance::RestoreOpacity(Point pointer) {
    if (!frame.transparencyAvailable) return;
    const ui::Form& f = form;
    // Only the width and height are scaled by the form's dpi; left and top are used as they stand.
    const Rect onScreen = rectXYWH(f.bounds.left, f.bounds.top, ui::Scaled(f.bounds.width(), f.dpi),
                                   ui::Scaled(f.bounds.height(), f.dpi));
    // While the pointer is still on the form it stays opaque.
    if (!appearance::PointerOnForm(onScreen, pointer)) TrackBar1Change();
}

void Appearance::ApplicationEvents1Activate() {
    // FlashTitle counts down before it looks, so 6 gives five visible steps, 5 to 1.
    FlashCount = 6;
    AppActive = true;
}

void Appearance::ApplicationEvents1Deactivate() {
    ++form.topmostStated;
    // This stops the blink at the step it has reached; the strip keeps that look until something
    // else colours it.
    AppActive = false;
}

// Does one step of the blink per call. Once the count is 0 or below, calls change nothing until
// the next activation sets it to 6 again.
void Appearance::FlashTitle() {
    if (!AppActive) return;
    FlashCount = FlashCount - 1;
    switch (appearance::FlashLook(FlashCount, table.RowCount() > 0)) {
    case appearance::TitleLook::Unchanged:
        break;
    case appearance::TitleLook::Blank:
        // Text in its own background colour vanishes while the caption stays in place.
        showOnStrip(pairBack(1), pairBack(1));
        break;
    case appearance::TitleLook::ActivePair:
        showOnStrip(pairBack(1), pairFont(1));
        break;
    case appearance::TitleLook::InactivePair:
        showOnStrip(pairBack(0), pairFont(0));
        break;
    }
}

// Only sets the controls; the form takes the colour when ApplyFormColour runs, so that has to come
// after this. A place outside the list selects nothing.
void Appearance::Apply(const GeneralSettings& s) {
    checkBoxTime->checked = s.clock;
    const bool listed = s.formColour >= 0 && s.formColour < static_cast<int>(colorBoxForm->items.size());
    colorBoxForm->itemIndex = listed ? s.formColour : -1;
}

// The form colour is not collected here, since formColour writes it at each change.
void Appearance::Collect(GeneralSettings& s) const { s.clock = checkBoxTime->checked; }

void Appearance::Apply(const OpacitySettings& s) {
    trackBar1->setPosition(s.position);
    // Set after the position, so the stored caption is the text that remains.
    labelClear->caption = s.caption;
}

OpacitySettings Appearance::CollectOpacity() const { return OpacitySettings{trackBar1->position, labelClear->caption}; }

void Appearance::DisableOpacity() {
    trackBar1->enabled = false;
    labelClear->enabled = false;
}

void Appearance::ShowClock() {
    if (!checkBoxTime->checked) {
        frame.SetTitle(ui::Text(form, "Frame.Title"));
        return;
    }
    frame.SetTitle(ui::Format(form, "Clock.Title", {p.sys.longTimeText()}));
}

// The colours' names, from the texts table, in the lists' order.
void Appearance::NameColours() {
    const std::vector<std::string> names = lang::Lines(ui::Text(form, "Colour.Names"));
    for (ui::ItemChoice* box : {colorBoxBack, colorBoxFont, colorBoxForm}) {
        const std::size_t count = std::min(names.size(), box->itemColors.size());
        box->items.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

void Appearance::CheckBoxTimeClick() {
    checkBoxTime->hint = ui::Text(form, checkBoxTime->checked ? "Clock.On:hint" : "Clock.Off:hint");
}

}  // namespace wd
