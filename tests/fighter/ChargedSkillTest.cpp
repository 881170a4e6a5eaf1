/*
 * Follows charged skills from the start of the charge through release, cancel or interruption, and
 * the transformed state that such a skill can end. A Duel supplies caster and target, and Equip
 * picks the skill and returns its data, which some tests then adjust. The usual path is
 * StartChargingMedium, time to build up power, then ReleaseMedium or CancelMedium. Mana, charge,
 * cooldown and the fighter's state are read at the moments between.
 */
#include "fighter/Duel.h"
#include "fighter/heroes/Zeus.h"
#include "match/effects/LineBeamAnimator.h"

TEST(ChargedSkill, AHeldChargeStepsUpWhileItsManaLasts) {
    // It costs 10 to start, and 7.5 for each step.
    const struct {
        float multPerSec, maxMult, mana, seconds, mult, manaLeft;
    } cases[] = {
        {1, 3, 100, 0.8f, 1, 84}, {1, 3, 100, 1.2f, 2, 81}, {1, 3, 100, 3, 3, 75},       {1, 1, 100, 1, 1, 90},
        {1, 3, 16, 3, 1, 0},      {1, 3, 9, 1, 0, 9},       {1.4f, 4, 100, 3, 4, 67.5f},
    };
    const Duel duel;
    SkillData& skill = duel.Equip(1);
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        skill.multPerSec = row.multPerSec;
        skill.maxMult = row.maxMult;
        duel.caster->SetMana(row.mana);
        duel.caster->StartChargingMedium();
        RunSeconds(row.seconds);
        EXPECT_EQ(duel.caster->totalMedChargeMult(), row.mult);
        EXPECT_NEAR(duel.caster->mana(), row.manaLeft, 0.25f);
        // Ends the charge and lets a few frames pass, so that the next row starts a fresh one with
        // its own mana.
        duel.caster->CancelMedium();
        RunFrames(3);
    }
}

TEST(ChargedSkill, TheAimIsHeldWithinItsAngleAndRange) {
    // The direction may rise 40 degrees at most and the distance is kept between 3 and 100. An aim
    // of (3, 4) is 5 long at 53 degrees and becomes 5 * (cos 40, sin 40), about (3.83, 3.21).
    // Straight up is turned to the negative side.
    const struct {
        Vec2 aim, expected;
    } cases[] = {
        {{5, 0}, {5, 0}},
        {{-1, 0}, {-3, 0}},
        {{500, 0}, {100, 0}},
        {{0, 4}, {-3.0642f, 2.5712f}},
        {{3, 4}, {3.8302f, 3.2139f}},
    };
    const Duel duel;
    duel.Equip(1).minCastDist = 3;
    const Vec3 origin = duel.caster->animChargeContainer->Position();
    for (const auto& row : cases) {
        duel.caster->SetTargetFirePos(origin + WithZ(row.aim));
        EXPECT_LT(Distance(Flat(duel.caster->oriFirePos - origin), row.expected), 0.01f) << &row - cases;
    }
}

TEST(ChargedSkill, AThrowFiresOneShotForEachStep) {
    const Duel duel;
    SkillData& skill = duel.Equip(0);
    // Without spread the shots fly along one line, so that none misses the target for that reason.
    skill.spread = skill.spreadPerMult = 0;
    duel.caster->StartChargingMedium();
    // Just past the second step, so the power is 3 and three shots are due.
    RunSeconds(2.1f);
    duel.caster->ReleaseMedium(true);
    RunSeconds(2.5f);
    EXPECT_EQ(duel.caster->skill1totalHits, 3);
    EXPECT_TRUE(duel.caster->isReadyToChangeSkill(true));
}

TEST(ChargedSkill, AHitInTheCastStopsTheShotButNotTheCooldown) {
    const Duel duel;
    const SkillData& skill = duel.Equip(1);
    duel.caster->StartChargingMedium();
    RunFrames(5);
    duel.caster->ReleaseMedium(true);
    RunFrames(5);
    // Comes a few frames after the release, while the cast is still under way. The target's full
    // 200 shows that no shot left, yet the cooldown has already begun.
    duel.caster->TakeHit(1, duel.Blow(false), {}, false, false);
    RunSeconds(1);
    EXPECT_EQ(duel.target->health(), 200);
    EXPECT_TRUE(duel.caster->CheckSkillCoolingDown(skill.id));
    EXPECT_TRUE(duel.caster->isIdle());
}

TEST(ChargedSkill, AFrozenFighterCannotStartOne) {
    const Duel duel;
    duel.Equip(1);
    duel.caster->ApplyDebuff_Frozen(0.5f);
    duel.caster->StartChargingMedium();
    EXPECT_FALSE(duel.caster->isChargingMedium);
    RunSeconds(0.6f);
    duel.caster->StartChargingMedium();
    EXPECT_TRUE(duel.caster->isChargingMedium);
}

TEST(TrueForm, ItOutlastsItsTimeForAChargeAndEndsWithItsSkill) {
    Duel duel;
    duel.caster->SetMana(30);
    duel.Transform();
    // Lets the form run out by time; otherwise the wait further down would prove nothing about the
    // charge.
    duel.caster->isTransForever = false;
    EXPECT_EQ(duel.caster->mana(), 50);
    // Equipped after the change, so the skill is the form's own variant, told by the " T" at the
    // end of its id.
    const SkillData& skill = duel.Equip(1);
    EXPECT_EQ(skill.id, duel.caster->GetSkillIdAt(1, true) + " T");

    duel.caster->StartChargingMedium();
    EXPECT_EQ(duel.caster->mana(), 45);
    // The charge is held all this time and keeps the form alive. After the release the form ends
    // within 0.4 seconds, while the cooldown is set at once.
    RunSeconds(5);
    EXPECT_TRUE(duel.caster->isOnTrans);
    duel.caster->ReleaseMedium(true);
    EXPECT_FLOAT_EQ(duel.caster->skillsCooldown->at(skill.id), 11);
    RunSeconds(0.4f);
    EXPECT_FALSE(duel.caster->isOnTrans);
    EXPECT_FALSE(duel.caster->isDragonborn);
}

TEST(TrueForm, TheHandBeamShowsThroughTheCageUltimate) {
    Duel duel("Zeus");
    duel.Transform();
    ASSERT_EQ(duel.Equip(2).type, "ulti");
    duel.caster->UseSkillMedium(1, nullptr, nullptr);
    // Asked anew at each call, so the same check serves for waiting until the beam appears, for
    // finding it still there 2 seconds later, and for waiting until it goes.
    const auto isShown = [&] { return duel.caster.As<Zeus>()->lbaUltiHands->IsActive(); };
    ASSERT_TRUE(Sparring::RunUntil(isShown, 1));
    RunSeconds(2);
    EXPECT_TRUE(isShown());
    EXPECT_TRUE(Sparring::RunUntil([&] { return !isShown(); }));
}
