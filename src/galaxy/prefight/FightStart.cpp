#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/GalaxyTeam.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/tutorial/TutorialManagerGUI.h"

namespace {
constexpr int kMostTagHeroes = 3;
constexpr float kWeakenedLordPower = 0.5f;

/// An enemy keeps the damage that it took only while the player stays with it.
void MarkAsFought(const GalaxyEnemyNode& node) {
    const Json save = ConfigManager::DATA_GAMESAVE;
    if (save["currentNodeId"].ToString() != node.Name()) save.Set("currentEnemyHealth", 1);
    save.Set("currentNodeId", node.Name());
    save.Set("currentNodeGID", node.nodeGID);
}

void DescribeOpponent(const GalaxyEnemyNode& node) {
    GameManager::aiPowerMult = node.powerMult;
    GameManager::aiUpgradeLevel = node.upgrade;
    GameManager::aiExpLevel = node.level;
    GameManager::aiLevel = node.aiLevel;
    GameManager::aiLevelAdd = node.aiLevelAdd;
    GameManager::isGalaxyAwaken = node.isAwaken;
    GameManager::isGalaxySonicBlastUnlocked = node.isSonicBlastUnlocked;
    GameManager::canKnockdown = node.canKnockdown;
    GameManager::canUseHeavy = node.canUseHeavy;
    GameManager::canDefMultiKnockdown = node.canDefMultiKnockdown;
    GameManager::canUseMultiKnockdown = node.canUseMultiKnockdown;
    GameManager::canUseShield = node.canUseShield;
    GameManager::canUseSkill1 = node.canUseSkill1;
    GameManager::canUseSkill2 = node.canUseSkill2;
    GameManager::canUseSkill3 = node.canUseSkill3;
    GameManager::isScannedNode = node.isScanned;
    GameManager::isPlanetBoss = node.isBoss;
    const std::vector<std::pair<std::string, int>> rewards(node.fixedRewards.begin(), node.fixedRewards.end());
    GameManager::fixedRewards = rewards.empty() ? std::nullopt : std::optional(rewards);
}
}  // namespace

void FormVSGalaxy::WriteMatchSetUp() const {
    const PlanetAddress place = FormLanding::Address();
    DescribeOpponent(*enemy);
    GameManager::selectedStarSystem = place.SystemId();
    GameManager::selectedStarSystemIndex = place.system;
    GameManager::selectedPlanet = place.PlanetId();
    GameManager::selectedPlanetIndex = place.planet;
    GameManager::isSystemBoss = place.IsLord();
    GameManager::systemBossWeakened =
        place.IsLord() && ConfigManager::GetSystemBossPowerMult(place.SystemId()) <= kWeakenedLordPower;
    GameManager::teamHeroIndex = sttHeroOnTeamSelect;
}

void FormVSGalaxy::OnClickStartGame() const {
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenActionPhase);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenActionPhase_FirstBoss);
    // An anomaly is on no map, and must not disturb a run that is still open.
    if (!enemy->isScanned) MarkAsFought(*enemy);
    WriteMatchSetUp();

    GUIManager2::Team team;
    for (int slot = 0; slot < GalaxyTeam::Size() && Count(team) < kMostTagHeroes; ++slot) {
        if (enemy->isScanned ? GalaxyTeam::HasHero(slot) : slot == sttHeroOnTeamSelect)
            team.push_back(HeroStats::GetPlayerHeroStats(GalaxyTeam::Slot(slot), GameType::Galaxy, enemy->heroId));
    }
    if (enemy->isScanned) Log::Info("Start scanned game: heroes: 1");
    GUIManager2::instance()->StartGame(enemy->isScanned ? GameType::Scanned : GameType::Galaxy,
                                       "Map" + FormLanding::Address().Config()["type"].ToString(), enemy->isScanned,
                                       team, {enemyStats});
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::FightFirstEnemy);
}
