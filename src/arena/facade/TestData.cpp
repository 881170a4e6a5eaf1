/*
 * Fills the server with random users marked as fake, and logs the clocks for comparison.
 * PopulateTestData resets the count and starts Populate, which sends one update for each batch and
 * pauses between batches, so that the work is spread over time.
 */
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "engine/Engine.h"

namespace {

void AddTestUser(const UpdateSet& update) {
    const std::string userId = "g_" + FirebaseMP::GetTimeId();
    const Json user = Json::Object({{"name", FirebaseMP::GeneratePlayerName()},
                                    {"fbId", FirebaseMP::GetRandomFbId()},
                                    {"avaId", FirebaseMP::GetRandomAvaId(true)}});
    update.Set("/users/" + userId, user);
    for (const ArenaRankType rType : EnumValues<ArenaRankType>()) {
        ArenaStats stats = ArenaStats::GenRandom(rType);
        // Int leaves out its upper bound, so the highest rank drawn is the last index of
        // flatRankConfig.
        stats.rank = Random::Game().Int(0, Count(FirebaseMP::flatRankConfig));
        user.Set(EnumName(rType), stats.ToDictionary());
        // The rating also goes under a path for its rank type, apart from the user's record.
        update.Set(Format("/{}ArenaPRs/{}", EnumName(rType), userId), stats.GetPowerRating());
    }
    user.Set("fake", true);
}

}  // namespace

void FirebaseMP::PopulateTestData() {
    Log::Info("POPULATE START at " + ToText(Time::Now()));
    popCount = 0;
    Run(Populate());
}

Routine FirebaseMP::Populate() {
    // The count is tested after the batch, so at least one is sent. With popMult at 50 and
    // maxPopCount at 20, the run makes 1000 users.
    do {
        const UpdateSet update = Json::Object();
        for (int i = 0; i < popMult; ++i) AddTestUser(update);
        OnlineClient::Current().Write(update);
        ++popCount;
        // The pause is one frame's length and doesn't wait for the write, so several writes may be
        // under way together.
        co_await Wait::Seconds(Time::Delta());
    } while (popCount < maxPopCount);
    Log::Info("POPULATE END at " + ToText(Time::Now()));
}

void FirebaseMP::OnClickTest() {
    // Local time minus UTC gives the offset, about +2 hours for a clock two hours ahead.
    const TimeSpan zone = Clock::LocalNow() - Clock::UtcNow();
    Log::Info("CALC SERVER TIME: " + GetServerTime().ToString());
    Log::Info("CALC LOCAL TIME: " + (GetServerTime() + zone).ToString());
    Log::Info("LOCAL UTC TIME: " + Clock::UtcNow().ToString());
    Log::Info("DEVICE TIME: " + Clock::LocalNow().ToString());
    Log::Info("DEVICE UTC TIME: " + Clock::UtcNow().ToString());
}
