// Fights chosen galaxy enemies, each at full health against a hero built to stand at a chosen ratio of the power that
// the pre-fight screen shows for it, and prints one line of JSON a fight: what was shown on both sides and who won.
// Each line of the input names a fight: SYSTEM PLANET NODE CONQUERED HERO RATIO, where CONQUERED is how many of the
// system's other planets are conquered (what weakens its lord) and RATIO the hero's power over the enemy's.

#include <CLI/CLI.hpp>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/Node.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/systems/FormChapter.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"

namespace {

// Bounds the wait for a fight's end only; the waits for its start and for the screen after a
// declined revive have 60 of their own.
constexpr double kLongestFight = 900;
// Every lesson of the match is read in it, so none stops a fight.
constexpr const char* kSave = "tests/saves/veteran.json";
// PrepareHero gives all of these the same step, so Run can read "Health" alone and report it for
// the six.
constexpr const char* kStats[] = {"Health", "Mana", "Armor", "Resist", "Melee", "Spell"};

// The system and planet are zero-based indexes into the save's arrays. The ratio has to be above
// zero, since MatchPower divides by it and takes a logarithm.
struct Order {
    int system = 0, planet = 0;
    std::string node;
    int conquered = 0;
    std::string hero;
    double ratio = 1;
};

class GalaxyFights {
public:
    explicit GalaxyFights(DriveOptions options) : driver_(std::move(options), output_) {}

    void Run(const Order& order);

private:
    // Text may hold several script lines parted by newlines; they run in order, each finished
    // before the next starts.
    void Line(const std::string& text) {
        for (const ScriptLine& line : Script::Parse(text, "galaxy-fights").lines) driver_.Run(line);
    }
    // Json is used as a handle here: a Set on what this returns, or on a node below it, changes
    // the live save.
    static Json Save() { return ConfigManager::DATA_GAMESAVE; }
    static bool IsTappable(const std::string& path) {
        const Ref<SceneObject> object = World::Find(path);
        return object && object->IsActive() && UiQuery::TapPoint(*object);
    }
    // The screen holding the text must be open already. The text has to begin with digits, as
    // std::stoi stops at the first other character and throws if there is no number.
    static int Shown(const std::string& path) {
        return std::stoi(World::Find(path)->GetInChildren<Text>()->PlainText());
    }
    // A GameManager that still exists means the last match is not yet gone, so the menus count as
    // ready only without one.
    void AwaitMenus() {
        driver_.Until([] { return GUIManager2::instance() && !SceneLoadingBar::isShown && !GameManager::instance(); },
                      Driver::kDefaultLimit);
        Line("wait 0.5");
    }
    static void PrepareSystem(const Order& order);
    static void PrepareHero(const std::string& hero, int level, int upgrade);
    void Land(const Order& order);
    /// Gives the hero the level and stat steps whose shown power comes nearest the ratio asked for.
    static void MatchPower(const Order& order, const Ref<GalaxyEnemyNode>& enemy);
    /// Whether the player's side won.
    bool FightOut();

    // Declared before driver_, whose constructor takes it. It also keeps the driver's text out of
    // standard output, where the JSON lines go.
    std::ostringstream output_;
    Driver driver_;
};

void GalaxyFights::PrepareSystem(const Order& order) {
    const Json galaxy = Save()["galaxy"];
    const Json system = galaxy[order.system];
    system.Set("isUnlocked", true);
    const Json planets = system["planets"];
    for (int planet = 0; planet < planets.Count(); ++planet) {
        planets[planet].Set("isUnlocked", true);
        // Planet 0 is never marked. With CONQUERED 2 and five planets, 1 and 2 become true while
        // 0, 3 and 4 become false, which also clears the marks of an earlier fight.
        planets[planet].Set("isConquered", planet >= 1 && planet <= order.conquered);
    }
}

// Changes the save in memory only, so a caller that wants it kept calls SaveGame afterwards.
void GalaxyFights::PrepareHero(const std::string& hero, int level, int upgrade) {
    const Json record = Save()["bosses"][hero];
    record.Set("unlocked", true);
    record.Set("level", level);
    record.Set("stamina", 1);
    record.Set("unlockSkill", Json::Array({true, true, true}));
    record.Set("isTransUnlocked", true);
    record.Set("isSonicBlastUnlocked", true);
    for (const char* stat : kStats) record["upgrades"].Set(stat, upgrade);
}

void GalaxyFights::Land(const Order& order) {
    PrepareSystem(order);
    // Level 0 is provisional: the enemy to measure against is found only after landing, and
    // MatchPower then sets the real level.
    PrepareHero(order.hero, 0, 0);
    const Json team = Save()["teamHeroes"];
    // The hero stands alone in slot 0, the slot Run selects before the fight.
    for (int slot = 0; slot < team.Count(); ++slot) team.Set(slot, slot == 0 ? order.hero : ConfigManager::kLockedSlot);
    ConfigManager::LeaveCurrentPlanet();
    const PlanetAddress address{order.system, order.planet};
    Save().Set("currentStarSystem", address.SystemId());
    Save().Set("currentPlanet", address.PlanetId());
    Save().Set("playerLocation", PlanetMap::kLandingZone);
    Save().Set("currentNodeId", PlanetMap::kLandingZone);
    Save().Set("currentNodeGID", "");
    ConfigManager::ResetTeamHealth();
    ConfigManager::SaveGame();
    FormChapter::idChapterSelect = order.system;
    FormLanding::SetAddress(address);
    FormBase2::ChangeForm(FormLanding::instance());
    Line("wait 1");
}

// Tries every allowed pair of level and stat step by writing it to the save and asking HeroStats
// for the resulting power.
void GalaxyFights::MatchPower(const Order& order, const Ref<GalaxyEnemyNode>& enemy) {
    double nearest = 1e9;
    int best[2] = {0, 0};
    for (int level = 0; level <= ConfigManager::maxHeroLevel; ++level) {
        // The cap on steps grows with the level: level 0 allows 0 to 9, and each further level
        // adds kLevelsPerRank until maxUpgradeLevel.
        const int most = std::min(ConfigManager::maxUpgradeLevel, level * ConfigManager::kLevelsPerRank + 9);
        for (int upgrade = 0; upgrade <= most; ++upgrade) {
            PrepareHero(order.hero, level, upgrade);
            const int mine = HeroStats::GetPlayerHeroStats(order.hero, GameType::Galaxy, enemy->heroId)->powerRating;
            // Asked anew for each candidate because the enemy's stats are computed against this
            // hero, whose record has just changed.
            const int theirs =
                HeroStats::GetEnemyHeroStats(enemy->heroId, GameType::Galaxy, order.hero, enemy)->powerRating;
            // The logarithm weighs too strong and too weak alike. Against 1000 at ratio 1.5 the
            // goal is 1500, and both 3000 and 750 miss it by about 0.69.
            const double miss = std::abs(std::log(mine / (theirs * order.ratio)));
            // A tie keeps the earlier pair, hence the lower level.
            if (miss < nearest) nearest = miss, best[0] = level, best[1] = upgrade;
        }
    }
    // The search leaves its last candidate in the save, so the best one has to be written again.
    PrepareHero(order.hero, best[0], best[1]);
    ConfigManager::SaveGame();
}

bool GalaxyFights::FightOut() {
    driver_.Until([] { return GameManager::instance() && GameManager::isGameStarted; }, 60);
    GameManager::instance()->OnAutoClicked(true);
    driver_.Until(
        [] {
            // The condition also acts: whenever auto play is found switched off during the match,
            // it is switched on again, since nobody else plays the hero.
            if (GameManager::instance() && GameManager::isGameStarted && !GameManager::instance()->isAuto)
                GameManager::instance()->OnAutoClicked(true);
            return IsTappable("Buttons/Button_Continue") || IsTappable("Button_GiveUp");
        },
        kLongestFight);
    // The revive offer is declined, as a free player declines it.
    if (IsTappable("Button_GiveUp")) {
        Line("tap Button_GiveUp");
        driver_.Until([] { return IsTappable("Buttons/Button_Continue"); }, 60);
    }
    // Read before Continue is tapped, because leaving the match does away with the GameManager.
    const bool won = GameManager::instance()->gameWinner == 0;
    Line("wait 2\ntap Buttons/Button_Continue\nuntil scene MainGUI 60");
    AwaitMenus();
    return won;
}

void GalaxyFights::Run(const Order& order) {
    AwaitMenus();
    // After a fight the menus come back on the node map, which would not open afresh on another planet.
    FormBase2::HomeForm();
    Line("wait 0.5");
    Land(order);
    Ref<GalaxyEnemyNode> enemy;
    for (const Ref<Node>& node : FormLanding::nodeListAll) {
        // If several nodes share the name, the last one counts.
        if (node->Name() == order.node) enemy = node->objNode;
    }
    if (!enemy || enemy->heroId.empty()) {
        std::cout << Json::Object({{"skipped", order.node}, {"nodes", Count(FormLanding::nodeListAll)}}).ToJson()
                  << std::endl;
        return;
    }
    MatchPower(order, enemy);
    FormVSGalaxy::instance()->enemy = enemy;
    FormBase2::ChangeForm(FormVSGalaxy::instance());
    Line("wait 1");
    FormVSGalaxy::instance()->ChangeHeroSelected(0);
    Line("wait 0.5");
    // Both numbers are read while the pre-fight screen is still open, before the tap on
    // Button_Fight.
    const int shown[] = {Shown("Mine/Power"), Shown("Theirs/Power")};
    // The lord is tested first, so a node with both flags is reported as "lord".
    const std::string kind = enemy->isSystemBoss ? "lord" : enemy->isBoss ? "boss" : "ordinary";
    const std::string enemyId = enemy->heroId;
    const int level = ConfigManager::GetHeroLevel(order.hero);
    const int upgrade = ConfigManager::GetUpgradeLevel(order.hero, "Health");
    Line("tap Button_Fight");
    // The count runs until FightOut returns, so "seconds" includes loading the match and coming
    // back to the menus.
    const double started = Time::Now();
    const bool won = FightOut();
    std::cout << Json::Object({{"system", ConfigManager::GetStarIdByIndex(order.system)},
                               {"planet", PlanetAddress{order.system, order.planet}.PlanetId()},
                               {"node", order.node},
                               {"kind", kind},
                               {"conquered", order.conquered},
                               {"enemy", enemyId},
                               {"hero", order.hero},
                               {"level", level},
                               {"upgrade", upgrade},
                               {"shown", Json::Array({shown[0], shown[1]})},
                               {"won", won},
                               {"seconds", std::round(Time::Now() - started)}})
                     .ToJson()
              << std::endl;
    ConfigManager::LeaveCurrentPlanet();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Fights galaxy enemies at full health against heroes built to a chosen ratio of their power.");
    DriveOptions options;
    options.save = kSave;
    parser.add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    // On a bad option or --help this macro returns from main at once.
    CLI11_PARSE(parser, argc, argv);
    Log::SetThreshold(Log::Level::Warning);
    // An exception in one fight ends the whole run; lines already printed stay, and the remaining
    // orders are not fought.
    try {
        GalaxyFights fights(options);
        Order order;
        // Quotes let a node name hold spaces, as in: 0 2 "Node 4" 1 HERO 1.25. Reading stops at
        // the end of input or at the first field that does not parse, and both exit with success.
        while (std::cin >> order.system >> order.planet >> std::quoted(order.node) >> order.conquered >> order.hero >>
               order.ratio) {
            fights.Run(order);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
