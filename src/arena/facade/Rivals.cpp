/*
 * Creates fake members for an arena and acts for them while it is going. aiEndGame settles a
 * made-up match for one fake, and aiUseItem draws a fake and an item, then lets aiOnSelectItem and
 * aiOnUseItem apply it. These two pass the item on in selectedItemId, where an empty string means
 * that no item is chosen. Games and items have separate delays, which FirebaseMP::OnFrame counts
 * down and the actions here set again.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/Utils.h"
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"

namespace {

constexpr int kLeastStake = 19, kMostStake = 31;

bool IsArenaGoing() { return FirebaseMP::currentArenaState == ArenaState::going; }

/// Draws among the eligible members who have points, by the square of their distance from the list's end.
Record<ArenaMember> DrawFromTop(const ArenaMembers& members,
                                const std::function<bool(const ArenaMember&)>& isEligible) {
    std::vector<float> weights;
    for (const Record<ArenaMember>& member : members) {
        const auto distance = static_cast<float>(Count(members) - Count(weights));
        // In a list of four eligible members the weights are 16, 9, 4 and 1. Those who don't
        // qualify still get an entry of 0, which keeps the indexes of weights and members the
        // same.
        weights.push_back(member->ammr != 0 && isEligible(*member) ? distance * distance : 0);
    }
    const int drawn = Utils::RollChance(weights);
    return drawn < 0 ? nullptr : At(members, drawn);
}

}  // namespace

Json FirebaseMP::GenerateFakeArenaMembers(int count, const std::string& arenaId, ArenaRankType rType, int rank) {
    const Json fakes = Json::Object();
    for (int i = 0; i < count; ++i) fakes.Set(kFakeIdPrefix + GetTimeId(), true);
    Shielded("fake members", [&] {
        const UpdateSet update = Json::Object();
        for (const std::string& id : fakes.Keys()) {
            const Json user = Json::Object({{"fake", true},
                                            {"fbId", GetRandomFbId()},
                                            {"avaId", GetRandomAvaId(true)},
                                            {"name", GeneratePlayerName()}});
            ArenaStats stats = ArenaStats::GenRandom(rType);
            // The random stats get the rank and ID of this arena, so that the fake's record points
            // to it.
            stats.rank = rank;
            stats.arenaId = arenaId;
            user.Set(EnumName(rType), stats.ToDictionary());
            update.Set("/users/" + id, user);
        }
        OnlineClient::Current().Write(update);
    });
    // The IDs are returned without waiting for the write, so the users may not be stored yet.
    return fakes;
}

void FirebaseMP::aiEndGame(const UpdateSet& update, const ArenaMembers& fakes) {
    Log::Warning(">> AI ENDGAME");
    if (update.IsNull() || fakes.empty() || !IsArenaGoing()) return;
    const Record<ArenaMember> fake = Random::Game().Pick(fakes);
    // Int leaves out its upper bound, so the 1 added makes a stake of 31 possible.
    const int stake = Random::Game().Int(kLeastStake, kMostStake + 1);
    // The chance of a win grows with the arena's rank: a base of 0.4 and 0.02 per rank give 0.5 at
    // rank 5.
    const bool hasWon = Random::Game().Value() < aiWinRate + aiWinRatePerRank * static_cast<float>(myArena->rank);
    fake->ammr = std::max(fake->ammr + (hasWon ? stake : -stake), 0);
    const std::string member =
        Arena::PathOf(selectedRankType, myArena->rank, myArena->arenaId) + "/members/" + fake->userId;
    // Only added to the caller's update; nothing is sent from here, so the caller has to write it.
    update.Set(member + "/ammr", fake->ammr);
    update.Set(member + "/time", GetServerTime().Ticks());
    curAiGameDelay = GetRandomWithin(aiGameDelay) * buffTimeMult;
}

void FirebaseMP::aiUseItem(const ArenaMembers& fakes, const ArenaMembers& members) {
    if (fakes.empty() || members.empty() || !IsArenaGoing()) return;
    // The wait before the next try, should nobody qualify.
    curAiItemDelay = minAiItemDelay;
    // Fakes without points get a weight of 0, and if nobody is drawn the short wait set above
    // stands.
    const Record<ArenaMember> user = DrawFromTop(fakes, [](const ArenaMember&) { return true; });
    if (!user) return;
    const std::string itemId = arenaItemConfig.GetKeyByIndex(Utils::RollChance(aiItemWeight));
    if (aiOnSelectItem(itemId, user->userId) == ArenaBuffTarget::other) {
        const Record<ArenaMember> target = DrawFromTop(
            members, [&](const ArenaMember& member) { return member.userId != user->userId && !member.hasProtection; });
        if (!target) return;
        // With no item selected aiOnUseItem returns at once, so a target without an ID gets
        // neither a buff nor a log entry.
        if (target->userId.empty()) selectedItemId.clear();
        aiOnUseItem(target->userId, user->userId);
    }
    // Replaces the short wait with a full one, now that an item has been used.
    ResetCurAiItemDelay();
}

// A trap is laid at once and doesn't touch selectedItemId. An item for the user itself is also
// used here, while one for another member stays selected until the caller has found a target.
ArenaBuffTarget FirebaseMP::aiOnSelectItem(const std::string& bId, const std::string& itemUserId) {
    const auto target = ParseEnum<ArenaBuffTarget>(arenaItemConfig[bId]["target"].ToString());
    if (target == ArenaBuffTarget::currentPos) {
        AddTrapToMyPos(bId);
        myArena->AddLog(bId, itemUserId, "", 0);
        return target;
    }
    selectedItemId = bId;
    if (target == ArenaBuffTarget::self) aiOnUseItem(itemUserId, itemUserId);
    return target;
}

void FirebaseMP::aiOnUseItem(const std::string& targetUserId, const std::string& itemUserId) {
    if (selectedItemId.empty()) return;
    myArena->AddBuffToMember(targetUserId, selectedItemId);
    myArena->AddLog(selectedItemId, itemUserId, targetUserId, 0);
    // An item is used once; a second call without a new selection does nothing.
    selectedItemId.clear();
}

void FirebaseMP::ResetCurAiItemDelay() {
    // Fakes use items faster towards the end and in higher ranks. With 25 of 100 minutes left the
    // share is 0.25, and at rank 5 with a decrease of 0.04 the factor is 0.8, so a drawn delay of
    // 60 becomes 12 before buffTimeMult. It doesn't fall below minAiItemDelay.
    const auto shareLeft = static_cast<float>((myArena->endTime - GetServerTime()).TotalMinutes() /
                                              (myArena->endTime - myArena->prepTime).TotalMinutes());
    const float rankFactor = 1 - itemDelayDecrPerRank * static_cast<float>(myArena->rank);
    curAiItemDelay = std::max(minAiItemDelay, GetRandomWithin(aiItemDelay) * shareLeft * rankFactor * buffTimeMult);
}
