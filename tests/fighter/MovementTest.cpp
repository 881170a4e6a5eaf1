/*
 * Checks where a fighter ends up and in what state after dashes, height changes, knockdowns and
 * tag switches. Most tests give the order, let a stretch of time pass and read the position or
 * state, while `KnockdownFlight` is stepped by hand and needs no fighter. The lengths of the waits
 * matter: several checks fall on purpose between the start of a move and its end. The standing hit
 * box is compared in more than one test, as a fighter left with its lying one would be hit in the
 * wrong place.
 */
#include "engine/collision/BoxCollider.h"
#include "fighter/Duel.h"
#include "fighter/pets/BasePet.h"

namespace {
void ExpectStandingHitBox(const BaseCharacter& fighter) {
    EXPECT_EQ(fighter.hitBox->size, fighter.hitBoxStand->size);
    EXPECT_EQ(fighter.hitBox->Offset(), fighter.hitBoxStand->Offset());
}
}  // namespace

TEST(Movement, ADashStopsAtBodiesAndAtItsLimits) {
    // The opponent stays at 2 throughout. A dash from -7 toward 20 may reach 1 at most, which is
    // -7 + 8. One from -2 toward 5 stops before the body, between 0.5 and 0.7, and one toward -12
    // stops near -7.5, about 9.5 from the opponent.
    const struct {
        const char* name;
        float from, to, lowest, highest;
    } cases[] = {
        {"free", -2, -4, -4, -4},
        {"eight units at most", -7, 20, 0.4f, 1},
        {"at the body", -2, 5, 0.5f, 0.7f},
        {"at the greatest distance", -4, -12, -7.5f, -7.4f},
    };
    const Duel duel;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Duel::Place(duel.caster, row.from);
        duel.caster->DashTo({row.to, GameManager::height0, 0}, false, false);
        RunSeconds(1.5f);
        EXPECT_GE(duel.caster->Position().x, row.lowest);
        EXPECT_LE(duel.caster->Position().x, row.highest);
        EXPECT_TRUE(duel.caster->isIdle());
    }
}

TEST(Movement, AHeightChangeCountsOnArrival) {
    const Duel duel;
    duel.caster->ToZone(2);
    // Five frames in, the fighter is on its way but still counts as being on the ground.
    RunFrames(5);
    EXPECT_EQ(duel.caster->heightLevel(), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(duel.caster->heightLevel(), 2);
    EXPECT_FLOAT_EQ(duel.caster->Position().y, GameManager::height2);
    EXPECT_EQ(duel.caster->currentClipName(), "IdleFly");
}

TEST(Movement, AHeightChangeRefusedInAnAttackDashLeavesTheComboToLand) {
    const Duel duel;
    // The last argument makes this an attack dash. The height order two frames later must be
    // ignored, and the fighter stays low and lands its three hits.
    duel.caster->DashTo(duel.caster->GetMeleeApproachPos(false), false, true);
    RunFrames(2);
    duel.caster->ToZone(1);
    RunSeconds(1.5f);
    EXPECT_EQ(duel.caster->heightLevel(), 0);
    EXPECT_FALSE(duel.caster->isFlying());
    EXPECT_EQ(duel.caster->totalMeleeHits, 3);
}

TEST(Movement, AHeavyAttackThatCannotDashEnds) {
    const Duel duel;
    // The heavy attack opens with a dash, and a fighter that cannot move must not be left waiting
    // for it.
    duel.caster->canMove = false;
    duel.caster->UseHeavyAttack(false);
    RunFrames(5);
    EXPECT_TRUE(duel.caster->isIdle());
}

TEST(Knockdown, TheFlightBrakesFallsAndRebounds) {
    // Over a step of 0.1 s the braking is 40 + 1.5, and the fall 10 units a second.
    const struct {
        Vec3 from, to;
        float speed;
    } cases[] = {
        {{0, -1.2f, 0}, {0.585f, -1.2f, 0}, 5.85f},
        {{0, 2.8f, 0}, {1.585f, 1.8f, 0}, 15.85f},
        {{0, -0.7f, 0}, {0.71f, -1.2f, 0}, 7.1f},
        {{16, -1.2f, 0}, {15.9415f, -1.2f, 0}, 0.585f},
    };
    for (const auto& row : cases) {
        KnockdownFlight flight;
        flight.Launch(false, KnockdownFlight::StartSpeedAt(row.from.y));
        EXPECT_LT(Distance(flight.Advance(row.from, -1.2f, 0.1f), row.to), 1e-4f);
        EXPECT_NEAR(flight.currentKnockdownFlySpeed, row.speed, 1e-4f);
    }
}

TEST(Knockdown, AFighterLiesForItsRecoveryAndCanBlastOnlyAtItsEnd) {
    const Duel duel;
    BaseCharacter& fighter = *duel.caster;
    fighter.PlayAnimGetHitKnockdown(true, 1);
    while (fighter.isKnockdownFlying) RunFrames();
    // At 0.8 s after landing the blast is refused, and 0.2 s later it is accepted though the
    // fighter is still down. The cooldown is the sign that a blast was really used.
    RunSeconds(0.8f);
    fighter.UseSkillSonicBlast(false, false);
    EXPECT_FALSE(fighter.CheckSkillCoolingDown(fighter.sonicId));
    RunSeconds(0.2f);
    fighter.UseSkillSonicBlast(false, false);
    EXPECT_TRUE(fighter.CheckSkillCoolingDown(fighter.sonicId));
    EXPECT_TRUE(fighter.isKnockdown());
    RunSeconds(1);
    EXPECT_TRUE(fighter.isIdle());
    ExpectStandingHitBox(fighter);
}

TEST(Knockdown, AHookOrARevivalGivesALyingFighterItsStandingHitBox) {
    const Duel duel;
    for (const Ref<BaseCharacter>& fighter : {duel.caster, duel.target})
        fighter->PlayAnimGetHitKnockdown(fighter->isPlayer, 1);
    RunSeconds(0.6f);
    // Makes sure that the boxes do change while lying. Without this, the checks below could pass
    // though nothing had been restored.
    ASSERT_NE(duel.caster->hitBox->size, duel.caster->hitBoxStand->size);
    duel.target->SetHooked();
    duel.caster->Revive(0.5f);
    ExpectStandingHitBox(*duel.target);
    ExpectStandingHitBox(*duel.caster);
    // Half of the 200 that `Duel` gives.
    EXPECT_EQ(duel.caster->health(), 100);
    EXPECT_TRUE(duel.caster->isImmortal);
}

TEST(TagSwitch, AFighterFliesOutWithItsPetAndDropsBackInWithItsCharge) {
    const Duel duel("Krobelus");
    BaseCharacter& fighter = *duel.caster;
    fighter.SetUltiCharge(0.5f);
    fighter.PlayAnimSwitchOut();
    // A fighter on its way out takes no damage, even before it has left.
    EXPECT_EQ(fighter.TakeHit(10, duel.Blow(true), {}, false, false), 0);
    RunSeconds(0.4f);
    EXPECT_FALSE(fighter.IsActive());
    EXPECT_FALSE(fighter.myPet->IsActive());

    fighter.PlayAnimSwitchIn();
    RunSeconds(1);
    EXPECT_EQ(fighter.isSwitching, 0);
    EXPECT_FLOAT_EQ(fighter.Position().y, GameManager::height0);
    EXPECT_TRUE(fighter.hitBox->IsEnabled());
    // The charge of 0.5 from before the switch must survive both the time away and the return.
    EXPECT_EQ(fighter.ultiCharge(), 0.5f);
}
