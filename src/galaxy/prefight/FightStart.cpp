/*
 * Starts a match from the pre-fight screen. A click notes the enemy in the save, gathers the
 * heroes, and hands GUIManager2 the team, the enemy's stats and a MatchSetUp built from the enemy
 * node and the landing address. The stats are those that ResetPowerUp last worked out, so a hero
 * must have been selected first.
 */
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
    // The name has to be compared before it is overwritten below. A different node starts at 1,
    // full health; the same node keeps the health it was left with.
    if (save["currentNodeId"].ToString() != node.Name()) save.Set("currentEnemyHealth", 1);
    save.Set("currentNodeId", node.Name());
    save.Set("currentNodeGID", node.nodeGID);
}

void DescribeOpponent(MatchSetUp& setUp, const GalaxyEnemyNode& node) {
    setUp.aiPowerMult = node.powerMult;
    setUp.aiUpgradeLevel = node.upgrade;
    setUp.aiExpLevel = node.level;
    setUp.aiLevel = node.aiLevel;
    setUp.aiLevelAdd = node.aiLevelAdd;
    setUp.isGalaxyAwaken = node.isAwaken;
    setUp.isGalaxySonicBlastUnlocked = node.isSonicBlastUnlocked;
    setUp.canKnockdown = node.canKnockdown;
    setUp.canUseHeavy = node.canUseHeavy;
    setUp.canDefMultiKnockdown = node.canDefMultiKnockdown;
    setUp.canUseMultiKnockdown = node.canUseMultiKnockdown;
    setUp.canUseShield = node.canUseShield;
    setUp.canUseSkill1 = node.canUseSkill1;
    setUp.canUseSkill2 = node.canUseSkill2;
    setUp.canUseSkill3 = node.canUseSkill3;
    setUp.isScannedNode = node.isScanned;
    setUp.isPlanetBoss = node.isBoss;
    const std::vector<std::pair<std::string, int>> rewards(node.fixedRewards.begin(), node.fixedRewards.end());
    // An empty list becomes no value at all, so the match can tell that nothing is fixed.
    setUp.fixedRewards = rewards.empty() ? std::nullopt : std::optional(rewards);
}
}  // namespace

MatchSetUp FormVSGalaxy::DescribeMatch() const {
    const PlanetAddress place = FormLanding::Address();
    MatchSetUp setUp;
    DescribeOpponent(setUp, *enemy);
    setUp.selectedStarSystem = place.SystemId();
    setUp.selectedStarSystemIndex = place.system;
    setUp.selectedPlanet = place.PlanetId();
    setUp.selectedPlanetIndex = place.planet;
    setUp.isSystemBoss = place.IsLord();
    // Exactly 0.5 already counts as weakened, and a planet that is not the lord's never does.
    setUp.systemBossWeakened =
        place.IsLord() && ConfigManager::GetSystemBossPowerMult(place.SystemId()) <= kWeakenedLordPower;
    setUp.teamHeroIndex = sttHeroOnTeamSelect;
    return setUp;
}

void FormVSGalaxy::OnClickStartGame() const {
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenActionPhase);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenActionPhase_FirstBoss);
    // An anomaly is on no map, and must not disturb a run that is still open.
    if (!enemy->isScanned) MarkAsFought(*enemy);

    GUIManager2::Team team;
    for (int slot = 0; slot < GalaxyTeam::Size() && Count(team) < kMostTagHeroes; ++slot) {
        // An anomaly is fought by the first three filled slots: with 0, 1, 3 and 4 filled, heroes
        // 0, 1 and 3 go. Any other enemy meets the selected hero alone, so the team has one
        // member.
        if (enemy->isScanned ? GalaxyTeam::HasHero(slot) : slot == sttHeroOnTeamSelect)
            team.push_back(HeroStats::GetPlayerHeroStats(GalaxyTeam::Slot(slot), GameType::Galaxy, enemy->heroId));
    }
    if (enemy->isScanned) Log::Info("Start scanned game: heroes: 1");
    GUIManager2::instance()->StartGame(enemy->isScanned ? GameType::Scanned : GameType::Galaxy,
                                       "Map" + FormLanding::Address().Config()["type"].ToString(), enemy->isScanned,
                                       team, {enemyStats}, DescribeMatch());
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::FightFirstEnemy);
}
