// What the user's gestures mean on the model (ui/Gestures.h), which the
// real host and the sim host both deliver through: the order of the
// handlers, and when a form closes or a handler is skipped.
#include <gtest/gtest.h>

#include <string>

#include "ui/Build.h"
#include "ui/Gestures.h"

namespace wd::test {

namespace {

// A dialog with a button of result 1 and one without, two radio items and a
// plain item of a menu, a check box, a combo box, an up-down and a track
// bar; every handler writes what it saw into the log.
struct Gestures {
    // Holds the controls that the pointers below name. The handlers set in the constructor capture
    // this, so a copy of the fixture would go on writing to the first one's log; each case builds
    // its own in place.
    ui::Form form{"Dialog"};
    bool modal = true;
    std::string log;
    // Brackets mark each handler run on its own: "[click 1][change]" is two runs, "[]" a handler
    // that ran without logging, and an empty log no run at all. A handler called without going
    // through run would leave its words outside the brackets.
    ui::Run run = [this](const std::function<void()>& handler) {
        log += "[";
        handler();
        log += "]";
    };
    ui::ShowsModally showsModally = [this](const ui::Form&) { return modal; };
    // These pointers are not reset when a case removes a control from the form, so nothing may be
    // read through one after that.
    ui::Control* ok;
    ui::Control* browse;
    ui::PopupMenu* menu;
    ui::MenuItem* small;
    ui::MenuItem* large;
    ui::MenuItem* plain;
    ui::CheckBox* box;
    ui::ItemChoice* combo;
    ui::Range* upDown;
    ui::Range* track;
    Gestures() {
        ok = &ui::place(form, "Ok", &form, {}, "OK");
        ok->modalResult = 1;
        ok->onClick = [this] { log += "ok"; };
        browse = &ui::place(form, "Browse", &form, {}, "参照");
        browse->onClick = [this] { log += "browse"; };
        browse->onDblClick = [this] { log += "double"; };
        browse->onMouseDown = [this](const ui::MouseEvent& e) { log += e.doubleClick ? "down twice" : "down"; };
        menu = &form.add<ui::PopupMenu>("Menu", &form);
        small = &ui::addMenuItem(form, *menu, "Small", "小");
        large = &ui::addMenuItem(form, *menu, "Large", "大");
        // The log shows both checks as they stand when the handler runs: "Large l" means Large was
        // already checked and Small already cleared. The item is captured by value because it
        // changes on the next pass.
        for (ui::MenuItem* item : {small, large}) {
            item->radioItem = item->autoCheck = true;
            item->onClick = [this, item] { log += item->name + (small->checked ? " s" : "") + (large->checked ? " l" : ""); };
        }
        // Starting with Small checked gives both radio cases something to see: choosing Large has
        // to clear it, and choosing Small itself has to turn it off, which logs "Small" without "
        // s".
        small->checked = true;
        plain = &ui::addMenuItem(form, *menu, "Plain", "普通");
        plain->onClick = [this] { log += plain->checked ? "plain on" : "plain"; };
        box = &ui::place<ui::CheckBox>(form, "Box", &form, {});
        box->onClick = [this] { log += box->checked ? "box on" : "box off"; };
        combo = &ui::place<ui::ItemChoice>(form, "Combo", &form, {}, {}, ui::Kind::ComboBox);
        combo->items = {"a", "b"};
        // Selecting 0 is thus the same choice and runs nothing, selecting 1 a new one. The click
        // handler logs the index, so "click 1" also shows that the new index is in place before
        // the handler runs.
        combo->itemIndex = 0;
        combo->onClick = [this] { log += "click " + std::to_string(combo->itemIndex); };
        combo->onChange = [this] { log += "change"; };
        upDown = &ui::place<ui::Range>(form, "UpDown", &form, {}, {}, ui::Kind::UpDown);
        track = &ui::place<ui::Range>(form, "Track", &form, {}, {}, ui::Kind::TrackBar);
        // Both ranges get the same handlers and start at 3, so a difference in the logs comes from
        // their kind: moved to 4, the up-down runs click and change; moved to 5, the track bar
        // runs change although it has a click handler.
        for (ui::Range* r : {upDown, track}) {
            r->position = 3;
            r->onClick = [this, r] { log += "click " + std::to_string(r->position); };
            r->onChange = [this] { log += "change"; };
        }
    }
};

}  // namespace

TEST(Gestures, EachGestureRunsItsHandlersInOrderAndClosesOnlyWhereItShould) {
    struct Case {
        const char* why;
        void (*act)(Gestures&);
        const char* log;
        bool shown;
        int result;
    };
    const Case cases[] = {
        {"a button with a result closes its modal form after its handler",
         [](Gestures& g) { EXPECT_TRUE(ui::Press(*g.ok, g.run, g.showsModally)); }, "[ok]", false, 1},
        {"a button without one leaves it", [](Gestures& g) { EXPECT_FALSE(ui::Press(*g.browse, g.run, g.showsModally)); },
         "[browse]", true, 0},
        {"a form that is not modal stays",
         [](Gestures& g) {
             g.modal = false;
             ui::Press(*g.ok, g.run, g.showsModally);
         },
         "[ok]", true, 0},
        {"the button's result wins over one its handler closed the form with",
         [](Gestures& g) {
             // Press writes the button's 1 over this 7 after the handler returns. The handler
             // replaces the logging one, hence the empty brackets.
             g.ok->onClick = [&g] { g.form.modalResult = 7, g.form.shown = false; };
             ui::Press(*g.ok, g.run, g.showsModally);
         },
         "[]", false, 1},
        {"a button its handler removed closes nothing",
         [](Gestures& g) {
             // The button has result 1, yet the form must stay open with 0: once the handler
             // returns, Press has to notice that the button is gone before it uses the result.
             g.ok->onClick = [&g] { g.form.remove(*g.ok); };
             EXPECT_FALSE(ui::Press(*g.ok, g.run, g.showsModally));
         },
         "[]", true, 0},
        {"an auto-check radio item is checked, its neighbour cleared, before its handler",
         [](Gestures& g) { ui::Choose(*g.large, g.run); }, "[Large l]", true, 0},
        {"a checked auto-check radio item turns off", [](Gestures& g) { ui::Choose(*g.small, g.run); }, "[Small]", true, 0},
        {"a plain item keeps its check", [](Gestures& g) { ui::Choose(*g.plain, g.run); }, "[plain]", true, 0},
        {"a check box has its new check when its handler runs",
         [](Gestures& g) { ui::Check(*g.box, true, g.run); }, "[box on]", true, 0},
        {"the close box asks a form with a say of its own",
         [](Gestures& g) {
             // With this handler set, CloseBox returns false and leaves the form shown with result
             // 0, even though it is told the form is modal.
             g.form.onCloseRequest = [&g] { g.log += "asked"; };
             EXPECT_FALSE(ui::CloseBox(g.form, true, g.run));
         },
         "[asked]", true, 0},
        {"the close box cancels a modal form without one",
         [](Gestures& g) { EXPECT_TRUE(ui::CloseBox(g.form, true, g.run)); }, "", false, ui::CancelResult},
        {"the close box hides another form without a result",
         [](Gestures& g) { EXPECT_TRUE(ui::CloseBox(g.form, false, g.run)); }, "", false, 0},
        {"a new choice: click, then change", [](Gestures& g) { ui::Select(*g.combo, 1, g.run); }, "[click 1][change]",
         true, 0},
        {"the same choice again: nothing", [](Gestures& g) { ui::Select(*g.combo, 0, g.run); }, "", true, 0},
        {"a choice its click removed hears no change",
         [](Gestures& g) {
             g.combo->onClick = [&g] { g.form.remove(*g.combo); };
             ui::Select(*g.combo, 1, g.run);
         },
         "[]", true, 0},
        {"an up-down's arrow at its end: click, no change", [](Gestures& g) { ui::Move(*g.upDown, 3, g.run); },
         "[click 3]", true, 0},
        {"an up-down's arrow that moved it: click, then change", [](Gestures& g) { ui::Move(*g.upDown, 4, g.run); },
         "[click 4][change]", true, 0},
        {"a double click: its handler, then the second press",
         [](Gestures& g) {
             ui::MouseEvent e;
             e.doubleClick = true;
             ui::MouseDown(*g.browse, e, g.run);
         },
         "[double][down twice]", true, 0},
        {"a double click with the middle button is only a press",
         [](Gestures& g) {
             ui::MouseEvent e;
             // The double-click handler is skipped, but the flag still reaches the press handler,
             // which logs "down twice".
             e.button = ui::MouseButton::Middle;
             e.doubleClick = true;
             ui::MouseDown(*g.browse, e, g.run);
         },
         "[down twice]", true, 0},
        {"a control its double click removed hears no press",
         [](Gestures& g) {
             g.browse->onDblClick = [&g] { g.form.remove(*g.browse); };
             ui::MouseEvent e;
             e.doubleClick = true;
             ui::MouseDown(*g.browse, e, g.run);
         },
         "[]", true, 0},
        {"a track bar moved: change only", [](Gestures& g) { ui::Move(*g.track, 5, g.run); }, "[change]", true, 0},
    };
    for (const Case& c : cases) {
        // Names the case in failures of the checks inside act too, not just those below.
        SCOPED_TRACE(c.why);
        // Built anew for each case, because cases replace handlers, remove controls and change the
        // form's result.
        Gestures g;
        c.act(g);
        EXPECT_EQ(g.log, c.log);
        EXPECT_EQ(g.form.shown, c.shown);
        EXPECT_EQ(g.form.modalResult, c.result);
    }
}

}  // namespace wd::test
