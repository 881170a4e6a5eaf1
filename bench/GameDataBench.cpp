#include <benchmark/benchmark.h>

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

// Rules save inside frames; the budget is 2 ms.
void SaveALateGame(benchmark::State& state) {
    const VeteranStore store;
    ConfigManager::LoadAll();
    int gold = 0;
    for (auto _ : state) {
        ConfigManager::DATA_GAMESAVE.Set("gold", ++gold);
        ConfigManager::SaveGame();
    }
    state.counters["bytes"] = static_cast<double>(ConfigManager::GetStoreString("GameSave").size());
}
BENCHMARK(SaveALateGame)->Unit(benchmark::kMillisecond);

}  // namespace
