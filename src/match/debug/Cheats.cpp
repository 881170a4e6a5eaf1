/*
 * Implements the debug button handlers of `IngameGUIManager`. Most hand straight over to
 * `ConfigManager` and so act on the player's data, while the watch and god-like handlers act on
 * the match in progress and need a live `GameManager`.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/pause/IngameGUIManager.h"

namespace {

constexpr float kCheatExp = 500;

}  // namespace

void IngameGUIManager::OnClickDebugUnlockHeroes() { ConfigManager::DebugUnlockHeroes(); }

void IngameGUIManager::OnClickDebugUnlockStarSystems() { ConfigManager::DebugUnlockStarSystems(); }

void IngameGUIManager::OnClickDebugUnlockHeroSlots() { ConfigManager::DebugUnlockHeroSlots(); }

void IngameGUIManager::OnClickDebugSetHeroesMaxLevel() { ConfigManager::DebugSetHeroesMaxLevel(); }

void IngameGUIManager::OnClickDebugAddHeroesExp() { ConfigManager::DebugAddHeroesExp(); }

void IngameGUIManager::OnClickDebugAddResources() { ConfigManager::DebugAddResources(); }

void IngameGUIManager::OnClickDebugResetAll() { ConfigManager::ResetAll(); }

void IngameGUIManager::OnClickDebugWatch() { GameManager::instance()->StartWatch(); }

void IngameGUIManager::OnClickDebugAddExp() {
    // The experience goes to the hero that the match was set up with as `char0`.
    ConfigManager::AddExp(GameManager::SetUp().char0stats->heroId, kCheatExp);
}

void IngameGUIManager::OnClickDebugResetCD() { ConfigManager::DebugResetCooldowns(); }

void IngameGUIManager::OnClickDebugGodLike() {
    BaseCharacter& player = *GameManager::instance()->char0;
    BaseCharacter& enemy = *GameManager::instance()->char1;
    player.powerRating = static_cast<float>(GameManager::aiPowerRating);
    player.isImmortal = player.isTransForever = true;
    player.SetUltiCharge(1);
    enemy.prDiffResistBonus = 0;
    // An enemy with 300 against a player's 200 drops to 100; one with 200 or less keeps its own.
    if (enemy.maxHealth > player.maxHealth) enemy.maxHealth = player.maxHealth / 2;
    // Multiplies what is there, so each further click doubles it again: 1, 2, 4.
    enemy.damageTakenMult *= 2;
}
