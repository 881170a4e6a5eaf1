/*
 * Works out and pays what a decided match earns. The constructor fixes the outcome, the base
 * reward and prd, a factor drawn from both sides' power ratings, so gameWinner must be known by
 * then. SettleScore applies them to the score, and after a win the Earn methods fill the match's
 * reward fields. Pay comes last: it adjusts the gold, derives reputation from it, lists the items,
 * adds them to the inventory and books arena drops and experience.
 */
#include "match/results/MatchRewards.h"

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/Utils.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

namespace {

constexpr float kVersusFragments = 20;
/// A cube comes with the first win of a versus run, and with every fourth.
constexpr int kWinsPerCube = 4;
constexpr float kGloryChance = 0.5f;
constexpr float kGoldPaidShare = 0.8f;
constexpr float kLossExpShare = 0.1f;

GameType Mode() { return GameManager::SetUp().gameType; }

// Modes without a case of their own, training among them, share the galaxy source.
ItemSource SourceOf(GameType type) {
    switch (type) {
        case GameType::Versus: return ItemSource::Versus;
        case GameType::Arena: return ItemSource::ArenaAP;
        case GameType::Scanned: return ItemSource::ScanAP;
        default: return ItemSource::GalaxyAP;
    }
}

// Galaxy and versus have a benefit of their own; in other modes the factor is 1 and changes
// nothing.
float VipFactor() {
    if (Mode() == GameType::Galaxy) return ConfigManager::myVIPBenefit.galaxyReward;
    return Mode() == GameType::Versus ? ConfigManager::myVIPBenefit.versusReward : 1;
}

}  // namespace

MatchRewards::MatchRewards(GameManager& booked)
    : match(booked),
      isWin(booked.gameWinner == 0),
      baseWin(ConfigManager::CONFIG_Game["reward"]["baseWin"].ToFloat()),
      prd(ConfigManager::CalcPRD(ConfigManager::expDifRate, booked.enPR, booked.myPR, true)) {}

void MatchRewards::SettleScore() {
    // The base comes first, so that prd scales it too. With a score of 100, a base of 50 and a prd
    // of 0.2, a win gives 180 and a loss 120.
    if (isWin) match.score += baseWin;
    match.score += prd * match.score;
}

void MatchRewards::EarnVersus() {
    match.rewardFragDestiny = RoundToInt(VipFactor() * kVersusFragments);
    // AdvanceVersusRun has already moved the index on. After bout 4 it is 5, which makes 4 wins
    // and earns a cube.
    const int wins = GameManager::SetUp().versusGameIndex - 1;
    if (wins == 1 || wins % kWinsPerCube == 0) AddOrSetInt(match.rewardItems, "gacha_green", 1);
}

void MatchRewards::EarnGalaxy() {
    match.rewardGold = std::ceil(GameManager::GalaxyGoldBase() * VipFactor());
    // Glory needs a planet boss and then a roll of at most 0.5. For other nodes the roll is not
    // even made.
    if (!GameManager::SetUp().isPlanetBoss || Random::Game().Value() > kGloryChance) return;
    const Json planet = ConfigManager::CONFIG_GALAXY[GameManager::SetUp().selectedStarSystem]["planets"]
                                                    [GameManager::SetUp().selectedPlanet];
    match.rewardGlory = Random::Game().Int(1, planet["glory"].ToInt() + 1);
}

void MatchRewards::EarnDrop() {
    // Taking the flag also clears it, so the same emblem cannot drop again. A dropped emblem rules
    // out the fragment below.
    hasEmblem = std::exchange(match.isDroppingEmblem, false);
    if (hasEmblem) {
        Log::Info("EMBLEM DROPPED!! " + match.emblemId1);
        ConfigManager::DATA_GAMESAVE.Set("droppedEmblem", true);
        // AddEmblem books the emblem here, which is why Pay lists it after the inventory has been
        // filled. The gold it returns joins the payout in ListItems.
        match.emblemDupGold = ConfigManager::AddEmblem(match.emblemId1, match.char1->emblemLevel);
    } else if (Mode() == GameType::Galaxy && Random::Game().Value() <= ConfigManager::expFragDropRate) {
        const HeroStats& enemy = *GameManager::SetUp().char1stats;
        fragmentId = ConfigManager::GetExpFragDropId(enemy.heroClass, enemy.powerRating,
                                                     GameManager::SetUp().char0stats->powerRating,
                                                     GameManager::SetUp().selectedStarSystemIndex);
    }
}

void MatchRewards::Pay() {
    // With 100 gold and a prd of 0.5 this pays (100 + 50) * 0.8 = 120. Emblem gold is added later
    // and is not scaled.
    match.rewardGold = (match.rewardGold + Round(prd * match.rewardGold)) * kGoldPaidShare;
    // Based on the gold as paid, so prd and the paid share count for reputation too.
    match.rewardRep = match.rewardGold * ConfigManager::rewardRepPerGold;
    if (match.isFirstTimeWinThisNode) {
        match.rewardRep = std::ceil(match.rewardRep * ConfigManager::galaxyFirstKillRewardMult);
    }
    // Has to fill the list before it goes to the inventory.
    ListItems();
    ConfigManager::AddItemsToInventory(match.rewardItems, SourceOf(Mode()));

    // What joins the list from here on is booked by a rule of its own.
    if (hasEmblem) match.rewardItems.Set("emblem_" + match.emblemId1, match.char1->emblemLevel);
    if (Mode() == GameType::Arena) PayArenaDrops();
    PayExperience();
}

void MatchRewards::ListItems() {
    Json& items = match.rewardItems;
    if (GameManager::SetUp().fixedRewards) {
        // Fixed rewards replace whatever was gathered, a versus cube included, and a loss leaves
        // the list empty. The gold, glory and fragments below are then not listed, but Pay still
        // adds experience.
        items = Json::Object();
        if (!isWin) return;
        for (const auto& [itemId, amount] : *GameManager::SetUp().fixedRewards) items.Set(itemId, amount);
        return;
    }
    items.Set("gold", match.rewardGold + static_cast<float>(match.emblemDupGold));
    items.Set("glory", match.rewardGlory);
    items.Set("rep", match.rewardRep);
    items.Set("frag_destiny", match.rewardFragDestiny);
    if (!fragmentId.empty()) items.Set(fragmentId, 1);
}

void MatchRewards::PayArenaDrops() {
    const Json drops = ConfigManager::CONFIG_Equips["arena"];
    std::vector<float> weights;
    for (const Json& drop : drops.Values()) weights.push_back(drop["dropRate"].ToFloat());
    // The chance of nothing goes in as one more weight after the drops. With 3 drops, index 3
    // therefore means an empty roll.
    weights.push_back(ConfigManager::CONFIG_Arena["noDropChance"].ToFloat());

    // Arena drops go to the inventory of the selected rank type, apart from the one that Pay
    // fills.
    const Json inventory = ConfigManager::DATA_GAMESAVE["arena"][EnumName(FirebaseMP::selectedRankType)]["inventory"];
    for (int roll = ConfigManager::CONFIG_Arena["dropRolls"].ToInt(); roll > 0; --roll) {
        const int index = Utils::RollChance(weights);
        if (index < 0 || index == drops.Count()) continue;
        match.rewardItems.Set(drops.GetKeyByIndex(index), 1);
        AddOrSetInt(inventory, drops.GetKeyByIndex(index), 1);
    }
}

void MatchRewards::PayExperience() {
    // A base of 50 and a prd of 0.2 give 60 for a win and 6 for a loss, before the hero's rate,
    // the match's multiplier and the VIP factor.
    float exp = Round(baseWin + baseWin * prd);
    if (match.isFirstTimeWinSystemBoss) exp += static_cast<float>(ConfigManager::firstTimeWinSystemBossBonus);
    Log::Info(Format("REWARD EXP {} PRD {} dif {} ftsb {}", exp, prd, match.enPR - match.myPR,
                     match.isFirstTimeWinSystemBoss));
    if (!isWin) exp *= kLossExpShare;
    const StatTable& stats = match.char0->heroStats->finalStats;
    // A hero without this stat keeps the amount as it is.
    if (stats.contains(HeroStatId::ExpRate)) exp *= stats.at(HeroStatId::ExpRate);
    match.rewardExp = exp * match.expMult * VipFactor();

    match.rewardItems.Set("exp", match.rewardExp);
    // The same amount goes in full to the hero and to the account, and is then handed to ShareExp.
    ConfigManager::AddExp(GameManager::SetUp().char0stats->heroId, match.rewardExp);
    AddOrSetFloat(ConfigManager::DATA_GAMESAVE, "accountExp", match.rewardExp);
    ConfigManager::ShareExp(match.rewardExp, match.char0->Name(), Mode() == GameType::Galaxy);
}
