// The form model: where the form's keys go (ui::RouteKey), which the real
// host applies before the system's dialog keys and the sim host applies to
// pressKey; and design pixels scaled to the monitor's DPI and back.
#include <gtest/gtest.h>

#include <vector>

#include "ui/Build.h"
#include "ui/Model.h"

namespace wd::test {

namespace {

// A dialog: a list that takes Enter, a field, a push button, a panel with
// a button, OK (default) and Cancel (cancel); a form like the main one
// beside it, without either.
struct KeyForms {
    ui::Form dialog{"Dialog"};
    ui::Form plain{"Plain"};
    ui::Control* list;
    ui::Control* field;
    ui::Control* browse;
    ui::Control* tabber;
    ui::Control* panel;
    ui::Control* ok;
    ui::Control* cancel;
    ui::Control* plainField;
    KeyForms() {
        list = &ui::place<ui::ListView>(dialog, "List", &dialog, {});
        // Names Enter alone, so Escape on the list still goes to the cancel button.
        list->wantsKeys = {ui::key::Enter};
        field = &ui::place(dialog, "Field", &dialog, {}, {}, ui::Kind::Edit);
        browse = &ui::place(dialog, "Browse", &dialog, {}, "参照");
        tabber = &ui::place(dialog, "Tabber", &dialog, {}, {}, ui::Kind::Edit);
        tabber->wantsKeys = {ui::key::Tab};
        // Starts empty. The hidden-panel case moves OK into it, to show that Enter does not press
        // a button whose parent is hidden, though the button's own visible flag is untouched.
        panel = &ui::place(dialog, "Panel", &dialog, {}, {}, ui::Kind::Panel);
        ok = &ui::place(dialog, "Ok", &dialog, {}, "OK", ui::Kind::BitBtn);
        ok->isDefault = true;
        cancel = &ui::place(dialog, "Cancel", &dialog, {}, "ｷｬﾝｾﾙ", ui::Kind::BitBtn);
        cancel->isCancel = true;
        // Its parent is the plain form itself, by which the test tells which form to route in.
        plainField = &ui::place(plain, "Field", &plain, {}, {}, ui::Kind::Edit);
    }
};

}  // namespace

TEST(FormKeys, EachKeyGoesWhereTheFormsRulesSend) {
    using To = ui::KeyRoute::To;
    struct Case {
        const char* why;
        void (*setUp)(KeyForms&);
        // A pointer to member, since the table is built before any KeyForms exists; each pass
        // resolves it against its own fixture.
        ui::Control* KeyForms::*focused;
        unsigned key;
        bool shift;
        To to;
        ui::Control* KeyForms::*target;  // null: none
    };
    const auto none = [](KeyForms&) {};
    // The rows trace an order of precedence. A focused control that takes the key gets it, even
    // with a default button present. Otherwise Enter on a focused button presses that button,
    // Enter elsewhere presses the default button and Escape the cancel button. If that button is
    // missing, disabled or hidden, the key goes to the focused control.
    const Case cases[] = {
        {"Enter on a list that takes it", none, &KeyForms::list, ui::key::Enter, false, To::Control, &KeyForms::list},
        {"Enter in a field: the default button", none, &KeyForms::field, ui::key::Enter, false, To::Press, &KeyForms::ok},
        {"Enter on a focused button presses it", none, &KeyForms::browse, ui::key::Enter, false, To::Press, &KeyForms::browse},
        {"Enter on the focused cancel button", none, &KeyForms::cancel, ui::key::Enter, false, To::Press, &KeyForms::cancel},
        {"Escape in a field", none, &KeyForms::field, ui::key::Escape, false, To::Press, &KeyForms::cancel},
        {"Escape on a list that takes only Enter", none, &KeyForms::list, ui::key::Escape, false, To::Press, &KeyForms::cancel},
        {"Space in a field stays there", none, &KeyForms::field, ui::key::Space, false, To::Control, &KeyForms::field},
        {"Tab", none, &KeyForms::field, ui::key::Tab, false, To::NextControl, nullptr},
        {"Shift+Tab", none, &KeyForms::field, ui::key::Tab, true, To::PreviousControl, nullptr},
        {"Tab in a field that takes it", none, &KeyForms::tabber, ui::key::Tab, false, To::Control, &KeyForms::tabber},
        {"Enter with the default button disabled", [](KeyForms& f) { f.ok->enabled = false; }, &KeyForms::field,
         ui::key::Enter, false, To::Control, &KeyForms::field},
        {"Escape with the cancel button hidden", [](KeyForms& f) { f.cancel->visible = false; }, &KeyForms::field,
         ui::key::Escape, false, To::Control, &KeyForms::field},
        {"Enter with the default button on a hidden panel",
         [](KeyForms& f) { f.ok->parent = f.panel, f.panel->visible = false; }, &KeyForms::field, ui::key::Enter,
         false, To::Control, &KeyForms::field},
        {"Enter in a form without a default button", none, &KeyForms::plainField, ui::key::Enter, false, To::Control,
         &KeyForms::plainField},
        {"Escape in a form without a cancel button", none, &KeyForms::plainField, ui::key::Escape, false,
         To::Control, &KeyForms::plainField},
    };
    for (const Case& c : cases) {
        KeyForms f;
        c.setUp(f);
        ui::Control* focused = f.*c.focused;
        // This works because the focused controls in the table sit directly on their form. One
        // nested in a panel of the plain form would be routed in the dialog instead.
        const ui::Form& form = focused->parent == &f.plain ? f.plain : f.dialog;
        const ui::KeyRoute route = ui::RouteKey(form, focused, c.key, c.shift);
        EXPECT_EQ(route.to, c.to) << c.why;
        // Tab rows name no target, and applying a null pointer to member would be undefined, so
        // null is compared as null.
        EXPECT_EQ(route.target, c.target ? f.*c.target : nullptr) << c.why;
    }
}

TEST(DisplayScaling, DesignPixelsScaleAsMulDivRounds) {
    struct Case {
        int design, dpi, pixels;
    };
    for (const Case& c : std::vector<Case>{{17, 96, 17}, {17, 120, 21}, {17, 144, 26}, {15, 144, 23}, {20, 144, 30},
                                           {18, 144, 27}, {325, 144, 488}, {185, 144, 278}, {185, 120, 231},
                                           {11, 144, 17}, {-17, 144, -26}, {0, 144, 0}})
        EXPECT_EQ(ui::Scaled(c.design, c.dpi), c.pixels) << c.design << " at " << c.dpi;
    // Back again without drift, so that reading a window's size back gives
    // the design size it was made from.
    for (int dpi = 96; dpi <= 288; dpi += 24)
        for (int v = -400; v <= 400; ++v) ASSERT_EQ(ui::Unscaled(ui::Scaled(v, dpi), dpi), v) << v << " at " << dpi;
}

}  // namespace wd::test
