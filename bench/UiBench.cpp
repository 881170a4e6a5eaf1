/*
 * Times one World::Step over a list of 100 rows, with nothing changing or with one text set before
 * each step. The layouts counter gives the average number of layout runs per step beside the time.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::string_view kLongList = R"(
Canvas: {}
ScrollView: {content: $Rows}
children:
  - name: Rows
    UiRect: {anchor: top-stretch}
    ColumnLayout: {spacing: 8}
    SizeFitter: {height: true}
    children:
      - {repeat: 100, RowLayout: {}, children: [{UiRect: {size: 80}}, {Text: {text: 每日任务}}, {Text: {text: x100}}]}
)";

/// Frames of a list of 100 rows; the argument says whether one of its texts changes in each.
void UiListFrame(benchmark::State& state) {
    const Ref<SceneObject> root = Template::PlaceText(kLongList);
    const Ref<Text> text = root->GetInChildren<Text>();
    // This step is taken before the counter is read, so the work of a newly placed list stays out
    // of both figures.
    World::Step(Time::kFixedDelta);
    const int64_t before = Layout::RunCount();
    for (auto _ : state) {
        if (state.range(0)) text->SetText(ToText(Time::FrameCount()));
        World::Step(Time::kFixedDelta);
    }
    state.counters["layouts"] = {static_cast<double>(Layout::RunCount() - before), benchmark::Counter::kAvgIterations};
    // A list left in the world would be stepped along with the next run's list.
    root->DestroyNow();
}

BENCHMARK(UiListFrame)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
