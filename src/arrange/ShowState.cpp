// Minimize, maximize and restore of the checked windows, and minimize-all
// through the shell's own chords when nothing is checked.
#include <optional>

#include "arrange/Arrangement.h"
#include "arrange/ShowRules.h"
#include "form/MainOperations.h"
#include "form/MessagePump.h"
#include "platform/ClassName.h"
#include "winlist/TaskBarTab.h"
#include "winlist/WindowTable.h"

namespace wd {

namespace {
constexpr std::uint8_t kLWin = 0x5B;
constexpr std::uint8_t kShift = 0x10;
constexpr std::uint8_t kM = 0x4D;
}  // namespace

void Arrangement::ButtonMinimizeClick() {
    WindowTable& t = table;
    if (t.SelectionActive) {
        ApplyShowCommand(sc::Minimize);
        return;
    }
    const bool minimizes = t.MinimizeAllToggle;
    t.MinimizeAllToggle = !t.MinimizeAllToggle;
    minimizeAllChord(!minimizes);
    taskBar.ShowMinimizeAllTexts();
    t.AllMinimized = minimizes;
}

// Win+M minimizes all; Shift+Win+M undoes it.
void Arrangement::minimizeAllChord(bool undo) {
    p.win.keyEvent(kLWin, false);
    if (undo) p.win.keyEvent(kShift, false);
    p.win.keyEvent(kM, false);
    p.win.keyEvent(kM, true);
    if (undo) p.win.keyEvent(kShift, true);
    p.win.keyEvent(kLWin, true);
}

void Arrangement::ButtonMaximizeClick() {
    ApplyShowCommand(sc::Maximize);
}

void Arrangement::ButtonRestoreClick() {
    ApplyShowCommand(sc::Restore);
}

void Arrangement::ApplyShowCommand(std::uint32_t command) {
    WindowTable& t = table;
    const std::unique_ptr<CommandRows> rows = t.catalog().RowsOf(t, t.CheckedRows());
    std::optional<WindowWaits> own;
    WindowWaits& waits = sharedWaits_ ? *sharedWaits_ : own.emplace(p.win, p.sys);
    for (int row = 0; row < t.RowCount(); ++row) {
        if (!t.RowChecked(row)) continue;
        const Hwnd w = rows->Select(row);
        waits.nextWindow();
        // A hung window is left alone, as quietly as one that does not
        // answer in time; so is one that closed since the listing (it has no
        // boxes to refuse the command with).
        if (!p.win.isWindow(w) || p.win.isHung(w)) continue;
        const std::string label = t.RowLabel(row);
        const Hwnd owner = p.win.owner(w);
        const std::uint32_t style = p.win.style(w);
        if (auto refusal = arrange::ShowRefusal(command, style, owner != 0, ComparedClassName(p.win, w), form.language)) {
            host.message(label + *refusal);
            rows->ChangedAll();  // the box dispatched messages
            continue;
        }
        if (!owner) {
            Hwnd target = w;
            if (arrange::RestoresBeforeMaximize(command, p.win.style(w), ComparedClassName(p.win, w))) {
                // The restored application shows its main window, which is
                // the one to maximize; until it answers, there is none.
                const bool restored = waits.sysCommand(w, sc::Restore);
                rows->Changed(w);
                if (!restored) continue;
                target = t.ResolveOwnedWindow(w, label);
            }
            waits.sysCommand(target, command);
            rows->Changed(target);
            continue;
        }
        // After a step it did not answer in time, the rest are not sent.
        for (const arrange::SysStep& step : arrange::OwnedShowSteps(command, (style & ws::Maximize) != 0)) {
            const Hwnd target = step.target == arrange::Target::Owner ? owner : w;
            waits.sysCommand(target, step.command);
            rows->Changed(target);
        }
    }
    taskBar.SetListMenuAutoPopup(false);
}

void Arrangement::ButtonSmallMouseDown(const ui::MouseEvent& e) {
    if (e.middleHeld) {
        // One switch: its four steps share the windows' time (with the
        // switch it runs in, when a box of that one dispatched this press).
        WindowWaits waits(p.win, p.sys);
        struct Shared {
            WindowWaits*& slot;
            WindowWaits* const outer;
            ~Shared() { slot = outer; }
        } shared{sharedWaits_, sharedWaits_};
        if (!sharedWaits_) sharedWaits_ = &waits;
        auto showOrHide = [this] {
            if (table.CheckedMinimized) ButtonRestoreClick();
            else ButtonMinimizeClick();
        };
        taskBar.BitBtnReverseClick();
        showOrHide();
        taskBar.BitBtnReverseClick();
        showOrHide();
    } else if (e.leftHeld) {
        ButtonMinimizeClick();
    }
}

}  // namespace wd
