#include <benchmark/benchmark.h>

#include "Timings.h"
#include "engine/storage/DiskStore.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

// The save is flushed inside frames; the budget is 1 ms at the 99th percentile. With `waits` the frame also waits for
// the disk, as it did when flushes were written on it.
void FlushA50KBValue(benchmark::State& state) {
    const bool waits = state.range(0) != 0;
    const TemporaryFolder folder;
    DiskStore store(folder.Path());
    Timings timings;
    int generation = 0;
    for (auto _ : state) {
        store.SetText("save", std::string(50'000, static_cast<char>('a' + ++generation % 26)));
        timings.Time([&] {
            store.Flush();
            if (waits) store.Settle();
        });
    }
    timings.Report(state);
}
BENCHMARK(FlushA50KBValue)->ArgName("waits")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
