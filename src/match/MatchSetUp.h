#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/GameType.h"

class HeroStats;
enum class TutorialActionGUI;

/// What the menus hand over to the match scene: one value, set back to these defaults whenever the menu scene starts,
/// filled in by the screen that starts a match and read by the match, its fighters and its enemy's controller.
struct MatchSetUp {
    using HeroStatsList = std::vector<std::shared_ptr<HeroStats>>;

    GameType gameType = GameType::Training;
    /// Empty means the training map.
    std::string mapId;
    bool isTagTeam = false;
    /// Of each side's active fighter. Null lets the set-up choose the hero.
    std::shared_ptr<HeroStats> char0stats, char1stats;
    /// Up to three members; the first one starts.
    HeroStatsList tagTeam0HeroStats, tagTeam1HeroStats;
    /// Factors on each side's health.
    float char0Handicap = 1, char1Handicap = 1;

    /// The enemy's fixed level, or -1 to let its controller derive one, to which `aiLevelAdd` is added.
    int aiLevel = -1, aiLevelAdd = 0;
    /// What the enemy may do: 0 or 1 forces it, and -1 leaves it to the difficulty table.
    int canKnockdown = -1, canUseHeavy = -1, canDefMultiKnockdown = -1, canUseMultiKnockdown = -1, canUseShield = -1,
        canUseSkill1 = -1, canUseSkill2 = -1, canUseSkill3 = -1;
    float aiPowerMult = 1;
    /// The enemy fighter writes back the upgrade level that it was given when it loads its stats.
    int aiUpgradeLevel = 0, aiExpLevel = 0;
    bool isGalaxyAwaken = false, isGalaxySonicBlastUnlocked = false;
    /// How far a story match's enemy has come.
    float stageLevel = 0;

    /// The slot of the player's hero in the galaxy team.
    int teamHeroIndex = -1;
    bool isPlanetBoss = false, isSystemBoss = false, systemBossWeakened = false, isScannedNode = false;
    std::string selectedStarSystem, selectedPlanet;
    int selectedStarSystemIndex = 0, selectedPlanetIndex = 0;
    /// Item ids and amounts that take the place of the usual rewards.
    std::optional<std::vector<std::pair<std::string, int>>> fixedRewards;

    /// The number of the versus bout, from 1, and the opponents still in its pool; the next bout moves both on.
    int versusGameIndex = 0;
    std::vector<std::string> versusHeroIds;
    /// From 0 on this is watch mode, and the index of the next map.
    int currentIntroMapIndex = -1;
    /// The step of the menu tutorial that was running when the match began.
    std::string onGoingTutIdGUI;
    TutorialActionGUI onGoingTutActionGUI{};
    /// Of the previous round in training and watch mode.
    std::string lastGameLoserId;
    int lastGameLoserTeam = -1;

    /// The first of each team starts, or none for an empty team; a tag-team match hands both whole teams over, and
    /// otherwise they keep what they held.
    void HandOverTeams(bool tagTeam, const HeroStatsList& team0, const HeroStatsList& team1) {
        char0stats = team0.empty() ? nullptr : team0.front();
        char1stats = team1.empty() ? nullptr : team1.front();
        isTagTeam = tagTeam;
        if (!tagTeam) return;
        tagTeam0HeroStats = team0;
        tagTeam1HeroStats = team1;
    }
};
