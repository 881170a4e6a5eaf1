/*
 * Lets the player into a fight and settles the end of a season. OnClickStartGame opens the match
 * search once the stage is neither prep nor sum and nobody in the line-up has fallen.
 * OnFinishArena turns the result code into a reward column, pays it and gives the popup the rows
 * built during payment, so the player sees what was paid. OnClientFinishArena puts up the loading
 * popup that OnFinishArena takes down.
 */
#include "arena/ArenaStats.h"
#include "arena/popups/PopUpArenaRank.h"
#include "arena/popups/PopUpCongratulationArenaEnd.h"
#include "arena/popups/PopUpFindMatch.h"
#include "arena/screens/FormArena.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "menus/TopBar.h"
#include "menus/cards/CardHero.h"
#include "menus/popups/PopUpLoading.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {

/// The tables list a reward's amounts from relegation up, the other way round from the result codes.
constexpr int kLastColumn = 2;

/// Pays one column of the rewards, and gives the rows that show it.
Json Pay(const Json& rewards, int column) {
    const Json rows = Json::Array();
    for (const auto& [currency, amounts] : rewards.Members()) {
        const int amount = amounts[column].ToInt();
        // An amount of 0 gets no row, and a negative one would be spent by AddCurrency.
        if (amount <= 0) continue;
        rows.Add(Json::Object({{"icon", currency}, {"value", Format("x{}", amount)}}));
        // The table's key serves as both icon name and currency, so it has to be a name of
        // CurrencyType.
        ConfigManager::AddCurrency(ParseEnum<CurrencyType>(currency), static_cast<float>(amount), true,
                                   ItemSource::ArenaSeason);
    }
    return rows;
}

}  // namespace

void FormArena::OnClickStartGame() const {
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::FightArenaSolo);
    // In these two stages a click only replays the animation of the matching notice.
    if (rankStage == ArenaState::prep) return txtPreparing->Get<Tween>()->Restart();
    if (rankStage == ArenaState::sum) return txtCaculating->Get<Tween>()->Restart();
    if (std::ranges::none_of(LineUpCards(), [](const Ref<CardHero>& card) { return HasFallen(card->idHero); }))
        return PopUpFindMatch::instance()->Open();
    if (IsTeam()) return PopUpWarning::instance()->Show("舞台上注意!", "在继续战斗之前，所有队员必须完全康复。  ");
    PopUpWarning::instance()->Show("舞台上注意！", "被击败的英雄需要得到一些休息，以完全恢复之前继续战斗。  ");
}

void FormArena::ChangeFormArenaRank() { PopUpArenaRank::instance()->Open(); }

void FormArena::OnFinishArena(int reward, int oldRank, bool isExpired) const {
    // Steps back only from this form, since the season can end while another screen is open.
    if (IsActive()) TopBar::instance()->BackForm();
    PopUpLoading::instance()->SetActive(false);
    const ArenaStats& stats = *FirebaseMP::GetCurrentArenaStats();
    // Result 0 pays column 2, result 1 column 1 and result 2 column 0, so a code outside 0 to 2
    // has no column.
    const Json rows = Pay(RewardsOf(stats.RankBeforeResult(reward)), kLastColumn - reward);
    PopUpCongratulationArenaEnd::instance()->Show(
        rows, ArenaStats::ShownRankName(At(FirebaseMP::flatRankConfig, oldRank).name), BadgeName(oldRank),
        ArenaStats::ShownRankName(stats.GetRankName()), BadgeName(stats.rank), reward,
        PopUpCongratulationArenaEnd::kSeasonTitle, {}, isExpired);
    TopBar::instance()->RefreshResource();
}

void FormArena::OnClientFinishArena() { PopUpLoading::instance()->SetActive(true); }

void FormArena::OnLogKicked() {
    TopBar::instance()->BackForm();
    PopUpWarning::instance()->Show("Report Compromised Account",
                                   "It looks like someone else might be using your account.");
}
