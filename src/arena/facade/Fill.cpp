/*
 * Puts the player or made-up members into an arena. `FillArena2` tops up the current arena, joins
 * the open one it has found, or creates a new one. Whichever it is, the changes gather in
 * `ArenaFill::update` and go out in one write. The facade's `arenaMembers` is shared: the steps
 * append to it and `SeatMembers` writes everybody in it with a score of 0, so it must hold just
 * those to be seated. The player's stats in memory change before the write is answered.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "engine/Engine.h"

namespace {

/// Builds the one update that seats the facade's `arenaMembers` in an arena.
class ArenaFill {
public:
    ArenaFill(FirebaseMP& owner, ArenaRankType rankType)
        : facade(owner), rType(rankType), stats(*FirebaseMP::myUser->StatsOf(rType)), rank(std::max(stats.rank, 0)) {}

    // Fakes come in once a set share of the going phase has passed: with 6000 seconds and a
    // threshold of 0.5, after 3000. If 14 of 20 places are taken by then, 6 fakes are added and
    // the count becomes 20. The arena's rank replaces the player's, because `Set` builds its paths
    // from it.
    void TopUp(const Arena& arena) {
        arenaId = arena.arenaId;
        rank = arena.rank;
        const double goingSeconds = (arena.sumTime - arena.goingTime).TotalSeconds();
        const bool isDue = now > arena.goingTime.AddSeconds(goingSeconds * FirebaseMP::arenaFillThreshold);
        const int missing = FirebaseMP::maxUsersPerArena - Count(arena.aMembers);
        if (arena.GetState() == ArenaState::going && missing > 0 && isDue) {
            for (int i = 0; i < missing; ++i) AddFake();
            Set("count", FirebaseMP::maxUsersPerArena);
        }
        SeatMembers();
    }

    /// False for a broken arena, which is deleted instead.
    bool Join(const Json& offer) {
        // The offer is keyed by arena id, so its first key is the id and its first element the
        // arena.
        arenaId = offer.GetKeyByIndex(0);
        const Json arena = offer[0];
        if (!arena.ContainsKey("end")) {
            DeleteArena();
            return false;
        }
        AddPlayer(DateTime(arena["end"].ToLong()));
        Set("count", arena.Get("members", Json::Object()).Count() + 1);
        SeatMembers();
        return true;
    }

    // The phases are offsets from one `now`. With a duration of 1440 minutes, 10 to prepare and 30
    // to sum up, going lasts 1400, so the four marks fall at 0, 10, 1410 and 1440.
    void Create() {
        arenaId = FirebaseMP::GetTimeId();
        const float duration = At(FirebaseMP::flatRankConfig, rank).duration;
        facade.arenaGoingTime = duration - facade.arenaPrepTime - facade.arenaSumTime;
        Set("count", 1);
        Set("prep", now.Ticks());
        Set("going", now.AddMinutes(facade.arenaPrepTime).Ticks());
        Set("sum", now.AddMinutes(facade.arenaPrepTime + facade.arenaGoingTime).Ticks());
        Set("end", now.AddMinutes(duration).Ticks());
        Set("rank", rank);
        AddPlayer(now.AddMinutes(duration));
        Log::Info(Format("ArenaMatch FINISHED {}s with {} members.", ToText(Time::Now() - facade.matchStartTime),
                         Count(facade.arenaMembers)));
        Log::Info("CREATED arena entry: " + arenaId);
        SeatMembers();
    }

    const UpdateSet update = Json::Object();

private:
    // Needs `arenaId` and `rank` settled first, as both go into the path.
    void Set(const std::string& key, const Json& value) const {
        update.Set(Arena::PathOf(rType, rank, arenaId) + "/" + key, value);
    }
    void SetOfUser(const std::string& userId, std::string_view key, const Json& value) const {
        update.Set(Format("/users/{}/{}/{}", userId, EnumName(rType), key), value);
    }

    void AddFake() const {
        const std::string id = FirebaseMP::kFakeIdPrefix + FirebaseMP::GetTimeId();
        const std::string name = FirebaseMP::GeneratePlayerName();
        Set("fakes/" + id, true);
        facade.arenaMembers.push_back(
            std::make_shared<ArenaMember>(id, 0, DateTime(), DateTime(), name, FirebaseMP::GetRandomAvaId(true)));
    }

    void AddPlayer(DateTime arenaEnd) const {
        const User& me = *FirebaseMP::myUser;
        facade.arenaMembers.push_back(
            std::make_shared<ArenaMember>(me.userId, 0, DateTime(), now, me.name, me.avatarId));
        stats.lastArenaEnded = arenaEnd;
        stats.streak = 0;
        SetOfUser(me.userId, "lastA", arenaEnd.Ticks());
    }

    void SeatMembers() const {
        for (const Record<ArenaMember>& member : facade.arenaMembers) {
            const std::string node = "members/" + member->userId;
            Set(node + "/ammr", 0);
            Set(node + "/time", now.Ticks());
            Set(node + "/onl", member->lastOnline.Ticks());
            Set(node + "/name", member->name);
            Set(node + "/avaId", member->avaId);
            // Nothing is written under /users for a fake; just real members get their arena and
            // streak there.
            if (member->userId.starts_with(FirebaseMP::kFakeIdPrefix)) continue;
            SetOfUser(member->userId, "arenaId", arenaId);
            SetOfUser(member->userId, "streak", 0);
        }
        stats.arenaId = arenaId;
    }

    void DeleteArena() const {
        // With an empty id the second path below would be the parent of all the logs.
        if (arenaId.empty()) return;
        update.Set(Arena::PathOf(rType, rank, arenaId), nullptr);
        update.Set("/log/" + arenaId, nullptr);
        Log::Problem("NULL ARENA ERROR " + arenaId);
    }

    FirebaseMP& facade;
    ArenaRankType rType;
    ArenaStats& stats;
    int rank;
    std::string arenaId;
    DateTime now = FirebaseMP::GetServerTime();
};

}  // namespace

Task<Json> FirebaseMP::GetAvailArena(bool, ArenaRankType rType, int aRank) {
    return OnlineClient::Current().FindOpenArena(rType, aRank);
}

Task<bool> FirebaseMP::FillArena2(ArenaRankType rType, bool isPrepFill) {
    const Task<bool> filled;
    GetAvailArena(false, rType, std::max(myUser->StatsOf(rType)->rank, 0)).Then(this, [=, this](const Json& offer) {
        ArenaFill fill(*this, rType);
        bool isSeated = true;
        if (isPrepFill) {
            fill.TopUp(*myArena);
        } else if (offer.IsNull()) {
            fill.Create();
        } else {
            isSeated = fill.Join(offer);
        }
        // Also sent after a failed join, since the update then holds the deletion; the result is
        // false all the same.
        OnlineClient::Current().Write(fill.update).Then([=](bool isWritten) {
            filled.Complete(isWritten && isSeated);
        });
    });
    return filled;
}
