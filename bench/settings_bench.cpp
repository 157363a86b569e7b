// Cost of reading the settings file: a file of many sections, read whole
// and asked for a key of its last section, as every operation on it does.
#include <benchmark/benchmark.h>

#include <string>

#include "settings/IniFile.h"
#include "sim/SimDesktop.h"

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

}  // namespace
