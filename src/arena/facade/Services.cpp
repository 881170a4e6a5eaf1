/*
 * Passes gift code requests to the OnlineClient and uploads the player's hero line-ups. SyncHeroes
 * gathers the line-ups and the power ratings into one write, while RequestSyncHeroes holds back
 * requests that follow too soon, which ActualSyncHost picks up later.
 */
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/DebugManager.h"
#include "engine/Engine.h"
#include "store/CouponGenerator.h"

Task<int> FirebaseMP::RedeemGiftCode(const std::string& code) { return OnlineClient::Current().RedeemGiftCode(code); }

Task<GiftCodes> FirebaseMP::GenerateGiftCode(const std::string& packId, int amount) {
    const std::vector<std::string> codes = CouponGenerator().Generate(amount);
    const UpdateSet update = Json::Object();
    for (const std::string& code : codes) update.Set(code, packId);
    const Task<GiftCodes> stored;
    // The codes are handed out only after the write has succeeded; otherwise the caller gets
    // nullopt.
    OnlineClient::Current().Write(update).Then(
        [stored, codes](bool isWritten) { stored.Complete(isWritten ? GiftCodes(codes) : std::nullopt); });
    return stored;
}

Task<GiftCodes> FirebaseMP::GetGiftCode(const std::string& packId, int amount) {
    return OnlineClient::Current().ListGiftCodes(packId, amount);
}

Task<bool> FirebaseMP::SyncCloudSave() {
    DebugManager::Log("Syncing cloud save...");
    return {};
}

Task<bool> FirebaseMP::SyncHeroes(bool uploadOnly) {
    if (!myUser) return {};
    // Stamped before the write ends, so requests made meanwhile are already held back.
    instance()->lastHeroesSync = GetServerTime();
    const UpdateSet update = Json::Object();
    for (const ArenaRankType rType : EnumValues<ArenaRankType>()) {
        const Record<ArenaStats>& stats = myUser->StatsOf(rType);
        if (!stats || stats->heroes.empty()) continue;
        // With uploadOnly the line-up goes up as it stands, which suits SetTeam, as it has just
        // filled it.
        if (!uploadOnly) stats->SyncHeroes();
        update.Set(myUser->RankPath(rType) + "/heroes", stats->HeroesToDictionary());
    }
    MergeUpdate(update, myUser->PowerRatingToDic());
    return OnlineClient::Current().Write(update);
}

void FirebaseMP::RequestSyncHeroes() {
    const DateTime now = GetServerTime();
    // After a sync at 12:00:00, a request at 12:00:40 is only noted, and so is one at exactly
    // 12:01:00; one at 12:01:01 is sent at once.
    if (now > instance()->lastHeroesSync.AddMinutes(1)) {
        SyncHeroes(false);
    } else {
        instance()->heroesSyncRequest = now;
    }
}
