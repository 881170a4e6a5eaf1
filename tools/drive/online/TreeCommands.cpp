// Lines that fill and read the database in memory.
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/User.h"
#include "drive/DriveCommand.h"
#include "drive/online/MemoryClient.h"
#include "engine/Engine.h"

namespace {

MemoryClient& Database() {
    auto* database = dynamic_cast<MemoryClient*>(&OnlineClient::Current());
    if (!database) Fail("no database is attached; `online` attaches one");
    return *database;
}

/// Users "rival_1" to "rival_N", each with a score on every board: 10 points apart, the first the best.
void AddRivals(Driver&, Words& words) {
    const int count = words.Integer();
    const UpdateSet update = Json::Object();
    for (int i = 1; i <= count; ++i) {
        const std::string userId = "rival_" + ToText(i);
        const Json user =
            Json::Object({{"name", Format("对手{}", i)}, {"fbId", ""}, {"avaId", "Goku"}, {"fake", true}});
        for (const ArenaRankType rType : EnumValues<ArenaRankType>()) {
            user.Set(EnumName(rType), ArenaStats::GenRandom(rType).ToDictionary());
        }
        update.Set("/users/" + userId, user);
        for (const LeaderboardType board : EnumValues<LeaderboardType>()) {
            update.Set(Format("/leaderboard/{}/{}/val", EnumName(board), userId), (count + 1 - i) * 10);
            update.Set(Format("/leaderboard/{}/{}/upd", EnumName(board), userId), FirebaseMP::GetServerTime().Ticks());
        }
    }
    Database().Write(update);
}

/// COUNT uses of "hyper" by the player, a minute apart, in the current arena's log.
void AddLog(Driver&, Words& words) {
    const int count = words.Integer();
    if (!FirebaseMP::myArena) Fail("the player is in no arena");
    const UpdateSet update = Json::Object();
    const DateTime start = FirebaseMP::GetServerTime().AddMinutes(-count);
    for (int i = 0; i < count; ++i) {
        const ArenaLogEntry entry(start.AddMinutes(i), FirebaseMP::myUser->userId, "", "hyper", 0);
        update.Set(Format("/log/{}/e{:04}", FirebaseMP::myArena->arenaId, i), entry.ToDictionary());
    }
    Database().Write(update);
}

/// ARENA in the path stands for the current arena's node, ME for the signed-in user's id, PLACE for that user's place
/// in the arena.
std::string Expand(std::string path) {
    for (const auto& [word, meaning] :
         {std::pair<std::string, std::string>{"ARENA", FirebaseMP::myArena ? FirebaseMP::myArena->Path() : "-"},
          {"ME", FirebaseMP::myUser ? FirebaseMP::myUser->userId : "-"},
          {"PLACE", ToText(FirebaseMP::GetPosition())}}) {
        for (size_t at = path.find(word); at != std::string::npos; at = path.find(word, at + meaning.size())) {
            path.replace(at, word.size(), meaning);
        }
    }
    return path;
}

void ExpectOnline(Driver&, Words& words) {
    const std::string path = Expand(words.Word());
    const Json node = Database().Read(path);
    if (node.IsNull()) Fail("the database holds nothing at {}", path);
    if (words.AtEnd()) return;
    const Json expected = Json::Parse(words.Rest());
    if (node != expected) Fail("the database holds {} at {}", node.ToJson(), path);
}

void SetOnline(Driver&, Words& words) {
    const std::string path = Expand(words.Word());
    Database().Write(Json::Object({{path, Json::Parse(words.Rest())}}));
}

const DriveCommand kSetOnline("set online", "PATH JSON", SetOnline);
const DriveCommand kAddRivals("add rivals", "COUNT", AddRivals);
const DriveCommand kAddLog("add log", "COUNT", AddLog);
const DriveCommand kExpectOnline("expect online", "PATH [JSON]", ExpectOnline);

}  // namespace
