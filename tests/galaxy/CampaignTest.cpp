/*
 * Loads a small galaxy with two hand-written node maps and plays campaign runs through
 * ConfigManager, without a fight. A run is landing, winning nodes by name, and then beating the
 * boss or leaving; the results are read from the live save and, where writing matters, from the
 * stored one. The live save is shared state, so the tests here load their own data first. Other
 * tests cover the rolling of node content, the states of links between nodes, and the content
 * checks that report broken maps.
 */
#include <set>

#include "data/HeroStats.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiRect.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/LineNode.h"
#include "galaxy/Node.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/chart/Star.h"
#include "support/SmallGame.h"

namespace {

// Json values act as handles to shared data: a change made through this constant reference, or
// through what Planet() returns, reaches the live save. A snapshot therefore needs Clone().
const Json& save = ConfigManager::DATA_GAMESAVE;

// Landing Zone -> A -> Loot ---> Boss
//              \> B -> Shrine /
constexpr const char* kForkedMap = R"(
use: NodeMap/Map
children:
  - {name: Landing Zone, use: NodeMap/Node, with: {next: [$A, $B]}}
  - {name: A, use: NodeMap/Enemy, with: {at: [1, 1], next: [$Loot]}, GalaxyEnemyNode: {heroes: [Goku, Hulk, Thor, GokuMasterDark]}}
  - {name: B, use: NodeMap/Enemy, with: {next: [$Shrine], classes: [FIRE], level: 1, upgrade: 5, power: 1.5}, GalaxyEnemyNode: {heroes: [Goku, Hulk]}}
  - {name: Loot, use: NodeMap/Item, with: {next: [$Boss], items: [gold, rp], amount: [3, 5]}}
  - {name: Shrine, use: NodeMap/Mystery, with: {next: [$Boss]}, GalaxyEnemyNode: {buffArmorAmount: 0.5, buffManaAmount: -0.5}}
  - {name: Boss, use: NodeMap/Boss, with: {hero: Hulk}}
)";

// The shortest map there is: the start leads straight to the boss.
constexpr const char* kLordMap = R"(
use: NodeMap/Map
children:
  - {name: Landing Zone, use: NodeMap/Node, with: {next: [$Boss]}}
  - {name: Boss, use: NodeMap/Boss, with: {hero: Thor}}
)";

void UseMap(std::string_view mapId, const std::string& yaml) {
    Resources::Override(PlanetMap::TemplatePath(mapId) + ".yaml", yaml);
}

// Loads the small tables and the given saved keys, with the maps for types 0_0 and 0_2 replaced
// beforehand. InitGalaxyData comes last because it fills in the galaxy records that the loaded
// save lacks.
void LoadCampaign(std::string_view savedKeys = "{}") {
    UseMap("0_0", kLordMap);
    UseMap("0_2", kForkedMap);
    LoadSmallGame(R"(
Characters: {Goku: {type: 0}, Hulk: {type: 4}, Thor: {type: 5}, GokuMasterDark: {}}
Game: {freeEmblemDropType: "0"}
Equips: {emblem: {"0": {stats: {}}, "1": {stats: {}}}}
Galaxy:
  TERRA:
    planets:
      TERRA: {type: "0_0", boss: Thor, dailyGold: 100, dropType: "1", dropLevel: [2, 3]}
      TERRA I: {type: "0_1", boss: "", dailyGold: 20, dailyDiamond: 3}
      TERRA II: {type: "0_2", boss: Hulk, dailyGold: 5}
  ODIN: {planets: {ODIN: {}, ODIN I: {}, ODIN II: {}, ODIN III: {}, ODIN IV: {}}}
)",
                  savedKeys);
    ConfigManager::InitGalaxyData();
}

Json Planet(const std::string& id = "TERRA II") { return ConfigManager::GetPlanetData("TERRA", id); }

// Starts a stay on TERRA II. Asking for the wheel data is what rolls the enemies and items of the
// planet into the save, so this must come before anything reads them.
Json Land() {
    save.Set("currentStarSystem", "TERRA");
    save.Set("currentPlanet", "TERRA II");
    save.Set("playerLocation", "Landing Zone");
    return ConfigManager::GetEnemyClassWheelData("TERRA", "TERRA II");
}

// Records a win without a fight. No path is enforced, so a test may go from A right to Boss and
// skip Loot.
void Win(const std::string& node) {
    save.Set("currentNodeId", node);
    save.Set("currentNodeDefeated", true);
    ConfigManager::SetWinCurrentNode();
}

// Ids follow the order of the map's children: 0 Landing Zone, 1 A, 2 B, 3 Loot, 4 Shrine, 5 Boss.
// The map is set up anew on each call, from what the save holds.
Ref<GalaxyEnemyNode> NodeAt(int id) { return At(ConfigManager::InitMap("0_2")->nodes(), id); }

/// The states of all links, by start node.
std::string LinkStates(PlanetMap& map) {
    std::string states;
    // On the forked map this gives six digits: Landing Zone to A, Landing Zone to B, A to Loot, B
    // to Shrine, Loot to Boss, Shrine to Boss.
    for (int id = 0; id < Count(map.nodes()); ++id) {
        for (const Ref<LineNode>& line : map.NodeById(id)->lineNode) states += ToText(line->state);
    }
    return states;
}

std::string MapProblems() {
    std::vector<std::string> problems = ContentCheck::RunAll();
    // Content checks cover more than maps, so only reports that mention NodeMaps are kept.
    std::erase_if(problems, [](const std::string& problem) { return !Contains(problem, "NodeMaps"); });
    return Join(problems, "\n");
}

}  // namespace

TEST(Campaign, RecordsAreCompletedAndOldProgressKept) {
    LoadCampaign("{galaxy: {ODIN: {isUnlocked: false, planets: {ODIN: {}, ODIN I: {bossKills: 2}}}}}");
    EXPECT_TRUE(StoredSave()["galaxy"]["TERRA"]["isUnlocked"].ToBool());
    EXPECT_EQ(ConfigManager::GetPlanetData("ODIN", "ODIN I"), Planet());
    EXPECT_EQ(ConfigManager::GetPlanetData("ODIN", "ODIN IV")["bossKills"], Json(2));
    EXPECT_EQ(ConfigManager::GetPlanetData("ODIN", "ODIN IV")["currentPath"], Json::Array());
}

TEST(Campaign, SystemsAndSlotsOpenInOrder) {
    LoadCampaign("{teamHeroes: [Goku, Locked, Locked]}");
    EXPECT_EQ(ConfigManager::GetFurthestSystem(), 0);
    ConfigManager::UnlockStarSystem();
    // The tables hold only two systems, so the second call finds nothing left to open and the
    // furthest index stays at 1.
    ConfigManager::UnlockStarSystem();
    ConfigManager::UnlockHeroSlot();
    EXPECT_EQ(ConfigManager::GetFurthestSystem(), 1);
    EXPECT_EQ(save["newSystemUnlockId"], Json("ODIN"));
    EXPECT_EQ(save["teamHeroes"], Yaml("[Goku, Empty, Locked]"));
}

TEST(Campaign, APlanetFallsOnceFinishedRunsHaveBeatenEveryEnemy) {
    LoadCampaign("{galaxyMatchBuff: {Health: 1}}");
    Land();
    Win("B");
    // This run is given up before the boss falls, so its win over B must not count towards the
    // conquest.
    ConfigManager::LeaveCurrentPlanet();
    Land();
    Win("A");
    Win("Boss");
    EXPECT_EQ(Planet()["pastLinks"], Yaml(R"(["Landing Zone:A", "A:Boss"])"));
    // The finished run beat A and Boss only. B is still missing, as its win belonged to the
    // abandoned run.
    EXPECT_FALSE(Planet()["isConquered"].ToBool());
    EXPECT_EQ(ConfigManager::GetFurthestPlanet(0), 1);
    EXPECT_EQ(StoredSave()["currentPlanet"], Json(""));
    EXPECT_EQ(StoredSave()["teamHealth"], Yaml("[1, 1]"));
    EXPECT_FALSE(save.ContainsKey("galaxyMatchBuff") || Planet().ContainsKey("items"));

    Land();
    // Beating the boss again completes a run with B in it. That makes three of three enemies over
    // two finished runs, and the planet falls.
    Win("B");
    Win("Boss");
    EXPECT_EQ(Planet()["defeatedEnemies"], Yaml("[A, Boss, B]"));
    EXPECT_TRUE(Planet()["isConquered"].ToBool());
}

TEST(Campaign, ALordWeakensAsHisPlanetsFall) {
    LoadCampaign();
    const Ref<GalaxyEnemyNode> lord = ConfigManager::InitMap("0_0")->GetBoss();
    // TERRA is the lord's own planet, and its fall leaves him at 1000. Each of the other two then
    // costs him 250.
    const std::pair<const char*, float> conquests[] = {{"TERRA", 1000}, {"TERRA II", 750}, {"TERRA I", 500}};
    for (const auto& [planet, health] : conquests) {
        Planet(planet).Set("isConquered", true);
        lord->RefreshPowerRating();
        EXPECT_EQ(lord->heroStats->finalStats.at(HeroStatId::Health), health);
    }
    EXPECT_EQ(lord->heroStats->emblemStats->emblemId, "1");
    EXPECT_EQ(lord->heroStats->emblemStats->emblemLevel, 1);
}

TEST(Campaign, ConqueredPlanetsPayOnceADay) {
    LoadCampaign();
    // Nothing is conquered yet, so the claim pays 0, but it still uses up the day: the next claim
    // gives -1 although two planets have fallen since.
    EXPECT_EQ(ConfigManager::ClaimDailyGold(), 0);
    Planet("TERRA I").Set("isConquered", true);
    Planet().Set("isConquered", true);
    // Forgetting the claims held in memory must not open a second payment, because the stored save
    // remembers the day as well.
    ConfigManager::dailyGoldClaimed.clear();
    EXPECT_EQ(ConfigManager::ClaimDailyGold(), -1);
    Clock::Advance(TimeSpan::FromHours(12));
    EXPECT_EQ(ConfigManager::ClaimDailyGold(), 25);
    EXPECT_EQ(ConfigManager::ClaimDailyDiamond(), 3);
    EXPECT_EQ(StoredSave()["gold"], Json(25));
}

TEST(Campaign, AClockSetBackPaysNoIncomeUntilItPassesTheLatestDaySeen) {
    LoadCampaign();
    Planet("TERRA I").Set("isConquered", true);
    EXPECT_EQ(ConfigManager::ClaimDailyGold(), 20);
    // Counted from the first claim, the moves lead to day -1, 0, -3 and 1. Only day 1 lies beyond
    // the latest day seen, so only it pays.
    const std::pair<int, float> moves[] = {{-1, -1}, {1, -1}, {-3, -1}, {4, 20}};
    for (const auto& [days, paid] : moves) {
        Clock::Advance(TimeSpan::FromDays(days));
        ConfigManager::dailyGoldClaimed.clear();  // as a new launch finds it
        EXPECT_EQ(ConfigManager::ClaimDailyGold(), paid) << days;
    }
    EXPECT_EQ(StoredSave()["gold"], Json(40));

    save.Remove("latestDay");  // as a save from before it was kept
    Clock::Advance(TimeSpan::FromDays(-2));
    ConfigManager::dailyGoldClaimed.clear();
    // Even without the latest day, a clock that stands before the last claim pays nothing.
    EXPECT_EQ(ConfigManager::ClaimDailyGold(), -1);
}

TEST(Campaign, AnAnomalyExpiresWithTheCooldown) {
    LoadCampaign(R"({TX_location: "0_1", TX_scannedEnemy: Hulk})");
    save.Set("TX_nextScan", Clock::UtcNow().AddHours(1).Ticks());
    ConfigManager::UpdateScan();
    EXPECT_EQ(save["TX_scannedEnemy"], Json("Hulk"));
    // Advancing by exactly the remaining hour is enough; the scan need not be overdue.
    Clock::Advance(TimeSpan::FromHours(1));
    ConfigManager::UpdateScan();
    EXPECT_EQ(StoredSave()["TX_location"], Json(""));
}

TEST(Campaign, StaminaGrowsBackToFull) {
    LoadCampaign("{bosses: {Goku: {stamina: 0.5}, Hulk: {stamina: 0.9999}}}");
    // Each call stands for one second. Together 180 calls add about 0.01, which lifts 0.5 to 0.51
    // and would carry 0.9999 past 1, where it is capped.
    for (int second = 0; second < 180; ++second) ConfigManager::RegenStamina();
    EXPECT_NEAR(save["bosses"]["Goku"]["stamina"].ToFloat(), 0.51f, 1e-4f);
    EXPECT_EQ(save["bosses"]["Hulk"]["stamina"].ToFloat(), 1);
}

TEST(Campaign, ARunIsUnderWayOnlyOnAPlanetOfAStarSystem) {
    LoadCampaign();
    struct Case {
        const char* system;
        const char* planet;
        bool isUnderWay;
    };
    for (const Case& c : {Case{"TERRA", "TERRA II", true}, Case{"TERRA", "", false}, Case{"", "TERRA II", false},
                          Case{"", "", false}}) {
        save.Set("currentStarSystem", c.system);
        save.Set("currentPlanet", c.planet);
        EXPECT_EQ(ConfigManager::IsPlanetRunUnderWay(), c.isUnderWay) << c.system << " / " << c.planet;
    }

    // A planet that no star system holds is no place to win a node on or to leave: both change nothing, not even
    // the stored save.
    Land();
    // Saving first brings the stored copy up to date. The changes made after it stay in memory, so
    // an unwanted write by either call below would show as a difference.
    ConfigManager::SaveGame();
    save.Set("currentStarSystem", "");
    save.Set("currentNodeId", "B");
    save.Set("currentNodeDefeated", true);
    const Json held = save.Clone();
    const Json stored = StoredSave();
    ConfigManager::SetWinCurrentNode();
    ConfigManager::LeaveCurrentPlanet();
    EXPECT_EQ(save, held);
    EXPECT_EQ(StoredSave(), stored);
}

TEST(NodeMap, ContentIsRolledOnceAStay) {
    LoadCampaign();
    std::set<std::string> rolls;
    // Many stays are needed because the content is random: every allowed outcome should turn up at
    // least once, and no other.
    for (int stay = 0; stay < 60; ++stay) {
        EXPECT_EQ(Land()["totalEnemies"], Json(3));
        const Json rolled = Planet().Clone();
        // Dropping the map and landing again during the same stay must find the earlier roll. Only
        // leaving the planet clears the way for a new one.
        ConfigManager::InitMap("0_2")->Object()->DestroyNow();
        Land();
        ASSERT_EQ(Planet(), rolled);
        // Hero, item and amount all go into one set. The three amounts expected below are the
        // whole range from 3 to 5 given for Loot.
        rolls.insert({NodeAt(1)->heroId, EnumName(NodeAt(3)->itemId), ToText(NodeAt(3)->itemQuantity)});
        ConfigManager::LeaveCurrentPlanet();
    }
    // Node A never takes its neighbours' heroes, nor the last lord.
    EXPECT_EQ(rolls, (std::set<std::string>{"Thor", "gold", "rp", "3", "4", "5"}));
    // Shrine adds to armour and takes from mana; the buff is named after the gain.
    EXPECT_EQ(NodeAt(4)->buffId, NodeBuff::Armor);
}

TEST(NodeMap, ADamagedEntryIsRolledAgain) {
    LoadCampaign(
        "{galaxy: {TERRA: {planets: {TERRA II: {enemies: {B: {enemyId: Nobody, defeats: 4}}, items: {Loot: {itemId: "
        "junk}}}}}}}");
    EXPECT_EQ(Land()["listData"][0], Yaml("{index: 0, label: 烈焰, heroClass: 0, value: 1}"));
    // Only the unknown hero is replaced; the count of defeats stored beside it survives. Goku's
    // type 0 agrees with the class 0 shown on the wheel.
    EXPECT_EQ(Planet()["enemies"]["B"], Yaml("{enemyId: Goku, defeats: 4}"));
    EXPECT_NE(NodeAt(3)->itemId, NodeItem::NONE);
}

TEST(NodeMap, ATemplateIsRatedWithoutTouchingTheSave) {
    LoadCampaign();
    // Loading the template skips the planet's record: B gets its rating and the boss his emblem,
    // yet no enemies are written to the save.
    const Ref<PlanetMap> map = PlanetMap::LoadTemplate("0_2");
    EXPECT_EQ(At(map->nodes(), 2)->powerRating, 461);
    EXPECT_EQ(map->GetBoss()->heroStats->emblemStats->emblemId, "0");
    EXPECT_FALSE(Planet().ContainsKey("enemies"));
}

TEST(NodeMap, TakingABranchCutsOffTheOtherUpToWhereTheyJoin) {
    LoadCampaign();
    PlanetMap& map = *ConfigManager::InitMap("0_2");
    // The two lists are read in pairs, 0 to 2 and 2 to 4, so the second and fourth digits become
    // 3.
    map.SetStateLinelNodes({0, 2}, {2, 4}, LineNode::kOnPastRun);
    EXPECT_EQ(LinkStates(map), "030300");
    map.SetStateLinelNodes({0}, {1}, LineNode::kOnCurrentPath);
    // Taking Landing Zone to A marks that link 1 and every link of the other branch 2, up to the
    // boss and over the earlier marks. The links after A stay open at 0.
    EXPECT_EQ(LinkStates(map), "120202");

    const Ref<SceneObject> track = At(map.NodeById(0)->lineNode, 0)->Object()->Child(0);
    // The right edge of the link's track, taken to world space, must meet the node it leads to;
    // this ties its length and its angle together.
    const Vec3 farEnd = track->ToWorld({track->Get<UiRect>()->LocalBox().max.x, 0, 0});
    EXPECT_LT(Distance(farEnd, map.NodeById(1)->Position()), 0.01f);
}

TEST(NodeMap, TheShippedMapsKeepTheRules) { EXPECT_EQ(MapProblems(), ""); }

TEST(NodeMap, ABrokenMapIsReported) {
    // Two faults are planted. Loot loses its way on and becomes a dead end, and Shrine leads back
    // to B, which makes a loop. With both links gone, nothing reaches the boss.
    UseMap("0_2", Replace(Replace(kForkedMap, "next: [$Boss], items", "items"), "{next: [$Boss]}", "{next: [$B]}"));
    const std::string problems = MapProblems();
    for (const char* report : {"end at the boss and nowhere else; see Loot", "comes back to B", "out of reach",
                               "Shrine must hold", "totalEnemies of TERRA II"}) {
        EXPECT_TRUE(Contains(problems, report)) << report << " in:\n" << problems;
    }
}

TEST(NodeMap, AHeroThatNoNodeCanMarkIsReported) {
    const auto markProblems = [] {
        std::vector<std::string> problems = ContentCheck::RunAll();
        std::erase_if(problems, [](const std::string& problem) { return !Contains(problem, "CanBeMarkedOnANode"); });
        return Join(problems, "\n");
    };
    EXPECT_EQ(markProblems(), "");
    ConfigManager::baseHeroIds.push_back("Hero15");
    const std::string problems = markProblems();
    // The hero list is shared by the whole program, so it is restored before the check.
    ConfigManager::baseHeroIds.pop_back();
    // The report counts heroes from zero, so Hero15 appears as hero 14.
    EXPECT_TRUE(Contains(problems, "hero 14 is Hero15 in the game's heroes and none among")) << problems;
}

TEST(Campaign, AStarOfASystemWithoutPlanetsReadsNoneDefeated) {
    // VOID has no planets at all, so a share of defeated planets would have nothing to divide by
    // and must read 0%.
    LoadSmallGame("Galaxy: {TERRA: {planets: {TERRA: {}}}, VOID: {planets: {}}}");
    ConfigManager::InitGalaxyData();
    const Ref<Star> star = Template::PlaceText(R"(
Star: {imgStatus: $self, imgLock: $Lock, imgCompleted: $Done, txtNameStar: $Name}
Image: {}
children: [{name: Lock}, {name: Done}, {name: Name, Text: {}}]
)")
                               ->Get<Star>();
    // Index 1 is VOID, the second system in the table.
    star->ShowStar(1);
    EXPECT_EQ(star->planetAmount, 0);
    EXPECT_TRUE(star->info().starts_with("Defeated: 0%\n"));
}
