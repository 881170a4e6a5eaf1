#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr std::string_view kSaveEntry = "GameSave";
constexpr std::string_view kLastLoadedEntry = "GameSaveLastLoaded";
constexpr std::string_view kDamagedEntryStem = "GameSaveDamaged";

/// The save as this start loaded it, until the start succeeds.
std::string loadedText;
/// What was repaired in the save that this start loaded, and the text that it was loaded from.
ConfigManager::ValueRepairs loadedRepairs;
std::string repairedText;

void ReadEventDates() {
    if (ConfigManager::DATA_GAMESAVE["events"].IsArray()) Fail("the events are a list");
    for (const auto& [name, record] : ConfigManager::DATA_GAMESAVE["events"].Members()) {
        if (!record.IsObject()) Fail("the event \"{}\" is no record", name);
        for (const char* key : {"start", "end", "next"}) DateTime(record.Get(key, 0).ToLong());
    }
}

/// Reads what the boot scene and the timers will read. A save that fails there would stop every launch, so it has to
/// fail here, while there is still another to fall back on.
void ReadWhatTheBootNeeds() {
    const Json& save = ConfigManager::DATA_GAMESAVE;
    for (const CurrencyType currency : EnumValues<CurrencyType>()) ConfigManager::GetCurrency(currency);
    for (const char* key : {"lastLogin", "lastAppLaunch", "lastGameRunningTime", "TX_nextScan"}) {
        DateTime(save.Get(key, 0).ToLong());
    }
    for (const char* key : {"isFirstTime", "pushNotification", "doneTutorialGUI"}) save[key].ToBool();
    for (const Json& hero : save["bosses"].Values()) hero["stamina"].ToFloat();
    ReadEventDates();
    UserStats::CalculateLocal();
    if (save["userStats"]["vipLevel"].ToInt() < 0) Fail("the VIP level is negative");
    ConfigManager::ReportPlayerProperties();
    ConfigManager::GetDailyGold();
    ConfigManager::CheckUnclaimedDailyQuest();
    ConfigManager::CheckUnclaimedAchievement();
}

/// A save that was emptied lost the player as surely as one that was cut short.
bool IsEmptied(std::string_view text) {
    constexpr size_t kLongestEmpty = 64;
    if (text.size() > kLongestEmpty) return false;
    std::string bare(text);
    std::erase_if(bare, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return bare.empty() || bare == "{}";
}

/// Each damaged text gets an entry of its own, so that none ever replaces another.
void KeepAside(const std::string& text) {
    if (IsEmptied(text)) return;
    for (int number = 1;; ++number) {
        const std::string entry = Format("{}{}", kDamagedEntryStem, number);
        if (!ConfigManager::HasStoreKey(entry)) return ConfigManager::SetStoreString(entry, text, false);
        if (ConfigManager::GetStoreString(entry) == text) return;
    }
}

/// A shipped file that fails is the build's fault: no copy of the save is to blame for it.
bool IsShippedDataFault(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FileError& error) {
        return error.File().starts_with(ConfigManager::kConfigFolder);
    } catch (...) {
        return false;
    }
}

/// Loads a stored copy, with the values that it cannot read taken from the first of the other `copies` that holds
/// them, and gives the error that it failed on.
std::exception_ptr LoadCopy(const std::string& text, std::vector<std::string> copies) {
    try {
        if (IsEmptied(text)) Fail("the stored save is empty");
        std::erase_if(copies, [&](const std::string& copy) { return copy == text || IsEmptied(copy); });
        ConfigManager::LoadSaveText(text, copies);
        return nullptr;
    } catch (const Error& error) {
        Log::Warning(Format("A stored save cannot be loaded: {}", error.what()));
        return std::current_exception();
    }
}

std::string TextIn(const KeyValueStore::Entries& entries, std::string_view name) {
    const auto entry = entries.find(std::string(ConfigManager::betaPrefix).append(name));
    const std::string* text = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : "";
}

/// Once both copies in the store fail, the store's older copy may still hold the player. A table that it trips over
/// stops the start as the store's own copies would.
bool LoadOlderCopy(const KeyValueStore::Entries& older, const std::vector<std::string>& copies) {
    for (const std::string_view name : {kSaveEntry, kLastLoadedEntry}) {
        const std::string text = TextIn(older, name);
        if (IsEmptied(text)) continue;
        const std::exception_ptr failure = LoadCopy(text, copies);
        if (!failure) return true;
        if (IsShippedDataFault(failure)) std::rethrow_exception(failure);
        KeepAside(text);
    }
    return false;
}

/// What the store did on opening, which the save that it gave cannot show.
std::string NoticeOf(KeyValueStore::Recovery recovery) {
    using enum KeyValueStore::Recovery;
    if (recovery == Spare) return "存档已损坏，已改用备份，最近的进度可能丢失。";
    if (recovery == Remains) return "存档已损坏，已尽量找回进度，部分进度可能丢失。";
    if (recovery == Lost) return "存档已损坏，游戏从头开始。原存档另有保留。";
    return "";
}

struct SavePart {
    std::string_view name;
    /// What the player owns, which an older copy gives back only as it stood then.
    bool isOwned = false;
    std::vector<std::string_view> keys;
};

/// The parts of the save in the game's words, by the top-level keys that hold them.
const std::vector<SavePart>& SaveParts() {
    static const std::vector<SavePart> parts{
        {"资源", true, {"gold", "diamond", "rep", "money", "frag_destiny", "glory", "boughtDiamonds"}},
        {"英雄", true, {"bosses", "character", "newHeroUnlock", "upgrading"}},
        {"物品", true, {"inventory", "gacha", "equipped", "activeBoosters", "consumable"}},
        {"星系进度",
         false,
         {"galaxy",
          "currentStarSystem",
          "currentPlanet",
          "playerLocation",
          "currentNodeId",
          "currentNodeGID",
          "currentNodeDefeated",
          "currentEnemyHealth",
          "galaxyMatchBuff",
          "justUnlockedPlanet",
          "justCompletedPlanet",
          "newSystemUnlockId",
          "systemBossDebuffed",
          "systemBossWeakened",
          "furthestPlanetNodeReached",
          "isJustDefeatedGalaxyNode",
          "isEnemyHealed",
          "droppedEmblem",
          "sureWinNextMatch_galaxy",
          "sureLoseNextMatch_galaxy"}},
        {"队伍", false, {"teamHeroes", "teamHealth", "teamRevived", "teamStaminaMax", "newHeroSlotIndex"}},
        {"扫描",
         false,
         {"TX_location", "TX_scannedEnemy", "TX_scannedItem", "TX_scannedRarity", "TX_scansToday", "TX_epicsToday",
          "TX_totalScans", "TX_nextScan"}},
        {"战绩", false, {"wins", "losses", "lossesGalaxy", "versusPlays", "versusWins", "versusScore", "story"}},
        {"账号等级", false, {"userStats", "accountExp"}},
        {"教程",
         false,
         {"tutorial", "doneTutorial", "skippedTutorial", "tutorialGUI", "doneTutorialGUI", "skippedTutorialGUI",
          "displayedWelcome21"}},
        {"成就", false, {"achievements"}},
        {"每日任务", false, {"dailyQuests", "dailyQuestRandomTime", "freshDailyQuests", "refreshed", "dailyRefresh"}},
        {"每日签到", false, {"dailyReward", "day"}},
        {"游戏时长", false, {"timePlayed"}},
        {"商店与礼包",
         false,
         {"promo", "promoSeen", "events", "IAP", "iapPopUp", "popUpSaleQueue", "isAdsEnabled", "limitedShop",
          "limitedShopSpecials", "limitedShopRefresh", "videoReward", "videoGiftStage", "comebackReward"}},
        {"竞技场", false, {"arena", "gloryRate", "leaderboardCache"}},
        {"个人资料", false, {"nameAccount", "loginMethod", "onlineId", "avatar", "avatars", "titles"}},
        {"设置", false, {"pushNotification", "controlGap", "surveysLeft", "openedScreens"}},
    };
    return parts;
}

/// Stamps that the start writes afresh: losing one loses nothing of the player's.
constexpr std::string_view kStamps[] = {"lastSaveTime", "lastAppLaunch", "lastLogin", "lastGameRunningTime"};

/// The parts of the save that the keys hold, in the game's words and order; a key of no part is among the rest.
std::string PartsOf(const std::set<std::string>& keys, bool isEveryPart) {
    std::vector<std::string_view> named;
    std::set<std::string_view> placed;
    for (const SavePart& part : SaveParts()) {
        if (!isEveryPart && !part.isOwned) continue;
        const auto isHere = [&](const std::string& key) { return Contains(part.keys, std::string_view(key)); };
        if (std::ranges::any_of(keys, isHere)) named.push_back(part.name);
        for (const std::string_view key : part.keys) placed.insert(key);
    }
    const auto isOther = [&](const std::string& key) {
        return !placed.contains(key) && !Contains(kStamps, std::string_view(key));
    };
    if (isEveryPart && std::ranges::any_of(keys, isOther)) named.emplace_back("其他记录");
    return Join(std::vector<std::string>(named.begin(), named.end()), "、");
}

/// What the player must hear of values that could not be read: those taken from an older copy where they change what
/// the player owns, and every part of the progress that went back to its start.
std::string NoticeOf(const ConfigManager::ValueRepairs& repairs) {
    std::string notice;
    if (const std::string parts = PartsOf(repairs.fromCopy, false); !parts.empty()) {
        notice += Format("存档中的部分{}数据已损坏，已按较早的存档找回。", parts);
    }
    if (const std::string parts = PartsOf(repairs.toDefault, true); !parts.empty()) {
        notice += Format("存档中的部分{}数据已损坏且无法找回，已恢复为初始值。原存档另有保留。", parts);
    }
    return notice;
}

}  // namespace

void ConfigManager::LoadSaveText(const std::string& text, const std::vector<std::string>& copies) {
    ValueRepairs repairs;
    AdoptSave(ParseStoredData(text, kSaveEntry, copies, &repairs));
    RefreshLoginDebug();
    ReadWhatTheBootNeeds();
    loadedRepairs = repairs;
    repairedText = text;
}

void ConfigManager::LoadNewestSoundSave() {
    const KeyValueStore::Recovery storeRecovery = KeyValueStore::Current().TakeRecovery();
    const std::string stored = GetStoreString(kSaveEntry);
    const std::string lastLoaded = GetStoreString(kLastLoadedEntry);
    const KeyValueStore::Entries older = KeyValueStore::Current().Older();
    // Where a value of the save cannot be read, the copy that loaded at the last start may hold it, then the spare.
    const std::vector<std::string> copies = {lastLoaded, TextIn(older, kSaveEntry), TextIn(older, kLastLoadedEntry)};
    loadedRepairs = {};
    if (!HasStoreKey(kSaveEntry) && lastLoaded.empty()) {
        LoadSaveText("");
    } else if (const std::exception_ptr failure = LoadCopy(stored, copies)) {
        const std::exception_ptr lastFailure = lastLoaded.empty() ? failure : LoadCopy(lastLoaded, copies);
        // A table that every copy trips over stops the start, and the store stays as it is until it is mended.
        const bool isSaveBlameless = IsEmptied(stored) || IsShippedDataFault(failure);
        if (lastFailure && isSaveBlameless && IsShippedDataFault(lastFailure)) std::rethrow_exception(lastFailure);
        const bool isLost = lastFailure && !LoadOlderCopy(older, copies);
        if (isLost) LoadSaveText("");
        KeepAside(stored);
        if (lastFailure) KeepAside(lastLoaded);
        const bool isKeptAside = !IsEmptied(stored) || (lastFailure && !IsEmptied(lastLoaded));
        recoveryNotice =
            Format("{}{}", isLost ? "存档已损坏，游戏从头开始。" : "存档已损坏，已恢复到上次启动时的进度。",
                   isKeptAside ? "原存档另有保留。" : "");
    }
    if (recoveryNotice.empty()) recoveryNotice = NoticeOf(storeRecovery);
    recoveryNotice += NoticeOf(loadedRepairs);
    // What no copy could give back is lost but for the text that held it.
    if (!loadedRepairs.toDefault.empty()) KeepAside(repairedText);
    loadedText = DATA_GAMESAVE.ToJson();
}

void ConfigManager::KeepLoadedCopy() {
    if (!loadedText.empty()) SetStoreString(kLastLoadedEntry, std::exchange(loadedText, {}), true);
}
