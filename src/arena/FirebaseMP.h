#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/ArenaTypes.h"
#include "arena/MPRankConfig.h"
#include "arena/OnlineClient.h"
#include "arena/Record.h"
#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"

class Arena;
class ArenaMember;
class BvRemoteConfig;
class ArenaStats;
class HeroStats;
class Image;
class User;

/// The online facade: the signed-in user, the arena that user is in, the league's rules, and the game's one clock.
/// It hands what it would write to the `OnlineClient`. Each section below has a source file of its name in facade/.
class FirebaseMP : public Behaviour {
public:
    // ---- ServerTime ----

    static inline const DateTime epoch{1970, 1, 1};
    /// In a test build, makes dates roll over at local midnight.
    bool useLocalTime = false;

    /// Every date of the game comes from here. It is the device's time in UTC; no server is asked.
    static DateTime GetServerTime();
    static DateTime Today() { return GetServerTime().Date(); }
    static DateTime FromUnixTime(int64_t unixTime);
    /// 22 random characters of URL-safe base 64.
    static std::string GetTimeId();

    // ---- Configuration ----

    static Ref<FirebaseMP> instance() { return instance_; }
    static inline Ref<FirebaseMP> instance_;
    static inline std::string serverId = "RELEASE";
    static inline std::vector<MPRankConfig> flatRankConfig;
    static inline Json arenaItemConfig;
    /// Minutes of absence that cost one rank.
    static inline float arenaExpire = 0;
    static inline float buffTimeMult = 1;
    static inline int maxUsersPerArena = 20, maxStreak = 10, baseMmrMod = 25;
    static inline float mmrDifRate = 0.0002f;
    /// Seconds between the simulated rivals' games and item uses, as [low, high].
    static inline std::vector<float> aiGameDelay, aiItemDelay;
    static inline float itemDelayDecrPerRank = 0, aiWinRate = 0, aiWinRatePerRank = 0;
    static constexpr float minAiItemDelay = 10, arenaFillThreshold = 0.5f;
    static inline std::shared_ptr<BvRemoteConfig> bvRemoteConfig;
    static inline bool testEnabled = false;
    std::string editorDatabaseUrl = "https://database.invalid/";
    bool isInitialized = false;
    std::vector<float> aiItemWeight;
    /// The lengths of an arena's phases, in minutes.
    float arenaPrepTime = 267, arenaGoingTime = 3300, arenaSumTime = 33;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    /// Only the first call does anything.
    void InitDatabase();
    void LoadConfig();
    /// The tier of a flat rank, and the level within it.
    static std::array<int, 2> GetRankIndex(int rank) { return {rank / kLevelsPerTier, rank % kLevelsPerTier}; }
    static constexpr int kLevelsPerTier = 3;

    // ---- HostSync ----

    /// A member counts as online for `maxOnlineAge` times `syncHostDelay` seconds after it was last seen.
    static constexpr float maxOnlineAge = 2, syncHostDelay = 15;
    static inline bool isInArena = false;
    static inline ArenaRankType selectedRankType = ArenaRankType::solo;
    static inline Record<Arena> myArena;
    static inline Record<User> matchedEnemy;
    static inline ArenaState currentArenaState = ArenaState::prep;
    /// Each refuses a second start of its operation.
    static inline bool isSyncingHost = false, isRefreshingRank = false, isGettingAMems = false,
                       isFinishingArena = false;
    /// The arena screen's handlers, set while the menus are loaded.
    static inline std::function<void(int reward, int oldRank, bool isExpired)> OnFinishArena;
    static inline std::function<void()> OnClientFinishArena, OnUpdate, OnLogKicked;
    /// Real seconds left; -1 stops a countdown.
    float curSyncHostDelay = syncHostDelay, curAiGameDelay = -1, curAiItemDelay = -1;
    DateTime heroesSyncRequest, lastHeroesSync;

    void OnFrame() override;
    void OnDeactivate() override;
    static bool isHost();
    static void SyncHost();
    void ActualSyncHost();
    /// Calls `OnUpdate`, unless a match or a member fetch is under way.
    static void RelayUpdate();
    /// Whoever was last seen before this is offline.
    static DateTime OfflineThreshold();
    static void MarkOffline();
    static void ResetStaticVars();
    /// The service signed the user out. False when nobody was signed in.
    static Task<bool> _OnLogKicked();
    /// Acts once a second while the arena is in another phase than its record says.
    Routine WatchArenaState();

    // ---- Login ----

    using LoginCallback = std::function<void(bool isSuccessful, bool isNewUser)>;
    static constexpr const char* avatarPath = "Prefabs/GUI2/UserAvatars/";
    static constexpr const char* kFakeIdPrefix = "f_";
    /// None while nobody is signed in.
    static inline Record<User> myUser;
    static inline AuthMethod authMethod = AuthMethod::device;
    LoginCallback OnFinishLogin;
    bool isEditorAuthDebug = true;
    std::string debugUserId;

    static void Login(LoginCallback onFinishLogin, AuthMethod method);
    static void LoginDEVICE();
    static void OnFinishAuth(const std::string& userId);
    /// Sends the scores and statistics that gathered while nobody was signed in.
    static void OnFinishLoadingUser(bool isNewUser);
    static std::string GetRandomFbId() { return ""; }
    static std::string GeneratePlayerName();
    /// Any avatar of the game, or without `unlimited` one that the player owns.
    static std::string GetRandomAvaId(bool unlimited);
    static void ShowAvatar(const Ref<Image>& image, const std::string& avaId);
    static Task<bool> SetUserNameAva(const std::string& newName, const std::string& avaId);
    /// The hook of a social-network login, of which there is none.
    static void InitCallback() {}

    // ---- Standing ----

    /// The members of the promotion, retention and relegation zones.
    using Zones = std::array<ArenaMembers, 3>;

    /// Also marks the player as being in the arena.
    static void SelectRankType(ArenaRankType rType);
    /// The user's record of the selected rank type; none while nobody is signed in.
    static Record<ArenaStats> GetCurrentArenaStats();
    /// The sizes of the first two zones at the user's rank, and of the whole arena.
    static std::array<int, 3> GetZoneLimits(ArenaRankType rType);
    static int GetZone(std::array<int, 2> rankIndex, int position);
    static int GetPowerDif(std::array<int, 2> rankIndex);
    /// A member who fits no zone is left out.
    static Zones SplitZones(const ArenaMembers& fullList, DateTime goingTime, ArenaRankType rType);
    /// From 0; -1 outside an arena.
    static int GetPosition();
    static Record<ArenaMember> GetMyArenaMember();
    static Task<bool> SetTeam(const std::vector<std::string>& heroIds);
    static Task<bool> AddTrapToPos(int position, const std::string& buffId);
    static Task<bool> AddTrapToMyPos(const std::string& buffId) { return AddTrapToPos(GetPosition(), buffId); }
    /// Acts on the selected rank type, whatever `rType` says.
    static Task<bool> ClaimReward(ArenaRankType rType);

    // ---- RankRefresh ----

    /// Applies decay and leaves a dead arena. True when it has handed a season's result to `OnFinishArena`.
    static Task<bool> RefreshRank(ArenaRankType rType);
    /// Loads the user again, and tells whether that worked.
    static Task<bool> RefreshLastArenaEnded(ArenaRankType rType);
    static Task<bool> FinishArena(const std::string& arenaId, ArenaRankType rType, int rnk);
    /// Leaves the arena's screens.
    static void ClearRankType();

    // ---- Membership and Fill ----

    static inline std::optional<ArenaMembers> lastMemberList;
    /// Whom the current join or fill adds, and the game time at which it began.
    ArenaMembers arenaMembers;
    float matchStartTime = 0;

    /// Joins an arena first if need be. Gives none when there is nothing to show yet.
    Task<std::optional<Zones>> GetArenaMembers(ArenaRankType rType);
    /// Joins or creates an arena; with `isPrepFill`, the host tops its own up with simulated members.
    Task<bool> FillArena2(ArenaRankType rType, bool isPrepFill);
    static Task<Json> GetAvailArena(bool isPrepFill, ArenaRankType rType, int aRank);
    /// Whether the order differs from that of the last check; a change starts a host sync.
    static bool CheckMemberListChange();
    static void OnMemberListChanged() { SyncHost(); }

    // ---- Matches ----

    static Task<Record<User>> FindGame(ArenaRankType rType);
    /// The player's line-up for team 0, else the matched rival's.
    static std::vector<std::shared_ptr<HeroStats>> GetHeroStats(int teamId);
    /// `result` is 1 for a win, -1 for a loss and 0 for a draw. False at once outside a running arena.
    static Task<bool> EndGame(int result, float enemyPR, float myPR);
    static Task<bool> AddAmmr(int add);
    static Task<bool> MPValidate() { return Task<bool>::Done(true); }

    // ---- Rivals ----

    /// The item that a simulated rival has yet to aim.
    std::string selectedItemId;

    /// Gives an object from each new user's id to true.
    static Json GenerateFakeArenaMembers(int count, const std::string& arenaId, ArenaRankType rType, int rank);
    /// One of the fakes wins or loses a game; the change is added to `update`.
    void aiEndGame(const UpdateSet& update, const ArenaMembers& fakes);
    /// Both lists are best first: the leaders use, and suffer, the most items.
    void aiUseItem(const ArenaMembers& fakes, const ArenaMembers& members);
    ArenaBuffTarget aiOnSelectItem(const std::string& bId, const std::string& itemUserId);
    void aiOnUseItem(const std::string& targetUserId, const std::string& itemUserId);
    void ResetCurAiItemDelay();

    // ---- Services ----

    /// 1 when granted, 0 for an unknown code, -1 for a gift already received, -2 for a code that is used up.
    static Task<int> RedeemGiftCode(const std::string& code);
    static Task<GiftCodes> GenerateGiftCode(const std::string& packId, int amount);
    static Task<GiftCodes> GetGiftCode(const std::string& packId, int amount);
    static Task<bool> SyncCloudSave();
    /// Writes both line-ups, after bringing them up to date with the save unless `uploadOnly`.
    static Task<bool> SyncHeroes(bool uploadOnly);
    /// At most one sync a minute; a request that comes sooner waits for the next host sync.
    static void RequestSyncHeroes();

    // ---- TestData ----

    int maxPopCount = 1, popMult = 100, popCount = 0;

    /// Writes `maxPopCount` batches of `popMult` made-up users.
    void PopulateTestData();
    /// Logs how the clocks stand.
    static void OnClickTest();

private:
    using MemberFetch = Task<std::optional<Zones>>;

    /// Logs an error, and gives true, when the arena is about to change under a host sync.
    static bool ViolatesSync();
    void JoinAndLoad(ArenaRankType rType, bool isPrepFill, const MemberFetch& fetch);
    static void LoadZones(ArenaRankType rType, bool syncsFirst, const MemberFetch& fetch);
    Routine Populate();
    void CountDownHostSync();
};
