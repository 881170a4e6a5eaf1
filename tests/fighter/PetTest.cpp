/*
 * Runs short duels whose caster owns a pet, reached through myPet, and lets simulated time pass
 * between an action and its check. The duels show the pet settling beside its owner, lending its
 * hard point to the owner's shots, holding up aiming after a hit, and lighting indicators as a
 * skill charges.
 */
#include "fighter/Duel.h"
#include "fighter/pets/IronmanPet.h"
#include "fighter/pets/PetAI.h"

TEST(Pet, ItFollowsItsOwnerAndFiresTheOwnersShots) {
    const Duel duel("Krobelus");
    BasePet& pet = *duel.caster->myPet;
    // A zero offset and no random movement leave one fixed resting point, so the position can be
    // compared to within 0.01.
    pet.petAI->followOffset = Vec3(0);
    pet.petAI->randomMove = false;
    pet.heightLevel = 0;
    RunSeconds(2);
    EXPECT_LT(Distance(pet.Position(), Vec3(-1.65f, 0.4f, 0)), 0.01f);

    duel.Equip(0);
    EXPECT_EQ(duel.caster->currentHardPoint, pet.hardPoint_throw);
    duel.caster->StartChargingMedium();
    RunFrames(5);
    duel.caster->ReleaseMedium(true);
    RunSeconds(1.5f);
    EXPECT_EQ(duel.caster->skill1totalHits, 1);
}

TEST(Pet, ItCannotAimUntilItIsUpAgain) {
    const Duel duel("Krobelus");
    duel.Equip(0);
    duel.caster->myPet->TakeHit(1, nullptr, {});
    RunSeconds(1);
    duel.caster->StartChargingMedium();
    EXPECT_FALSE(duel.caster->isChargingMedium);
    RunSeconds(3);
    duel.caster->StartChargingMedium();
    EXPECT_TRUE(duel.caster->isChargingMedium);
}

TEST(Pet, ThePuffballLightsASpotForEachStepOfTheBeamOnly) {
    const struct {
        int slot;
        float charge;
        int lit;
    } steps[] = {{1, 1, 1}, {1, 2.5f, 3}, {1, 2, 3}, {1, 0, 0}, {0, 2, 0}};
    const Duel duel("Ironman");
    IronmanPet& pet = *duel.caster->myPet.As<IronmanPet>();
    // The rows share one pet, so their order matters: charge 0 after charge 2 shows that lit spots
    // go out again, and slot 0 stays dark even at charge 2.
    for (const auto& step : steps) {
        duel.Equip(step.slot);
        pet.SetSkillCharge(step.charge);
        EXPECT_EQ(CountIf(pet.weapon2indicators, [](const auto& light) { return light->IsActive(); }), step.lit);
    }
}
