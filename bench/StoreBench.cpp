#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/storage/DiskStore.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

// The save is flushed inside frames; the budget is 1 ms at the median.
void FlushA50KBValue(benchmark::State& state) {
    const TemporaryFolder folder;
    DiskStore store(folder.Path());
    std::vector<double> milliseconds;
    for (auto _ : state) {
        store.SetText("save", std::string(50'000, static_cast<char>('a' + milliseconds.size() % 26)));
        const auto start = std::chrono::steady_clock::now();
        store.Flush();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["medianMs"] = milliseconds.at(milliseconds.size() / 2);
    state.counters["p99Ms"] = milliseconds.at(milliseconds.size() * 99 / 100);
}
BENCHMARK(FlushA50KBValue)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
