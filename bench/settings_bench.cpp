// Cost of reading the settings file: a file of many sections, read whole
// and asked for a key of its last section, as every operation on it does;
// and a whole start on a file of up to the largest size that is read.
#include <benchmark/benchmark.h>

#include <string>

#include "app/TaskMain.h"
#include "settings/IniFile.h"
#include "sim/SimDesktop.h"
#include "sim/SimHost.h"

namespace {

using namespace wd;

void ReadManySections(benchmark::State& state) {
    sim::SimDesktop desk;
    const std::string path = "C:\\WinDeck\\windeck.ini";
    std::string text;
    for (int n = 0; n < state.range(0); ++n) text += "[Section" + std::to_string(n) + "]\r\nKey=" + std::to_string(n) + "\r\n";
    desk.files[path] = text;
    const std::string last = "Section" + std::to_string(state.range(0) - 1);
    for (auto _ : state) {
        settings::IniFile ini(desk, path);
        benchmark::DoNotOptimize(ini.readInt(last, "Key", 0));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadManySections)->Arg(200)->Arg(2000)->Arg(20000)->Complexity();

// Launcher sections of ordinary size up to `kilobytes`.
std::string launcherSections(std::size_t bytes) {
    std::string text;
    for (int n = 1; text.size() < bytes; ++n) {
        const std::string section = "[Button" + std::to_string(n) + "]\r\nProgPath=C:\\Program Files\\Tool\\tool" +
                                    std::to_string(n) + ".exe\r\nProgTitle=tool\r\nCheckBox=0\r\n\r\n";
        if (text.size() + section.size() > bytes) break;
        text += section;
    }
    return text;
}

// The start's ten reads of the file (and its writes) on a file of that
// many kilobytes; 4096 is the largest file that is read at all. A kilobyte
// is left for what the start writes, which would otherwise take the largest
// file past the limit and be refused.
void StartOnALargeFile(benchmark::State& state) {
    const std::string text = launcherSections((static_cast<std::size_t>(state.range(0)) << 10) - 1024);
    for (auto _ : state) {
        sim::SimDesktop desk;
        desk.files[settings::IniPathFor(desk.exe)] = text;
        sim::SimHost host{desk};
        Platform platform = desk.platform();
        auto app = StartProgram(platform, host);
        benchmark::DoNotOptimize(app.get());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(StartOnALargeFile)->Arg(16)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
