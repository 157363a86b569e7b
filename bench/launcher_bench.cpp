// Cost of the launcher panel on the sim desktop: the row count changed
// from 1 to 100 and back (by the up-down's position and by typing), and
// the launches of a panel of 100 rows; time per operation, and what one
// operation asks of the platform and of the settings file (counters).
// Every launch opens a window that stays, so the launches run a few
// iterations only: the desktop grows with each.
#include <benchmark/benchmark.h>

#include "app/TaskMain.h"
#include "settings/IniFile.h"
#include "sim/SimDesktop.h"
#include "sim/SimHost.h"

namespace {

using namespace wd;

struct Bench {
    sim::SimDesktop desk;
    sim::SimHost host{desk};
    Platform platform = desk.platform();
    std::unique_ptr<TaskMain> app;
    LauncherPanel* l = nullptr;

    explicit Bench(int rows) {
        desk.setTaskbar(Rect{0, 738, 1024, 768});
        desk.programs["C:\\Tools\\edit.exe"] = sim::SimProgram{"TEdit", "Edit"};
        // Every row registered and checked.
        std::string ini = "[Setting]\r\nBtnNo=" + std::to_string(rows) + "\r\n";
        for (int n = 1; n <= rows; ++n)
            ini += "[Button" + std::to_string(n) + "]\r\nProgPath=C:\\Tools\\edit.exe\r\nProgTitle=edit " +
                   std::to_string(n) + "\r\nCheckBox=1\r\n";
        desk.files[settings::IniPathFor(desk.exe)] = ini;
        app = StartProgram(platform, host);
        l = &app->launcher;
    }

    long total() const {
        long n = 0;
        for (const auto& [name, count] : desk.ops) n += count;
        return n;
    }
    void report(benchmark::State& state, double operations) {
        state.counters["platform_ops"] = static_cast<double>(total()) / operations;
        state.counters["file_reads"] = static_cast<double>(desk.ops["read"]) / operations;
        state.counters["file_writes"] = static_cast<double>(desk.ops["writeAtomic"]) / operations;
    }
};

// One operation each way: 1 row to 100, then 100 to 1.
void RowCountOneToHundredAndBack(benchmark::State& state) {
    Bench b(1);
    double operations = 0;
    for (auto _ : state) {
        b.desk.ops.clear();
        b.app->form.findAs<wd::ui::Range>("UpDown1")->position = 100;
        b.l->UpDown1Click();
        b.app->form.findAs<wd::ui::Range>("UpDown1")->position = 1;
        b.l->UpDown1Click();
        operations = 2;
    }
    b.report(state, operations);
}
BENCHMARK(RowCountOneToHundredAndBack)->Unit(benchmark::kMicrosecond);

// "100" typed over the count of 1 (its first key leaves the count as it
// is; then 10 and 100 rows), and "1" typed back.
void RowCountTyped(benchmark::State& state) {
    Bench b(1);
    double operations = 0;
    for (auto _ : state) {
        b.desk.ops.clear();
        b.app->form.findAs<wd::ui::Edit>("Memo1")->caption.clear();
        b.host.type(*b.app->form.findAs<wd::ui::Edit>("Memo1"), "100");
        b.app->form.findAs<wd::ui::Edit>("Memo1")->caption.clear();
        b.host.type(*b.app->form.findAs<wd::ui::Edit>("Memo1"), "1");
        operations = 3;  // the keys that change the count: to 10, to 100, then to 1
    }
    b.report(state, operations);
}
BENCHMARK(RowCountTyped)->Unit(benchmark::kMicrosecond);

// 選択して起動 with every one of 100 rows checked and registered.
void StartCheckedRows(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.desk.ops.clear();
        b.l->ButtonStartClick();
    }
    b.report(state, 1);
    state.counters["starts"] = static_cast<double>(b.desk.ops["shellExecuteResult"]);
}
BENCHMARK(StartCheckedRows)->Arg(3)->Arg(100)->Iterations(10)->Unit(benchmark::kMicrosecond);

// A label's launch at the current favourite, on a panel of 100 rows: the
// settings file is read once, whatever the number of rows.
void LabelLaunch(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.desk.ops.clear();
        b.l->LabelOnDblClick(1);
    }
    b.report(state, 1);
}
BENCHMARK(LabelLaunch)->Arg(3)->Arg(100)->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace
