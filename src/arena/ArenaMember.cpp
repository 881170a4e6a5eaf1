/*
 * Reads a member from its JSON record, keeps the buffs and the fields derived from them in step,
 * and retires buffs that have run out. Code that changes the buffs directly or through SetBuff has
 * to call SplitBuffs afterwards, or the derived fields go stale.
 */
#include "arena/ArenaMember.h"

#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "engine/core/Random.h"

namespace {

/// The points that a buff takes as it runs out.
int RollExpiryDamage(ArenaBuffId id) {
    if (id == ArenaBuffId::bhole) return Random::Game().Int(15, 31);
    if (id == ArenaBuffId::zhour) return Random::Game().Int(50, 101);
    return 0;
}

}  // namespace

ArenaMember::ArenaMember(std::string id, int points, DateTime updated, DateTime seen, std::string shownName,
                         std::string avatar)
    : name(std::move(shownName)),
      avaId(std::move(avatar)),
      userId(std::move(id)),
      ammr(points),
      lastUpdate(updated),
      lastOnline(seen) {}

ArenaMember& ArenaMember::FromJson(const std::string& uId, const Json& uData) {
    userId = uId;
    ammr = uData["ammr"].ToInt();
    lastUpdate = DateTime(uData["time"].ToLong());
    lastOnline = DateTime(uData["onl"].ToLong());
    name = uData["name"].ToString();
    avaId = uData["avaId"].ToString();

    const Json held = uData.Get("buffs", Json::Object());
    if (held.Count() == 0) return *this;
    // Cleared first because the loop appends without looking for an equal id.
    buffs.clear();
    for (const auto& [buffId, buff] : held.Members()) buffs.emplace_back(buffId, ArenaBuff(buff));
    SplitBuffs();
    return *this;
}

bool ArenaMember::HasBuff(std::string_view buffId) const {
    return std::ranges::any_of(buffs, [&](const auto& held) { return held.first == buffId; });
}

void ArenaMember::SetBuff(const std::string& buffId, ArenaBuff buff) {
    // A replaced buff keeps its place in the order; a new one goes to the end.
    const auto held = std::ranges::find(buffs, buffId, &ArenaBuffs::value_type::first);
    (held == buffs.end() ? buffs.emplace_back() : *held) = {buffId, buff};
}

// A buff whose id is in neither list stays in `buffs` alone.
void ArenaMember::SplitBuffs() {
    positiveBuffs.clear();
    negativeBuffs.clear();
    for (const auto& held : buffs) {
        if (Contains(ArenaBuff::positiveBuffIds, held.first)) positiveBuffs.push_back(held);
        if (Contains(ArenaBuff::negativeBuffIds, held.first)) negativeBuffs.push_back(held);
    }
    hasProtection = HasBuff("cloak");
}

UpdateSet ArenaMember::ValidateBuffs(const Arena& myArena) {
    const UpdateSet update = Json::Object();
    // Read once, so that the loop and the erasure below agree on which buffs have run out.
    const DateTime now = FirebaseMP::GetServerTime();
    const std::string base = myArena.MemberPath(userId);
    for (const auto& [buffId, buff] : buffs) {
        if (!buff.HasRunOut(now)) continue;
        if (const int damage = RollExpiryDamage(ParseEnum<ArenaBuffId>(buffId)); damage > 0) {
            FirebaseMP::myArena->AddLog(buffId, "", userId, damage);
            // Points stop at 0: with 20 points and a damage of 60, the log says 60 and the update
            // sets 0. A member already at 0 gets no points entry.
            const int before = std::exchange(ammr, std::max(ammr - damage, 0));
            if (ammr != before) update.Set(base + "/ammr", ammr);
        }
        // In a Firebase update a null removes the key.
        update.Set(base + "/buffs/" + buffId, nullptr);
    }
    // Erased only after the loop, which is still walking the same vector.
    std::erase_if(buffs, [now](const auto& held) { return held.second.HasRunOut(now); });
    SplitBuffs();
    return update;
}
