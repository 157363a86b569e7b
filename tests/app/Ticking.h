#pragma once
// A started program with listed windows, ticking on the sim's virtual clock.
#include <string>
#include <utility>
#include <vector>

#include "Fixture.h"

namespace wd::test {

// A started program with listed windows (rows in z-order, top first),
// ticking on the virtual clock.
struct Ticking : SimApp {
    TaskMain& m;
    std::vector<Hwnd> rows;
    int ticks = 0;
    explicit Ticking(int windows = 3) : m(start()) {
        for (int i = windows - 1; i >= 0; --i) rows.insert(rows.begin(), addWindow("w" + std::to_string(i)));
        if (windows > 0) user.unfold();
        auto refresh = control<ui::Timer>(m, "Timer1")->onTimer;
        control<ui::Timer>(m, "Timer1")->onTimer = [this, refresh] {
            ++ticks;
            refresh();
        };
    }
    // Lets the virtual clock run until the timer has ticked n times.
    void tick(int n = 1) {
        const int until = ticks + n;
        for (int ms = 0; ticks < until && ms < 1001 * n; ++ms) desk.advance(1);
        ASSERT_EQ(ticks, until);
    }
    Color rowColour(int row) const {
        return control<ui::ListView>(m, "ListView1")->items[static_cast<std::size_t>(row)].labelColor;
    }
    std::pair<Color, Color> strip() const {
        return {control(m, "LabelTitle")->color, control(m, "LabelTitle")->fontColor};
    }
};

}  // namespace wd::test
