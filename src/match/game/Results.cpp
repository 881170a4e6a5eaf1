/*
 * Judges a finished round and carries its outcome into the save. ValidateScore is the entry point,
 * called when the end delay expires: it picks the winner, books the match and then either starts
 * another round or shows the score board. Practice and watch matches branch off before any of that
 * and simply play on. The other methods work out stamina, Arena health, emblem drops and Galaxy
 * gold.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/results/MatchBooking.h"
#include "match/results/ScoreBoard.h"
#include "match/tutorial/DialogBox.h"
#include "store/crossads/CrossAdsManager.h"

namespace {

/// With fewer open team slots there is nobody to take turns with, and so no tiring.
constexpr int kSlotsForStamina = 2;
constexpr float kRestStamina = 0.1f;
constexpr Vec2 kFloatingAdSize{90, 90};

/// None, when neither side has the rounds that it needs.
void NoteLoser(MatchSetUp& setUp, int team) {
    const auto& stats = team == 0 ? setUp.char0stats : setUp.char1stats;
    setUp.lastGameLoserTeam = team;
    // A team of -1 must not read stats, which then points at side 1 although nobody lost.
    setUp.lastGameLoserId = team < 0 ? "" : stats->heroId;
}

/// The player's win counts only against a hero of the roster, and never in a training match.
int FindWinner(const GameManager& match) {
    const bool counts = GameManager::SetUp().gameType != GameType::Training &&
                        ConfigManager::DATA_GAMESAVE["bosses"].ContainsKey(GameManager::SetUp().char1stats->heroId);
    if (counts && match.char0Score() >= GameManager::winScore) return 0;
    // -1 means that there is no winner yet. A first side that has enough rounds in a match that
    // does not count also ends up here.
    return match.char1Score() >= GameManager::winScore ? 1 : -1;
}

void AddStamina(const Json& hero, float amount) { hero.Set("stamina", Clamp01(hero["stamina"].ToFloat() + amount)); }

}  // namespace

void GameManager::ValidateScore() {
    // An open dialog puts the verdict off: the routine calls this method again on the next fixed
    // step until the dialog is closed.
    if (dialogBox->isShown) {
        Run(DelayValidateScore());
        return;
    }
    if (IsWatchMode() || isTraining) return StartNextPracticeRound();

    ++gameNumber;
    gameWinner = FindWinner(*this);
    // The loser is the other side: winner 0 gives 1, winner 1 gives 0. Without a winner it is -1.
    NoteLoser(setUp, gameWinner < 0 ? -1 : 1 - gameWinner);
    ConfigManager::SaveOnceAfter([this] { BookMatch(*this); });
    // The round has been counted and booked by now, and the next one starts with the scores kept.
    if (gameWinner < 0) return StartGame();

    if (setUp.gameType == GameType::Arena) ReportArenaResult(gameWinner == 0 ? 1 : -1);
    scoreBoard->Show(gameWinner == 0, score, maxCombo, rewardItems);
    if (ConfigManager::isAdsEnabled) CrossAdsManager::instance()->ShowFloatAds(Vec2(0), kFloatingAdSize);
}

Routine GameManager::DelayValidateScore() {
    co_await Wait::NextFixedStep();
    ValidateScore();
}

void GameManager::StartNextPracticeRound() {
    gameWinner = -1;
    // The loser must be read before the scores are cleared below. Unlike FindWinner, this does not
    // ask whether the win counts.
    NoteLoser(setUp, _char0Score >= winScore ? 1 : _char1Score >= winScore ? 0 : -1);
    SetChar0Score(0);
    SetChar1Score(0);
    StartGame();
}

void GameManager::ReportArenaResult(int result) const { FirebaseMP::EndGame(result, enPR, myPR); }

void GameManager::SaveStamina() const {
    if (setUp.gameType != GameType::Galaxy) return;
    // Only a win costs stamina; any other Galaxy result just saves.
    if (gameWinner == 0) {
        const Json& save = ConfigManager::DATA_GAMESAVE;
        const int slots = CountIf(save["teamHeroes"].Values(),
                                  [](const Json& slot) { return slot.ToString() != ConfigManager::kLockedSlot; });
        // Leaves without saving, as nothing has changed.
        if (slots < kSlotsForStamina) return;
        // Two open slots cost the initial amount, and each further slot adds one step: four slots
        // cost staminaCostInit plus twice staminaCostPerSlot.
        const float cost = ConfigManager::staminaCostInit +
                           ConfigManager::staminaCostPerSlot * static_cast<float>(slots - kSlotsForStamina);
        for (const auto& [heroId, hero] : save["bosses"].Members()) {
            // The hero who fought pays, and the others each regain 0.1. AddStamina keeps the
            // result between 0 and 1.
            AddStamina(hero, heroId == setUp.char0stats->heroId ? -cost : kRestStamina);
        }
    }
    ConfigManager::SaveGame();
}

void GameManager::SaveHealthArena(bool saveGame) const {
    if (setUp.gameType != GameType::Arena) return;
    // Solo and team Arena keep separate health and countdowns for the same hero.
    const std::string suffix = setUp.isTagTeam ? "Team" : "Solo";
    const TimeSpan deadTime = TimeSpan::FromHours(ConfigManager::CONFIG_Arena["deadTime"].ToFloat());
    for (const Ref<BaseCharacter>& fighter : Side(0)) {
        const Json arena = ConfigManager::GetHeroData(fighter->heroStats->heroId)["arena"];
        // Overkill can push the share below zero. Raising it to exactly 0 lets the comparison
        // below recognise a fallen hero.
        const float health = std::max(fighter->HealthShare(), 0.0f);
        arena.Set("health" + suffix, health);
        // Stores the moment at which the dead time ends, in server time, so the device clock does
        // not matter.
        if (health == 0) arena.Set("countdown" + suffix, (FirebaseMP::GetServerTime() + deadTime).Ticks());
    }
    if (saveGame) ConfigManager::SaveGame();
}

bool GameManager::GetChanceDropEmblem() const {
    if (emblemId1.empty() || setUp.gameType != GameType::Galaxy) return false;
    // A chance of 0.25 succeeds when the draw is 0.25 or lower.
    const auto succeeds = [](const Json& chance) { return chance.ToFloat() >= Random::Game().Value(); };
    if (succeeds(ConfigManager::CONFIG_Equips["emblem"][emblemId1]["dropChance"])) return true;
    // Until the save records a first dropped emblem, the drop is certain.
    if (!ConfigManager::DATA_GAMESAVE["droppedEmblem"].ToBool()) return true;
    // A planet boss gives a second draw, and a certain drop while no emblem is unlocked.
    return setUp.isPlanetBoss && (succeeds(ConfigManager::CONFIG_Game["planetBossEmblemChance"]) ||
                                  ConfigManager::GetTotalUnlockedEmblems() == 0);
}

float GameManager::GalaxyGoldBase() {
    // Both ratings are converted before the division, which would otherwise cut the fraction to 0.
    // Half of the top rating gives half of rewardGalaxyMaxGold plus the whole of
    // rewardGalaxyMinGold.
    const float strength = static_cast<float>(aiPowerRating) / static_cast<float>(ConfigManager::maxAIPowerRating);
    return strength * static_cast<float>(ConfigManager::rewardGalaxyMaxGold) +
           static_cast<float>(ConfigManager::rewardGalaxyMinGold);
}

// A hero who was revived in the fight still counts as fallen and keeps no health.
float GameManager::GalaxyHealthLeft() const { return char0->revived || char0->isDead ? 0 : char0->HealthShare(); }
