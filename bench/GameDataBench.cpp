#include <benchmark/benchmark.h>

#include "Timings.h"

#include "data/ConfigManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/storage/DiskStore.h"
#include "engine/storage/TemporaryFolder.h"

namespace {

/// A store on disk that holds a late-game save.
class VeteranStore {
public:
    VeteranStore() {
        Log::SetThreshold(Log::Level::Warning);
        KeyValueStore::Install(std::make_unique<DiskStore>(folder.Path()));
        const std::string save = ReadFile(Resources::ProjectFolder() + "/tests/saves/veteran.json").value();
        ConfigManager::SetStoreString("GameSave", save, true);
    }
    ~VeteranStore() { KeyValueStore::Install(std::make_unique<KeyValueStore>()); }

private:
    TemporaryFolder folder;
};

// The budget is 50 ms.
void LoadTablesAndSave(benchmark::State& state) {
    const VeteranStore store;
    for (auto _ : state) ConfigManager::LoadAll();
}
BENCHMARK(LoadTablesAndSave)->Unit(benchmark::kMillisecond);

// Rules save inside frames; the budget is 2 ms. With `waits` the frame also waits for the disk, as it did when saves
// were written on it.
void SaveALateGame(benchmark::State& state) {
    const bool waits = state.range(0) != 0;
    const VeteranStore store;
    ConfigManager::LoadAll();
    Timings timings;
    int gold = 0;
    for (auto _ : state) {
        ConfigManager::DATA_GAMESAVE.Set("gold", ++gold);
        timings.Time([&] {
            ConfigManager::SaveGame();
            if (waits) KeyValueStore::Current().Settle();
        });
    }
    timings.Report(state);
    state.counters["bytes"] = static_cast<double>(ConfigManager::GetStoreString("GameSave").size());
}
BENCHMARK(SaveALateGame)->ArgName("waits")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
