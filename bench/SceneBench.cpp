#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Counter : public Behaviour {
public:
    void OnFrame() override { benchmark::DoNotOptimize(++frames_); }

private:
    int frames_ = 0;
};

/// A frame of 1,000 active behaviours, beside as many inactive objects as the argument says.
void FrameOfAThousandBehaviours(benchmark::State& state) {
    World::Quit();
    for (int i = 0; i < 1000 + state.range(0); ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Counter");
        object->SetActive(i < 1000);
        object->Add<Counter>();
    }
    for ([[maybe_unused]] auto round : state) World::Step(Time::kFixedDelta);
    World::Quit();
}

BENCHMARK(FrameOfAThousandBehaviours)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
