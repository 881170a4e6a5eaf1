/*
 * Loads, creates, saves and imitates a user's online record. `Load` sets the id and leaves the
 * filling to the client, while `CreateUser` fills a new record itself and ends in `Save`. `Save`
 * gathers the profile, both arena records, the statistics and the power ratings into one update,
 * so that they go out in a single write.
 */
#include "arena/User.h"

#include "arena/FirebaseMP.h"
#include "engine/core/Log.h"

Task<bool> User::Load(std::string id, LoadCallback onFinish, const std::string& fbId, const std::string& newName,
                      const std::string& avaId) {
    Log::Info("LOAD USER: " + id);
    userId = std::move(id);
    return OnlineClient::Current().LoadUser(weak_from_this(), {fbId, newName, avaId, std::move(onFinish)});
}

Task<bool> User::CreateUser(std::string id, std::string devId, std::string newName, std::string avaId) {
    Log::Warning(Format("CREATE USER: {}; deviceId: {}; name: {}", id, devId, newName));
    userId = std::move(id);
    name = std::move(newName);
    deviceId = std::move(devId);
    avatarId = std::move(avaId);
    userStats = std::make_shared<UserStats>();
    soloStats = std::make_shared<ArenaStats>();
    // Only this one names its rank type, because solo is the default.
    teamStats = std::make_shared<ArenaStats>(ArenaStats{.rType = ArenaRankType::team});
    return Save(true);
}

Task<bool> User::Save(bool isNewUser) const {
    // Without an id the paths would not lead to any one user's node.
    if (userId.empty()) return Task<bool>::Done(false);
    try {
        const std::string base = Path() + "/";
        const UpdateSet update =
            Json::Object({{base + "name", name}, {base + "fbId", deviceId}, {base + "avaId", avatarId}});
        for (const ArenaRankType rType : EnumValues<ArenaRankType>()) {
            // A record that is absent adds no path, so this write leaves its node as it stands.
            if (StatsOf(rType)) update.Set(base + EnumName(rType), StatsOf(rType)->ToDictionary());
        }
        if (userStats) update.Set(base + "userStats", userStats->ToDictionary(""));
        MergeUpdate(update, PowerRatingToDic());
        // The device entry lies outside the user's own node and is written on creation only.
        if (isNewUser) update.Set("/devices/" + userId, deviceId);
        return OnlineClient::Current().Write(update);
    } catch (const Error& error) {
        Log::Problem(error.what());
        return {};
    }
}

UpdateSet User::PowerRatingToDic() const {
    const UpdateSet update = Json::Object();
    for (const ArenaRankType rType : EnumValues<ArenaRankType>()) {
        const Record<ArenaStats>& stats = StatsOf(rType);
        // An empty line-up gives null rather than 0, and a null deletes the node. User u1 with
        // solo heroes but no team keeps "/soloArenaPRs/u1" and loses "/teamArenaPRs/u1".
        const Json rating = stats && !stats->heroes.empty() ? Json(stats->GetPowerRating()) : Json(nullptr);
        update.Set(Format("/{}ArenaPRs/{}", EnumName(rType), userId), rating);
    }
    return update;
}

User User::OffsetClone(float statOffset) const {
    User rival;
    // The prefix marks the id as a simulated rival's: "f_" and 22 random characters.
    rival.userId = FirebaseMP::kFakeIdPrefix + FirebaseMP::GetTimeId();
    rival.name = FirebaseMP::GeneratePlayerName();
    rival.deviceId = FirebaseMP::GetRandomFbId();
    rival.avatarId = FirebaseMP::GetRandomAvaId(false);
    // The rival gets arena records of its own, so changing them leaves this user's untouched. An
    // absent record stays absent, and `userStats` is not carried over.
    if (soloStats) rival.soloStats = std::make_shared<ArenaStats>(soloStats->OffsetClone(statOffset));
    if (teamStats) rival.teamStats = std::make_shared<ArenaStats>(teamStats->OffsetClone(statOffset));
    return rival;
}
