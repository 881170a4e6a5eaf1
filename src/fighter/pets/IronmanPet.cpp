/*
 * Lights indicators as the owner's skill charges and moves the inner body between two marker
 * positions on transformation, leaving the rest of both to BasePet.
 */
#include "fighter/pets/IronmanPet.h"

#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"

REGISTER_BEHAVIOUR(IronmanPet);

void IronmanPet::Describe(Fields& fields) {
    BasePet::Describe(fields);
    REQUIRED_FIELDS(weapon2indicators, animInnerContainer, innerAnimPosN, innerAnimPosT);
}

void IronmanPet::SetSkillCharge(float val) {
    // Charging from 1.2 to 1.8 skips the loop; from 1.8 to 2.5 it lights indexes 0, 1 and 2 for a
    // "kame" owner.
    if (std::trunc(val) != std::trunc(skillCharge)) {
        const bool isBeam = petOwner->skillDataSmall->type == "kame";
        for (int i = 0; i < Count(weapon2indicators); ++i) {
            At(weapon2indicators, i)->SetActive(isBeam && static_cast<float>(i) < val);
        }
    }
    BasePet::SetSkillCharge(val);
}

bool IronmanPet::DoTransformation(bool toNormal) {
    animInnerContainer->SetLocalPosition((toNormal ? innerAnimPosN : innerAnimPosT)->LocalPosition());
    return BasePet::DoTransformation(toNormal);
}
