#include <map>

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"

namespace {

constexpr int kVideoGiftStages = 5;

void SetAvailableFrom(VideoReward videoType, DateTime date) {
    ConfigManager::DATA_GAMESAVE["videoReward"].Set(EnumName(videoType), date.Ticks());
}

/// How long a claimed video reward of this kind is not offered again.
TimeSpan CooldownOf(VideoReward videoType) {
    return TimeSpan::FromMinutes(ConfigManager::CONFIG_Game["videoRewardCooldowns"][EnumName(videoType)].ToInt());
}

/// A wait that began while the clock stood more than a cooldown before the stored time, which stays for the clock to
/// come back to. It holds for as long as that stored time does.
struct EarlierWait {
    int64_t storedTicks = 0;
    DateTime end;
};
std::map<VideoReward, EarlierWait> earlierWaits;

DateTime StoredAvailableFrom(VideoReward videoType) {
    return DateTime(ConfigManager::DATA_GAMESAVE["videoReward"][EnumName(videoType)].ToLong());
}

}  // namespace

char ConfigManager::GetCurrentPopUpSaleIndex() {
    if (curPopUpSaleQueue.empty()) curPopUpSaleQueue = popUpSaleQueue;
    const char letter = curPopUpSaleQueue.front();
    curPopUpSaleQueue.erase(0, 1);
    DATA_GAMESAVE.Set("popUpSaleQueue", curPopUpSaleQueue);
    Log::Info(Format("GetCurrentPopUpSaleIndex :{}:{}", curPopUpSaleQueue, letter));
    SaveGame();
    return letter;
}

DateTime ConfigManager::GetVideoRewardAvailTime(VideoReward videoType) {
    const Json times = DATA_GAMESAVE["videoReward"];
    const std::string kind = EnumName(videoType);
    const DateTime now = FirebaseMP::GetServerTime();
    if (!times.ContainsKey(kind)) SetAvailableFrom(videoType, now);
    // A clock set back must not make the wait longer than one cooldown, nor move the stored time back.
    const DateTime stored = StoredAvailableFrom(videoType);
    const DateTime latest = now + CooldownOf(videoType);
    if (stored <= latest) return stored;
    EarlierWait& wait = earlierWaits[videoType];
    if (wait.storedTicks != stored.Ticks() || wait.end > latest) wait = {stored.Ticks(), latest};
    return wait.end;
}

void ConfigManager::ResetVideoRewardCooldown(VideoReward videoType) { ClaimVideoReward(videoType); }

bool ConfigManager::ClaimVideoReward(VideoReward videoType) {
    // A kind never seen becomes available now, so the clock is read after it.
    const DateTime availableFrom = GetVideoRewardAvailTime(videoType);
    const DateTime now = FirebaseMP::GetServerTime();
    if (availableFrom > now) return false;
    const DateTime next = now + CooldownOf(videoType);
    const DateTime stored = StoredAvailableFrom(videoType);
    if (stored > next) {
        earlierWaits[videoType] = {stored.Ticks(), next};
    } else {
        SetAvailableFrom(videoType, next);
    }
    return true;
}

std::string ConfigManager::GetVideoRewardCooldown(VideoReward videoType) {
    const DateTime availableFrom = GetVideoRewardAvailTime(videoType);
    const TimeSpan left = availableFrom - FirebaseMP::GetServerTime();
    return Format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

void ConfigManager::RemoveAllVideoAdsCooldown() {
    for (const VideoReward kind : EnumValues<VideoReward>()) SetAvailableFrom(kind, FirebaseMP::GetServerTime());
}

Json ConfigManager::GetVideoReward() {
    const int stage = Clamp(DATA_GAMESAVE["videoGiftStage"].ToInt(), 0, kVideoGiftStages - 1) + 1;
    return CONFIG_VideoGift["stage"][ToText(stage)].Clone();
}
