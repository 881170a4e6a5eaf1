#include <benchmark/benchmark.h>

#include <sstream>

#include "drive/Driver.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

constexpr double kSecondsToSettle = 20;

/// The logic of a frame in which the player only looks at the home screen. Its budget is 200 microseconds.
void HomeIdleFrame(benchmark::State& state) {
    std::ostringstream output;
    DriveOptions options;
    options.save = Resources::ProjectFolder() + "/tests/saves/veteran.json";
    Driver driver(options, output);
    driver.Wait(kSecondsToSettle);
    if (Scenes::CurrentName() != "MainGUI") state.SkipWithError("the menus did not come up");
    for (auto _ : state) World::Step(Time::kFixedDelta);
}

BENCHMARK(HomeIdleFrame)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
