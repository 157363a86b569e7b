#pragma once
// The plain form of the window catalog: every row asks the system for
// itself, one walk of the windows per resolution and one process lookup
// per row, as the list was first built. The tests compare the program's
// catalog with it on random desktops, and the benchmarks count both.
#include "winlist/WindowCatalog.h"

namespace wd::test {

class PerRowCatalog final : public WindowCatalog {
public:
    explicit PerRowCatalog(Platform& p) : p_(p) {}
    std::vector<ListedWindow> ListWindows(ProcessId own, int& walked) override;
    std::unique_ptr<FillLookup> BeginFill() override;
    std::vector<SavedPlace> Snapshot(const std::vector<OwnerQuery>& rows) override;
    std::unique_ptr<OwnerWalk> Walk(WalkUse use) override;
    std::unique_ptr<CommandRows> RowsOf(const WindowTable& table, std::vector<int> rows) override;
    WindowState StateOf(Hwnd w) override;

private:
    Platform& p_;
};

}  // namespace wd::test
