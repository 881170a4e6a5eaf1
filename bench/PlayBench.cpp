#include <benchmark/benchmark.h>

#include <sstream>

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

constexpr const char* kCarelessPlay = "monkey 300";

/// The logic of every frame of five minutes of careless play over the menus and into fights, from a veteran save.
/// The budget is 8 ms for the slowest frame in which no scene is loading.
void CarelessPlayFrames(benchmark::State& state) {
    Log::SetThreshold(Log::Level::Warning);
    for (auto _ : state) {
        std::ostringstream output;
        Driver driver({.save = Resources::ProjectFolder() + "/tests/saves/veteran.json", .seed = 7}, output);
        for (const ScriptLine& line : Script::Parse(kCarelessPlay, "bench").lines) driver.Run(line);
        state.counters["slowestMs"] = driver.SlowestSteadyFrameMilliseconds();
        state.counters["frames"] = static_cast<double>(driver.FrameMilliseconds().size());
    }
}

BENCHMARK(CarelessPlayFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
