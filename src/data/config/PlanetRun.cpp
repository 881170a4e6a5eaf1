/*
 * Tracks a run across a planet's map, from rolling its enemies to recording each win and closing
 * the run. The run lives in DATA_GAMESAVE: top-level keys say where the player is, and the
 * planet's record holds the current path and defeats. SaveCurrentNode moves a won node into that
 * record. A win over the boss goes on to CompleteRun, which merges the run into the planet's
 * lasting progress and then clears it through LeaveCurrentPlanet.
 */
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/PlanetMap.h"
#include "match/GameManager.h"

namespace {

using ClassCounts = std::array<int, kHeroClassCount>;

std::string Saved(std::string_view key) { return ConfigManager::DATA_GAMESAVE[key].ToString(); }

// Works on a copy of the template, so that rolling enemies and marking the boss leave the template
// as it was.
Ref<PlanetMap> PlaceMap(const std::string& mapId) {
    const Ref<PlanetMap> map = PlanetMap::LoadTemplate(mapId)->Object()->Copy()->Get<PlanetMap>();
    map->Object()->SetName(mapId + "(Clone)");
    // Planets are played towards index 0, so the boss there is the boss of the whole system.
    if (ConfigManager::GetPlanetIndexById(map->systemId(), map->planetId()) == 0) map->GetBoss()->isSystemBoss = true;
    return map;
}

Json ClassWheel(const ClassCounts& counts, int totalEnemies) {
    const Json entries = Json::Array();
    for (const int classIndex : ConfigManager::classOrder) {
        // "index" is the place on the wheel and "heroClass" the class shown there. If classOrder
        // starts with 2, the first entry has index 0, heroClass 2 and the count of class 2.
        entries.Add(Json::Object({{"index", entries.Count()},
                                  {"label", At(ConfigManager::heroClassTitles, classIndex)},
                                  {"heroClass", classIndex},
                                  {"value", At(counts, classIndex)}}));
    }
    return Json::Object({{"totalEnemies", totalEnemies}, {"listData", entries}});
}

void AppendMissing(const Json& to, const Json& from) {
    for (const std::string& entry : ToArrayString(from)) AddUniqueString(to, entry);
}

// Closes a run that beat the boss. The merges have to come before LeaveCurrentPlanet, which
// empties the current lists.
void CompleteRun(const Json& planet, int starIndex, int planetIndex) {
    AppendMissing(planet["pastLinks"], planet["currentPath"]);
    AppendMissing(planet["defeatedEnemies"], planet["currentDefeatedEnemies"]);
    // Conquest adds up over runs, and comparing counts works because the list holds no duplicates.
    // With 7 enemies, a run that beats 4 and a later one that adds 2 new ones give 6, so the
    // planet is not yet conquered.
    if (planet["defeatedEnemies"].Count() == planet.Get("enemies", Json::Object()).Count())
        planet.Set("isConquered", true);
    // Beating the boss unlocks the next planet even if this one is not conquered. Index 0 is the
    // last and has none after it.
    if (planetIndex != 0) {
        const std::string nextPlanet = ConfigManager::GetPlanetIdByIndex(starIndex, planetIndex - 1);
        ConfigManager::GetPlanetData(ConfigManager::GetStarIdByIndex(starIndex), nextPlanet).Set("isUnlocked", true);
        ConfigManager::DATA_GAMESAVE.Set("justUnlockedPlanet", nextPlanet);
    }
    ConfigManager::LeaveCurrentPlanet();
}

}  // namespace

Ref<PlanetMap> ConfigManager::InitMap(const std::string& mapId) {
    // The reference is to the pool's own slot, so filling it below stores the map for later calls.
    // Planets that share a map id share this one map.
    Ref<PlanetMap>& map = mapPool[mapId];
    if (!map) map = PlaceMap(mapId);
    map->SetActive(false);
    return map;
}

std::vector<Ref<GalaxyEnemyNode>> ConfigManager::InitiateEnemiesHeroId(const Ref<PlanetMap>& map,
                                                                       const std::string& systemId,
                                                                       const std::string& planetId) {
    map->Roll(GetPlanetData(systemId, planetId));
    return map->nodes();
}

// Rolls the planet's enemies and counts them by class, and also saves the total in the planet's
// record.
Json ConfigManager::GetEnemyClassWheelData(const std::string& systemId, const std::string& planetId) {
    const Json planet = CONFIG_GALAXY[systemId]["planets"][planetId];
    ClassCounts counts{};
    int total = 0;
    if (planet["boss"].ToString().empty()) {
        // A planet without a boss shows -1 for each class, which sets it apart from a class with
        // no enemies; its total stays 0.
        counts.fill(-1);
    } else {
        for (const Ref<GalaxyEnemyNode>& node :
             InitiateEnemiesHeroId(InitMap(planet["type"].ToString()), systemId, planetId)) {
            if (node->heroId.empty()) continue;
            ++At(counts, GetHeroClassIndex(node->heroId));
            ++total;
        }
    }
    GetPlanetData(systemId, planetId).Set("totalEnemies", total);
    return ClassWheel(counts, total);
}

Json ConfigManager::GetSingleEnemyClassWheel(const std::string& heroId) {
    ClassCounts counts{};
    At(counts, GetHeroClassIndex(heroId)) = 1;
    return ClassWheel(counts, 0);
}

void ConfigManager::SetGalaxyStageBuff(const Json& buffData) {
    // Null or empty data leaves an earlier buff in place. Otherwise the new buff replaces it, so
    // one is held at a time.
    if (buffData.IsNull() || buffData.Count() == 0) return;
    DATA_GAMESAVE.Set("galaxyMatchBuff", Json::Object({{buffData["buffId"].ToString(), buffData["amount"].ToFloat()}}));
}

// Both ids are needed. ResetPlanetCurrentProg clears the planet but keeps the star system, and
// that is enough to end the run.
bool ConfigManager::IsPlanetRunUnderWay() {
    return !Saved("currentStarSystem").empty() && !Saved("currentPlanet").empty();
}

void ConfigManager::SaveCurrentNode(int starIndex, int planetIndex) {
    // The flag is cleared at the end, so a second call for the same win records nothing.
    if (!DATA_GAMESAVE["currentNodeDefeated"].ToBool()) return;
    const Json planet = GetPlanetData(GetStarIdByIndex(starIndex), GetPlanetIdByIndex(starIndex, planetIndex));
    const std::string node = Saved("currentNodeId");
    // A link reads "from:to": moving from "a" to "b" stores "a:b". It has to be built before
    // playerLocation moves on to the new node.
    AddUniqueString(planet["currentPath"], Saved("playerLocation") + ":" + node);
    AddUniqueString(planet["currentDefeatedEnemies"], node);
    DATA_GAMESAVE.Set("playerLocation", node);
    // The boss node is already in the current lists here, so CompleteRun merges it too.
    if (node == PlanetMap::kBoss) CompleteRun(planet, starIndex, planetIndex);
    DATA_GAMESAVE.Set("currentNodeDefeated", false);
}

void ConfigManager::SetWinCurrentNode() {
    if (!IsPlanetRunUnderWay()) return;
    const std::string systemId = Saved("currentStarSystem");
    SaveCurrentNode(GetStarIndexById(systemId), GetPlanetIndexById(systemId, Saved("currentPlanet")));
}

void ConfigManager::LeaveCurrentPlanet() {
    if (!IsPlanetRunUnderWay()) return;
    const Json planet = GetPlanetData(Saved("currentStarSystem"), Saved("currentPlanet"));
    // Only the rolled ids are blanked. The entries stay, because CompleteRun compares their number
    // with the defeats.
    for (const Json& enemy : planet.Get("enemies", Json::Object()).Values()) enemy.Set("enemyId", "");
    RemoveIfPresent(planet, "items");
    RemoveIfPresent(planet, "buffs");
    RemoveIfPresent(DATA_GAMESAVE, "galaxyMatchBuff");
    ResetPlanetData(planet);
    // This clears "currentPlanet", so it has to follow the lookup of the planet above. It also
    // makes a repeated call return at the guard.
    ResetPlanetCurrentProg();
    SaveGame();
}

// Clears what belongs to one run; "pastLinks" and "defeatedEnemies" carry over to the next.
void ConfigManager::ResetPlanetData(const Json& planetData) {
    for (const char* list : {"currentDefeatedEnemies", "takenItemNodes", "currentPath"})
        planetData.Set(list, Json::Array());
}

void ConfigManager::ResetPlanetCurrentProg() {
    for (const char* key : {"currentNodeId", "currentNodeGID", "currentPlanet", "playerLocation"})
        DATA_GAMESAVE.Set(key, "");
    DATA_GAMESAVE.Set("currentEnemyHealth", 1);
    DATA_GAMESAVE.Set("currentNodeDefeated", false);
    ResetTeamHealth();
}

// Both lists get one entry for each slot of "teamHeroes", so they have to be rebuilt when the
// team's size changes.
void ConfigManager::ResetTeamHealth() {
    const Json health = Json::Array();
    const Json revived = Json::Array();
    for (int slot = 0; slot < DATA_GAMESAVE["teamHeroes"].Count(); ++slot) {
        health.Add(1);
        revived.Add(0);
    }
    DATA_GAMESAVE.Set("teamStaminaMax", -1);
    DATA_GAMESAVE.Set("teamHealth", health);
    DATA_GAMESAVE.Set("teamRevived", revived);
    if (GameManager::instance()) GameManager::instance()->isTeamHealthReset = true;
}
