/*
 * Creates the saved progress of star systems and planets and answers questions about it.
 * InitGalaxyData walks the configured systems, adds the records the save lacks and then saves; the
 * queries and unlock steps below work on those same records. A Json value is a handle on shared
 * data here, so setting a key on a local one changes the save itself. Order carries meaning: the
 * planet at index 0 is the lord, and progress within a system runs from the last index down to it.
 */
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"

namespace {

/// What a lord loses when every other planet of the system has fallen.
constexpr float kMostLordWeakening = 0.5f;

Json SavedPlanets(const std::string& systemId) { return ConfigManager::DATA_GAMESAVE["galaxy"][systemId]["planets"]; }

// The lord sits at index 0, so dropping the first value leaves the others. Only the local vector
// shrinks, and a system without planets gives an empty list.
std::vector<Json> PlanetsBesidesLord(const std::string& systemId) {
    std::vector<Json> planets = SavedPlanets(systemId).Values();
    if (!planets.empty()) RemoveAt(planets, 0);
    return planets;
}

bool IsConquered(const Json& planet) { return planet["isConquered"].ToBool(); }
bool IsUnlocked(const Json& record) { return record["isUnlocked"].ToBool(); }

// Adds only the keys that are absent, so a record with progress keeps it and a second call changes
// nothing.
void CompletePlanetRecord(const Json& planet) {
    if (!planet.ContainsKey("isUnlocked")) planet.Set("isUnlocked", false);
    if (!planet.ContainsKey("bossKills")) planet.Set("bossKills", 0);
    if (!planet.ContainsKey("isConquered")) planet.Set("isConquered", false);
    for (const char* list : {"defeatedEnemies", "currentDefeatedEnemies", "everDefeatedEnemies", "takenItemNodes",
                             "currentPath", "pastLinks"}) {
        GetOrAddArray(planet, list);
    }
}

}  // namespace

void ConfigManager::InitGalaxyData() {
    const Json galaxy = GetOrAddObject(DATA_GAMESAVE, "galaxy");
    for (const std::string& systemId : CONFIG_GALAXY.Keys()) {
        if (!galaxy.ContainsKey(systemId)) {
            // Only the system at config index 0 starts unlocked. The planets object is left empty
            // because InitStarSystemData fills it right after.
            galaxy.Set(systemId, Json::Object({{"isBossWeakened", false},
                                               {"finalBossKilled", false},
                                               {"isUnlocked", GetStarIndexById(systemId) == 0},
                                               {"conquers", 0},
                                               {"planets", Json::Object()}}));
        }
        // Runs for systems already in the save too, so a planet added to the config later gets its
        // record in an older save.
        InitStarSystemData(galaxy[systemId]["planets"], systemId);
    }
    SaveGame();
}

void ConfigManager::InitStarSystemData(const Json& planetsData, const std::string& systemId) {
    // Old saves know ODIN with a single planet besides its lord; that progress belongs to today's outermost one.
    const bool isOldOdin = systemId == "ODIN" && planetsData.ContainsKey("ODIN I") && planetsData.Count() <= 2;
    // The old record is taken out before the loop, which would otherwise find it and leave its
    // progress under the old id.
    const Json oldPlanet = isOldOdin ? planetsData.Remove("ODIN I") : nullptr;
    for (const std::string& planetId : CONFIG_GALAXY[systemId]["planets"].Keys())
        CompletePlanetRecord(GetOrAddObject(planetsData, planetId));
    if (isOldOdin) {
        CompletePlanetRecord(oldPlanet);
        // Set after the loop, the old progress takes the place of any blank record made there for
        // the same id.
        planetsData.Set("ODIN IV", oldPlanet);
    }
}

Json ConfigManager::GetPlanetData(const std::string& systemId, const std::string& planetId) {
    return SavedPlanets(systemId)[planetId];
}

int ConfigManager::GetStarIndexById(const std::string& starId) { return CONFIG_GALAXY.GetIndexByKey(starId); }

// An unknown star gives -1 and not an error.
int ConfigManager::GetPlanetIndexById(const std::string& starId, const std::string& planetId) {
    return CONFIG_GALAXY.ContainsKey(starId) ? CONFIG_GALAXY[starId]["planets"].GetIndexByKey(planetId) : -1;
}

std::string ConfigManager::GetStarIdByIndex(int starIndex) { return CONFIG_GALAXY.GetKeyByIndex(starIndex); }

// A star index past the last configured system gives an empty id.
std::string ConfigManager::GetPlanetIdByIndex(int starIndex, int planetIndex) {
    return starIndex < CONFIG_GALAXY.Count() ? CONFIG_GALAXY[starIndex]["planets"].GetKeyByIndex(planetIndex) : "";
}

// The conquered planets come from the save, the total from the config, and both leave out the
// lord. With 5 configured planets and 3 of the other 4 conquered the result is 3 / 4 = 0.75. The
// system needs at least two configured planets, as the divisor is their count less one.
float ConfigManager::GetSystemPercentCompleted(const std::string& systemId) {
    return static_cast<float>(CountIf(PlanetsBesidesLord(systemId), IsConquered)) /
           static_cast<float>(CONFIG_GALAXY[systemId]["planets"].Count() - 1);
}

// Runs from 1 with nothing conquered down to 0.5 with everything conquered; at 0.75 completed it
// is 1 - 0.5 * 0.75 = 0.625.
float ConfigManager::GetSystemBossPowerMult(const std::string& systemId) {
    return 1 - kMostLordWeakening * GetSystemPercentCompleted(systemId);
}

// Also true for a system with no planets besides its lord, since there is nothing left to conquer.
bool ConfigManager::GetSystemAllPlanetsCompleted(const std::string& systemId) {
    return std::ranges::all_of(PlanetsBesidesLord(systemId), IsConquered);
}

// Looks at boss kills and not at conquest, so it can differ from GetSystemAllPlanetsCompleted for
// the same system.
bool ConfigManager::GetSystemAllBossesKilled(const std::string& systemId) {
    return std::ranges::all_of(PlanetsBesidesLord(systemId),
                               [](const Json& planet) { return planet["bossKills"].ToInt() > 0; });
}

// Counts the unbroken run of unlocked systems from the start, so one that is open behind a locked
// one is not reached. With 0, 1 and 3 unlocked the answer is 1; with none it is 0.
int ConfigManager::GetFurthestSystem() {
    const Json galaxy = DATA_GAMESAVE["galaxy"];
    int unlocked = 0;
    while (unlocked < galaxy.Count() && IsUnlocked(galaxy[unlocked])) ++unlocked;
    return std::max(unlocked - 1, 0);
}

// Progress runs towards index 0, so the lowest unlocked index is the furthest. With planets 3 and
// 4 open the answer is 3. A result of 0 means either that the lord is open or that no planet is.
int ConfigManager::GetFurthestPlanet(int systemIndex) {
    const Json planets = DATA_GAMESAVE["galaxy"][systemIndex]["planets"];
    for (int index = 0; index < planets.Count(); ++index) {
        if (IsUnlocked(planets[index])) return index;
    }
    return 0;
}

int ConfigManager::GetDefeatedEnemies(bool ever) {
    int total = 0;
    for (const Json& system : DATA_GAMESAVE["galaxy"].Values()) {
        for (const Json& planet : system["planets"].Values())
            total += planet.Get(ever ? "everDefeatedEnemies" : "defeatedEnemies", Json::Array()).Count();
    }
    return total;
}

// Opens the first locked system in saved order, one for each call, and leaves its id for later use
// under "newSystemUnlockId". Nothing happens once all are open. The save is changed in memory
// only, so the caller has to store it.
void ConfigManager::UnlockStarSystem() {
    for (const auto& [systemId, system] : DATA_GAMESAVE["galaxy"].Members()) {
        if (IsUnlocked(system)) continue;
        isUnlockNewStar = true;
        system.Set("isUnlocked", true);
        DATA_GAMESAVE.Set("newSystemUnlockId", systemId);
        Log::Info("UNLOCK STAR SYSTEM: " + systemId);
        return;
    }
}

// Turns the first locked slot into an empty one and records its index; without a locked slot
// nothing changes. Storing the save is left to the caller.
void ConfigManager::UnlockHeroSlot() {
    const Json team = DATA_GAMESAVE["teamHeroes"];
    const int slot = IndexOf(ToArrayString(team), kLockedSlot);
    if (slot < 0) return;
    team.Set(slot, kEmptySlot);
    DATA_GAMESAVE.Set("newHeroSlotIndex", slot);
    Log::Info(Format(">>>>>>>>>>> UNLOCK HERO SLOT: {}", slot));
}

// Empty slots count as well, because only the locked marker is left out.
int ConfigManager::GetTotalUnlockedHeroSlots() {
    return CountIf(ToArrayString(DATA_GAMESAVE["teamHeroes"]),
                   [](const std::string& slot) { return slot != kLockedSlot; });
}

bool ConfigManager::isArenaUnlocked() { return IsUnlocked(GetPlanetData("PYRO", "PYRO I")); }

bool ConfigManager::isVersusUnlocked() { return IsUnlocked(GetPlanetData("PYRO", "PYRO III")); }

bool ConfigManager::isScanUnlocked() {
    return isOnEditor || isLoggedInDebug || IsUnlocked(GetPlanetData("PYRO", "PYRO II"));
}
