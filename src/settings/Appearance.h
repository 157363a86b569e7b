#pragma once
// The "Setting" tab's appearance: the title strip's two colour pairs
// (inactive and active) and the form's colour, the opacity track bar and
// its label, the clock switch; the blink of the strip when the program
// becomes active, and the opacity that follows the pointer.
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "settings/GeneralSettings.h"
#include "ui/Model.h"
#include "winlist/WindowTable.h"

#include "form/Area.h"
#include "form/Frame.h"
#include "form/MainOperations.h"

namespace wd {

namespace appearance {

// The title colour list; the form colour list is its first kFormColours.
constexpr int kTitleColours = 50;
constexpr int kFormColours = 20;
// A colour box without a selection gives the scroll bar's system colour.
constexpr Color kNoSelection = cl::SystemFlag | 0;
// The colour at a place of a list of `count` entries.
Color ColourAt(int index, int count);

// What the strip shows at one blink step, after FlashCount was counted
// down to `count`.
enum class TitleLook { Unchanged, ActivePair, Blank, InactivePair };
TitleLook FlashLook(int count, bool listHasRows);

// The opacity label: alpha × 100 / 255 in percent.
std::string OpacityText(int alpha);

// Inside the form, both edge lines included.
bool PointerOnForm(const Rect& form, Point p);

}  // namespace appearance

class Appearance : public Area {
public:
    Appearance(Platform& platform, ui::Form& form, const WindowTable& table, Frame& frame, MainOperations& ops);

    bool AppActive = false;
    int FlashCount = 0;

    void build(ui::Control& sheet);

    // The clock's switch and the form's colour (a colour outside the
    // list selects none; the colour box then says which colour applies).
    void Apply(const GeneralSettings& s);
    void Collect(GeneralSettings& s) const;
    // The opacity, where the system can show it: the track bar keeps it
    // within its range and applies it when it moved.
    void Apply(const OpacitySettings& s);
    OpacitySettings CollectOpacity() const;
    // Without the system's support the opacity cannot be chosen.
    void DisableOpacity();

    // Start-up steps.
    void WidenColourLists();
    void ApplyTitleColours();
    void ApplyFormColour();

    void RadioGroupColorTargetClick();
    void ColorBoxBackChange();
    void ColorBoxFormChange();
    void TrackBar1Change();
    void CMMouseEnter();
    // The pointer sampled by this tick: outside the form, the chosen opacity again.
    void RestoreOpacity(Point pointer);
    void ApplicationEvents1Activate();
    void ApplicationEvents1Deactivate();
    void FlashTitle();
    void CheckBoxTimeClick();
    void NameColours();
    // The tick's clock on the title, when chosen.
    void ShowClock();

    // While start-up runs, a write of the file that fails is kept, not
    // thrown, so that the remaining steps still run; the first failure is
    // then reported once.
    void HoldWriteFailures(bool hold) { holdFailures_ = hold; }
    std::optional<std::string> TakeWriteFailure();

private:
    ui::Control* groupBoxColorSet = nullptr;
    ui::ItemChoice* colorBoxBack = nullptr;
    ui::ItemChoice* colorBoxFont = nullptr;
    ui::ItemChoice* radioGroupColorTarget = nullptr;
    ui::Control* labelFormColor = nullptr;
    ui::ItemChoice* colorBoxForm = nullptr;
    ui::Control* groupBoxTransmit = nullptr;
    ui::Range* trackBar1 = nullptr;  // the form's opacity
    ui::Control* labelClear = nullptr;
    ui::Control* groupBoxTime = nullptr;
    ui::CheckBox* checkBoxTime = nullptr;

    Platform& p;
    ui::Form& form;
    const WindowTable& table;
    Frame& frame;
    MainOperations& ops;
    bool holdFailures_ = false;
    std::optional<std::string> heldFailure_;
    template <class F>
    void write(F&& change);
    // The pair of an item of the target group: its background and text.
    Color pairBack(int item) const;
    Color pairFont(int item) const;
    void showOnStrip(Color back, Color font);
    void formColour(bool refold);
};

}  // namespace wd
