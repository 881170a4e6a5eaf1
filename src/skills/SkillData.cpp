/*
 * Builds a SkillData from one entry of the skills table, with a Read overload for each field type.
 * Required keys are read unconditionally, while an absent optional key leaves the struct's default
 * in place.
 */
#include "skills/SkillData.h"

#include "engine/core/Error.h"
#include "engine/core/ForEach.h"
#include "engine/core/Json.h"

namespace {

void Read(float& field, const Json& value) { field = value.ToFloat(); }
void Read(int& field, const Json& value) { field = value.ToInt(); }
void Read(bool& field, const Json& value) { field = value.ToBool(); }
void Read(std::string& field, const Json& value) { field = value.ToString(); }
void Read(Vec2& field, const Json& value) { field = {value[0].ToFloat(), value[1].ToFloat()}; }
// The table gives two numbers, and z is always 0.
void Read(Vec3& field, const Json& value) { field = {value[0].ToFloat(), value[1].ToFloat(), 0}; }
// Text that does not parse as a colour gives kClear instead of an error.
void Read(Color& field, const Json& value) { field = Color::Parse(value.ToString()).value_or(kClear); }
// The table stores the number of the enumerator, 0 for None, 1 for Vertical and 2 for Horizontal,
// so reordering TrackType would change what existing entries mean.
void Read(TrackType& field, const Json& value) { field = static_cast<TrackType>(value.ToInt()); }

template <class T>
void ReadIfPresent(T& field, const Json& entry, std::string_view key) {
    if (entry.ContainsKey(key)) Read(field, entry[key]);
}

TrackType UsualTrackType(std::string_view type) {
    if (type == "kame") return TrackType::Horizontal;
    return type == "bomb" ? TrackType::Vertical : TrackType::None;
}

}  // namespace

// Every key has its field's name.
#define READ_REQUIRED(field) Read(skill.field, entry[#field]);
#define READ_OPTIONAL(field) ReadIfPresent(skill.field, entry, #field);

SkillData SkillData::FromJson(const Json& entry) {
    SkillData skill;
    FOR_EACH(READ_REQUIRED, id, damage, multPerSec, maxMult, mana, moveSpeed, castTime, trackable, useProjectileAsCore,
             fireFinishingTime, trackingSpeed, trackingLossPerMult, isInstant, rayHeight, spread, spreadPerMult,
             safeCastOffset, cooldown, type, waitForFireEvent, isFireFinishingTimeMult);
    // Must stand between the two passes: it needs the type just read, and an explicit trackType in
    // the entry then replaces it.
    skill.trackType = UsualTrackType(skill.type);
    FOR_EACH(READ_OPTIONAL, accentColor, carryOwner, prelaunchOffset, transformDur, burnMana, vampireRate,
             vampireChance, isInstantMax, knockdownCrit, canKnockdown, canBeamPierceShield, canPierceOnGround,
             isTeleport, stopOnTarget, forceCrit, addsOwnerUltiCharge, ignoreWalls, trackType, ultiChargeAddRate,
             carryOwnerOffset, backstabCrit, isUlti, requireWeapon, trackOverride, spawnProjOnAnimFinish,
             isHorizontalBomb, aiPreferMult, autoAimOffsetRadius, snapTargetToLevels, minCastDist, manaVampire,
             hasChargeEffect, hideIndicator, canBlock);
    // The other pellet keys count only beside pelletLevel; without it they are ignored and the
    // defaults stay.
    if (entry.ContainsKey("pelletLevel")) {
        FOR_EACH(READ_OPTIONAL, pelletLevel, pellets, pelletsToKnockdown, pelletDelay);
        skill.pelletKnockdownFlyMult = static_cast<float>(entry.Get("pelletKnockdownFlyMult", 1).ToInt());
    }
    return skill;
}
