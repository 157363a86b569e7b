// What the window list's operations ask of the platform, counted on the sim
// desktop: a fill, an unfold, a recount (a check-box click), a tiling of 16
// windows, an undo, a cascade, a tick of the refresh and the title menu's
// opening, at 10, 100 and 300 windows. Each is run
// with one walk of the windows for all its rows and beside it the plain
// form, one walk per row; both counts are printed side by side, first as
// the benchmarks' counters and then as one table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/TaskMain.h"
#include "reference/PerRowCatalog.h"
#include "sim/SimDesktop.h"
#include "sim/SimHost.h"

namespace {

// The program's catalog, or the plain one beside it.
enum class RowLookup { OneWalk, PerRow };

// A desktop like the one measured under Wine: `windows` listed windows of
// other programs, spread over the system's 60 processes, each with the
// hidden input-method window of its program, and 14 hidden windows of the
// system. Every fifth owns a visible dialog of its title (the window its
// commands go to), every seventh is minimized.
struct Desk {
    wd::sim::SimDesktop desk;
    wd::sim::SimHost host{desk};
    wd::Platform platform = desk.platform();
    std::unique_ptr<wd::TaskMain> app;

    Desk(int windows, RowLookup lookup) {
        desk.setTaskbar(wd::Rect{0, 738, 1024, 768});
        const int processes = 60;
        std::vector<wd::ProcessId> pids;
        for (int i = 0; i < processes; ++i)
            pids.push_back(desk.addProcess({0, "p" + std::to_string(i) + ".exe",
                                            "C:\\Programs\\p" + std::to_string(i) + ".exe"}));
        auto hidden = [&](const char* cls, wd::ProcessId pid) {
            wd::sim::SimWindow w;
            w.className = cls;
            w.title = cls;
            w.style = 0;
            w.visible = false;
            w.pid = pid;
            desk.addWindow(w);
        };
        for (int i = 0; i < 14; ++i) hidden("tooltips_class32", pids[static_cast<std::size_t>(i % processes)]);
        for (int i = 0; i < windows; ++i) {
            wd::sim::SimWindow w;
            w.title = "Window " + std::to_string(i);
            w.className = "Notepad";
            w.pid = pids[static_cast<std::size_t>(i % (processes / 3))];
            w.rect = wd::rectXYWH(10 * (i % 50), 10 * (i % 40), 400, 300);
            hidden("IME", w.pid);
            const wd::Hwnd h = desk.addWindow(w);
            if (i % 5 == 0) {
                wd::sim::SimWindow dialog = w;
                dialog.className = "#32770";
                dialog.style = 0;  // not listed: no minimize box
                dialog.owner = h;
                desk.addWindow(dialog);
            }
            if (i % 7 == 3) desk.sysCommand(h, wd::sc::Minimize);
        }
        app = wd::StartProgram(platform, host);
        if (lookup == RowLookup::PerRow) app->table.UseCatalog(std::make_unique<wd::test::PerRowCatalog>(platform));
        event([this] { app->strip.LabelTitleDblClick(); });  // unfolded, listed
    }

    // As the user's gestures and the timer arrive: each a message of its own.
    template <class F>
    void event(F&& handler) {
        host.fire(handler);
    }

    void check(int rows) {
        auto& items = app->form.findAs<wd::ui::ListView>("ListView1")->items;
        for (std::size_t i = 0; i < items.size(); ++i) items[i].checked = static_cast<int>(i) < rows;
        app->taskBar.ListView1Click();
    }

    long ops() const {
        long n = 0;
        for (const auto& [name, count] : desk.ops) n += count;
        return n;
    }
};

struct Operation {
    const char* name;
    std::function<void(Desk&)> prepare;  // not counted
    std::function<void(Desk&)> run;      // counted
};

const std::vector<Operation>& operations() {
    static const std::vector<Operation> all = {
        {"Fill", [](Desk&) {}, [](Desk& d) { d.app->taskBar.ButtonListupClick(); }},
        {"Unfold", [](Desk& d) { d.app->strip.LabelTitleDblClick(); },  // folds
         [](Desk& d) { d.app->strip.LabelTitleDblClick(); }},
        {"Recount", [](Desk& d) { d.check(2); },
         [](Desk& d) {
             d.app->form.findAs<wd::ui::ListView>("ListView1")->items[2].checked = true;  // one more check box
             d.app->taskBar.ListView1Click();
         }},
        {"Tile16", [](Desk& d) { d.check(16); },
         [](Desk& d) { d.app->form.findAs<wd::ui::Control>("ButtonHorizontal")->onClick(); }},
        {"Undo",
         [](Desk& d) {
             d.check(16);
             d.app->form.findAs<wd::ui::Control>("ButtonHorizontal")->onClick();
         },
         [](Desk& d) { d.app->form.findAs<wd::ui::Control>("ButtonUndo")->onClick(); }},
        {"Cascade", [](Desk& d) { d.check(16); },
         [](Desk& d) { d.app->form.findAs<wd::ui::Control>("ButtonCascade")->onClick(); }},
        // One tick of the refresh with a third of the rows checked (10 of 31
        // under Wine), and the title menu's opening with the same checks.
        {"Tick", [](Desk& d) { d.check(d.app->table.RowCount() / 3); },
         [](Desk& d) { d.app->form.findAs<wd::ui::Timer>("Timer1")->onTimer(); }},
        {"TitleMenu", [](Desk& d) { d.check(d.app->table.RowCount() / 3); },
         [](Desk& d) { d.app->form.findAs<wd::ui::PopupMenu>("PopupMenuBtnSmall")->onPopup(); }},
    };
    return all;
}

struct Count {
    long ops = 0;
    long walks = 0;
};

// One run of the operation on a fresh desktop.
Count measure(const Operation& op, int windows, RowLookup lookup) {
    Desk d(windows, lookup);
    d.event([&] { op.prepare(d); });
    d.desk.ops.clear();
    d.event([&] { op.run(d); });
    return Count{d.ops(), d.desk.ops["enumWindows"]};
}

struct Row {
    std::string name;
    int windows;
    Count oneWalk, perRow;
};
std::vector<Row>& table() {
    static std::vector<Row> rows;
    return rows;
}

void Run(benchmark::State& state, const Operation* op) {
    const int windows = static_cast<int>(state.range(0));
    const Count oneWalk = measure(*op, windows, RowLookup::OneWalk);
    const Count perRow = measure(*op, windows, RowLookup::PerRow);
    Desk d(windows, RowLookup::OneWalk);
    d.event([&] { op->prepare(d); });
    for (auto _ : state) d.event([&] { op->run(d); });
    state.counters["ops"] = static_cast<double>(oneWalk.ops);
    state.counters["ops_per_row"] = static_cast<double>(perRow.ops);
    state.counters["walks"] = static_cast<double>(oneWalk.walks);
    state.counters["walks_per_row"] = static_cast<double>(perRow.walks);
    auto& rows = table();
    if (rows.empty() || rows.back().name != op->name || rows.back().windows != windows)
        rows.push_back({op->name, windows, oneWalk, perRow});
}

void printTable() {
    std::printf("\n%-8s %7s %12s %8s %12s %8s %8s\n", "", "windows", "ops", "walks", "ops per row", "walks", "ratio");
    std::map<std::string, std::map<int, std::pair<long, long>>> byName;
    for (const Row& r : table()) {
        std::printf("%-8s %7d %12ld %8ld %12ld %8ld %7.1fx\n", r.name.c_str(), r.windows, r.oneWalk.ops, r.oneWalk.walks,
                    r.perRow.ops, r.perRow.walks, static_cast<double>(r.perRow.ops) / static_cast<double>(r.oneWalk.ops));
        byName[r.name][r.windows] = {r.oneWalk.ops, r.perRow.ops};
    }
    std::printf("\nOperations at 300 windows against 10 (the goal for a fill: at most 20x):\n");
    std::printf("%-8s %8s %12s\n", "", "one walk", "walk per row");
    for (const auto& [name, counts] : byName) {
        if (!counts.count(10) || !counts.count(300)) continue;
        const auto& [small, large] = std::pair{counts.at(10), counts.at(300)};
        std::printf("%-8s %7.1fx %11.1fx\n", name.c_str(), static_cast<double>(large.first) / static_cast<double>(small.first),
                    static_cast<double>(large.second) / static_cast<double>(small.second));
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Operation& op : operations())
        benchmark::RegisterBenchmark(op.name, Run, &op)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
