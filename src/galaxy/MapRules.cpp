// What the campaign's rules and screens take for granted of the node maps.
#include <set>

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/scene/ContentCheck.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/PlanetMap.h"

namespace {

using Nodes = std::vector<Ref<GalaxyEnemyNode>>;

// A planet of the galaxy table with the nodes of its map. The ids are kept beside the nodes
// because failure messages and save lookups need them.
struct Planet {
    std::string systemId;
    std::string id;
    Json config;
    Nodes nodes;
};

std::vector<Planet> AllPlanets() {
    // The character table stands in for all of them: if it is no object yet, the tables are loaded
    // here, so a content rule can run before anything else has loaded them.
    if (!ConfigManager::CONFIG_CHARACTERS.IsObject()) ConfigManager::LoadTables();
    std::vector<Planet> planets;
    for (const auto& [systemId, system] : ConfigManager::CONFIG_GALAXY.Members()) {
        for (const auto& [id, config] : system["planets"].Members()) {
            // The map is chosen by the planet's `type`, so two planets with the same type would be
            // checked against the same template.
            const std::string path = PlanetMap::TemplatePath(config["type"].ToString());
            if (!Template::Exists(path)) Fail("{} has no map {}", id, path);
            // Loads the bare template instead of calling `PlanetMap::LoadTemplate`, which may roll
            // sample heroes. The rules judge what the map marks, not what one roll gave.
            planets.push_back({systemId, id, config, Template::Load(path)->Get<PlanetMap>()->nodes()});
        }
    }
    return planets;
}

// Reads the fixed hero and the candidates, not `heroId`, so the answer does not depend on a roll.
bool IsEnemy(const Ref<GalaxyEnemyNode>& node) { return !node->fixedHeroId.empty() || !node->HeroCandidates().empty(); }

// `DebuffDurRate` does not count as a change: Health together with `DebuffDurRate` gives 1, while
// `DebuffDurRate` alone gives 0.
int CountStatChanges(const GalaxyEnemyNode& node) {
    return CountIf(EnumValues<NodeBuff>(),
                   [&](NodeBuff buff) { return buff != NodeBuff::DebuffDurRate && node.BuffAmountOf(buff) != 0; });
}

/// Follows every route from `node`; `route` holds the nodes before it.
void WalkRoutes(ContentCheck& check, const Planet& planet, const Ref<GalaxyEnemyNode>& node, Nodes route,
                std::set<std::string>& seen) {
    // This test must come before the one on `seen`. A node on the route is in `seen` too, so the
    // other order would return quietly and hide the loop.
    if (!check.Expect(!Contains(route, node), "{}: a route comes back to {}", planet.id, node->Name())) return;
    // Where branches meet again, the rest is walked only once. Names are the keys, so a second
    // node with the same name is not walked either.
    if (!seen.insert(node->Name()).second) return;
    // Compares two truths, so it fails both for a dead end that is not the boss and for a boss
    // that leads on.
    check.Expect(node->nextNodes.empty() == node->isBoss, "{}: routes must end at the boss and nowhere else; see {}",
                 planet.id, node->Name());
    route.push_back(node);
    // `route` is passed by value: each branch extends its own copy and does not see the nodes of
    // its siblings.
    for (const Ref<GalaxyEnemyNode>& next : node->nextNodes) WalkRoutes(check, planet, next, route, seen);
}

void CheckContent(ContentCheck& check, const std::string& where, const Ref<GalaxyEnemyNode>& node) {
    const std::vector<NodeItem> items = node->ItemCandidates();
    // Each truth counts as 0 or 1. An enemy that also changes Armor gives 2 and fails, as does an
    // empty node with 0.
    check.Expect(IsEnemy(node) + !items.empty() + CountStatChanges(*node) == 1,
                 "{} must hold an enemy, an item or one change of stats", where);
    check.Expect(node->itemQuantityMin >= 1 && node->itemQuantityMin <= node->itemQuantityMax, "{} has no sound amount",
                 where);
    for (const NodeItem item : items) {
        // Gold and `rp` are currencies and pass by value; other items must be keys of the
        // consumable table under their enum names.
        const bool isKnown = item == NodeItem::gold || item == NodeItem::rp ||
                             ConfigManager::CONFIG_Equips["consumable"].ContainsKey(EnumName(item));
        check.Expect(isKnown, "{} offers {}, which is no consumable", where, EnumName(item));
    }
    // The highest upgrade before the next rank, within the overall limit. If a rank had 10 levels,
    // level 2 would allow upgrades up to 29.
    const int mostUpgrade =
        std::min((node->level + 1) * ConfigManager::kLevelsPerRank - 1, ConfigManager::maxUpgradeLevel);
    check.Expect(node->level >= 0 && node->level <= ConfigManager::maxHeroLevel && node->upgrade >= 0 &&
                     node->upgrade <= mostUpgrade,
                 "{} has a level or an upgrade that no hero can have", where);
}

}  // namespace

CONTENT_RULE(NodeMapsLeadFromTheLandingZoneToTheBoss) {
    for (const Planet& planet : AllPlanets()) {
        // The first place matters because `PlanetMap::Roll` skips node 0 whatever its name is.
        check.Expect(At(planet.nodes, 0)->Name() == PlanetMap::kLandingZone,
                     "{}: the first node is not the landing zone", planet.id);
        std::set<std::string> seen;
        WalkRoutes(check, planet, At(planet.nodes, 0), {}, seen);
        // `seen` holds names and `nodes` holds objects. With 12 nodes, 11 names mean that one was
        // not reached or that two were merged.
        check.Expect(seen.size() == planet.nodes.size(), "{}: a node is out of reach, or two share a name", planet.id);
        for (const Ref<GalaxyEnemyNode>& node : planet.nodes) {
            check.Expect(!Contains(node->Name(), ":"), "{}: the name {} cannot be saved in a link", planet.id,
                         node->Name());
            check.Expect(node->isBoss == (node->Name() == PlanetMap::kBoss),
                         "{}: the boss, and only the boss, is named Boss", planet.id);
            // Nodes that are not the boss pass at once. The boss needs a fixed hero, so candidates
            // alone are not enough.
            check.Expect(!node->isBoss || node->fixedHeroId == planet.config["boss"].ToString(),
                         "{}: the map's boss is not the table's", planet.id);
        }
    }
}

CONTENT_RULE(NodeMapsHoldOneSoundThingANode) {
    for (const Planet& planet : AllPlanets()) {
        // Starts at 1, since node 0 is the landing zone and holds no content to check.
        for (int id = 1; id < Count(planet.nodes); ++id)
            CheckContent(check, planet.id + "/" + At(planet.nodes, id)->Name(), At(planet.nodes, id));
    }
}

CONTENT_RULE(NodeMapsOfLordsHoldOnlyTheLord) {
    for (const Planet& planet : AllPlanets()) {
        if (ConfigManager::GetPlanetIndexById(planet.systemId, planet.id) != 0) continue;
        // The two are the landing zone and, by the rule on routes, the boss.
        check.Expect(planet.nodes.size() == 2, "{}: any fight on a lord's planet counts as one with the lord",
                     planet.id);
    }
}

CONTENT_RULE(NodeMapsAgreeWithTheDefaultSave) {
    const Json galaxy = ConfigManager::LoadConfig("GameSave")["galaxy"];
    const auto expectTotal = [&](const Json& record, const std::string& id, int enemies) {
        check.Expect(record["totalEnemies"].ToInt() == enemies, "totalEnemies of {} should be {}", id, enemies);
    };
    std::map<std::string, int> systemTotals;
    for (const Planet& planet : AllPlanets()) {
        // Counted from the marks, so the total in the save holds for every roll of the map.
        const int enemies = CountIf(planet.nodes, IsEnemy);
        expectTotal(galaxy[planet.systemId]["planets"][planet.id], planet.id, enemies);
        systemTotals[planet.systemId] += enemies;
    }
    // A system's total is the sum over its planets: 3, 4 and 5 enemies must be saved as 12.
    for (const auto& [systemId, enemies] : systemTotals) expectTotal(galaxy[systemId], "system " + systemId, enemies);
}

// A node rolls its enemy among the heroes that its map marks, so a hero that the marks cannot name is never met there.
CONTENT_RULE(EveryHeroCanBeMarkedOnANode) {
    const std::vector<HeroId> marks = EnumValues<HeroId>();
    // Runs to the end of the longer list, so an extra entry on either side meets "none" and fails.
    for (size_t i = 0; i < std::max(marks.size(), ConfigManager::baseHeroIds.size()); ++i) {
        const std::string hero = i < ConfigManager::baseHeroIds.size() ? ConfigManager::baseHeroIds[i] : "none";
        const std::string mark = i < marks.size() ? EnumName(marks[i]) : "none";
        // Order counts as well as name: `GokuMaster` is entry 12, so its value must be 1 << 12, or
        // 4096.
        const bool isItsBit = i < marks.size() && static_cast<int>(marks[i]) == 1 << i;
        check.Expect(
            hero == mark && isItsBit,
            "hero {} is {} in the game's heroes and {} among the heroes a node may roll (galaxy/NodeContent.h)", i,
            hero, mark);
    }
}
