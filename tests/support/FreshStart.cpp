/*
 * Wipes what one test leaves in the process before the next one starts. The first test start
 * records the game's class-wide fields as a list of restoring functions; each test start runs that
 * list and then resets the engine's own shared state. Each test end quits the world and uninstalls
 * store, network and host. GoogleTest calls OnTestStart before it builds a test's fixture and
 * OnTestEnd after it has destroyed it, so a fixture may boot a game in its constructor.
 */
#include "support/FreshStart.h"

#include <functional>
#include <vector>

#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/UserStats.h"
#include "arena/popups/PopUpFindMatch.h"
#include "arena/popups/PopUpLeaderBoard.h"
#include "arena/popups/PopUpLoginFB.h"
#include "arena/screens/FormVSArena.h"
#include "data/AnalyticManager.h"
#include "data/BootWatch.h"
#include "data/BufferManager.h"
#include "data/ConfigManager.h"
#include "data/DebugManager.h"
#include "data/InputManager.h"
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/net/Http.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "galaxy/FormLanding.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/versus/FormVersus2.h"
#include "host/headless/HeadlessHost.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/TopBar.h"
#include "progression/cubes/CubeComponentSpin.h"
#include "progression/cubes/FormCube.h"
#include "progression/cubes/FormCubeSpin.h"
#include "progression/powerup/FormUpdate.h"
#include "store/PopUpStarterPack.h"
#include "store/Purchaser.h"
#include "store/crossads/CrossAdsDebug.h"

namespace {

/// Class-wide fields as the program found them, to be put back.
class Kept {
public:
    // Each argument may have its own type; the fold hands them to AddOne from left to right. A
    // temporary is refused, and a const field fails at the assignment in AddOne.
    template <class... Fields>
    void Add(Fields&... fields) {
        (AddOne(fields), ...);
    }
    void Restore() const {
        for (const std::function<void()>& restore : restores_) restore();
    }

private:
    // As a non-template, this overload wins over the template below for a Json. Copies of a Json
    // share their contents, which is how UseTables in SmallGame.cpp completes a hero through a
    // const reference, so a clone is needed to keep later edits of the field out of the snapshot.
    static Json Copy(const Json& value) { return value.Clone(); }
    // Returns a reference; the construction or assignment in AddOne makes the copy. That copy goes
    // only as deep as the type's own: a pointer field gets its address back, not the state of the
    // object behind it.
    template <class T>
    static const T& Copy(const T& value) {
        return value;
    }
    // The field is held by reference and must still exist at each Restore, as a static member
    // does.
    template <class T>
    void AddOne(T& field) {
        // A Json is cloned twice. The clone at capture cuts the tie to the live field, and the
        // clone at restore cuts it again; without the second, a test would edit `start` itself.
        // With a field at {a: 1}, a test that sets a to 2 changes its own clone, and the next
        // restore gives {a: 1} again.
        restores_.push_back([&field, start = T(Copy(field))] { field = Copy(start); });
    }

    std::vector<std::function<void()>> restores_;
};

// Must run before a test changes a field, because whatever a field holds at this moment becomes
// its starting value for the whole run. The result can be moved freely: its functions refer to the
// game's fields and not to this local.
Kept KeepTheGamesState() {
    Kept kept;
    // A field missing from these lists keeps what one test gave it, and the next test's outcome
    // then depends on the order of the run.
    kept.Add(FirebaseMP::serverId, FirebaseMP::flatRankConfig, FirebaseMP::arenaItemConfig, FirebaseMP::arenaExpire,
             FirebaseMP::buffTimeMult, FirebaseMP::maxUsersPerArena, FirebaseMP::maxStreak, FirebaseMP::baseMmrMod,
             FirebaseMP::mmrDifRate, FirebaseMP::aiGameDelay, FirebaseMP::aiItemDelay, FirebaseMP::itemDelayDecrPerRank,
             FirebaseMP::aiWinRate, FirebaseMP::aiWinRatePerRank, FirebaseMP::bvRemoteConfig, FirebaseMP::testEnabled,
             FirebaseMP::isInArena, FirebaseMP::selectedRankType, FirebaseMP::myArena, FirebaseMP::matchedEnemy,
             FirebaseMP::currentArenaState, FirebaseMP::isSyncingHost, FirebaseMP::isRefreshingRank,
             FirebaseMP::isGettingAMems, FirebaseMP::isFinishingArena, FirebaseMP::OnFinishArena,
             FirebaseMP::OnClientFinishArena, FirebaseMP::OnUpdate, FirebaseMP::OnLogKicked, FirebaseMP::myUser,
             FirebaseMP::authMethod, FirebaseMP::lastMemberList);
    kept.Add(MPLeaderboard::dicSetScore);
    kept.Add(UserStats::myStats);
    kept.Add(PopUpFindMatch::isCompleted);
    kept.Add(PopUpLeaderBoard::lastTimeLoad, PopUpLeaderBoard::listUsersTop);
    kept.Add(PopUpLoginFB::formToOpen);
    kept.Add(FormVSArena::resultFindMatch);
    kept.Add(AnalyticManager::isOnAnalyticVersion);
    kept.Add(BufferManager::loaded, BufferManager::toGame, BufferManager::debugTracking,
             BufferManager::useVersusCooldown);
    // LoadSmallGame replaces the save, the quest data, the VIP benefit and LOADED_ALL, and
    // Sparring sets globalDamageMult, darkBacktrackRate and bloodVampireChance. Without these
    // entries a later test would play under those values.
    kept.Add(
        ConfigManager::LOADED_ALL, ConfigManager::loadFailure, ConfigManager::recoveryNotice, ConfigManager::isTest,
        ConfigManager::isOnEditor, ConfigManager::arenaEnabled, ConfigManager::isOnGUITutorial,
        ConfigManager::gameTypeJustPlay, ConfigManager::CONFIG_GALAXY, ConfigManager::CONFIG_TOOLTIP,
        ConfigManager::CONFIG_HELP, ConfigManager::CONFIG_ACHIEVEMENTS, ConfigManager::CONFIG_Equips,
        ConfigManager::CONFIG_Game, ConfigManager::CONFIG_Tips, ConfigManager::CONFIG_GiftCode,
        ConfigManager::CONFIG_VIP, ConfigManager::CONFIG_Arena, ConfigManager::CONFIG_VideoGift,
        ConfigManager::CONFIG_Tutorials, ConfigManager::CONFIG_TutorialsGUI, ConfigManager::CONFIG_Upgrades,
        ConfigManager::CONFIG_IAP, ConfigManager::CONFIG_GachaComponent, ConfigManager::CONFIG_DailyQuest,
        ConfigManager::CONFIG_DailyReward, ConfigManager::CONFIG_AI, ConfigManager::CONFIG_CHARACTERS,
        ConfigManager::CONFIG_SKILLS, ConfigManager::aiSkillUnlockPower, ConfigManager::maxAIPowerRating,
        ConfigManager::diamondGainMult_Achievement, ConfigManager::diamondGainMult_DailyQuest,
        ConfigManager::diamondGainMult_VideoGift, ConfigManager::diamondGainMult_ArenaSeason,
        ConfigManager::diamondGainMult_APBonusVideo, ConfigManager::diamondGainMult_StorePromo,
        ConfigManager::diamondGainMult_DailyReward, ConfigManager::diamondCostMult_VersusRefresh,
        ConfigManager::diamondCostMult_DailyQuestRefresh, ConfigManager::goldCostMult_UseExpFrag,
        ConfigManager::goldCostMult_GalaxyReviveAP, ConfigManager::galaxyFirstKillRewardMult, ConfigManager::expDifRate,
        ConfigManager::expForTeamMembers, ConfigManager::firstTimeWinSystemBossBonus,
        ConfigManager::rewardGalaxyMinGold, ConfigManager::rewardGalaxyMaxGold, ConfigManager::rewardRepPerGold,
        ConfigManager::upgradePriceBase, ConfigManager::upgradePriceRate, ConfigManager::upgradeRepPerGold,
        ConfigManager::videoReduceUpgradingTime, ConfigManager::staminaPerSec, ConfigManager::staminaCostInit,
        ConfigManager::staminaCostPerSlot, ConfigManager::scanEpicChance, ConfigManager::scansPerDay,
        ConfigManager::scanCostBase, ConfigManager::scanCostIncr, ConfigManager::epicHeroVersusIndex,
        ConfigManager::minLoadTime, ConfigManager::switchDelay, ConfigManager::planetBonus_Ice_Cold,
        ConfigManager::planetBonus_Blood_Vampire, ConfigManager::planetBonus_Toxic_DoT,
        ConfigManager::planetBonus_Dark_Backtrack, ConfigManager::classOppositionBonus, ConfigManager::globalDamageMult,
        ConfigManager::jumpOnKnockedDownBonus, ConfigManager::armorInitFactor, ConfigManager::armorTensIncr,
        ConfigManager::maxArmorPRdif, ConfigManager::maxEPRdif_add, ConfigManager::maxEPRdif_mul,
        ConfigManager::systemBossOnlyPRdif, ConfigManager::enemyOnlyPRdif, ConfigManager::darkBacktrackRate,
        ConfigManager::toxicSpellBonus, ConfigManager::bloodVampireRate, ConfigManager::bloodVampireChance,
        ConfigManager::spellUpgradeManaRate, ConfigManager::DATA_GAMESAVE, ConfigManager::playerId,
        ConfigManager::startVersion, ConfigManager::charId, ConfigManager::checkedPushNotification,
        ConfigManager::SETTING_Grass, ConfigManager::SETTING_Leaf, ConfigManager::SETTING_Distortion,
        ConfigManager::SETTING_Lightshaft, ConfigManager::SETTING_Lockfps, ConfigManager::maxScreenHeight,
        ConfigManager::currencyTypeIcons, ConfigManager::itemIcons, ConfigManager::mergedInventoryConfig,
        ConfigManager::categorizedInventoryConfig, ConfigManager::storeCategoryIds, ConfigManager::limitedShopItems,
        ConfigManager::inventorySaveData, ConfigManager::promoStarterPackIds, ConfigManager::promoDailyPackIds,
        ConfigManager::promoGroupConfig, ConfigManager::curPopUpSaleQueue, ConfigManager::isAdsEnabled,
        ConfigManager::upgradingList, ConfigManager::accountLevelExpReqMono, ConfigManager::accountLevelExpReqTotal,
        ConfigManager::myVIPBenefit, ConfigManager::CONFIG_SmallSkillData, ConfigManager::dailyQuestsData,
        ConfigManager::achievementsData, ConfigManager::achievementsListData, ConfigManager::versusCooldown,
        ConfigManager::isUnlockNewStar, ConfigManager::mapPool, ConfigManager::dailyGoldClaimed,
        ConfigManager::dailyDiamondClaimed, ConfigManager::isLoggedInDebug, ConfigManager::debugLoginId);
    kept.Add(DebugManager::savedLog);
    kept.Add(InputManager::isKeysEnabled);
    kept.Add(PoolManager::POOLtemplate);
    kept.Add(BaseCharacter::myLastSelectedSkillSlot);
    kept.Add(CharController::minAnalogDashRange);
    kept.Add(FormLanding::sttChapter, FormLanding::sttPlanet, FormLanding::idListMap, FormLanding::nodeListAll);
    kept.Add(FormPlanet::idPlanetSelect);
    kept.Add(FormChapter::idChapterSelect);
    kept.Add(FormVersus2::idCardActive, FormVersus2::idHeroActive);
    // Sparring's constructor sets handedOver and then waits for isGameStarted. A true left over
    // from an earlier fight could end that wait before the new fight has begun.
    kept.Add(GameManager::handedOver, GameManager::maxCharDistance, GameManager::mapWidth, GameManager::mapHeight,
             GameManager::hitZoneLevel0, GameManager::hitZoneLevel1, GameManager::isGameStarted,
             GameManager::isTutorial, GameManager::tutId, GameManager::debugDisableTut, GameManager::aiPowerRating,
             GameManager::justDisconnected, GameManager::justDefeatedSystemBoss1st, GameManager::showSalePopUp,
             GameManager::gameTime);
    kept.Add(GUIManager2::isFirstLoad, GUIManager2::isFirstDailyAppLaunch, GUIManager2::guiHalfSize,
             GUIManager2::formCurrent, GUIManager2::formLast, GUIManager2::listHerosRareUp,
             GUIManager2::listHerosRareDown, GUIManager2::listHerosPowerUp, GUIManager2::listHerosPowerDown);
    kept.Add(SceneLoadingBar::isShown);
    kept.Add(TopBar::backFormSpec, TopBar::backTab);
    kept.Add(CubeComponentSpin::isStop, CubeComponentSpin::isDecreaseVelocity, CubeComponentSpin::velocity);
    kept.Add(FormCube::cubeComponentInfoList);
    kept.Add(FormCubeSpin::idCube, FormCubeSpin::indexReward);
    kept.Add(FormUpdate::idHeroActive);
    kept.Add(PopUpStarterPack::pool, PopUpStarterPack::idPack);
    kept.Add(Purchaser::currentIAPLocation);
    kept.Add(CrossAdsDebug::enableLog);
    kept.Add(ConfigManager::baseHeroIds, ConfigManager::hitReduceShieldCD);
    return kept;
}

}  // namespace

void FreshStart::OnTestStart(const testing::TestInfo&) {
    // Initialised once, on the first call, and so before the first test's body; later calls go
    // straight to Restore.
    static const Kept atStart = KeepTheGamesState();
    atStart.Restore();
    // The last test's World::Quit ran after its error count was compared, so an error raised while
    // quitting would still be counted here and fail this test.
    Errors::Clear();
    // A new process is in its boot until a scene is in the player's hands.
    BootWatch::Begin();
    // A fixed noon and a fixed seed let what depends on time or chance repeat from run to run, in
    // a test run alone as in the whole suite.
    Clock::Set(DateTime(2026, 1, 1, 12));
    Random::Seed(1);
    Time::Restart();
    InputFeed::Reset();
    Probe::diary.clear();
    World::SetFocus(true);
    Resources::Reset();
    HeadlessHost::Get().record = {};
}

void FreshStart::OnTestEnd(const testing::TestInfo&) {
    // Listeners get the end of a test in the reverse of the order in which main appended them, so
    // EngineErrorWatch has compared its count before this runs. The world quits first, while
    // store, network and host are still installed for whatever its shutdown calls.
    World::Quit();
    KeyValueStore::Install(nullptr);
    Http::Install(nullptr);
    Host::Install(nullptr);
}
