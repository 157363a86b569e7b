#pragma once
// Checked rows as the selection rules read them: plain, minimized and
// boxless rows for the minimize count; shown, moved, zoomed and
// application rows for the others; and the states after a run of rows.
#include <cstdint>
#include <vector>

#include "platform/Types.h"
#include "winlist/SelectionRules.h"

namespace wd::test {

constexpr std::uint32_t kBoxes = ws::MinimizeBox | ws::MaximizeBox;
constexpr std::uint32_t kNormal = kBoxes | ws::ThickFrame;

inline winlist::MinimizeRow plainRow() { return {kNormal, false}; }
inline winlist::MinimizeRow minimizedRow() { return {kNormal, true}; }
inline winlist::MinimizeRow boxlessRow() { return {ws::MaximizeBox | ws::ThickFrame, false}; }

inline bool minimizeAfter(bool before, const std::vector<winlist::MinimizeRow>& rows) {
    winlist::MinimizeTally tally;
    for (const auto& r : rows) before = winlist::MinimizeAfterRow(before, tally, r);
    return before;
}

inline winlist::SelectionRow shown(bool moved = false) { return {moved, false, false, kNormal, "Notepad", 0}; }
inline winlist::SelectionRow outOfNormal() { return {false, true, false, kNormal, "Notepad", 0}; }
inline winlist::SelectionRow zoomed() { return {false, true, true, kNormal, "Notepad", 0}; }
inline winlist::SelectionRow withoutMaximizeBox() { return {false, false, false, ws::MinimizeBox | ws::ThickFrame, "TForm", 0}; }
inline winlist::SelectionRow application(std::uint32_t mainStyle) {
    return {false, true, false, ws::MinimizeBox, "TApplication", mainStyle};
}

inline winlist::SelectionItems selectionAfter(const std::vector<winlist::SelectionRow>& rows, bool maximizeBefore = true) {
    winlist::SelectionItems items{false, false, maximizeBefore};
    winlist::SelectionTally tally;
    for (const auto& r : rows) winlist::SelectionAfterRow(items, tally, r);
    return items;
}

}  // namespace wd::test
