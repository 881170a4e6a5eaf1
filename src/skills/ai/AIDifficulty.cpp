/*
 * Copies one difficulty entry from JSON over the default values, each key bearing the name of its
 * field. The values go straight into the fields, so when a missing key throws, those read before
 * it have already changed.
 */
#include "skills/ai/AIDifficulty.h"

#include "data/helpers/JsonHelpers.h"

void AIDifficulty::ReadLevel(const Json& entry) {
    evadeDelay = ToArrayFloat(entry["evadeDelay"]);
    miniShieldRandomUse = ToArrayFloat(entry["miniShieldRandomUse"]);
    miniShieldHold = ToArrayFloat(entry["miniShieldHold"]);
    miniShieldReactionChance = ToArrayFloat(entry["miniShieldReactionChance"]);
    timeTillRandomShield = ToArrayFloat(entry["timeTillRandomShield"]);
    timeTillNextAction = ToArrayFloat(entry["timeTillNextAction"]);
    timeTillNextReaction = ToArrayFloat(entry["timeTillNextReaction"]);
    timeTillNextDash = ToArrayFloat(entry["timeTillNextDash"]);
    meleePursuitTime = ToArrayFloat(entry["meleePursuitTime"]);
    skillPursuitTime = ToArrayFloat(entry["skillPursuitTime"]);
    changeHeightTime = ToArrayFloat(entry["changeHeightTime"]);
    aimOffsetY = ToArrayFloat(entry["aimOffsetY"]);
    // Unlike the arrays above, this is no range but a list of weights, in the order throw, beam,
    // bomb.
    skillChance = ToArrayFloat(entry["skillChance"]);

    // Compared with a random draw each time a reaction is due, so a low chance mostly delays the
    // reaction.
    reactionChance = entry["reactionChance"].ToFloat();
    maxOffensePrio = entry["maxOffensePrio"].ToFloat();
    maxEvadeChance = entry["maxEvadeChance"].ToFloat();

    canUseSkill1 = entry["canUseSkill1"].ToBool();
    canUseSkill2 = entry["canUseSkill2"].ToBool();
    canUseSkill3 = entry["canUseSkill3"].ToBool();
    canKnockdown = entry["canKnockdown"].ToBool();
    canUseHeavy = entry["canUseHeavy"].ToBool();
    canBlock = entry["canBlock"].ToBool();
    canUseShield = entry["canUseShield"].ToBool();
    canDefMultiKnockdown = entry["canDefMultiKnockdown"].ToBool();
    canUseMultiKnockdown = entry["canUseMultiKnockdown"].ToBool();
}
