/*
 * Keeps the local copy of an arena and builds the paths and updates that go to the server through
 * OnlineClient. Phases, online status and log times are all judged by FirebaseMP's server time,
 * not the machine's. Buff changes touch the local member first and are then sent as one update.
 */
#include "arena/Arena.h"

#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/AnalyticManager.h"
#include "data/helpers/TextHelpers.h"
#include "engine/core/Log.h"

namespace {

// With 120 points at 9:00, 120 at 8:00 and 150 at 10:00, the order is 150, then 120 from 8:00,
// then 120 from 9:00. Members equal in both keep their order.
void SortByStanding(ArenaMembers& members) {
    std::ranges::stable_sort(members, [](const Record<ArenaMember>& a, const Record<ArenaMember>& b) {
        return a->ammr != b->ammr ? a->ammr > b->ammr : a->lastUpdate < b->lastUpdate;
    });
}

// Needs FirebaseMP::myArena to be set, since the event takes its rank and start time from there.
void ReportItemUse(const std::string& buffId) {
    const Arena& arena = *FirebaseMP::myArena;
    AnalyticManager::ReportEventParam(
        Format("Arena_{}_Item", EnumName(FirebaseMP::selectedRankType)),
        {"Rank", ToText(arena.rank), "StartTime", ToString_yyyyMMddHHmmss(arena.prepTime), "ItemID", buffId});
}

}  // namespace

std::string Arena::PathOf(ArenaRankType rType, int rank, const std::string& arenaId) {
    return Format("/{}Arenas/r{}/{}", EnumName(rType), rank, arenaId);
}

// The moment at which a phase begins already belongs to it: at exactly sumTime the state is sum.
// Any time before goingTime counts as prep, even one before prepTime.
ArenaState Arena::GetState() const {
    const DateTime now = FirebaseMP::GetServerTime();
    if (now < goingTime) return ArenaState::prep;
    if (now < sumTime) return ArenaState::going;
    return now < endTime ? ArenaState::sum : ArenaState::end;
}

Task<bool> Arena::Load(std::string id, ArenaRankType rankType, int aRank) {
    arenaId = std::move(id);
    rType = rankType;
    // The rank is only handed on here, not stored. The weak pointer needs an arena that is owned
    // by a shared_ptr, and does not itself keep the arena alive.
    return OnlineClient::Current().LoadArena(weak_from_this(), aRank);
}

Task<bool> Arena::Refresh() { return arenaId.empty() ? Task<bool>() : Load(arenaId, rType, rank); }

Task<std::vector<ArenaLogEntry>> Arena::GenLog() const { return OnlineClient::Current().ReadLog(arenaId); }

Task<bool> Arena::AddLog(const std::string& action, const std::string& actor, const std::string& target,
                         int damage) const {
    // An item used on oneself is logged with an empty target. A buff's effect has an empty actor,
    // so its target stays.
    const ArenaLogEntry entry(FirebaseMP::GetServerTime(), actor, target == actor ? "" : target, action, damage);
    const std::string path = Format("/log/{}/{}", arenaId, FirebaseMP::GetTimeId());
    return OnlineClient::Current().Write(Json::Object({{path, entry.ToDictionary()}}));
}

Record<ArenaMember> Arena::FindMember(const std::string& userId) const {
    const auto found = std::ranges::find_if(aMembers, [&](const auto& member) { return member->userId == userId; });
    return found == aMembers.end() ? nullptr : *found;
}

void Arena::RefreshOnOffMembers() {
    onlineMembers.clear();
    offlineMembers.clear();
    const DateTime threshold = FirebaseMP::OfflineThreshold();
    // Both lists keep the order of aMembers, which decides who comes first below. A member seen
    // exactly at the threshold is online.
    for (const Record<ArenaMember>& member : aMembers) {
        (member->lastOnline >= threshold ? onlineMembers : offlineMembers).push_back(member);
    }

    const std::string& me = FirebaseMP::myUser->userId;
    const Record<ArenaMember> candidate = onlineMembers.empty() ? FindMember(me) : onlineMembers.front();
    // Only the first online member may take the post, and only while it is vacant. If nobody
    // counts as online, the local user may take it, provided they are a member.
    if (candidate && candidate->userId == me && hostUserId.empty()) hostUserId = me;
}

void Arena::SortMembers(bool sortFakes) {
    SortByStanding(aMembers);
    if (sortFakes) SortByStanding(fakeMembers);
}

UpdateSet Arena::GetDic_AddBuffsToMember(const std::string& userId, const std::vector<std::string>& buffIds) const {
    const UpdateSet update = Json::Object();
    try {
        ArenaMember& member = *FindMember(userId);
        for (const std::string& buffId : buffIds) {
            const ArenaBuff buff = ArenaBuff::CreateBuff(buffId);
            // The path goes down to the single buff, so the update names none of the member's
            // other buffs.
            update.Set(MemberPath(userId) + "/buffs/" + buffId, buff.ToDictionary());
            member.SetBuff(buffId, buff);
        }
        member.SplitBuffs();
    } catch (const Error& error) {
        Log::Problem(error.what());
    }
    return update;
}

Task<bool> Arena::AddBuffToMember(const std::string& userId, const std::string& buffId) const {
    const Record<ArenaMember> member = FindMember(userId);
    // This check must precede the call below, which puts the buff on the member at once and would
    // replace one already held.
    if (!member || member->HasBuff(buffId)) return Task<bool>::Done(false);
    const UpdateSet update = GetDic_AddBuffsToMember(userId, {buffId});
    if (update.Count() > 0 && !In(buffId, {"frozen", "poison"})) ReportItemUse(buffId);
    return OnlineClient::Current().Write(update);
}
