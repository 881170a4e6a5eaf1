/*
 * Works out the standing of arena members and stores the player's team, traps and claimed reward.
 * SplitZones sorts members into promotion, retention and relegation by position and points,
 * whereas GetZone goes by position alone. The methods that build on GetCurrentArenaStats follow
 * selectedRankType, so SelectRankType has to come before them.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"

namespace {

constexpr int kPromotion = 0, kRetention = 1, kRelegation = 2;
// As a minimum, this closes a zone to members with fewer than a billion points.
constexpr int kOutOfReach = 1'000'000'000;

/// The points that each zone asks for: nobody falls from the lowest rank, or rises from the highest.
std::array<int, 3> MinimumPoints(int rank) {
    if (rank == 0) return {1, 0, kOutOfReach};
    if (rank == Count(FirebaseMP::flatRankConfig) - 1) return {kOutOfReach, 1, 0};
    // Promotion and retention both ask for a point here, so a member with none falls, however high
    // in the list.
    return {1, 1, 0};
}

int TierValue(std::array<int, 2> rankIndex, std::string_view key) {
    const auto [tier, level] = rankIndex;
    return ConfigManager::CONFIG_Arena["rank"][tier][key][level].ToInt();
}

}  // namespace

void FirebaseMP::SelectRankType(ArenaRankType rType) {
    selectedRankType = rType;
    isInArena = true;
}

Record<ArenaStats> FirebaseMP::GetCurrentArenaStats() { return myUser ? myUser->StatsOf(selectedRankType) : nullptr; }

std::array<int, 3> FirebaseMP::GetZoneLimits(ArenaRankType rType) {
    const MPRankConfig& rank = At(flatRankConfig, myUser->StatsOf(rType)->rank);
    return {rank.promotion, rank.retention, maxUsersPerArena};
}

int FirebaseMP::GetZone(std::array<int, 2> rankIndex, int position) {
    const int promoted = TierValue(rankIndex, "promotion");
    if (position < promoted) return kPromotion;
    // Positions count from 0. With 5 promoted and 10 retained, 0 to 4 rise, 5 to 14 stay and 15
    // onwards fall.
    return position < promoted + TierValue(rankIndex, "retention") ? kRetention : kRelegation;
}

int FirebaseMP::GetPowerDif(std::array<int, 2> rankIndex) { return TierValue(rankIndex, "powerDif"); }

FirebaseMP::Zones FirebaseMP::SplitZones(const ArenaMembers& fullList, DateTime goingTime, ArenaRankType rType) {
    Zones zones;
    Shielded("zones", [&] {
        const int rank = myUser->StatsOf(rType)->rank;
        if (GetServerTime() < goingTime) {
            // Before the arena gets going, everyone is listed in the zone that asks for no points:
            // retention at the lowest rank, relegation above it.
            zones[rank == 0 ? kRetention : kRelegation] = fullList;
            return;
        }
        std::array<int, 3> ends = GetZoneLimits(rType);
        // The first two limits are sizes, and the sum turns the second into an end position: 5, 10
        // and 30 become 5, 15 and 30. The third is already an end.
        ends[kRetention] += ends[kPromotion];
        const std::array<int, 3> minimum = MinimumPoints(rank);
        for (int position = 0; position < Count(fullList); ++position) {
            const Record<ArenaMember>& member = At(fullList, position);
            for (int zone = 0; zone < Count(zones); ++zone) {
                // The first zone that accepts both position and points takes the member. With the
                // ends above and a middle rank, a member at position 2 with 0 points fails the
                // first two and lands in relegation. A member whom no zone accepts is left out.
                if (position >= At(ends, zone) || member->ammr < At(minimum, zone)) continue;
                At(zones, zone).push_back(member);
                break;
            }
        }
    });
    return zones;
}

int FirebaseMP::GetPosition() {
    const Record<ArenaMember> me = GetMyArenaMember();
    // Counts from 0, and gives -1 if the arena, the user or the membership is missing.
    return me ? IndexOf(myArena->aMembers, me) : -1;
}

Record<ArenaMember> FirebaseMP::GetMyArenaMember() {
    return myArena && myUser ? myArena->FindMember(myUser->userId) : nullptr;
}

Task<bool> FirebaseMP::SetTeam(const std::vector<std::string>& heroIds) {
    if (!myUser) return {};
    // A reference into the user's own stats, so SyncHeroes finds the new line-up there. It is
    // uploaded unchanged, because uploadOnly is true.
    ArenaStats::LineUp& heroes = GetCurrentArenaStats()->heroes;
    heroes.clear();
    for (const std::string& heroId : heroIds) heroes.push_back(HeroStats::GetPlayerHeroStats(heroId, GameType::Arena));
    return SyncHeroes(true);
}

Task<bool> FirebaseMP::AddTrapToPos(int position, const std::string& buffId) {
    const ArenaStats& stats = *GetCurrentArenaStats();
    const std::string trap =
        Format("{}/traps/s{}", Arena::PathOf(selectedRankType, stats.rank, stats.arenaId), position);
    // Traps at one position share the owner path, so a later trap replaces the owner, while buffs
    // with different IDs have paths of their own.
    return OnlineClient::Current().Write(
        Json::Object({{trap + "/owner", myUser->userId},
                      {trap + "/buffs/" + buffId, ArenaBuff::CreateBuff(buffId).ToDictionary()}}));
}

Task<bool> FirebaseMP::ClaimReward(ArenaRankType) {
    // The local reward is reset at once, without waiting for the write.
    GetCurrentArenaStats()->reward = ArenaStats::kNoReward;
    return OnlineClient::Current().Write(
        Json::Object({{myUser->RankPath(selectedRankType) + "/reward", ArenaStats::kNoReward}}));
}
