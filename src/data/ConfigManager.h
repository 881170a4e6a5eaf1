#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/AccountExpType.h"
#include "data/Achievement.h"
#include "data/CurrencyType.h"
#include "data/GameEvent.h"
#include "data/GameType.h"
#include "data/HeroClass.h"
#include "data/HeroSprite.h"
#include "data/HeroStatId.h"
#include "data/IAPLocation.h"
#include "data/ItemSource.h"
#include "data/ScreenIds.h"
#include "data/VIPBenefit.h"
#include "data/VideoReward.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/scene/Behaviour.h"
#include "skills/SkillData.h"

class GalaxyEnemyNode;
class HeroStats;
class PlanetMap;
class SceneLoadingBar;
class Sprite;
struct MatchFacts;
struct PlayedHero;

/// The game's tables, the player's save, and every rule that changes the save. Each section below has a source file
/// of its name in config/. A rule changes the save in memory, and stores it only where its comment or a `save`
/// argument says so. The one object, placed in the boot scene, loads everything and then keeps the timers going.
class ConfigManager : public Behaviour {
public:
    // ---- Startup ----

    static Ref<ConfigManager> instance() { return instance_; }
    static inline Ref<ConfigManager> instance_;
    /// Until the tables and the save are loaded no rule may run, and nothing is stored.
    static inline bool LOADED_ALL = false;
    /// Why the game cannot start; empty when all is well.
    static inline std::string loadFailure;
    /// What the player must be told about a damaged save; empty when all is well.
    static inline std::string recoveryNotice;
    /// The boot scene marks a test build.
    static inline bool isTest = false;
    /// The development environment. No shipped host is one.
    static inline bool isOnEditor = false;
    static inline bool arenaEnabled = false;
    static inline bool isOnGUITutorial = false;
    static inline GameType gameTypeJustPlay = GameType::Training;
    Ref<SceneLoadingBar> sceneLoading;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    /// Loads the tables, then the newest save that loads. On failure the store is left as it was.
    static void LoadAll();
    /// Migrates `save`, makes it `DATA_GAMESAVE` and rebuilds all that derives from it.
    static void AdoptSave(const Json& save);
    /// Adopts a stored text, or the default save for none, and reads all that the boot reads of it. A value that
    /// cannot be read is taken from the first of the older `copies` that holds it soundly.
    static void LoadSaveText(const std::string& text, const std::vector<std::string>& copies = {});
    /// Keeps the save as this start loaded it as the copy that a damaged save gives way to: once the start reached the
    /// menus or the match, since a start that fails later proves nothing of it.
    static void KeepLoadedCopy();

    // ---- Timers ----

    void OnStart() override;
    void OnFixedStep() override;
    /// Zeroes the counters of the day, once a date unless `forced`, and saves.
    static void DailyRefresh(bool forced);
    static int GetDaysFromFirstLaunch();
    /// The date that day-by-day rules go by: the clock's, or the latest this save has seen while the clock stands
    /// earlier, so that a clock set back starts no day again. A later date is recorded in the save.
    static DateTime LatestDay();
    static bool hasInternet();
    static bool IsMatchRunning();

    // ---- Tables ----

    static inline Json CONFIG_GALAXY, CONFIG_TOOLTIP, CONFIG_HELP, CONFIG_ACHIEVEMENTS, CONFIG_Equips, CONFIG_Game,
        CONFIG_Tips, CONFIG_GiftCode, CONFIG_VIP, CONFIG_Arena, CONFIG_VideoGift, CONFIG_Tutorials, CONFIG_TutorialsGUI,
        CONFIG_Upgrades, CONFIG_IAP, CONFIG_GachaComponent, CONFIG_DailyQuest, CONFIG_DailyReward, CONFIG_AI,
        CONFIG_CHARACTERS, CONFIG_SKILLS;
    /// The power rating from which a computer hero may use each skill slot.
    static inline std::vector<int> aiSkillUnlockPower;
    static inline int maxAIPowerRating = 0;

    /// Every hero of the game.
    static std::vector<std::string> baseHeroIds;
    static const std::vector<std::string> baseMapIds, fullMapIds, bossMapIds;
    /// The six stats that can be upgraded.
    static const std::vector<std::string> statIds;
    /// Class names by class index.
    static const std::vector<std::string> heroClasses;
    /// What the player reads for each class, by class index.
    static const std::vector<std::string> heroClassTitles;

    /// Where the tables are, among the resources.
    static constexpr std::string_view kConfigFolder = "Configs/";
    /// Parses "Configs/<name>.json" afresh.
    static Json LoadConfig(std::string_view name);
    /// Each table's field, with the name of its file.
    static std::vector<std::pair<Json*, std::string_view>> NamedTables();
    /// Reads every table and works out all that needs no save.
    static void LoadTables();
    /// Holds the tables as their files stand to the rules on them, and throws the first fault with its file and line.
    static void CheckTables();
    static void ApplyDiamondGainMult();
    static void ApplyGoldCostMult();
    /// Once the start has read them, the tables only change by a copy: a write to one throws, naming its file and line.
    static void FreezeTables();

    // ---- Tunables ----

    /// Replaces the defaults of this group by the tables' values; a missing key throws.
    static void LoadTunables();
    static inline float diamondGainMult_Achievement = 1, diamondGainMult_DailyQuest = 1, diamondGainMult_VideoGift = 1,
                        diamondGainMult_ArenaSeason = 1, diamondGainMult_APBonusVideo = 1,
                        diamondGainMult_StorePromo = 1, diamondGainMult_DailyReward = 1;
    static inline float diamondCostMult_VersusRefresh = 1, diamondCostMult_DailyQuestRefresh = 1;
    static inline float goldCostMult_UseExpFrag = 1, goldCostMult_GalaxyReviveAP = 1;
    static inline float galaxyFirstKillRewardMult = 0, expDifRate = 0.001f, expForTeamMembers = 0.5f;
    static inline int firstTimeWinSystemBossBonus = 300, rewardGalaxyMinGold = 50, rewardGalaxyMaxGold = 500;
    static inline float rewardRepPerGold = 0.05f;
    static inline float upgradePriceBase = 100, upgradePriceRate = 1.14f, upgradeRepPerGold = 0.05f;
    static inline float videoReduceUpgradingTime = 5;
    static inline float staminaPerSec = 0.01f / 180, staminaCostInit = 0.1f, staminaCostPerSlot = 0.05f;
    static inline float scanEpicChance = 0.05f;
    static inline int scansPerDay = 5, scanCostBase = 15, scanCostIncr = 5, epicHeroVersusIndex = 3;
    static inline float minLoadTime = 3, switchDelay = 3;
    static std::vector<float> hitReduceShieldCD;
    static inline float planetBonus_Ice_Cold = 0.15f, planetBonus_Blood_Vampire = 0.15f, planetBonus_Toxic_DoT = 0.15f,
                        planetBonus_Dark_Backtrack = 0.25f;
    static inline float classOppositionBonus = 0.2f, globalDamageMult = 1, jumpOnKnockedDownBonus = 5;
    static inline float armorInitFactor = 0.01f, armorTensIncr = 0.005f;
    static inline int maxArmorPRdif = 100;
    static inline float maxEPRdif_add = 220, maxEPRdif_mul = 1.6f;
    static inline bool systemBossOnlyPRdif = true, enemyOnlyPRdif = true;
    static inline float darkBacktrackRate = 0.05f, toxicSpellBonus = 1, bloodVampireRate = 0.25f,
                        bloodVampireChance = 0.1f, spellUpgradeManaRate = 1;

    // No table changes these.
    static constexpr int maxUpgradeLevel = 50, maxHeroLevel = 5, maxAccountLevel = 50, maxEmblemLevel = 1;
    static constexpr int maxAILevel = 5;
    static constexpr float maxStageLevel = 20, versusBonusIncr = 0.1f, maxVersusBonus = 2;
    static constexpr float powerRatingStatRate = 0.4f;
    static constexpr int ROUNDUP_POWERRATING_ADD = 37;
    static constexpr float expFragDropRate = 0.5f, expFragDifRate = 0.01f, expFragBaseStep = 100000,
                           expFragBaseWeight = 500;
    static constexpr int expFragNeutralCount = 6, expFragClassCount = 3, expFragBaseWeightDif = 300;
    static constexpr float groundY = -2.37f, minDashRange = 1, maxDashRange = 4, minCharGap = 0.3f, dashCooldown = 0;
    static constexpr float stunTime = 0.1f, minHeavyAttackRange = 0.5f, minDoThealth = 2;
    static constexpr float transformDur = 4, ultiChargeTakeHitRate = 2, ultiChargeHitRate = 1;
    static constexpr float MediumChargeManaRate = 0.75f, screenWidthFingerPercent = 0.065f;
    static constexpr Vec3 btnScaleHit_AP{1.08f, 1.08f, 1.08f};

    // ---- Save ----

    static constexpr std::string_view betaPrefix = "beta20171225";
    static inline Json DATA_GAMESAVE;
    static inline std::string playerId, startVersion;
    /// The hero that was selected when the save was loaded.
    static inline std::string charId;

    /// Stamps the save and stores it. Does nothing before the load has succeeded.
    static void SaveGame();
    /// Holds back every save that `changes` asks for and makes one at the end, so a kill keeps all of them or none.
    static void SaveOnceAfter(const std::function<void()>& changes);
    /// A stored document, repaired and completed from the default of the same name; the default when there is none.
    static Json LoadData(std::string_view name, bool ignorePrefix = false);
    static void SaveData(std::string_view name, const Json& data);
    static Json ValidateData(const Json& data, std::string_view name);
    static Json ValidateDataRecusive(const Json& targetData, const Json& refData);
    /// The top-level keys of a save whose values could not be read, by where their new values came from.
    struct ValueRepairs {
        std::set<std::string> fromCopy, toDefault;
    };
    /// Gives each value of `save` that cannot be read as the default's kind, or lies outside its range, the value
    /// that the first of the older `copies` holds soundly there, else the default's, and cuts texts down to size, so
    /// that one bad value costs only itself. A first-launch flag that cannot be read is decided by whether the rest of
    /// the save shows a played game.
    static ValueRepairs RepairValues(const Json& save, const Json& reference,
                                     const std::vector<std::string>& copies = {});
    /// A date that the save holds as ticks under a top-level key.
    static DateTime GetSavedDate(std::string_view key);
    /// Records the shared clock's now under a top-level key, unless the save holds a later time there: a clock set
    /// back moves no stored time back.
    static void StampSavedTime(std::string_view key);

    /// Entries of the key-value store, under `betaPrefix` unless `ignorePrefix`. `isSave` flushes the store.
    static bool HasStoreKey(std::string_view name, bool ignorePrefix = false);
    static std::string GetStoreString(std::string_view name, bool ignorePrefix = false);
    static int GetStoreInt(std::string_view name, bool ignorePrefix = false);
    static float GetStoreFloat(std::string_view name, bool ignorePrefix = false);
    static void SetStoreString(std::string_view name, std::string data, bool isSave, bool ignorePrefix = false);
    static void SetStoreInt(std::string_view name, int data, bool isSave, bool ignorePrefix = false);
    static void SetStoreFloat(std::string_view name, float data, bool isSave, bool ignorePrefix = false);
    static int PlayThrough();
    static void SetPlayThrough(int value);

    // ---- Migrations and Compensation ----

    /// Brings a save of an older version to the current layout. Each step happens once.
    static void MigrateSave();
    /// Restores heroes and wealth from the unprefixed save of an older version, and tells the player.
    static void TryCompensate();

    // ---- Presence ----

    static inline bool checkedPushNotification = false;

    void OnFocus(bool hasFocus) override;
    void OnQuit() override;
    void OnDeactivate() override;
    static void RecordLastLogin();
    /// Plans the reminders, once a run. True when the player was away long enough for a comeback reward.
    static bool CheckPushNotifications();
    /// Grants and shows the pending comeback reward, if there is one.
    static bool RewardComeback();
    /// For analytics: an event with the device and the time, and the player's standing.
    static void ReportAppEvent(std::string_view eventId);
    static void ReportPlayerProperties();
    static void ReportPlayTime();

    // ---- Settings ----

    static inline bool SETTING_Grass = false, SETTING_Leaf = true, SETTING_Distortion = false,
                       SETTING_Lightshaft = false, SETTING_Lockfps = false;
    static constexpr float refScreenHeight = 720;
    /// The most lines that are drawn.
    static inline int maxScreenHeight = 720;

    /// The stored switches, on until first written. Writing one does not apply it: `SetBGM` and the like do.
    static bool SETTING_BGM();
    static bool SETTING_SFX();
    static bool SETTING_HD();
    static void SETTING_BGM(bool isOn);
    static void SETTING_SFX(bool isOn);
    static void SETTING_HD(bool isOn);
    static void SetBGM(bool isOn);
    static void SetSFX(bool isOn);
    /// Caps the drawing at 720 lines or lifts the cap, and saves.
    static void SetHD(bool isOn);
    /// Applies the stored music and sound switches.
    static void RefreshSettings();
    /// Applies the frame rate and the stored definition.
    static void ApplySettings();

    // ---- Screens ----

    static constexpr std::string_view iconPath_item = "Prefabs/GUI2/ItemIcons/";
    static inline std::map<std::string, Ref<Sprite>, std::less<>> currencyTypeIcons;
    /// The icon of every catalogue item, hero and currency; none where the picture is missing.
    static inline std::map<std::string, Ref<Sprite>, std::less<>> itemIcons;

    static void InitCurrencyTypeIcons();
    static void InitItemIcons();
    /// Throws when the sheet lacks that picture.
    static Ref<Sprite> GetMultiSprite(std::string_view path, int index);
    static Ref<Sprite> GetHeroSprite(std::string_view heroId, HeroSprite type);
    /// The icon of a hero's skill `slot` (1 to 5), drawn from what that kind of skill does, in the hero's class colour.
    static std::string GetSkillIconPath(const std::string& heroId, int slot);
    /// Adds the click sounds to every control at or below the object; a second call adds them again.
    static void AttachUIAudio(const Ref<SceneObject>& targetParent);
    static bool isScreenEverOpened(ScreenIds id);
    static void MarkScreenEverOpened(ScreenIds id);
    static constexpr float sreenRate() { return kScreenHeight / refScreenHeight; }
    static void ShowToast(const std::string& content);
    /// Shows a toast when the save's writes begin to fail, once until a write succeeds again.
    static void TellOfFailedSaves();

    // ---- Catalogue ----

    /// Item id to the table's own record, for every record that has a store category.
    static inline Json mergedInventoryConfig;
    /// Category to item id to record: the store's shelves.
    static inline Json categorizedInventoryConfig;
    static inline std::vector<std::string> storeCategoryIds;
    /// The ids that the limited shop draws from.
    static inline std::vector<std::string> limitedShopItems;

    static void Init_mergedInventoryConfig();
    static void Init_categorizedInventoryConfig();
    static std::string GetCategoryId(std::string_view itemId);

    // ---- Inventory ----

    /// The keys and the display names of the currencies, by `CurrencyType`.
    static const std::vector<std::string> currencyTypes, currencyTypeNames;
    /// The save's own `inventory`.
    static inline Json inventorySaveData;

    static void Init_inventorySaveData();
    static int GetCurrency(CurrencyType currencyType);
    /// A negative amount spends. The balance stops at 0, but quests and analytics count the whole amount.
    static void AddCurrency(CurrencyType currencyType, float amount, bool save, ItemSource fromSource);
    /// Takes the id of a currency (which always saves), a cube or an item. An empty category means the item's own.
    static void AddItemToInventory(const std::string& itemId, int quantity, const std::string& categoryId, bool save,
                                   ItemSource fromSource);
    /// Adds every `{id: amount}` and saves.
    static void AddItemsToInventory(const Json& itemsData, ItemSource fromSource);
    static std::vector<std::pair<std::string, int>> JsonItemListToDict(const Json& jData);
    /// An empty category means the first one that holds the item.
    static int GetInventoryItemQuantity(std::string_view itemId, std::string_view categoryId = {});
    static bool InventoryCategoryHasItems(std::string_view categoryId);
    static Json RandomizeRewards(const Json& inputData);

    /// Boosters last for one galaxy fight.
    static void UseBooster(const std::string& boosterId);
    static std::vector<std::string> GetActiveBoosters();
    static void RemoveBoosters();

    /// Lifetime counters, kept beside the save.
    static int GoldGained();
    static int DiamondGained();
    static void SetGoldGained(int value);
    static void SetDiamondGained(int value);
    static void AddGoldGained(float amount);
    static float GetNetWorth();

    // ---- LimitedShop ----

    static constexpr int limitedShopMaxSpecials = 2;

    /// Rolls a shelf that lasts a day, and saves.
    static void RefreshLimitedShop();
    /// Rolls and loads a new shelf when it is missing or due, and tells whether it did.
    static bool CheckRefreshLimitedShop();
    /// Rebuilds the "limited" category from the saved shelf.
    static void LoadLimitedShop();

    // ---- Offers ----

    static inline std::vector<std::string> promoStarterPackIds, promoDailyPackIds;
    /// Group to pack id to record.
    static inline Json promoGroupConfig;

    static void InitPromoGroupConfig();
    /// The starter packs, in config order, less those bought: each sells once.
    static std::vector<std::string> UnsoldStarterPacks();
    /// Draws the offer of the day when it is due or forced, and rebuilds the "promo" category.
    static void RefreshPromo(bool markNew, const std::string& forceExcludeItem = {}, bool forceRefreshAll = false);
    /// Counts a purchase under the product's own id, or under `sku` when there is no product. Never throws.
    static void RecordIAP(const std::string& sku, const std::optional<std::string>& productId, IAPLocation location);

    // ---- Events ----

    /// `eventDur` is in days; 0 means the table's duration.
    static void StartGameEvent(GameEvent eId, bool saveGame, float eventDur = 0);
    /// Restarts every event whose turn has come, and tells whether there was one.
    static bool CheckEventSchedules();
    static DateTime GetEventEndDate(GameEvent eId);
    static bool IsGameEventGoing(GameEvent eventId);
    static bool IsGameEventEverStarted(GameEvent eventId);
    static void CheckGameEvents();
    static void FixEvent_ftx2();
    static void CheckServerSale();

    // ---- Adverts ----

    /// What follows each scoreboard, in a cycle: 'i' an interstitial, 'p' a sale popup, 'o' nothing.
    static constexpr std::string_view popUpSaleQueue = "iioiioipo";
    static inline std::string curPopUpSaleQueue;
    static inline bool isAdsEnabled = true;

    /// Takes the next letter of the cycle, and saves.
    static char GetCurrentPopUpSaleIndex();
    static DateTime GetVideoRewardAvailTime(VideoReward videoType);
    static void ResetVideoRewardCooldown(VideoReward videoType);
    /// The time left as "mm:ss".
    static std::string GetVideoRewardCooldown(VideoReward videoType);
    /// Starts the cooldown; false when it is still running.
    static bool ClaimVideoReward(VideoReward videoType);
    static void RemoveAllVideoAdsCooldown();
    /// The `{id: amount}` of the next video gift.
    static Json GetVideoReward();

    // ---- Heroes ----

    /// The hero's record in the save.
    static Json GetHeroData(const std::string& heroId);
    static std::string GetHeroName(const std::string& heroId);
    static int GetHeroClassIndex(const std::string& heroId);
    static HeroClass GetHeroClass(const std::string& heroId);
    static std::string GetHeroClassName(const std::string& heroId);
    /// What the player reads for a stat key; a key without a title of its own reads as it stands.
    static std::string GetStatTitle(const std::string& statKey);
    /// The class wheel as coloured text.
    static std::string GetClassString();
    static float GetBaseStat(const std::string& heroId, HeroStatId statId);
    /// The hero's own factor on an upgradable stat; 1 is none.
    static float GetHeroStatBonus(const std::string& heroId, HeroStatId statId);
    static bool IsHeroId(const std::string& itemId);
    static std::string GetRandomHeroId(const std::vector<std::string>& excludeId = {});
    static bool IsHeroUnlocked(const std::string& heroId);
    /// In save order.
    static std::vector<std::string> GetUnlockedHeroIds();
    static int GetTotalHeroesUnlocked();
    static int GetOwnedHeroesCount() { return GetTotalHeroesUnlocked(); }
    static std::string GetHeroesString();
    /// Saves. False when the player has the hero already.
    static bool UnlockHero(const std::string& heroId);
    /// None while the player has no hero.
    static std::shared_ptr<HeroStats> GetStrongestHero();
    static void AddHeroTimesPlayed(const std::string& heroId, int times);
    static std::vector<PlayedHero> GetMostPlayedHeroes(int amount);
    static int GetHeroFightsAgainst(const std::string& heroId);
    static float GetStoryLevel();
    static float GetStoryScore();

    // ---- HeroExperience ----

    /// The saved level, which only `RankUp` raises.
    static int GetHeroLevel(const std::string& heroId);
    /// The level that the experience has filled, with the progress to the next as its fraction.
    static float GetHeroLevelByExp(const std::string& heroId);
    static float GetHeroLevelByExp(float heroExp);
    static void AddExp(const std::string& heroId, float addedAmount);
    static void ShareExp(float amount, const std::string& ownerId, bool isGalaxy);
    /// The caller has taken the price, and saves.
    static void RankUp(const std::string& heroId, const std::string& byResource);
    /// False, and nothing changes, when the gold or the items are short.
    static bool UseHeroExpFrag(const std::string& heroId, const std::string& fragId, int amount, bool save);
    /// Empty when nothing can drop.
    static std::string GetExpFragDropId(HeroClass enemyClass, int enemyPR, int myPR, int systemIndex);

    // ---- PowerRating ----

    static const StatTable& statWeight();
    static int GetPowerRatingFromStats(const std::string& heroId, const StatTable& stats);
    static int GetAddedPowerRating(const std::string& statId, float amount);
    /// These three estimate from the tables alone, and differ from what `HeroStats` calculates.
    static float GetTotalUpgradeAmountOmni(const std::string& heroId, const std::string& statId, int level,
                                           int heroLevel);
    static int GetPowerRatingOmni(const std::string& cId, int hLevel, int health, int mana, int armor, int resist,
                                  int melee, int spell);
    static int GetPowerRatingAi(const std::string& cId, int upgradeLevel, int heroLevel);
    static int GetAccountPower();
    static int GetMaxPowerRating();
    /// Writes the account's power to its leaderboard and statistic.
    static void ReportAccountPower();

    // ---- Upgrades ----

    /// Upgrade levels come in ranks of ten, and a hero level is worth one rank.
    static constexpr int kLevelsPerRank = 10;
    static constexpr int kSkillsPerHero = 5;

    static float GetUpgradeAmount(const std::string& id, int level);
    /// The prices of the step from `level` to the next.
    static int GetUpgradeGold(int level);
    static int GetUpgradeRep(int level);
    static int GetUpgradeLevel(const std::string& heroId, const std::string& statId);
    static float GetCurrentUpgradeAmount(const std::string& id, const std::string& charId);
    static float GetTotalUpgradeAmount(const std::string& heroId, const std::string& statId, int level);
    /// What the next step adds, as it is shown: points for Health and Mana, per cent for the others.
    static float GetAddedUpgradeAmount(const std::string& heroId, const std::string& statId, int level);
    /// Saves.
    static void ApplyUpgrade(const std::string& charId, const std::string& statId, int addedLevels);
    static void ResetUpgrades();
    static float GetTotalGoldUpgraded();
    /// Whether the skill, counted from 1, meets its requirement. The first time it does is recorded and announced.
    static bool CheckUnlockSkill(const std::string& idHero, int indexSkill);
    /// Stat name to upgrade level, for the skill counted from 0.
    static Json GetSkillUnlockRequirement(const std::string& heroId, int skillIndex);

    // ---- TimedUpgrades ----

    struct UpgradingStat {
        std::string statId;
        DateTime startTime;
        DateTime endTime;
    };
    struct UpgradingHero {
        std::string heroId;
        std::vector<UpgradingStat> stats;
    };
    static inline std::vector<UpgradingHero> upgradingList;

    static void StartUpgrading(const std::string& heroId, const std::string& statId);
    /// In seconds.
    static int GetUpgradingTimeAtLevel(int level);
    static std::optional<UpgradingStat> GetUpgradingStat(const std::string& heroId, const std::string& statId);
    /// An empty id asks about any hero.
    static bool IsUpgradingHero(const std::string& heroId);
    /// Applies every upgrade whose time is up.
    static void UpdateUpgradingStatus();
    static void ReduceUpgradingByVideo(const std::string& charId, const std::string& statId);
    static void SkipUpgrading(const std::string& charId, const std::string& statId);
    static void BuildUpgradingList();
    /// Writes the timers into the save document; the caller saves.
    static void SaveUpgrading();

    // ---- Emblems ----

    /// Records a won emblem and returns the gold owed for one that improves nothing.
    static int AddEmblem(const std::string& emblemId, int level);
    static std::string GetRandomEmblemId();
    static std::vector<std::pair<std::string, int>> GetEmblemStats(const std::string& emblemId);
    /// -1 while there is no save.
    static int GetTotalUnlockedEmblems();

    // ---- AccountLevel ----

    /// How long the notices of account experience and achievements stay up.
    static constexpr float kNoticeSeconds = 5;
    /// By level: the experience needed from the level before, and from level 1.
    static inline std::vector<int> accountLevelExpReqMono;
    static inline std::vector<int> accountLevelExpReqTotal;

    static int CalcAccountLevelExpReqAt(int level);
    static void CalcAccountLevelReqs();
    /// The fraction is the progress to the next level.
    static float GetAccountLevel(int accExp);
    static float GetMyAccountLevel();
    static int GetAccExpAdd(AccountExpType acType, int index);
    static void AddAccountExp(AccountExpType acType, int index, bool save);
    /// The saved account experience, or what an old save's deeds add up to.
    static int CalcAccExp();

    // ---- Vip ----

    static inline VIPBenefit myVIPBenefit;

    static int myVIPLevel();
    /// The bought diamonds that each level needs, from level 1.
    static std::vector<int> vipCost();
    /// Raises the level by one when the purchases reach a higher one; closing its popup asks again.
    static void RefreshVIP();
    /// A negative `oldLevel` is the current one. The caller saves.
    static void SetVIP(int level, int oldLevel);

    // ---- Combat ----

    static constexpr std::array heroClassEnums{HeroClass::FIRE, HeroClass::DARK,  HeroClass::TOXIC,
                                               HeroClass::ICE,  HeroClass::BLOOD, HeroClass::ELECTRIC};
    /// Class indexes around the wheel: each counters the next.
    static constexpr std::array classOrder{0, 5, 1, 4, 2, 3};
    /// By skill id. Built once, so a pointer to a record stays good.
    static inline std::map<std::string, SkillData, std::less<>> CONFIG_SmallSkillData;

    static void LoadSkillData();
    /// 1 when the first class counters the second, -1 when it is countered, else 0.
    static int compareClasses(HeroClass class1, HeroClass class2);
    static int compareClasses(int class1, int class2);
    /// The factor on a hit: pass the target's Armor or Resist and the attacker's Melee or Spell.
    static float ApplyResistOnSpell(float resist, float spell);
    /// The power-rating difference, squeezed between -1 and 1.
    static float CalcPRD(float difRate, float enemyPR, float myPR, bool forExp);
    static float CalcPRDVal(float baseVal, float prd);
    static float GetPRDifBonus(int level);
    /// How much each level counts on the curve of Armor and Resist.
    static float GetArmorFactor(int level);
    static float GetClosestHeight(float currentY);
    static bool IsAISkillUnlocked(int skillIndex, int powerRating);
    static float GetEHP(float baseHP, float upgradeResist, float bonusResist);
    static float GetEDmg(float baseDmg, float upgradeAmp, float bonusAmp);

    // ---- DailyQuests ----

    /// The records of the save's `dailyQuests`, in display order after a sort.
    static inline Json dailyQuestsData;

    static void RandomizeDailyQuests();
    static void UpdateDailyQuests_GainItem(const std::string& gainId, int times);
    static void UpdateDailyQuests_UseItem(const std::string& useId, int times);
    static void UpdateDailyQuests_UpgradeStat(const std::string& upgradeStatId, int times);
    static void UpdateDailyQuests_AP(const MatchFacts& match);
    static void AdvanceDailyQuest(const std::string& questId, int times);
    static bool CheckUnclaimedDailyQuest();
    static void SortDailyQuest();

    // ---- Achievements and AchievementCounters ----

    /// The records of the save's `achievements`, in display order after a sort; null until they are built.
    static inline Json achievementsData = nullptr;
    static inline Json achievementsListData;

    /// Keeps the records that the save has already.
    /// The records of every achievement as a new player has them.
    static Json FreshAchievements();
    static void BuildAchievements();
    /// Recounts one kind. `cloneIndex` is the class or hero position for the kinds that have a record for each.
    static void UpdateAchievement(Achievement achConfigId, int cloneIndex = -1);
    static void SetAchievementProgress(const std::string& achId, int timesDone);
    static void SortAchievements();
    /// The sorted list of the records whose earlier tier is finished.
    static Json BuildAchievementsListData();
    static bool CheckFinishedAchievement(const std::string& achId);
    static bool CheckUnclaimedAchievement();
    static int GetAchievementLevel(const std::string& achId, int timesDone);
    static bool isAllTutsDone();
    static int GetTotalSystemBossesKilled();
    static int GetTotalUnlockedSystems();
    static int GetTotalHeroesHaveLevel(int level);
    static int GetHeroMinUpgradeLevel(const std::string& heroId);
    static int GetTotalHeroesHaveMinUpgrade(int upgradeLevel);
    /// `heroGroup` is hero ids joined by "|".
    static bool GetHeroesTeamedUp(const std::string& heroGroup);
    static int GetTotalClassesUnlocked();
    static int GetTotalHeroesUnlockedOfClass(HeroClass hClass);
    static int GetTotalWinsAgainstHero(const std::string& heroId, GameType gameType);
    static bool AnyHeroHasSkill(int skillIndex);

    // ---- VersusCooldown ----

    /// When each resting hero is free again; none until there has been a lock.
    static inline std::optional<std::map<std::string, DateTime>> versusCooldown;

    /// Saves.
    static void AddVersusCooldown(const std::string& heroId);
    static void SaveVersusCooldown(bool save);
    static void LoadVersusCooldown();
    /// Zero for a hero who is free.
    static TimeSpan GetVersusCooldown(const std::string& heroId);

    // ---- Galaxy ----

    /// What a slot of the save's `teamHeroes` holds in place of a hero id.
    static constexpr const char* kEmptySlot = "Empty";
    static constexpr const char* kLockedSlot = "Locked";
    /// A system has been unlocked, and the node map has yet to say so.
    static inline bool isUnlockNewStar = false;

    enum class SlotKind { Hero, Empty, Locked };
    /// A slot that holds no word and no hero id is empty.
    static SlotKind KindOfSlot(const std::string& slot) {
        if (slot == kLockedSlot) return SlotKind::Locked;
        return slot.empty() || slot == kEmptySlot ? SlotKind::Empty : SlotKind::Hero;
    }
    static bool IsHeroSlot(const std::string& slot) { return KindOfSlot(slot) == SlotKind::Hero; }
    /// Completes the save's system and planet records, and saves.
    static void InitGalaxyData();
    static void InitStarSystemData(const Json& planetsData, const std::string& systemId);
    /// The planet's record in the save.
    static Json GetPlanetData(const std::string& systemId, const std::string& planetId);
    /// An unknown id gives -1, and an index past the end an empty id.
    static int GetStarIndexById(const std::string& starId);
    static int GetPlanetIndexById(const std::string& starId, const std::string& planetId);
    static std::string GetStarIdByIndex(int starIndex);
    static std::string GetPlanetIdByIndex(int starIndex, int planetIndex);
    /// These four leave out planet 0, the lord's own.
    static float GetSystemPercentCompleted(const std::string& systemId);
    static float GetSystemBossPowerMult(const std::string& systemId);
    static bool GetSystemAllPlanetsCompleted(const std::string& systemId);
    static bool GetSystemAllBossesKilled(const std::string& systemId);
    static int GetFurthestSystem();
    static int GetFurthestPlanet(int systemIndex);
    static int GetTotalGalaxyWonNodes() { return GetDefeatedEnemies(false); }
    static int GetDefeatedEnemies(bool ever);
    static void UnlockStarSystem();
    static void UnlockHeroSlot();
    static int GetTotalUnlockedHeroSlots();
    static bool isArenaUnlocked();
    static bool isVersusUnlocked();
    static bool isScanUnlocked();

    // ---- PlanetRun ----

    /// By map id. A map dies with its scene, and `InitMap` then makes it anew.
    static inline std::map<std::string, Ref<PlanetMap>> mapPool;

    /// The one map "<system index>_<planet index>", switched off for the caller to place and show.
    static Ref<PlanetMap> InitMap(const std::string& mapId);
    /// Rolls the content of every node, or restores it from the save.
    static std::vector<Ref<GalaxyEnemyNode>> InitiateEnemiesHeroId(const Ref<PlanetMap>& map,
                                                                   const std::string& systemId,
                                                                   const std::string& planetId);
    /// Rolls the planet's map and gives {totalEnemies, listData: [{index, label, heroClass, value}]} in wheel order.
    static Json GetEnemyClassWheelData(const std::string& systemId, const std::string& planetId);
    static Json GetSingleEnemyClassWheel(const std::string& heroId);
    static void SetGalaxyStageBuff(const Json& buffData);
    /// A run is under way while the save names a star system and a planet: a planet id names a place only within its
    /// system, and every landing writes both, so a planet with no system is no run, and the start's repair clears one.
    static bool IsPlanetRunUnderWay();
    /// Moves the player onto the node just won. Winning the boss's completes the run and leaves the planet.
    static void SaveCurrentNode(int starIndex, int planetIndex);
    static void SetWinCurrentNode();
    /// Saves.
    static void LeaveCurrentPlanet();
    static void ResetPlanetData(const Json& planetData);
    static void ResetPlanetCurrentProg();
    static void ResetTeamHealth();

    // ---- PlanetIncome ----

    static inline std::string dailyGoldClaimed;
    static inline std::string dailyDiamondClaimed;

    static float GetDailyGold();
    static float GetDailyDiamond();
    /// These pay once a date and save; they return the amount, or -1 when nothing is due.
    static float ClaimDailyGold();
    static float ClaimDailyDiamond();

    // ---- Scans ----

    static TimeSpan GetTXScanCooldown();
    /// Lets an unexplored anomaly expire when the cooldown ends.
    static void UpdateScan();
    /// Allows a scan at once, removes the anomaly and saves.
    static void RenewScan();
    static void ClearScan();
    /// One second's worth, outside a match.
    static void RegenStamina();
    static void GrowStamina(float seconds);

    // ---- DebugTools ----

    static inline bool isLoggedInDebug = false;
    static inline int debugLoginId = -1;

    static void RefreshLoginDebug();
    /// The index of the matching account among the host's settings, or -1.
    static int DebugLogin(std::string_view id, std::string_view pwd);
    static void DebugUnlockHeroes();
    static void DebugUnlockStarSystems();
    static void DebugUnlockHeroSlots();
    static void DebugSetHeroesMaxLevel();
    static void DebugAddHeroesExp();
    static void DebugAddResources();
    static void DebugResetCooldowns();
    static void UnlockAll();
    /// Empties the store and starts over from the default save.
    static void ResetAll();
    static void SkipAllTuts();

private:
    static inline bool _hasInternet = false;

    static Json ParseStoredData(std::string_view text, std::string_view name,
                                const std::vector<std::string>& copies = {}, ValueRepairs* repairs = nullptr);
    static void LoadNewestSoundSave();
    static void GrantStaminaForTimeAway();
    static int GetStoreIntOrCreate(std::string_view name, int initial);
    Routine CountTimePlayed(float timePlayedSinceStart);
    Routine UpdatePerSecond();
    Routine UpdatePerMinute();
    Routine CheckInternet();
};
