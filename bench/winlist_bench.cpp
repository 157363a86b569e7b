// Cost of listing windows on the sim desktop: time per fill, and the
// platform operations one fill asks for (reported as counters).
#include <benchmark/benchmark.h>

#include "app/TaskMain.h"
#include "sim/SimDesktop.h"
#include "sim/SimHost.h"

namespace {

struct Bench {
    wd::sim::SimDesktop desk;
    wd::sim::SimHost host{desk};
    wd::Platform platform = desk.platform();
    std::unique_ptr<wd::TaskMain> app;
    Bench(int windows, int processes) {
        desk.setTaskbar(wd::Rect{0, 738, 1024, 768});
        for (int i = 0; i < processes; ++i)
            desk.addProcess({0, "p" + std::to_string(i) + ".exe", "C:\\Programs\\p" + std::to_string(i) + ".exe"});
        for (int i = 0; i < windows; ++i) {
            wd::sim::SimWindow w;
            w.title = "Window " + std::to_string(i);
            w.className = "Notepad";
            w.pid = 2000 + static_cast<wd::ProcessId>(i % processes);
            w.rect = wd::rectXYWH(10 * i, 10 * i, 400, 300);
            desk.addWindow(w);
        }
        app = wd::StartProgram(platform, host);
    }
};

void FillWindowList(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    long before = 0;
    for (auto _ : state) {
        b.desk.ops.clear();
        b.app->taskBar.ButtonListupClick();
        before = 0;
        for (const auto& [name, count] : b.desk.ops) before += count;
    }
    state.counters["platform_ops"] = static_cast<double>(before);
    state.counters["enumWindows"] = static_cast<double>(b.desk.ops["enumWindows"]);
}
BENCHMARK(FillWindowList)->Args({10, 60})->Args({40, 200})->Args({100, 600});

void RecountWithChecks(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)), 50);
    b.app->taskBar.ButtonListupClick();
    for (auto& item : b.app->taskBar.listView1->items) item.checked = true;
    for (auto _ : state) b.app->taskBar.ListView1Click();
}
BENCHMARK(RecountWithChecks)->Arg(10)->Arg(40)->Arg(100);

}  // namespace
