/*
 * Picks the heroes of a match, puts their fighters on the stage and readies both sides.
 * ChooseHeroes fills in the stats that the set-up still lacks, and PlaceFighters turns them into
 * fighters, which LeadSide ties to their controllers, HUD and rival. Spawning, preparing the
 * controllers and setting the health need both leaders in place. The steps share the set-up's
 * stats and `char0` and `char1`, where side 0 is the player's.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/PoolManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/ui/Image.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/debug/IngameDebugManager.h"
#include "match/hud/CharHud.h"
#include "skills/BombTarget.h"
#include "skills/ai/AIController.h"

namespace {

constexpr float kArenaLevelSlope = 1.4f;
/// How far above the enemy's hero level the computer may play in a versus run, before the bout's own share.
constexpr int kVersusLevelSpread = 2;

// A hero without a fighter fails here with its id named, so callers do not test for a missing
// object.
Ref<BaseCharacter> TakeFighter(const std::string& heroId, bool forceNew = true) {
    const Ref<SceneObject> object = PoolManager::GetObject("Prefabs/Characters/" + heroId, forceNew);
    if (!object) Fail("there is no fighter \"{}\"", heroId);
    return object->Get<BaseCharacter>();
}

/// The winner of the last round stays, and the loser makes way for another hero.
void ChooseWatchedHeroes(MatchSetUp& setUp) {
    auto& stats0 = setUp.char0stats;
    auto& stats1 = setUp.char1stats;
    const auto maxed = [](const std::string& hero, const std::string& opponent) {
        return HeroStats::GetMaxHeroStats(hero, GameType::Training, opponent);
    };
    // A negative team means that no round has been lost yet, so both sides are drawn.
    if (setUp.lastGameLoserTeam < 0) {
        const std::string first = ConfigManager::GetRandomHeroId();
        const std::string second = ConfigManager::GetRandomHeroId({first});
        stats0 = maxed(first, second);
        stats1 = maxed(second, first);
        Log::Info("FIRST GAME: random both");
        return;
    }
    Log::Info(Format("SPAWN INTRO: team {} lost {}", setUp.lastGameLoserTeam, setUp.lastGameLoserId));
    const std::string newcomer = ConfigManager::GetRandomHeroId({setUp.lastGameLoserId});
    // Only the loser's side gets new stats, made against the hero that stays.
    if (setUp.lastGameLoserTeam == 0) {
        stats0 = maxed(newcomer, stats1->heroId);
    } else {
        stats1 = maxed(newcomer, stats0->heroId);
    }
}

// It counts wins, not matches: a player who has lost every solo match so far still gets the
// weakest computer and an enemy with half the top health.
bool IsFirstSoloArenaMatch() {
    return GameManager::SetUp().gameType == GameType::Arena && FirebaseMP::selectedRankType == ArenaRankType::solo &&
           UserStats::GetFromMyStats(UserStatType::soloWins) == 0;
}

int ArenaAILevel() {
    if (IsFirstSoloArenaMatch()) return 1;
    // With a top level of 10 and 20 ranks, rank 9 gives 10 * 1.4 * 10 / 20 = 7. Rank 19 would give
    // 14 and is held at 11, one above the usual top.
    const float level = ConfigManager::maxAILevel * kArenaLevelSlope *
                        static_cast<float>(FirebaseMP::myArena->rank + 1) /
                        static_cast<float>(Count(FirebaseMP::flatRankConfig));
    return Clamp(RoundToInt(level), 1, ConfigManager::maxAILevel + 1);
}

int VersusAILevel() {
    const int heroLevel = GameManager::SetUp().char1stats->heroLevel;
    // For a hero level of 4 the roll is 4 to 6. Bout 5 then adds 5 / 2 = 2, which makes 6 to 8
    // before the cap.
    const int rolled = Random::Game().Int(heroLevel, heroLevel + kVersusLevelSpread + 1);
    return Clamp(rolled + GameManager::SetUp().versusGameIndex / 2, 0, ConfigManager::maxAILevel);
}

void ApplyHandicap(BaseCharacter& fighter, float handicap) {
    fighter.maxHealth *= handicap;
    fighter.SetHealth(fighter.health() * handicap);
}

/// Makes sure of the outcome of a fight.
void Favour(BaseCharacter& winner, BaseCharacter& loser, float damageDealtMult) {
    winner.canDie = false;
    winner.genHPPerSec = 0.5f;
    winner.damageTakenMult = 0.1f;
    winner.damageDealtMult = damageDealtMult;
    winner.ultiChargeAddRate = 2;
    loser.canDie = true;
    loser.prDiffResistBonus = 0;
    // The cap takes away any lead in rating that the loser had, while a lower rating stays as it
    // is.
    loser.powerRating = std::min(loser.powerRating, winner.powerRating);
}

void RigGalaxyFight(GameManager& match) {
    constexpr float kFavouredPlayerDamage = 1.2f, kFavouredEnemyDamage = 3;
    // The win is tested first, so it prevails if both flags are set. The favoured side cannot die,
    // and with the timeout off the clock cannot turn the result either.
    if (ConfigManager::DATA_GAMESAVE["sureWinNextMatch_galaxy"].ToBool()) {
        match.canTimeout = false;
        Favour(*match.char0, *match.char1, kFavouredPlayerDamage);
    } else if (ConfigManager::DATA_GAMESAVE["sureLoseNextMatch_galaxy"].ToBool()) {
        match.canTimeout = false;
        match.aiCtrl->ApplyDifLevel(ConfigManager::maxAILevel, true);
        Favour(*match.char1, *match.char0, kFavouredEnemyDamage);
    }
}

// Empty places do not count: ratings of 100 and 300 with a gap between them give 200. The team
// needs at least one member, because the sum is divided by their number.
float MeanPowerRating(const GameManager::HeroStatsList& team) {
    float sum = 0, members = 0;
    for (const auto& stats : team) {
        if (!stats) continue;
        sum += static_cast<float>(stats->powerRating);
        ++members;
    }
    return sum / members;
}

}  // namespace

// The player's stats must be set first, since the enemy is made against that hero. Outside a
// versus run the bout counts as 1.
std::shared_ptr<HeroStats> GameManager::MakeEnemyStats(const std::string& heroId) {
    const MatchSetUp& setUp = SetUp();
    const int bout = setUp.gameType == GameType::Versus ? setUp.versusGameIndex : 1;
    return HeroStats::GetEnemyHeroStats(heroId, setUp.gameType, setUp.char0stats->heroId, nullptr, bout);
}

// Stats already in the set-up are kept. The enemy's id is drawn first because the player's stats
// take it, and the enemy's stats are made last because MakeEnemyStats reads the player's hero.
void GameManager::ChooseHeroes() {
    if (IsWatchMode()) ChooseWatchedHeroes(setUp);
    std::string enemyId;
    if (!setUp.char1stats) {
        const bool isForced = IsDebugUser() && !debugEnemyId.empty();
        enemyId = isForced ? debugEnemyId : Random::Game().Pick(ConfigManager::baseHeroIds);
    }
    if (!setUp.char0stats) {
        std::string heroId = ConfigManager::DATA_GAMESAVE["character"].ToString();
        if (heroId.empty()) heroId = Random::Game().Pick(ConfigManager::baseHeroIds);
        setUp.char0stats = HeroStats::GetPlayerHeroStats(heroId, setUp.gameType, enemyId);
    }
    if (!setUp.char1stats) setUp.char1stats = MakeEnemyStats(enemyId);
    if (setUp.gameType == GameType::Arena) setUp.aiLevel = ArenaAILevel();
    debugManager->ShowHeroes(setUp.char0stats->heroId, setUp.char1stats->heroId);
}

// Gives a fighter what leaders and reserves alike need; LeadSide adds what belongs to the one in
// play.
void GameManager::JoinSide(const Ref<BaseCharacter>& fighter, int team) {
    fighter->teamId = team;
    fighter->Object()->SetLayer(Layers::Id(team == 0 ? "Char0" : "Char1"));
    fighter->Object()->SetParent(stageContainer);
    fighter->twnAlpha_Landing = team == 0 ? twnAlpha_landingPlayer : twnAlpha_landingBoss;
    fighter->hud = team == 0 ? charHudLeft : charHudRight;
    fighter->objBombTarget = team == 0 ? objBombTarget0 : objBombTarget1;
}

void GameManager::LeadSide(const Ref<BaseCharacter>& fighter, int team) {
    // This must come first, because it sets the HUD and the bomb target whose owner is written
    // below.
    JoinSide(fighter, team);
    (team == 0 ? char0 : char1) = fighter;
    (team == 0 ? setUp.char0stats : setUp.char1stats) = fighter->heroStats;
    (team == 0 ? aiCtrl2 : aiCtrl)->SetTargetBC(fighter);
    if (team == 0) charCtrl->targetBC = fighter;
    fighter->objBombTarget->owner = fighter;
    fighter->hud->owner = fighter;
    fighter->hud->imgAvatar->LoadSprite("Prefabs/GUI/Avatar/" + fighter->Name());
    // While PlaceFighters sets up the first leader the other side is still empty, so the two
    // become rivals on the second call.
    if (!char0 || !char1) return;
    char0->bcEnemy = char1;
    char1->bcEnemy = char0;
}

void GameManager::PlaceFighters() {
    // Cleared so that the first new leader is not tied to a fighter of the last match.
    char0 = char1 = nullptr;
    for (const int team : {0, 1}) {
        const Ref<BaseCharacter> leader = TakeFighter((team == 0 ? setUp.char0stats : setUp.char1stats)->heroId);
        // LeadSide copies the fighter's stats back into the set-up, so they must be on the fighter
        // before it runs.
        leader->heroStats = team == 0 ? setUp.char0stats : setUp.char1stats;
        LeadSide(leader, team);
        // The two stand evenly about the middle: a distance of 6 puts them at -3 and 3.
        leader->SetPosition({(team == 0 ? -startCharDistance : startCharDistance) / 2, height0, 0});
        if (setUp.isTagTeam) FillBench(team);
    }
    char1->SetFacingDirection(true);
    EnlargeZone0();
    if (isTraining) return;
    for (const Ref<BaseCharacter>& enemy : Side(1)) {
        AddOrSetInt(ConfigManager::GetHeroData(enemy->Name()), "fightsAgainst", 1);
    }
}

// Needs the leader in place, who takes entry 0, so the loop starts at 1. Reserves spawn here and
// are then switched off, while the leaders wait for SpawnFighters.
void GameManager::FillBench(int team) {
    Team& members = team == 0 ? tagTeam0Chars : tagTeam1Chars;
    const HeroStatsList& stats = team == 0 ? setUp.tagTeam0HeroStats : setUp.tagTeam1HeroStats;
    members = {team == 0 ? char0 : char1};
    for (int i = 1; i < Count(stats); ++i) {
        const Ref<BaseCharacter> member = TakeFighter(At(stats, i)->heroId);
        member->heroStats = At(stats, i);
        JoinSide(member, team);
        members.push_back(member);
        member->Spawn();
        member->SetActive(false);
    }
}

void GameManager::SpawnFighters() {
    char0->Spawn();
    char1->Spawn();
    if (setUp.isTagTeam) {
        RefreshTagTeam0Index();
        RefreshTagTeam1Index();
    } else {
        char0->RefreshPRDiffBonus();
        char1->RefreshPRDiffBonus();
    }
    ShowBenchButtons();
}

void GameManager::PrepareControllers() {
    charCtrl->SetEnabled(false);
    aiCtrl->InitAI(true);
    aiCtrl->SetActive(true);
    aiCtrl2->InitAI(true);
    aiCtrl2->SetActive(isAuto);
    // A versus run rolls its level from the second bout on. One roll serves both computer players,
    // so auto-play has the enemy's level.
    if (setUp.versusGameIndex <= 1) return;
    const int level = VersusAILevel();
    aiCtrl->ApplyDifLevel(level, true);
    aiCtrl2->ApplyDifLevel(level, true);
    Log::Info(Format("APPLY DIF LEVEL VERSUS index {} NEW level {}", setUp.versusGameIndex, level));
}

void GameManager::SetStartingHealth() {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    if (setUp.gameType == GameType::Galaxy) {
        // The save holds shares, not points: 0.5 of a top health of 200 starts at 100. The versus
        // share and the handicap then multiply the result.
        char0->SetHealth(save["teamHealth"][setUp.teamHeroIndex].ToFloat() * char0->maxHealth);
        char1->SetHealth(save["currentEnemyHealth"].ToFloat() * char1->maxHealth);
    }
    char0->SetHealth(char0->health() * versusHealthPerc);
    if (IsFirstSoloArenaMatch()) char1->maxHealth /= 2;
    ApplyHandicap(*char0, setUp.char0Handicap);
    ApplyHandicap(*char1, setUp.char1Handicap);
    if (setUp.gameType == GameType::Galaxy) RigGalaxyFight(*this);
}

// Puts another fighter in the enemy's place. The stats go on before LeadSide, which copies them to
// the set-up, and both bonuses are refreshed because the pairing has changed.
void GameManager::SetChar1(Ref<BaseCharacter> targetChar, std::shared_ptr<HeroStats> stats) {
    targetChar->heroStats = stats ? std::move(stats) : MakeEnemyStats(targetChar->Name());
    LeadSide(targetChar, 1);
    char1->SetFacingDirection(true);
    char1->Spawn();
    char0->RefreshPRDiffBonus();
    char1->RefreshPRDiffBonus();
    charHudRight->Sync();
}

void GameManager::ForceSpawnChar1(const std::string& heroId, std::shared_ptr<HeroStats> stats) {
    SetChar1(TakeFighter(heroId, false), std::move(stats));
}

// Outside tag matches the list holds one hero, so the mean is that hero's own rating.
void GameManager::CalcPR() {
    myPR = MeanPowerRating(setUp.isTagTeam ? setUp.tagTeam0HeroStats : HeroStatsList{setUp.char0stats});
    enPR = MeanPowerRating(setUp.isTagTeam ? setUp.tagTeam1HeroStats : HeroStatsList{setUp.char1stats});
}
