/*
 * Transforms a hero, casts its ultimate at full charge and follows it from launch to the end.
 * CastUltimate starts it, then AwaitLaunch picks out the flying skill by its type or CountLaunches
 * tallies the parts that it sends out. The tests then check the damage formula, how a victim is
 * pulled and released, and that the caster gets back to idle with nothing left in the air.
 */
#include "engine/collision/BoxCollider.h"
#include "engine/render/RenderGroup.h"
#include "match/effects/LineBeamAnimator.h"
#include "skills/SkillBomb_Zeus.h"
#include "skills/ultimates/KameDragon.h"
#include "skills/ultimates/Ulti_Blood1.h"
#include "skills/ultimates/Ulti_Fire0.h"
#include "skills/ultimates/Ulti_Ice1.h"
#include "skills/ultimates/Ulti_Zeus.h"
#include "support/Sparring.h"

namespace {

/// An ultimate's hit is half as strong again, and critical.
constexpr float kUltimateFactor = 1.5f * 2;

void CastUltimate(Sparring& ring, std::optional<Vec3> aim = {}) {
    // The transformation has to come first, because the ultimate's slot is looked up among the
    // transformed skills: it is the one marked true in transSkillSlots.
    ring.Transform();
    ring.Cast(IndexOf(ring.caster->transSkillSlots, true), 3, aim);
}

// Returns the first launched projectile of the wanted type. Others in the air are passed over, and
// the result is null if the wait runs out.
template <class Ultimate>
Ref<Ultimate> AwaitLaunch(const Sparring& ring) {
    Ref<Ultimate> found;
    Sparring::RunUntil([&] {
        for (const auto& skill : ring.caster->aliveProjectiles) {
            if (!found && skill->isLaunched) found = skill.As<Ultimate>();
        }
        return static_cast<bool>(found);
    });
    return found;
}

/// How many times each skill is launched in the next ten seconds.
std::map<std::string, int> CountLaunches(const Sparring& ring) {
    std::map<std::string, int> launches;
    std::map<Ref<SkillProjectile>, float> ages;
    Sparring::RunUntil([&] {
        for (const auto& skill : ring.caster->aliveProjectiles) {
            // Skill objects are reused, so a known one counts again when its time since launch has
            // gone down. Ages of 0.4, 0.5 and 0.1 on successive looks make two launches.
            const bool isNew = !ages.contains(skill) || skill->timeSinceLaunch < ages[skill];
            launches[skill->Name()] += isNew && !skill->isDroppingBomb;
            ages[skill] = skill->timeSinceLaunch;
        }
        return false;
    });
    return launches;
}

TEST(Ultimates, TheDragonsRunToTheBeamsEndAndItsHitIsAStrongerCritical) {
    Sparring ring("GokuMaster", "Thor");
    CastUltimate(ring);
    const auto beam = AwaitLaunch<Ulti_Fire0>(ring);
    RunFrames(2);
    EXPECT_LT(Time::Scale(), 1);
    RunSeconds(4);
    EXPECT_LT(Distance(Flat(beam->kameDragon->Position()), Flat(beam->beamLine->endPos)), 0.05f);
    // The critical here is a quarter stronger on top of the usual factor: charge 3 * 3 * 1.25
    // makes 11.25 times the skill's damage, rounded up.
    EXPECT_EQ(ring.Damage(), std::ceil(beam->damage * 3 * kUltimateFactor * 1.25f));
}

TEST(Ultimates, TheBloodMoonHealsItsCasterAndIsGreyOnTheMirrorSide) {
    Sparring ring("Blood1", "Blood1");
    // Both fighters are the same hero, so the swap changes nothing but the side from which the
    // ultimate is cast. The low health set next leaves room for the healing to show.
    std::swap(ring.caster, ring.target);
    ring.caster->SetHealth(100);
    CastUltimate(ring);
    const auto moon = AwaitLaunch<Ulti_Blood1>(ring);
    RunSeconds(4);
    EXPECT_EQ(moon->meshRenderer->style.grey, 1);
    EXPECT_EQ(ring.Damage(), std::ceil(moon->damage * 3 * kUltimateFactor));
    EXPECT_FLOAT_EQ(ring.caster->health(), 100 + ring.Damage() * moon->Skill().vampireRate);
}

TEST(Ultimates, TheAnchorDragsItsVictimIntoASmash) {
    Sparring ring("Ice1", "GreenArrow");
    Sparring::Place(ring.target, 3.5f, 1);
    CastUltimate(ring);
    const auto hook = AwaitLaunch<Ulti_Ice1>(ring);
    ASSERT_TRUE(Sparring::RunUntil([&] { return ring.target->hookedByEnemy; }));
    EXPECT_TRUE(hook->chain->IsActive());
    // Taken during the pull, so that the smash after the release can be told from the hook's own
    // hit.
    const float byTheHook = ring.Damage();
    ASSERT_TRUE(Sparring::RunUntil([&] { return !ring.target->hookedByEnemy; }));
    EXPECT_NEAR(ring.caster->DistanceToEnemy(), hook->hookEndDistance, 0.3f);
    EXPECT_FALSE(hook->chain->IsActive());
    RunSeconds(4);
    EXPECT_GT(ring.Damage(), byTheHook);
    EXPECT_TRUE(ring.caster->isIdle());
}

TEST(Ultimates, AnAnchorThatMissesLeavesItsOwnerIdle) {
    Sparring ring("Ice1", "Thor");
    // Aimed upward, the anchor passes over the enemy. The caster must not go on waiting for a
    // victim.
    CastUltimate(ring, Vec3(1, 3, 0));
    RunSeconds(4);
    EXPECT_EQ(ring.Damage(), 0);
    EXPECT_TRUE(ring.caster->isIdle());
}

TEST(Ultimates, TheEclipseSendsFourteenMothsAndOneRift) {
    Sparring ring("Dark1", "Thor");
    CastUltimate(ring);
    auto launches = CountLaunches(ring);
    EXPECT_EQ(launches["Dusk Moth"], 14);
    EXPECT_EQ(launches["Spirit Bomb Rift"], 1);
    // Some moths may miss, so the hits have a lower bound, while the rift has to hit exactly once.
    EXPECT_GE(ring.caster->skill1totalHits, 10);
    EXPECT_EQ(ring.caster->skill3totalHits, 1);
}

TEST(Ultimates, TheHiveBurstsIntoSevenDivingWasps) {
    Sparring ring("Krobelus", "Thor");
    CastUltimate(ring);
    EXPECT_EQ(CountLaunches(ring)["Ulti_Toxic0_sub"], 7);
    EXPECT_GE(ring.caster->skill3totalHits, 5);
    EXPECT_TRUE(ring.caster->aliveProjectiles.empty());
}

TEST(Ultimates, TheCageDrainsAndHoldsAnEnemyThenStrikesWithAllFourBombs) {
    Sparring ring("Zeus", "GreenArrow");
    // The cage opens one unit beside the enemy, near enough to catch it and far enough for the
    // pull to its middle to be seen.
    CastUltimate(ring, ring.target->Position() - kRight);
    const auto cage = AwaitLaunch<Ulti_Zeus>(ring);
    EXPECT_EQ(cage->trueOwner, ring.caster);
    ASSERT_TRUE(Sparring::RunUntil([&] { return cage->isFull; }));
    EXPECT_EQ(ring.target->mana(), 0);
    EXPECT_TRUE(ring.caster->IsWeaponAway());
    RunSeconds(2);
    EXPECT_NEAR(ring.target->Position().x, cage->Position().x, 0.2f);
    EXPECT_TRUE(ring.target->isControllerBlocked());

    ASSERT_TRUE(Sparring::RunUntil([&] { return !cage->IsActive(); }));
    EXPECT_EQ(ring.caster->skill3totalHits, 4);
    EXPECT_FALSE(ring.caster->IsWeaponAway());
    EXPECT_FALSE(ring.target->hookedToObject) << "a later hook would drag it to the old cage";
    EXPECT_TRUE(ring.caster->aliveProjectiles.empty());
}

TEST(Ultimates, AnEnemyThatTheCageLetsGoInMidPullCanBeHitAgain) {
    Sparring ring("Zeus", "GreenArrow");
    // So slow a pull can't finish within the cage's life, so the cage ends while the enemy is
    // still on its way. The release must then undo the hook and switch the hit box back on.
    ring.target->hookMoveSpeed = 0.01f;
    CastUltimate(ring, ring.target->Position() - kRight * 2.0f);
    const auto cage = AwaitLaunch<Ulti_Zeus>(ring);
    ASSERT_TRUE(Sparring::RunUntil([&] { return ring.target->hookedByEnemy; }));
    ASSERT_TRUE(Sparring::RunUntil([&] { return !cage->IsActive(); }));
    EXPECT_FALSE(ring.target->hookedByEnemy);
    EXPECT_TRUE(ring.target->hitBox->IsEnabled());
}

TEST(Ultimates, AnEnemyThatDiesInTheCageStaysDown) {
    Sparring ring("Zeus", "GreenArrow");
    CastUltimate(ring, ring.target->Position() - kRight);
    const auto cage = AwaitLaunch<Ulti_Zeus>(ring);
    // Waiting for the first pull to end matters: if the enemy is hooked after this, it is a new
    // pull on a dead fighter.
    ASSERT_TRUE(Sparring::RunUntil([&] { return cage->isFull && !ring.target->hookedByEnemy; }));
    ring.target->SetHealth(0);
    ASSERT_TRUE(ring.target->isDead);
    EXPECT_FALSE(Sparring::RunUntil([&] { return ring.target->hookedByEnemy; }, 1.5f));
}

}  // namespace
