// What the campaign and its scans ask of the Galaxy and Game tables.

#include <array>

#include "data/ConfigManager.h"
#include "data/CurrencyType.h"
#include "data/checks/Goods.h"
#include "engine/core/Lists.h"

namespace {

// The index is the planet's position in its system, so the first planet bears the bare system name
// and the suffix " I" belongs to the second.
constexpr std::array kPlanetSuffixes{"", " I", " II", " III", " IV", " V"};

void CheckPlanet(const TableEntry& planet, const TableEntry& system, const TableEntry& emblems) {
    // For the planet at position 2 of PYRO, which is system 1, the id must be "PYRO II", the type
    // "1_2" and the stage "Map1_2". Moving a planet or a system therefore changes the names that
    // its record must carry.
    const std::string id = system.Key() + At(kPlanetSuffixes, planet.Position());
    const std::string type = Format("{}_{}", system.Position(), planet.Position());
    planet.Expect(planet.Key() == id, "must be named \"{}\"", id);
    planet.Expect(planet["type"].Text() == type, "its type must be \"{}\"", type);
    planet.Expect(Contains(ConfigManager::fullMapIds, "Map" + type), "has no stage to fight on");
    planet.Expect(Contains(ConfigManager::baseHeroIds, planet["boss"].Text()), "its boss is no hero");
    planet.ExpectNumbers("dailyGold");
    planet.Expect(planet["glory"].Int() >= 1, "must pay at least 1 glory");
    // Drops are optional, but a planet that names an emblem must also give the range of its
    // levels.
    if (planet.Has("dropType")) {
        planet["dropType"].ExpectKeyOf(emblems);
        planet.ExpectRanges("dropLevel");
    }
}

void CheckCompletionReward(const TableEntry& reward, const Goods& goods) {
    goods.ExpectReward(reward);
    for (const std::string& id : reward.Keys()) {
        // ExpectReward has already asked that the id exists. This narrows the choice further, so a
        // catalogue item such as a potion is turned down here.
        reward.Expect(TryParseEnum<CurrencyType>(id) || Contains(id, "gacha") || Contains(id, "heroFrag"),
                      "the star-system screen cannot pay \"{}\"", id);
    }
}

}  // namespace

TABLE_RULE(EveryPlanetKnowsItsPlace) {
    const Goods goods(check);
    const TableEntry galaxy(check, "Galaxy");
    const TableEntry emblems = TableEntry(check, "Equips")["emblem"];
    for (const auto& [id, position] : {std::pair{"TERRA", 0}, {"PYRO", 1}, {"ODIN", 2}}) {
        galaxy[id].Expect(galaxy[id].Position() == position, "must be system {}", position);
    }

    int planets = 0;
    for (const TableEntry& system : galaxy.Children()) {
        // In a planet's id the blank marks where the system's name ends and the numeral begins.
        system.Expect(!Contains(system.Key(), " "), "its id must have no blank");
        system.ExpectTexts("type");
        CheckCompletionReward(system["complete"], goods);
        for (const TableEntry& planet : system["planets"].Children()) CheckPlanet(planet, system, emblems);
        planets += system["planets"].Count();
    }
    // Types are built from positions, so no two planets share one, and CheckPlanet ties each to a
    // known stage. Equal counts then leave no stage without a planet.
    galaxy.Expect(planets == Count(ConfigManager::fullMapIds), "needs a planet for every stage");
}

TABLE_RULE(EveryScanFindsAPrize) {
    const Goods goods(check);
    const TableEntry grades = TableEntry(check, "Game")["TX_scanItems"];
    grades.ExpectAtLeast(2);
    grades["epic"].Expect(grades["epic"].Position() == grades.Count() - 1, "must come last");
    for (const TableEntry& grade : grades.Children()) {
        // The epic grade is drawn by its own scanChance, while the other grades need a weight.
        grade.ExpectPositives(grade.Key() == "epic" ? "scanChance powerMult" : "weight powerMult");
        grade.ExpectRanges("energy");
        goods.ExpectReward(grade["content"]);
    }
}
