/*
 * Turns a finished round into changes of the save. BookMatch counts the play, and once there is a
 * winner it reports the match, settles the score, books the win or loss by game mode, pays the
 * rewards and saves. The order matters: booking reads the settled score, and paying reads the
 * fields and flags that booking a win has filled. The counters, the versus run and the win or loss
 * each have a helper here, while galaxy progress is left to GalaxyBooking.
 */
#include "match/results/MatchBooking.h"

#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/MatchFacts.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/results/GalaxyBooking.h"
#include "match/results/MatchReports.h"
#include "match/results/MatchRewards.h"

namespace {

const Json& save = ConfigManager::DATA_GAMESAVE;
GameType Mode() { return GameManager::SetUp().gameType; }

void CountStat(UserStatType stat) { UserStats::AddToMyStats(stat, 1, true); }

void CountArenaStat(UserStatType solo, UserStatType team) {
    // Without a loaded arena there is no rank type to choose by, and nothing is counted.
    if (FirebaseMP::myArena) CountStat(FirebaseMP::myArena->rType == ArenaRankType::team ? team : solo);
}

// Runs for each round handed to BookMatch, even one that leaves the match undecided. Training is
// not counted.
void CountPlay(const GameManager& match) {
    if (Mode() == GameType::Training) return;
    if (Mode() == GameType::Versus) {
        AddOrSetInt(save, "versusPlays", 1);
        ConfigManager::UpdateAchievement(Achievement::achievementPlayVersus);
        CountStat(UserStatType::versusMatches);
    }
    if (Mode() == GameType::Galaxy) CountStat(UserStatType::galaxyMatches);
    if (Mode() == GameType::Arena) CountArenaStat(UserStatType::soloMatches, UserStatType::teamMatches);
    // Everyone on the player's side is credited, so a team match counts for each member.
    for (const Ref<BaseCharacter>& fighter : match.Side(0)) ConfigManager::AddHeroTimesPlayed(fighter->Name(), 1);
}

void CountWin() {
    const std::string& enemyId = GameManager::SetUp().char1stats->heroId;
    const Json enemy = ConfigManager::GetHeroData(enemyId);
    AddOrSetInt(save, "wins", 1);
    AddOrSetInt(enemy, "defeatedTimes", 1);
    // Besides the total, the beaten hero keeps a tally for each game mode, under the mode's name.
    AddOrSetInt(enemy["winsAgainst"], EnumName(Mode()), 1);
    ConfigManager::UpdateAchievement(Achievement::achievementDefeatHero, IndexOf(ConfigManager::baseHeroIds, enemyId));
}

// Uses the bout's number before moving it on. Winning bout 3 adds 3 to the versus score, raises a
// best streak below 3 to 3, and leaves the index at 4.
void AdvanceVersusRun() {
    const int bout = GameManager::SetUp().versusGameIndex;
    AddOrSetInt(save, "versusWins", 1);
    ConfigManager::UpdateAchievement(Achievement::achievementWinVersus);
    ConfigManager::UpdateAchievement(Achievement::achievementSurvival);
    ConfigManager::AddAccountExp(AccountExpType::winVersus, 0, false);
    MPLeaderboard::SetScore(LeaderboardType::versus, AddOrSetInt(save, "versusScore", bout), true);
    if (UserStats::GetFromMyStats(UserStatType::versusMaxStreak) < bout) {
        UserStats::SaveToMyStats(UserStatType::versusMaxStreak, bout, true);
    }
    CountStat(UserStatType::versusWins);
    ++GameManager::instance()->setUp.versusGameIndex;
}

void BookWin(GameManager& match, MatchRewards& rewards) {
    CountWin();
    // A win uses up the scan; a loss leaves it in place.
    if (Mode() == GameType::Scanned) ConfigManager::ClearScan();
    if (Mode() == GameType::Arena) CountArenaStat(UserStatType::soloWins, UserStatType::teamWins);
    if (Mode() == GameType::Versus) {
        // Has to come before EarnVersus, which takes 1 off the advanced index to get the number of
        // wins.
        AdvanceVersusRun();
        rewards.EarnVersus();
        ConfigManager::AddVersusCooldown(GameManager::SetUp().char0stats->heroId);
    }
    if (Mode() == GameType::Galaxy) {
        GalaxyBooking(match).BookWin();
        rewards.EarnGalaxy();
    }
    rewards.EarnDrop();
}

void BookLoss(GameManager& match) {
    if (Mode() == GameType::Galaxy) GalaxyBooking(match).BookLoss();
    if (Mode() != GameType::Training) AddOrSetInt(save, "losses", 1);
}

MatchFacts FactsOf(const GameManager& match) {
    return {.mode = Mode(),
            .playHero = GameManager::SetUp().char0stats->heroId,
            .fightHero = GameManager::SetUp().char1stats->heroId,
            .won = match.gameWinner == 0,
            .health = match.char0->health(),
            .maxHealth = match.char0->maxHealth};
}

}  // namespace

void BookMatch(GameManager& match) {
    CountPlay(match);
    // A negative winner means that the match goes on. Progress, rewards and SaveGame wait for the
    // deciding round.
    if (match.gameWinner < 0) return;
    ReportMatchEnd(match);

    MatchRewards rewards(match);
    // Done before the booking, since a galaxy node compares its high score with the settled score.
    rewards.SettleScore();
    match.SaveStamina();
    match.SaveHealthArena(false);
    // A galaxy win sets this anew. In other cases Pay would read a value left from before and
    // raise the reputation by it.
    match.isFirstTimeWinThisNode = false;
    if (match.gameWinner == 0) {
        BookWin(match, rewards);
    } else {
        BookLoss(match);
    }
    // Runs after a loss too, which still earns a tenth of the experience.
    rewards.Pay();
    ConfigManager::UpdateDailyQuests_AP(FactsOf(match));
    // Comes last, so that the save holds the progress, the rewards and the daily quests together.
    ConfigManager::SaveGame();
}
