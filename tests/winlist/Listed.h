#pragma once
// A started WinDeck for the window table and the listing rules.
#include <string>
#include <vector>

#include "Fixture.h"

namespace wd::test {

// A started, unfolded WinDeck.
struct Listed : SimApp {
    TaskMain& m;
    Listed() : m(start()) {}
    void unfold() { m.strip.LabelTitleDblClick(); }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& item : m.taskBar.listView1->items) out.push_back(item.label);
        return out;
    }
    void check(int row, bool on = true) {
        m.taskBar.listView1->items[static_cast<std::size_t>(row)].checked = on;
        m.taskBar.listView1->onClick();
    }
};

}  // namespace wd::test
