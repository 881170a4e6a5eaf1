/*
 * Runs single effect components on bare scene objects, without a match, and checks them after set
 * stretches of time or frames. Make builds an object with one component, and each test then sets
 * the public fields that a prefab would otherwise fill in. Expected values are worked out by hand
 * from those settings.
 */
#include "engine/collision/BoxCollider.h"
#include "engine/particles/Particles.h"
#include "engine/render/LineRibbon.h"
#include "match/effects/AutoDisable.h"
#include "match/effects/EffectSlash.h"
#include "match/effects/HolmingProjectile.h"
#include "match/effects/LineBeamAnimator.h"
#include "match/effects/MediumCharge.h"
#include "skills/SkillBase.h"
#include "support/Frames.h"

namespace {

template <class T>
Ref<T> Make() {
    return SceneObject::Create("Effect")->Add<T>();
}

TEST(EffectBehaviours, ALifetimeStartsOverWithEachActivation) {
    const auto timed = Make<AutoDisable>();
    const auto endless = Make<AutoDisable>();
    timed->SetLifeTime(1);
    RunSeconds(0.8f);
    timed->SetActive(false);
    timed->SetActive(true);
    // By now 1.6 seconds have gone by in all, more than the lifetime of 1, but just 0.8 since the
    // reactivation. The next 0.3 bring that to 1.1 and end it. The endless one was never given a
    // lifetime and stays.
    RunSeconds(0.8f);
    EXPECT_TRUE(timed->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(timed->IsActive());
    EXPECT_TRUE(endless->IsActive());
}

TEST(EffectBehaviours, ASlashFollowsItsMountThenLingersInPlace) {
    const auto slash = Make<EffectSlash>();
    slash->followTarget = SceneObject::Create("Hand");
    // The slash follows for 0.2 seconds and then stays for another 0.2. The check after 0.3 falls
    // in the second part, where the hand's move to x 2 no longer counts; after 0.5 both parts are
    // over.
    slash->lifeTime = slash->hideDelay = 0.2f;
    slash->Show();
    slash->followTarget->SetX(1);
    RunSeconds(0.3f);
    slash->followTarget->SetX(2);
    RunFrames();
    EXPECT_EQ(slash->Position().x, 1);
    EXPECT_TRUE(slash->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(slash->IsActive());
}

TEST(EffectBehaviours, AChargeGrowsInWholeStepsFromItsFirstSize) {
    const auto charge = Make<MediumCharge>();
    const auto particles = charge->Object()->Add<Particles>();
    particles->SetStartSize(3);
    // The size is the first size plus the whole part of the multiplier: 1.9 gives 3 + 1 and 0.5
    // gives 3 + 0. Going down from 3 to 2 must give 5, which shows that steps are added to the
    // first size and not to the last one.
    for (const auto& [mult, size] : {std::pair{1.9f, 4.0f}, {3, 6}, {2, 5}, {0.5f, 3}}) {
        charge->SetChargeMult(mult, 3);
        EXPECT_FLOAT_EQ(particles->StartSize(), size) << mult;
    }
}

TEST(EffectBehaviours, ALineWidensWithPowerAndBendsThroughItsNodes) {
    const auto line = Make<LineRibbon>();
    const auto beam = line->Object()->Add<LineBeamAnimator>();
    beam->widthMult = 2;
    beam->autoArc = true;
    for (int i = 0; i < 3; ++i) beam->chainNodes.push_back(SceneObject::Create("Node", beam->Object()));
    RunFrames();
    EXPECT_FLOAT_EQ(line->width, 2.25f);
    // The nodes were created without positions, so this bow, 4 tall and 1 deep, comes from
    // `autoArc` alone.
    const Vec3 arc[] = {{0, 2, 0}, {1, 0, 0}, {0, -2, 0}};
    for (int i = 0; i < 3; ++i) EXPECT_LT(Distance(At(line->points, i), arc[i]), 1e-4f);
    // The width is reckoned again while the beam runs, so a lower `maxMult` narrows a line that is
    // already drawn.
    beam->maxMult = 1;
    RunFrames();
    EXPECT_FLOAT_EQ(line->width, 1.5f);
}

TEST(EffectBehaviours, AStolenOrbReachesItsTargetFromAnyHeading) {
    const auto thief = SceneObject::Create("Thief");
    const auto orb = Make<HolmingProjectile>();
    orb->moveSpeed = 9;
    orb->curveAmount = 700;
    orb->offset = 0.2f;
    // One orb is used again and again: arriving switches it off, so each flight has to activate
    // and place it first. In 4 seconds at speed 9 it can cover 36 units, ample for a curved way to
    // a target 5 away.
    for (int flight = 0; flight < 10; ++flight) {
        orb->SetActive(true);
        orb->SetPosition({5, 0, 0});
        orb->StartFlying(thief);
        RunSeconds(4);
        EXPECT_FALSE(orb->IsActive());
        EXPECT_LT(Length(Flat(orb->Position())), 0.3f);
    }
}

TEST(EffectBehaviours, ASequenceSpawnsItsTimedEffectOnceAndAnImpactForEachContact) {
    const auto parent = SceneObject::Create("Fireball");
    const auto sequence = SceneObject::Create("Sequence", parent)->Add<SkillBase>();
    sequence->prefabInit = sequence->prefabProjectile = sequence->prefabImpact = SceneObject::Create("Flash");
    sequence->delayProjectile = -1;
    RunFrames(3);
    // The two children are the sequence itself and its first flash, since the negative delay keeps
    // the projectile from spawning. Effects are put beside the sequence, under its parent, and
    // each contact adds one more.
    EXPECT_EQ(parent->ChildCount(), 2);
    sequence->OnContact(nullptr);
    sequence->OnContact(nullptr);
    EXPECT_EQ(parent->ChildCount(), 4);
    RunSeconds(0.6f);
    EXPECT_FALSE(sequence->objInit->IsActive() || sequence->objImpact->IsActive());
}

}  // namespace
