/*
 * Unpacks the nested record of a hero's fighting style into flat weights, one group for defence
 * and one for offence.
 */
#include "skills/ai/AITemperament.h"

#include "engine/core/Json.h"

void AITemperament::ReadTemperament(const Json& block) {
    const Json rangedDefence = block["Defense"]["Ranged"], meleeDefence = block["Defense"]["Melee"];
    aiDefRanEvade = rangedDefence["Evade"].ToFloat();
    aiDefRanBlock = rangedDefence["Block"].ToFloat();
    aiDefRanShield = rangedDefence["Shield"].ToFloat();
    aiDefMelEvade = meleeDefence["Evade"].ToFloat();
    aiDefMelBlock = meleeDefence["Block"].ToFloat();
    aiDefMelShield = meleeDefence["Shield"].ToFloat();

    const Json offence = block["Offense"], ranged = offence["Ranged"];
    aiOffRanShield = ranged["Shield"].ToFloat();
    aiOffRanUlti = ranged["Ulti"].ToFloat();
    // The order matters: indexes 0, 1 and 2 are the throw, beam and bomb slots.
    aiOffSkillChances = {ranged["Scatter"].ToFloat(), ranged["Beam"].ToFloat(), ranged["Ball"].ToFloat()};
    aiOffMelQuick = offence["Melee"]["Quick"].ToFloat();
    aiOffMelHeavy = offence["Melee"]["Heavy"].ToFloat();
    // This chance sits beside the "Melee" block, not inside it.
    aiOffMeleeChance = offence["MeleeChance"].ToFloat();
}
