#include <benchmark/benchmark.h>

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "match/GameManager.h"

namespace {

constexpr int kPlanets = 18;

// A map alone, at the widest zoom. The budget on a software driver is 10 ms, which leaves half a frame to the fight.
void DrawAMap(benchmark::State& state) {
    const std::string& id = At(ConfigManager::fullMapIds, static_cast<int>(state.range(0)));
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    stage->SetPosition({0, GameManager::minCamHeight, 0});
    stage->Add<Camera>()->size = GameManager::maxCamSize;
    const Ref<SceneObject> map = Template::Place("Prefabs/Environment/Maps/" + id);
    Screenshot::DrawOnly();
    for (auto _ : state) Screenshot::DrawOnly();
    state.SetLabel(id);
    state.counters["drawCalls"] = Screenshot::DrawCalls();
    map->DestroyNow();
    stage->DestroyNow();
}
BENCHMARK(DrawAMap)
    ->DenseRange(0, kPlanets - 1)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
