/*
 * Answers the game's online calls from a Json tree in memory, with a short delay in place of a
 * network. Slash-separated paths lead to the nodes, and updates pass through Write, which stores
 * them at once and delays just the answer. Loading fills the game's own user and arena objects
 * from the tree. Each arena exchange refreshes the arena and writes back changes to its members,
 * or, once it has ended, schedules the settlement that moves the player's rank.
 */
#include "drive/online/MemoryClient.h"

#include <sstream>

#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/User.h"
#include "engine/Engine.h"

namespace {

constexpr float kLatencySeconds = 0.05f;

// Runs the work after the delay and completes the task with its result. The work therefore sees
// the state at that later moment, and work that captures this needs the client to be alive by
// then.
template <class Work>
auto Later(Work work) {
    const Task<decltype(work())> answer;
    FirebaseMP::instance()->After(kLatencySeconds, [=] { answer.Complete(work()); });
    return answer;
}

std::vector<std::string> KeysOf(const std::string& path) {
    std::vector<std::string> keys;
    std::istringstream stream(path);
    for (std::string key; std::getline(stream, key, '/');) {
        // Empty pieces are skipped, so /log//a1 and log/a1 give the same keys.
        if (!key.empty()) keys.push_back(key);
    }
    return keys;
}

}  // namespace

Json MemoryClient::Read(const std::string& path) const {
    Json node = tree;
    for (const std::string& key : KeysOf(path)) {
        // A missing key at any depth reads as null, so callers need not tell an absent node from a
        // null one.
        if (!node.ContainsKey(key)) return nullptr;
        node = node.Get(key);
    }
    return node;
}

void MemoryClient::Store(const std::string& path, const Json& value) {
    const std::vector<std::string> keys = KeysOf(path);
    // The walk relies on copies of a Json sharing one value: what is set on node has to show up in
    // tree.
    Json node = tree;
    for (int i = 0; i + 1 < Count(keys); ++i) {
        // Missing levels are made on the way: storing a/b/c in an empty tree first creates a and
        // then b. The last key is left to the step below, so the path needs at least one key.
        if (!node.ContainsKey(At(keys, i))) node.Set(At(keys, i), Json::Object());
        node = node.Get(At(keys, i));
    }
    node.Set(keys.back(), value);
    // Storing null deletes the key, as in the Firebase Realtime Database.
    if (value.IsNull()) node.Remove(keys.back());
}

Task<bool> MemoryClient::Write(const UpdateSet& update) {
    // Stored before the answer is due, so a read straight after the call already finds the new
    // values.
    for (const auto& [path, value] : update.Members()) Store(path, value);
    return Later([] { return true; });
}

Task<bool> MemoryClient::Add(const std::string& path, int amount) {
    const Json held = Read(path);
    // An absent value counts as 0 and the sum never falls below 0: 3 held and -5 added store 0.
    return Write(Json::Object({{path, std::max((held.IsNull() ? 0 : held.ToInt()) + amount, 0)}}));
}

Task<bool> MemoryClient::LoadUser(std::weak_ptr<User> user, SignIn signIn) {
    return Later([=, this] {
        // The user may be dropped during the delay, so it is held weakly and looked up when the
        // work runs.
        const std::shared_ptr<User> loaded = user.lock();
        if (!loaded) return false;
        const bool isNew = Read(loaded->Path()).IsNull();
        // Without an onFinish callback a user with no record is not created, and the load answers
        // false.
        if (isNew && !signIn.onFinish) return false;
        if (isNew) loaded->CreateUser(loaded->userId, signIn.deviceId, signIn.name, signIn.avatarId);
        if (!isNew) Fill(*loaded);
        if (!signIn.onFinish) return true;
        // Called after the user has been created or filled, so the callbacks find the data in
        // place.
        signIn.onFinish(isNew);
        if (FirebaseMP::instance()->OnFinishLogin) FirebaseMP::instance()->OnFinishLogin(true, isNew);
        return true;
    });
}

void MemoryClient::Fill(User& user) const {
    const Json node = Read(user.Path());
    const auto statsOf = [&](ArenaRankType rType) {
        // The stats the user already has are handed to FromJson along with the stored ones.
        return std::make_shared<ArenaStats>(
            ArenaStats::FromJson(node[EnumName(rType)], rType, user.userId, user.StatsOf(rType).get()));
    };
    user.name = node["name"].ToString();
    user.avatarId = node["avaId"].ToString();
    user.soloStats = statsOf(ArenaRankType::solo);
    user.teamStats = statsOf(ArenaRankType::team);
}

Task<bool> MemoryClient::LoadArena(std::weak_ptr<Arena> arena, int rank) {
    return Later([=, this] {
        const std::shared_ptr<Arena> loaded = arena.lock();
        return loaded && Fill(*loaded, rank);
    });
}

bool MemoryClient::Fill(Arena& arena, int rank) const {
    // Set even if the arena turns out to have no record and the fill fails.
    arena.rank = rank;
    const Json node = Read(arena.Path());
    if (node.IsNull()) return false;
    arena.prepTime = DateTime(node["prep"].ToLong());
    arena.goingTime = DateTime(node["going"].ToLong());
    arena.sumTime = DateTime(node["sum"].ToLong());
    arena.endTime = DateTime(node["end"].ToLong());
    // An ended arena stays unacknowledged, so that the host goes on to settle it.
    if (arena.GetState() != ArenaState::end) arena.currentState = arena.GetState();
    // Both lists are rebuilt from the record, since the same arena is filled again at each
    // exchange and members would pile up.
    arena.aMembers.clear();
    arena.fakeMembers.clear();
    for (const auto& [id, member] : node["members"].Members()) {
        arena.aMembers.push_back(std::make_shared<ArenaMember>(id, member));
        // The same object goes into both lists, so a change made through one is seen through the
        // other.
        if (id.starts_with(FirebaseMP::kFakeIdPrefix)) arena.fakeMembers.push_back(arena.aMembers.back());
    }
    arena.SortMembers(true);
    arena.RefreshOnOffMembers();
    return true;
}

Task<Json> MemoryClient::FindOpenArena(ArenaRankType, int) {
    // There is never an open arena to join here; the answer is null for every rank.
    return Later([] { return Json(nullptr); });
}

Task<bool> MemoryClient::ExchangeArena(const std::string&) {
    return Later([this] {
        const Record<Arena> arena = FirebaseMP::myArena;
        if (!arena || !Fill(*arena, arena->rank)) return false;
        if (arena->GetState() == ArenaState::end) {
            // Put off by another delay, so the false answer to this exchange goes out before the
            // settlement.
            FirebaseMP::instance()->After(kLatencySeconds, [this] { Settle(); });
            return false;
        }
        const UpdateSet update = Json::Object();
        // The changes of all members are merged into one update, which is then written in a single
        // call.
        for (const Record<ArenaMember>& member : arena->aMembers) MergeUpdate(update, member->ValidateBuffs(*arena));
        // The fake members get their turn once the delay has run out, and add to the same update.
        if (FirebaseMP::instance()->curAiGameDelay <= 0) FirebaseMP::instance()->aiEndGame(update, arena->fakeMembers);
        Write(update);
        return true;
    });
}

// Needs both myArena and myUser to be set. The index of the player's zone serves as the reward and
// also decides the step in rank.
void MemoryClient::Settle() {
    const Arena& arena = *FirebaseMP::myArena;
    const FirebaseMP::Zones zones = FirebaseMP::SplitZones(arena.aMembers, arena.goingTime, arena.rType);
    const auto holdsPlayer = [](const ArenaMembers& zone) { return Contains(zone, FirebaseMP::GetMyArenaMember()); };
    // A player who fits no zone is relegated.
    const auto zone = std::min(static_cast<int>(std::ranges::find_if(zones, holdsPlayer) - zones.begin()), 2);
    // Taken out of the arena beforehand, because it is still needed after ClearRankType.
    const ArenaRankType rType = arena.rType;
    const std::string record = FirebaseMP::myUser->RankPath(rType);
    // Zone 0 goes up a rank, zone 1 stays and zone 2 goes down: from rank 4 they give 5, 4 and 3.
    // The clamp holds a player at either end of the ladder.
    const int rank = std::clamp(arena.rank + 1 - zone, 0, Count(FirebaseMP::flatRankConfig) - 1);
    // Stored before the refresh below, with the arena's id emptied in the same update.
    Write(Json::Object({{record + "/rank", rank}, {record + "/reward", zone}, {record + "/arenaId", ""}}));
    FirebaseMP::ClearRankType();
    FirebaseMP::RefreshRank(rType);
}

Task<std::vector<ArenaLogEntry>> MemoryClient::ReadLog(const std::string& arenaId) {
    return Later([=, this] {
        std::vector<ArenaLogEntry> entries;
        const Json log = Read("/log/" + arenaId);
        // An arena without a log gives an empty list, not a failure.
        if (log.IsNull()) return entries;
        for (const Json& entry : log.Values()) {
            // The actor, the target and the damage may be absent from an entry and then get a
            // default; the time and the action are read without one.
            entries.emplace_back(DateTime(entry["time"].ToLong()), entry.Get("actor", "").ToString(),
                                 entry.Get("target", "").ToString(), entry["action"].ToString(),
                                 entry.Get("damage", 0).ToInt());
        }
        return entries;
    });
}

Task<Record<User>> MemoryClient::FindRival(ArenaRankType) {
    // The rival is made from the player's own user, so nothing is looked up in the tree.
    return Later([] { return Record<User>(std::make_shared<User>(FirebaseMP::myUser->OffsetClone(0))); });
}

Task<Record<MPLeaderboard>> MemoryClient::LoadLeaderboard(LeaderboardType type) {
    return Later([=, this] {
        std::vector<MPLeaderboardEntry> entries;
        const Json scores = Read("/leaderboard/" + EnumName(type));
        if (!scores.IsNull()) {
            for (const auto& [userId, score] : scores.Members()) {
                entries.push_back({userId, score["val"].ToInt(), 0, DateTime(score["upd"].ToLong())});
            }
        }
        std::ranges::stable_sort(entries, [](const MPLeaderboardEntry& a, const MPLeaderboardEntry& b) {
            // Higher scores come first, and of two equal scores the one reached earlier.
            return a.score != b.score ? a.score > b.score : a.lastUpdate < b.lastUpdate;
        });
        const auto board = std::make_shared<MPLeaderboard>(type);
        for (int place = 0; place < Count(entries); ++place) {
            MPLeaderboardEntry& entry = At(entries, place);
            // Places count from 1, so this must follow the sort.
            entry.index = place + 1;
            if (place < MPLeaderboard::topCount) board->top.push_back(entry);
            // Looked for beyond the top list as well, so a player placed below topCount still gets
            // an entry of their own.
            if (FirebaseMP::myUser && entry.userId == FirebaseMP::myUser->userId) board->myEntry = entry;
        }
        return Record<MPLeaderboard>(board);
    });
}

Task<int> MemoryClient::RedeemGiftCode(const std::string& code) {
    return Later([=, this] {
        // A slash would make the code a path into other parts of the tree, and a code must lead to
        // a string to count as a gift. Everything else answers 0.
        if (code.empty() || Contains(code, "/") || !Read(code).IsString()) return 0;
        const std::string redemption = "redeemed/" + code;
        const std::string user = FirebaseMP::myUser ? FirebaseMP::myUser->userId : "";
        // A spent code answers -1 to the user who redeemed it and -2 to another. The first
        // redemption records the user and answers 1.
        if (const Json takenBy = Read(redemption); !takenBy.IsNull()) return takenBy.ToString() == user ? -1 : -2;
        Store(redemption, user);
        return 1;
    });
}
