// A free player who goes through the galaxy campaign from a new save until the last lord falls. It buys nothing, puts
// its gold into stat steps, lets the computer fight for it, and moves the clock on a day when it can do no more.
// It prints one line of JSON a day and, at the end, a Markdown summary per star system.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/helpers/TextHelpers.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/LineNode.h"
#include "galaxy/Node.h"
#include "galaxy/NodeContent.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/PopUpBase2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/cards/CardCube.h"
#include "menus/home/FromMainMenu.h"
#include "progression/cubes/FormCube.h"
#include "progression/powerup/FormUpdate.h"
#include "progression/powerup/IndexUpdate.h"
#include "progression/quests/ListGoalItem.h"
#include "progression/quests/PopUpAchievements.h"
#include "progression/roster/PopUpRankUp.h"
#include "store/PopUpDailyRewards.h"

namespace {

constexpr double kDaySeconds = 24 * 60 * 60;
constexpr double kLongestFight = 600;
/// After this many lost fights in a day, the player leaves the planet and waits for the next day.
constexpr int kLossesPerDay = 3;
constexpr const char* kNewSave = "tests/saves/newcomer.json";
constexpr int kHighestLevel = 5;
constexpr float kHealBelow = 0.6f, kHealBossBelow = 0.9f;
constexpr float kRefreshBelow = 0.6f, kSmallStaminaPotion = 0.3f;
/// An ordinary fight is hard when the enemy is shown at this share of the hero's power or more.
constexpr float kHardFight = 0.9f;
/// A careful player leaves the planet rather than send in a hero whose power, for the health it has left, is below
/// this share of the enemy's, for the health that the enemy has left.
constexpr float kLeastChance = 0.5f;

/// What one star system took.
/// What one planet's fights took, and the powers that met in them.
struct PlanetTally {
    std::string planet;
    int wins = 0, losses = 0, firstDay = 0, lastDay = 0;
    int bestMine = 0, leastTheirs = 1 << 30, mostTheirs = 0;
};

/// What the pre-fight screen showed of the two sides, and who the enemy was.
struct Shown {
    int mine = 0, theirs = 0;
    float myHealth = 1, theirHealth = 1, myStamina = 1;
    bool isBoss = false, isLord = false;
};

struct SystemTally {
    int wins = 0, losses = 0, planetsLost = 0;
    int firstDay = -1, lastDay = -1;
    int powerAtLord = 0;
    int lordFellOn = -1;
};

/// Where and when one fight was fought, and how it ended.
struct Outcome {
    int day = 0;
    std::string planet;
    bool won = false;
};

class Campaign {
public:
    Campaign(DriveOptions options, int mostDays) : driver_(std::move(options), output_), mostDays_(mostDays) {}

    bool Play();
    void Report(std::ostream& out) const;

private:
    void Line(const std::string& text) {
        for (const ScriptLine& line : Script::Parse(text, "campaign").lines) driver_.Run(line);
    }
    static int ShownPower(const std::string& path) {
        return std::stoi(World::Find(path)->GetInChildren<Text>()->PlainText());
    }
    static bool IsTappable(const std::string& path) {
        const Ref<SceneObject> object = World::Find(path);
        return object && object->IsActive() && UiQuery::TapPoint(*object);
    }
    bool TapIfTappable(const std::string& path) {
        if (!IsTappable(path)) return false;
        Line("tap " + path);
        return true;
    }
    static Json Save() { return ConfigManager::DATA_GAMESAVE; }
    static bool IsOpen(const Ref<FormBase2>& form) { return form && form->isOpened && form->IsActive(); }

    void AwaitMenus() {
        driver_.Until([] { return GUIManager2::instance() && !SceneLoadingBar::isShown && !GameManager::instance(); },
                      Driver::kDefaultLimit);
        Line("wait 1");
    }
    void DismissPopups();
    void DoChores();
    void ClaimQuests();
    /// Claims what the last fight finished, and ranks up a hero whom it brought to the next level.
    void AfterFight();
    /// Ranks up the team heroes, strongest first, feeding them experience items where that completes a rank.
    void RankUpTeam();
    /// Feeds the hero the experience items that suit it until its bar is full; false when none could be used.
    bool FeedExperience(const std::string& heroId);
    void RankUp(const std::string& heroId);
    Ref<FormUpdate> OpenRankTab(const std::string& heroId);
    /// Whether the fragments that pay the hero's next rank are owned: hero fragments for an awakened hero.
    static bool HasRankFragments(const std::string& heroId);
    static bool IsAwakened(const std::string& heroId) { return In(heroId, {"GokuMaster", "GokuMasterDark"}); }
    bool CanPayRankUp(const std::string& heroId) const;
    bool IsReadyToRankUp(const std::string& heroId) const;
    std::vector<std::string> TeamHeroes() const;
    void OpenCubes();
    void Upgrade();
    void FillTeam();
    /// One step on the campaign's screens; false when the run can go no further today.
    bool Advance();
    bool Fight(const std::string& enemyId, int mine, int theirs, const Shown& shown);
    /// Picks the way on with the fewest fights to the boss, a potion on the way breaking ties.
    /// Tells whether that tap already moved, as a second tap on a selected node does.
    bool ChooseWay();
    /// Spends potions that the player owns on the hero about to fight; false when the fight is not worth fighting.
    bool PatchUp();
    /// Whether the hero, as hurt as it is, stands a chance against the enemy, as hurt as that is.
    bool IsWorthFighting(int slot, const GalaxyEnemyNode& enemy) const;
    /// Tops the fighting hero's stamina up with the potions that it owns.
    void Refresh(int slot);
    /// Switches on the boosters that the player owns, for a fight that needs them.
    void Boost(const GalaxyEnemyNode& enemy);
    void NextDay();

    int Day() const { return day_; }
    int CurrentSystem() const;
    int Power(const std::string& heroId) const { return GalaxyTeam::PowerOf(heroId); }
    int BestPower() const;
    bool IsFinished() const;
    void Log(const std::string& what) const { std::cerr << "day " << day_ << ": " << what << '\n'; }

    std::ostringstream output_;
    Driver driver_;
    int mostDays_;
    int day_ = 0;
    int fights_ = 0;
    bool hasFoughtToday_ = false;
    int lossesToday_ = 0;
    int fightingSlot_ = 0;
    int rankUps_ = 0, claims_ = 0, questsLost_ = 0;
    std::map<int, SystemTally> systems_;
    std::vector<PlanetTally> planets_;
    std::vector<Outcome> outcomes_;
    std::vector<std::string> limits_;

    void ReportRamp(std::ostream& out) const;
};

int Campaign::CurrentSystem() const {
    const Json galaxy = Save()["galaxy"];
    int highest = 0;
    for (int system = 0; system < galaxy.Count(); ++system) {
        if (galaxy[system]["isUnlocked"].ToBool()) highest = system;
    }
    return highest;
}

bool Campaign::IsFinished() const {
    const Json galaxy = Save()["galaxy"];
    return galaxy[galaxy.Count() - 1]["finalBossKilled"].ToBool();
}

int Campaign::BestPower() const {
    int best = 0;
    for (const std::string& heroId : Save()["bosses"].Keys()) {
        if (ConfigManager::IsHeroUnlocked(heroId)) best = std::max(best, Power(heroId));
    }
    return best;
}

void Campaign::DismissPopups() {
    for (int tries = 0; tries < 6; ++tries) {
        if (TapIfTappable("PopUpWarning/Frame/Body/Button_Ok")) {
            Line("wait 0.5");
            continue;
        }
        if (!GUIManager2::instance()->popUpStack.empty()) {
            Line("key Escape\nwait 0.5");
            continue;
        }
        return;
    }
}

void Campaign::DoChores() {
    AwaitMenus();
    PopUpDailyRewards::instance()->Open();
    Line("wait 1");
    DismissPopups();
    ClaimQuests();
    OpenCubes();
    FillTeam();
    RankUpTeam();
    Upgrade();
    // Stat steps and experience items advance quests too.
    ClaimQuests();
    FormBase2::HomeForm();
    Line("wait 1");
    DismissPopups();
}

void Campaign::ClaimQuests() {
    PopUpAchievements& quests = *PopUpAchievements::instance();
    quests.Open();
    Line("wait 1");
    for (const auto turnOn : {&PopUpAchievements::TurnOnDailyQuest, &PopUpAchievements::TurnOnAchievement}) {
        (quests.*turnOn)();
        Line("wait 1");
        for (const Ref<ListGoalItem>& row : quests.Object()->GetAllInChildren<ListGoalItem>()) {
            if (!row->IsActive() || !row->isUnlocked || row->isClaimed) continue;
            row->OnClickClaim();
            ++claims_;
        }
        Line("wait 0.5");
        DismissPopups();
        if (!quests.isOpened) quests.Open();
    }
    quests.Close();
    Line("wait 0.5");
    DismissPopups();
}

void Campaign::OpenCubes() {
    const Ref<FormCube> cubes = FormCube::instance();
    FormBase2::ChangeForm(cubes);
    Line("wait 1");
    for (const Ref<CardCube>& card : cubes->listTypeCube) {
        cubes->ShowInfoCube(card);
        const std::string id = card->idCube;
        for (int opened = 0; Save()["gacha"].Get(id, 0).ToInt() > 0 && opened < 50; ++opened) {
            cubes->SaveDataReward(cubes->GetIndexReward());
            Log("opened a cube " + id);
        }
    }
    ConfigManager::SaveGame();
}

void Campaign::FillTeam() {
    std::vector<std::string> heroes;
    for (const std::string& heroId : Save()["bosses"].Keys()) {
        if (ConfigManager::IsHeroUnlocked(heroId)) heroes.push_back(heroId);
    }
    std::ranges::sort(heroes, [this](const std::string& a, const std::string& b) { return Power(a) > Power(b); });
    // A run in progress keeps its team.
    if (!Save()["currentPlanet"].ToString().empty()) return;
    const Json team = GalaxyTeam::Heroes();
    int next = 0;
    for (int slot = 0; slot < team.Count(); ++slot) {
        if (team[slot].ToString() == ConfigManager::kLockedSlot) continue;
        team.Set(slot, next < Count(heroes) ? heroes[next++] : ConfigManager::kEmptySlot);
    }
    ConfigManager::SaveGame();
}

void Campaign::Upgrade() {
    const std::vector<std::string> team = TeamHeroes();
    const Ref<FormUpdate> screen = FormUpdate::instance();
    // The lead hero fights first, so it gets the gold first, but never more than two steps ahead of the next.
    for (bool bought = true; bought;) {
        bought = false;
        for (const std::string& heroId : team) {
            FormUpdate::idHeroActive = heroId;
            FormBase2::ChangeForm(screen);
            Line("wait 0.3");
            Ref<IndexUpdate> cheapest;
            for (const Ref<IndexUpdate>& row : screen->Object()->GetAllInChildren<IndexUpdate>()) {
                if (ConfigManager::GetUpgradeLevel(heroId, row->nameKey) >= ConfigManager::maxUpgradeLevel) continue;
                if (!cheapest || row->CostGoldUpdate() < cheapest->CostGoldUpdate()) cheapest = row;
            }
            if (!cheapest || !cheapest->IsAffordable()) continue;
            const int before = ConfigManager::GetUpgradeLevel(heroId, cheapest->nameKey);
            cheapest->UpdateIndex();
            bought = ConfigManager::GetUpgradeLevel(heroId, cheapest->nameKey) > before || bought;
        }
    }
}

std::vector<std::string> Campaign::TeamHeroes() const {
    std::vector<std::string> team;
    for (int slot = 0; slot < GalaxyTeam::Size(); ++slot) {
        if (GalaxyTeam::HasHero(slot)) team.push_back(GalaxyTeam::Slot(slot));
    }
    return team;
}

bool Campaign::IsReadyToRankUp(const std::string& heroId) const {
    const int level = ConfigManager::GetHeroLevel(heroId);
    return level < kHighestLevel && ConfigManager::GetHeroLevelByExp(heroId) - static_cast<float>(level) >= 1;
}

bool Campaign::CanPayRankUp(const std::string& heroId) const {
    const int next = ConfigManager::GetHeroLevel(heroId) + 1;
    if (next > kHighestLevel) return false;
    if (IsAwakened(heroId)) return HasRankFragments(heroId);
    return HasRankFragments(heroId) || ConfigManager::GetCurrency(CurrencyType::diamond) >=
                                           ConfigManager::CONFIG_Game["diamondLevels"][next].ToInt();
}

Ref<FormUpdate> Campaign::OpenRankTab(const std::string& heroId) {
    const Ref<FormUpdate> screen = FormUpdate::instance();
    FormUpdate::idHeroActive = heroId;
    FormBase2::ChangeForm(screen);
    Line("wait 0.5");
    screen->TurnOnRank();
    Line("wait 0.5");
    return screen;
}

bool Campaign::HasRankFragments(const std::string& heroId) {
    const int next = ConfigManager::GetHeroLevel(heroId) + 1;
    const Json game = ConfigManager::CONFIG_Game;
    if (IsAwakened(heroId))
        return ConfigManager::GetInventoryItemQuantity("heroFrag_" + heroId) >=
               game["SpecialRankUp"][heroId][next].ToInt();
    return ConfigManager::GetCurrency(CurrencyType::frag_destiny) >= game["fragDestinyLevels"][next].ToInt();
}

void Campaign::RankUp(const std::string& heroId) {
    const Ref<FormUpdate> screen = OpenRankTab(heroId);
    const int level = ConfigManager::GetHeroLevel(heroId);
    screen->OpenPopUpRankUp();
    Line("wait 0.5");
    // Fragments have no other use for this player, so they pay before diamonds do.
    if (IsAwakened(heroId) || HasRankFragments(heroId)) {
        PopUpRankUp::instance()->RankUpByFragDestiny();
    } else {
        PopUpRankUp::instance()->RankUpByDiamond();
    }
    Line("wait 1");
    DismissPopups();
    if (ConfigManager::GetHeroLevel(heroId) > level) {
        Log(Format("ranked {} up to level {}", heroId, level + 1));
        ++rankUps_;
    }
}

bool Campaign::FeedExperience(const std::string& heroId) {
    const Ref<FormUpdate> screen = OpenRankTab(heroId);
    const Json items = ConfigManager::CONFIG_Equips["fragExp"];
    const std::string heroClass = ToUpper(ConfigManager::GetHeroClassName(heroId));
    bool hasFed = false;
    // Items of the hero's own class give it twice the experience, so they go first; another class's are kept.
    for (const bool ownClass : {true, false}) {
        for (int index = 0; index < items.Count() && !IsReadyToRankUp(heroId); ++index) {
            const std::string id = items.Keys()[index];
            const Json item = items[id];
            const bool isOwnClass = item.ContainsKey("class") && ToUpper(item["class"].ToString()) == heroClass;
            if (item.ContainsKey("class") ? !isOwnClass || !ownClass : ownClass) continue;
            const int owned = ConfigManager::GetInventoryItemQuantity(id);
            if (owned <= 0) continue;
            const Json levels = ConfigManager::CONFIG_Game["expLevels"];
            const int level = ConfigManager::GetHeroLevel(heroId);
            const float missing = levels[level + 1].ToFloat() - Save()["bosses"][heroId]["exp"].ToFloat();
            const float each = isOwnClass ? item["addExpClass"].ToFloat() : item["addExp"].ToFloat();
            const int useCost = item["useCost"].ToInt();
            const int affordable = useCost > 0 ? ConfigManager::GetCurrency(CurrencyType::gold) / useCost : owned;
            const int amount = std::min({owned, affordable, static_cast<int>(std::ceil(missing / each))});
            if (amount <= 0) continue;
            screen->SelectItemExp(index);
            for (int more = 1; more < amount; ++more) screen->ButtonAddAmountItem();
            screen->UpgradeExp();
            Line("wait 0.3");
            DismissPopups();
            hasFed = true;
            Log(Format("fed {} {} to {}", amount, id, heroId));
        }
    }
    return hasFed;
}

void Campaign::RankUpTeam() {
    for (const std::string& heroId : TeamHeroes()) {
        // Experience items cost gold, so they are fed only for a rank that the player can pay for now.
        if (!CanPayRankUp(heroId)) continue;
        if (!IsReadyToRankUp(heroId)) FeedExperience(heroId);
        if (IsReadyToRankUp(heroId)) RankUp(heroId);
    }
}

void Campaign::AfterFight() {
    if (ConfigManager::CheckUnclaimedDailyQuest() || ConfigManager::CheckUnclaimedAchievement()) ClaimQuests();
    const std::vector<std::string> team = TeamHeroes();
    if (std::ranges::none_of(team, [this](const std::string& id) { return IsReadyToRankUp(id) && CanPayRankUp(id); }))
        return;
    RankUpTeam();
}

bool Campaign::Fight(const std::string& enemyId, int mine, int theirs, const Shown& shown) {
    const std::string place = Save()["currentPlanet"].ToString() + " " + Save()["currentNodeId"].ToString();
    // Beating a lord opens the next system, so the fight is booked to the system where it began.
    const int system = CurrentSystem();
    driver_.Until([] { return GameManager::instance() && GameManager::isGameStarted; }, 60);
    GameManager& match = *GameManager::instance();
    match.OnAutoClicked(true);
    // A lesson of the match may stop it with a dialog; the player reads on.
    constexpr const char* kLesson = "Tutorial/DialogBox/Parts/Box/Mirror/Continue/Button_Continue";
    for (double waited = 0; waited < kLongestFight;) {
        driver_.Until(
            [&] {
                waited += Time::Delta();
                if (GameManager::instance() && GameManager::isGameStarted && !GameManager::instance()->isAuto)
                    GameManager::instance()->OnAutoClicked(true);
                return IsTappable("Buttons/Button_Continue") || IsTappable("Button_GiveUp") || IsTappable(kLesson);
            },
            kLongestFight);
        if (!TapIfTappable(kLesson)) break;
    }
    if (TapIfTappable("Button_GiveUp")) driver_.Until([] { return IsTappable("Buttons/Button_Continue"); }, 60);
    const bool won = GameManager::instance()->gameWinner == 0;
    Line("wait 2\ntap Buttons/Button_Continue\nuntil scene MainGUI 60");
    AwaitMenus();
    ++fights_;
    SystemTally& tally = systems_[system];
    (won ? tally.wins : tally.losses)++;
    if (tally.firstDay < 0) tally.firstDay = day_;
    tally.lastDay = day_;
    hasFoughtToday_ = true;
    if (!won) ++lossesToday_;
    const std::string planet = Save()["currentPlanet"].ToString().empty() ? place.substr(0, place.rfind(' '))
                                                                          : Save()["currentPlanet"].ToString();
    if (planets_.empty() || planets_.back().planet != planet) planets_.push_back({.planet = planet, .firstDay = day_});
    PlanetTally& here = planets_.back();
    (won ? here.wins : here.losses)++;
    here.lastDay = day_;
    here.bestMine = std::max(here.bestMine, mine);
    here.leastTheirs = std::min(here.leastTheirs, theirs);
    here.mostTheirs = std::max(here.mostTheirs, theirs);
    if (!won && Save()["currentPlanet"].ToString().empty()) ++tally.planetsLost;
    if (won && shown.isLord && tally.lordFellOn < 0) tally.lordFellOn = day_;
    outcomes_.push_back({.day = day_, .planet = planet, .won = won});
    Log(Format("{} against {} at {}", won ? "won" : "lost", enemyId, place));
    const auto hundredths = [](float share) { return Round(share * 100) / 100; };
    const Json line =
        Json::Object({{"fight", fights_},
                      {"day", day_},
                      {"planet", planet},
                      {"shown", Json::Array({shown.mine, shown.theirs})},
                      {"health", Json::Array({hundredths(shown.myHealth), hundredths(shown.theirHealth)})},
                      {"stamina", hundredths(shown.myStamina)},
                      {"boss", shown.isBoss},
                      {"lord", shown.isLord},
                      {"won", won}});
    std::cout << line.ToJson() << std::endl;
    return won;
}

bool Campaign::ChooseWay() {
    const std::vector<Ref<Node>>& nodes = FormLanding::nodeListAll;
    std::map<int, double> cost;
    // Links lead forward only, so a node's cost is known once its successors' are.
    const std::function<double(const Node&)> costOf = [&](const Node& node) {
        if (const auto known = cost.find(node.id); known != cost.end()) return known->second;
        const GalaxyEnemyNode& content = *node.objNode;
        double own = content.heroId.empty() ? 0 : 1;
        if (content.itemId != NodeItem::NONE) own -= 0.3;
        double rest = node.lineNode.empty() ? 0 : 1e9;
        for (const Ref<LineNode>& line : node.lineNode) rest = std::min(rest, costOf(*At(nodes, line->idEnd)));
        return cost[node.id] = own + rest;
    };
    const std::string here = Save()["playerLocation"].ToString();
    const auto standing = std::ranges::find_if(nodes, [&](const Ref<Node>& node) { return node->Name() == here; });
    if (standing == nodes.end() || (*standing)->lineNode.empty()) return false;
    Ref<Node> best;
    for (const Ref<LineNode>& line : (*standing)->lineNode) {
        const Ref<Node> next = At(nodes, line->idEnd);
        if (!best || costOf(*next) < costOf(*best)) best = next;
    }
    FormLanding::instance()->ClickToNode(best);
    Line("wait 0.3");
    return Save()["playerLocation"].ToString() != here || IsOpen(FormVSGalaxy::instance());
}

bool Campaign::PatchUp() {
    // A living hero goes first; one who is down fights only once a potion has revived it.
    int slot = 0;
    while (slot < GalaxyTeam::Size() && !GalaxyTeam::IsAlive(slot)) ++slot;
    if (slot == GalaxyTeam::Size()) {
        slot = 0;
        while (slot < GalaxyTeam::Size() && !GalaxyTeam::CanFightOn(slot)) ++slot;
    }
    if (slot == GalaxyTeam::Size()) return false;
    FormVSGalaxy::instance()->ChangeHeroSelected(slot);
    fightingSlot_ = slot;
    const auto useFirstOwned = [](const std::string& type, int most) {
        for (int grade = 1; grade <= most; ++grade) {
            const std::string id = Format("{}_{}", type, grade);
            if (ConfigManager::GetInventoryItemQuantity(id) <= 0) continue;
            FormVSGalaxy::instance()->UseConsumableItem(id, type, false);
            return true;
        }
        return false;
    };
    // A boss waits at the end of the way, so the hero meets it as whole as the potions make it.
    const Ref<GalaxyEnemyNode> enemy = FormVSGalaxy::instance()->enemy;
    const float healBelow = enemy && enemy->isBoss ? kHealBossBelow : kHealBelow;
    if (GalaxyTeam::Health(slot) <= 0) useFirstOwned("revive", 4);
    for (int potions = 0; potions < 3 && GalaxyTeam::Health(slot) > 0 && GalaxyTeam::Health(slot) < healBelow;
         ++potions) {
        if (!useFirstOwned("heal", 7)) break;
    }
    Refresh(slot);
    Line("wait 0.5");
    if (!enemy || !IsWorthFighting(slot, *enemy)) return false;
    Boost(*enemy);
    Line("wait 0.5");
    return true;
}

bool Campaign::IsWorthFighting(int slot, const GalaxyEnemyNode& enemy) const {
    const float theirHealth =
        Save()["currentNodeId"].ToString() == enemy.Name() ? Save()["currentEnemyHealth"].ToFloat() : 1;
    const float mine = static_cast<float>(ShownPower("Mine/Power")) * GalaxyTeam::Health(slot);
    const float theirs = static_cast<float>(ShownPower("Theirs/Power")) * theirHealth;
    return mine >= kLeastChance * theirs;
}

void Campaign::Refresh(int slot) {
    const std::string heroId = GalaxyTeam::Slot(slot);
    const auto stamina = [&] { return Save()["bosses"][heroId]["stamina"].ToFloat(); };
    // The small potion first, unless it would leave the hero tired.
    for (int potions = 0; potions < 3 && stamina() < kRefreshBelow; ++potions) {
        const bool isSmallEnough = stamina() + kSmallStaminaPotion >= kRefreshBelow;
        std::string id;
        for (const char* candidate : isSmallEnough ? std::array{"stamina_1", "stamina_2", "stamina_3"}
                                                   : std::array{"stamina_2", "stamina_3", "stamina_1"}) {
            if (ConfigManager::GetInventoryItemQuantity(candidate) > 0) {
                id = candidate;
                break;
            }
        }
        if (id.empty()) return;
        FormVSGalaxy::instance()->UseConsumableItem(id, "stamina", false);
        Log(Format("used {} on {}", id, heroId));
    }
}

void Campaign::Boost(const GalaxyEnemyNode& enemy) {
    // Boosters are few, so they are kept for bosses and for fights that the screen shows as hard.
    const bool isHard = enemy.isBoss || static_cast<float>(ShownPower("Theirs/Power")) >=
                                            kHardFight * static_cast<float>(ShownPower("Mine/Power"));
    if (!isHard) return;
    const std::vector<std::string> active = ConfigManager::GetActiveBoosters();
    for (const std::string type : {"exp", "dmg", "tf"}) {
        if (std::ranges::any_of(active, [&](const std::string& id) { return id.find(type) != std::string::npos; }))
            continue;
        for (int grade = 1; grade <= 3; ++grade) {
            const std::string id = Format("{}_{}", type, grade);
            if (ConfigManager::GetInventoryItemQuantity(id) <= 0) continue;
            FormVSGalaxy::instance()->UseConsumableItem(id, type, false);
            Log(Format("switched on {}", id));
            break;
        }
    }
}

bool Campaign::Advance() {
    if (TapIfTappable("Button_Land")) {
        Line("wait 1");
        return true;
    }
    DismissPopups();
    if (IsOpen(FormVSGalaxy::instance())) {
        if (!PatchUp() || !IsTappable("Button_Fight")) {
            // Nobody can fight, or nobody stands a chance: back to the map, to leave the planet.
            FormVSGalaxy::instance()->BackForm();
            Line("wait 1");
            lossesToday_ = kLossesPerDay;
            return true;
        }
        const Ref<GalaxyEnemyNode> enemy = FormVSGalaxy::instance()->enemy;
        const std::string enemyId = enemy->heroId;
        const int slot = fightingSlot_;
        const int mine = Power(GalaxyTeam::Slot(slot));
        const int theirs =
            HeroStats::GetEnemyHeroStats(enemy->heroId, GameType::Galaxy, GalaxyTeam::Slot(slot), enemy)->powerRating;
        Log(Format("power {} against {}", mine, theirs));
        const Shown shown{.mine = ShownPower("Mine/Power"),
                          .theirs = ShownPower("Theirs/Power"),
                          .myHealth = GalaxyTeam::Health(slot),
                          .theirHealth = Save()["currentNodeId"].ToString() == enemy->Name()
                                             ? Save()["currentEnemyHealth"].ToFloat()
                                             : 1,
                          .myStamina = Save()["bosses"][GalaxyTeam::Slot(slot)]["stamina"].ToFloat(),
                          .isBoss = enemy->isBoss,
                          .isLord = enemy->isSystemBoss};
        Line("tap Button_Fight");
        try {
            driver_.Until([] { return static_cast<bool>(GameManager::instance()); }, 10);
        } catch (const std::exception&) {
            // The fight was refused: back to the map, to leave the planet.
            FormVSGalaxy::instance()->BackForm();
            Line("wait 1");
            lossesToday_ = kLossesPerDay;
            return true;
        }
        Fight(enemyId, mine, theirs, shown);
        AfterFight();
        return true;
    }
    if (IsOpen(FormLanding::instance())) {
        if (GalaxyTeam::CountSlots(GalaxyTeam::IsAlive) == 0 || lossesToday_ >= kLossesPerDay) {
            if (!IsTappable("FormLanding/Button_Leave")) return false;
            Line("tap FormLanding/Button_Leave\nwait 0.5\ntap PopUpLeavePlanet/Frame/Body/Button_Yes\nwait 1");
            if (Save()["currentPlanet"].ToString().empty()) ++systems_[CurrentSystem()].planetsLost;
            return false;
        }
        if (!IsTappable("Button_Move")) return false;
        if (!ChooseWay()) Line("tap Button_Move");
        Line("wait 1");
        return true;
    }
    if (IsOpen(FormPlanet::instance())) {
        if (FormChapter::idChapterSelect != CurrentSystem()) {
            FormBase2::ChangeForm(FormChapter::instance());
            Line("wait 1");
            return true;
        }
        const int planet = ConfigManager::GetFurthestPlanet(CurrentSystem());
        if (FormPlanet::idPlanetSelect != planet) FormPlanet::instance()->SelectPlanet(planet);
        Line("wait 0.5\ntap FormPlanet/Button_Continue\nwait 0.5\nuntil tappable Button_Land\ntap Button_Land\nwait 1");
        const int system = CurrentSystem();
        if (FormLanding::Address().IsLord()) systems_[system].powerAtLord = BestPower();
        return true;
    }
    if (IsOpen(FormChapter::instance())) {
        const int system = CurrentSystem();
        if (FormChapter::idChapterSelect != system) {
            FormChapter::instance()->ClickToChapter(system);
            Line("wait 1.5");
        }
        FormChapter::instance()->ClickToChapter(system);
        Line("wait 2");
        return true;
    }
    // From anywhere else: the fight menu's galaxy button.
    FormBase2::HomeForm();
    Line("wait 1");
    DismissPopups();
    FromMainMenu::OpenFormFight();
    Line("wait 1\nuntil tappable Button_Galaxy\ntap Button_Galaxy\nwait 1");
    return true;
}

void Campaign::NextDay() {
    for (const Json& quest : Save()["dailyQuests"].Values()) {
        if (quest["progress"].ToInt() >= 100 && !quest["isClaimed"].ToBool()) ++questsLost_;
    }
    // Away overnight, as a player would be: the daily resets and the planets' income come due, and the heroes rest.
    Line(Format("focus off\nclock +{}\nfocus on", kDaySeconds));
    ++day_;
    hasFoughtToday_ = false;
    lossesToday_ = 0;
}

bool Campaign::Play() {
    AwaitMenus();
    // The computer cannot follow a lesson of the match, so the player has read them all.
    for (const std::string& lesson : ConfigManager::CONFIG_Tutorials.Keys()) {
        if (ConfigManager::CONFIG_Tutorials[lesson].ContainsKey("dialogs"))
            Save()["tutorial"].Set(lesson, Json::Object({{"isDone", true}}));
    }
    ConfigManager::SaveGame();
    std::cout << Format(R"({{"day": 0, "power": {}}})", BestPower()) << std::endl;
    while (!IsFinished()) {
        if (day_ >= mostDays_) {
            limits_.push_back(Format("stopped after {} days", mostDays_));
            return false;
        }
        DoChores();
        for (int steps = 0, stuck = 0; steps < 300 && !IsFinished(); ++steps) {
            try {
                if (Advance()) {
                    stuck = 0;
                } else if (++stuck < 4) {
                    // Screens block touches for a moment after a fight's outcome.
                    Line("wait 2");
                } else {
                    output_.str("");
                    Line("print buttons");
                    Log("no way on from: " + output_.str());
                    break;
                }
            } catch (const std::exception& error) {
                Log(std::string("recovering from: ") + error.what());
                output_.str("");
                Line("print buttons\nprint scene");
                Log(output_.str());
                Line("wait 2");
                DismissPopups();
            }
            if (lossesToday_ >= kLossesPerDay && !IsOpen(FormLanding::instance()) && !IsOpen(FormVSGalaxy::instance()))
                break;
        }
        std::cout << Format(R"({{"day": {}, "system": {}, "fights": {}, "power": {}, "gold": {}, "rep": {}}})", day_,
                            CurrentSystem(), fights_, BestPower(), Save()["gold"].ToString(), Save()["rep"].ToString())
                  << std::endl;
        // The quest screen draws a new set on the next day, so what today finished is claimed today.
        ClaimQuests();
        if (IsFinished()) break;
        NextDay();
    }
    return true;
}

void Campaign::Report(std::ostream& out) const {
    out << "| System | Fights won | Fights lost | Runs lost | Days | Best power at the lord |\n";
    out << "|---|---|---|---|---|---|\n";
    for (const auto& [system, tally] : systems_) {
        out << Format("| {} | {} | {} | {} | {}-{} | {} |\n", ConfigManager::GetStarIdByIndex(system), tally.wins,
                      tally.losses, tally.planetsLost, tally.firstDay, tally.lastDay, tally.powerAtLord);
    }
    out << Format("\n{} fights in {} game days.\n\n", fights_, day_);
    out << "| Planet | Fights won | Fights lost | Days | Best hero's power | Enemies' power |\n";
    out << "|---|---|---|---|---|---|\n";
    for (const PlanetTally& planet : planets_) {
        out << Format("| {} | {} | {} | {}-{} | {} | {}-{} |\n", planet.planet, planet.wins, planet.losses,
                      planet.firstDay, planet.lastDay, planet.bestMine, planet.leastTheirs, planet.mostTheirs);
    }
    for (const std::string& limit : limits_) out << "- " << limit << '\n';
    ReportRamp(out);
}

void Campaign::ReportRamp(std::ostream& out) const {
    out << "\nLords fell on days:";
    for (const auto& [system, tally] : systems_) {
        out << ' ' << ConfigManager::GetStarIdByIndex(system) << ' '
            << (tally.lordFellOn < 0 ? std::string("-") : ToText(tally.lordFellOn));
    }
    // The longest run of lost fights, from its first fight to its last.
    size_t longest = 0, longestEnd = 0;
    for (size_t i = 0, run = 0; i < outcomes_.size(); ++i) {
        run = outcomes_[i].won ? 0 : run + 1;
        if (run > longest) longest = run, longestEnd = i;
    }
    out << Format("\nLongest run of lost fights: {}", longest);
    if (longest > 0) {
        const Outcome &first = outcomes_[longestEnd + 1 - longest], &last = outcomes_[longestEnd];
        out << Format(" ({} day {} to {} day {})", first.planet, first.day, last.planet, last.day);
    }
    const auto lastLord = systems_.empty() ? -1 : systems_.rbegin()->second.lordFellOn;
    const int until = lastLord < 0 ? day_ : lastLord;
    std::vector<std::string> dry;
    for (int day = 0; day <= until; ++day) {
        if (std::ranges::none_of(outcomes_, [day](const Outcome& fight) { return fight.won && fight.day == day; }))
            dry.push_back(ToText(day));
    }
    out << "\nDays without a win: " << (dry.empty() ? std::string("none") : Join(dry, ", "));
    out << Format(
        "\nRank-ups: {}. Quests and achievements claimed: {}; finished quests that the next day's draw "
        "threw away: {}\n",
        rankUps_, claims_, questsLost_);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays the galaxy campaign as a free player, with the computer fighting for it.");
    DriveOptions options;
    options.save = kNewSave;
    int days = 120;
    parser.add_option("--seed", options.seed, "Seed of the random source")->capture_default_str();
    parser.add_option("--days", days, "Give up after this many game days")->capture_default_str();
    parser.add_option("--save", options.save, "The save to start from")->capture_default_str();
    CLI11_PARSE(parser, argc, argv);
    Log::SetThreshold(Log::Level::Warning);
    try {
        Campaign campaign(options, days);
        const bool isDone = campaign.Play();
        campaign.Report(std::cout);
        return isDone ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
