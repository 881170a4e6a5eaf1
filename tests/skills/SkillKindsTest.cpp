/*
 * Casts skills in a sparring match between two heroes, lets simulated time pass and checks damage,
 * positions and what is left in the air. A parameterized test runs one cast of each listed kind
 * through the same checks, and the tests after it look at the traits of single kinds. Some tests
 * skip the cast and create a projectile directly, which lets them choose its place, speed and
 * damage before they launch it. Most checks depend on waiting long enough first, since hits and
 * recovery happen over many frames.
 */
#include <set>

#include "engine/collision/BoxCollider.h"
#include "match/GameManager.h"
#include "match/effects/LineBeamAnimator.h"
#include "match/maps/EnvironmentManager.h"
#include "skills/SkillBomb_Zeus.h"
#include "skills/Wall.h"
#include "support/Sparring.h"

namespace {

// One row of the table: who casts which skill slot, at what charge, at a target on which level.
// The name becomes the suffix of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct Kind {
    const char* name;
    const char* hero;
    int slot;
    float mult;
    /// The target's height level.
    int level;
};

class EachKindOfSkill : public testing::TestWithParam<Kind> {};

// A volley is as many shots as steps of charge, so every kind deals its damage times its charge.
TEST_P(EachKindOfSkill, HitsOnceForItsChargeAndLeavesNothingBehind) {
    const Kind kind = GetParam();
    Sparring ring(kind.hero, "Thor");
    Sparring::Place(ring.target, 2.5f, kind.level);
    ring.Cast(kind.slot, kind.mult);
    RunSeconds(5);
    // An exact comparison, so a second hit or a lost shot of a volley fails it. At charge 3 the
    // target must have lost three times the skill's damage, at charge 2 twice.
    EXPECT_EQ(ring.Damage(), ring.caster->GetSkillDataAt(kind.slot, true)->damage * kind.mult);
    EXPECT_TRUE(ring.caster->aliveProjectiles.empty());
    EXPECT_TRUE(ring.caster->isIdle());
    EXPECT_FALSE(ring.caster->isCarried || ring.caster->IsWeaponAway());
}

INSTANTIATE_TEST_SUITE_P(, EachKindOfSkill,
                         testing::Values(Kind{"Shot", "Goku", 0, 3, 0}, Kind{"HomingShot", "Blood1", 0, 3, 1},
                                         Kind{"Beam", "Goku", 1, 3, 1}, Kind{"BeamFromAPet", "Ironman", 1, 2, 0},
                                         Kind{"Wave", "Hulk", 1, 3, 0}, Kind{"ThrownWeapon", "Blood1", 1, 3, 0},
                                         Kind{"ColliderBomb", "Goku", 2, 3, 0}, Kind{"Leap", "Hulk", 2, 3, 0},
                                         Kind{"RayBomb", "Frieza", 2, 3, 2}, Kind{"GroundBomb", "Thor", 2, 3, 2},
                                         Kind{"TeleportBomb", "Dark1", 2, 3, 1},
                                         Kind{"HorizontalBomb", "GokuMasterDark", 2, 3, 0},
                                         Kind{"TimedBomb", "Vivi", 2, 2, 1}),
                         [](const auto& row) { return row.param.name; });

TEST(SpreadShots, APitchSurvivesPackingAndFliesTheWayItsOwnerFaces) {
    // An angle is packed as fiftieths of a degree: 12.34 * 50 = 617.
    EXPECT_EQ(SkillProjectile::FloatToShort(12.34f), 617);
    EXPECT_EQ(SkillProjectile::CalcSpreadRotationShort(Vec3(0), kRight, 0, false), 0);
    const Vec3 rising(std::cos(10 * kDegreesToRadians), std::sin(10 * kDegreesToRadians), 0);
    // Ten degrees upward is a pitch of -10, which wraps to 350 before packing, and 350 * 50 =
    // 17500.
    EXPECT_EQ(SkillProjectile::CalcSpreadRotationShort(Vec3(0), rising, 0, false), 17500);
    // A facing of -1 unpacks to a flight to the right and 1 to its mirror image, while the climb
    // stays the same.
    EXPECT_LT(Distance(SkillProjectile::CalcSpreadRotation(17500, -1) * kForward, rising), 1e-4f);
    EXPECT_LT(Distance(SkillProjectile::CalcSpreadRotation(17500, 1) * kForward, rising * Vec3(-1, 1, 1)), 1e-4f);
}

TEST(SkillProjectile, AReusedShotIsListedWithItsNewOwnerOnly) {
    Sparring ring("Goku", "Goku");
    const auto first = ring.caster->CreateSkillMediumProjectile(0, true);
    first->Disable();
    const auto second = ring.target->CreateSkillMediumProjectile(0, true);
    // The disabled shot is handed out again, to the other fighter this time. The checks below mean
    // something only if it really is the same object, hence the assertion.
    ASSERT_EQ(first, second);
    EXPECT_TRUE(ring.caster->aliveProjectiles.empty());
    EXPECT_EQ(ring.target->aliveProjectiles, std::vector{second});
}

TEST(Beams, ABeamEndsOnTheEnemyOrRunsItsFullLength) {
    Sparring ring("Goku", "Thor");
    // Casts the beam toward a point and returns how far it reaches, height left out. The cooldown
    // is cleared because the same skill is cast three times in a row, and the two seconds at the
    // end let this beam run out before the next call looks at current2ndBeam.
    const auto lengthToward = [&](Vec3 aim) {
        ring.caster->skillsCooldown->clear();
        ring.Cast(1, 1, aim);
        Sparring::RunUntil([&] { return static_cast<bool>(ring.caster->current2ndBeam); });
        const auto beam = ring.caster->current2ndBeam;
        const float length = Distance(Flat(beam->oriLaunchPos), Flat(beam->beamLine->endPos));
        RunSeconds(2);
        return length;
    };
    EXPECT_LT(lengthToward({2.5f, 3, 0}), 20) << "the stage's wall cuts it";
    // With the wall gone nothing cuts the beam short, so its full length of 30 shows. Both aims so
    // far pass above the enemy, which is why no damage has been done yet.
    EnvironmentManager::instance()->wallRight->SetActive(false);
    EXPECT_NEAR(lengthToward({2.5f, 3, 0}), 30, 0.01f);
    EXPECT_EQ(ring.Damage(), 0);
    EXPECT_NEAR(lengthToward(ring.target->Position()), 3.7f, 0.7f);
}

TEST(Pellets, EnoughOfThemKnockDownAndEachHasTheCastsPower) {
    Sparring ring("Thor", "Goku");
    const SkillData& slag = *ring.caster->GetSkillDataAt(1, true);
    for (const float mult : {1.0f, 3.0f}) {
        Sparring::Place(ring.target, 1.5f);
        // Full health again, so that the damage of the second round is counted by itself.
        ring.target->SetHealth(Sparring::kHealth);
        ring.caster->skillsCooldown->clear();
        ring.Cast(1, mult);
        EXPECT_TRUE(Sparring::RunUntil([&] { return ring.target->isKnockdown(); }, 2));
        RunSeconds(4);
        // The number of pellets that hit varies, so the damage is held between two bounds: at
        // least as many hits as a knockdown takes, at most one more than the pellet count, each
        // worth the damage times the charge.
        EXPECT_GE(ring.Damage(), slag.damage * mult * static_cast<float>(slag.pelletsToKnockdown));
        EXPECT_LE(ring.Damage(), slag.damage * mult * static_cast<float>(slag.pellets + 1));
    }
}

TEST(CarryingSkills, ADashTakesItsOwnerToTheEnemy) {
    Sparring ring("Vivi", "Thor");
    ring.Cast(1);
    EXPECT_TRUE(Sparring::RunUntil([&] { return ring.caster->isCarried; }, 1));
    RunSeconds(3);
    EXPECT_GE(ring.Damage(), ring.caster->GetSkillDataAt(1, true)->damage);
    EXPECT_GT(ring.caster->Position().x, 0);
    EXPECT_FLOAT_EQ(ring.caster->Position().y, GameManager::height0);
    EXPECT_TRUE(ring.caster->isIdle());
}

TEST(CarryingSkills, ATeleportStabsAnEnemyThatCannotTurnFromBehind) {
    Sparring ring("Blood1", "Thor");
    // Frozen for two seconds, the enemy can't turn round while the caster appears on its far side.
    // The hit from behind then counts double.
    ring.target->SetCurFrozenDur(2);
    ring.Cast(2);
    RunSeconds(3);
    EXPECT_GT(ring.caster->Position().x, ring.target->Position().x);
    EXPECT_EQ(ring.Damage(), 2 * ring.caster->GetSkillDataAt(2, true)->damage);
}

TEST(Bombs, ASalvoDropsEachCloneOnceAtThreeQuartersOfTheDamage) {
    Sparring ring("Ironman", "Thor");
    ring.Transform();
    const SkillData& skill = *ring.caster->GetSkillDataAt(2, false);
    ring.Cast(2);
    // A bomb is seen again on every frame that it is alive, and the set counts it once.
    std::set<Ref<SkillProjectile>> clones;
    Sparring::RunUntil([&] {
        for (const auto& bomb : ring.caster->aliveProjectiles) {
            if (bomb->damage == skill.damage * 0.75f) clones.insert(bomb);
        }
        // Never true, so RunUntil goes on to its time limit and the lambda serves as a look at
        // every frame.
        return false;
    });
    EXPECT_EQ(Count(clones), 6);
    EXPECT_GT(ring.caster->skill3totalHits, 3);
    EXPECT_TRUE(ring.caster->aliveProjectiles.empty());
}

TEST(LinkedBombs, TheyDrainAndGrowInReachAndBurstInOneChain) {
    Sparring ring("Zeus", "GreenArrow");
    // Hangs a bomb without a cast. Its launch target is its own position and auto-aim is off, so
    // it stays at the given offset from the enemy.
    const auto hang = [&](Vec3 offset) {
        const auto bomb = ring.caster->CreateSkillMediumProjectile(2, true).As<SkillBomb_Zeus>();
        bomb->damage = 10;
        bomb->isAutoAimed = false;
        bomb->SetPosition(ring.target->Position() + offset);
        bomb->Launch(bomb->Position());
        return bomb;
    };
    // Kept on its feet, the enemy stays at the place from which the offsets are measured.
    ring.target->isKnockdownImmune = true;
    const auto oldest = hang({-2.3f, 0, 0});
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(ring.target->mana(), Sparring::kMana * (1 - 0.066f));
    EXPECT_FLOAT_EQ(oldest->powerMult, 1.5f);

    // Only the oldest bomb is about to run out, so the linked one can expire this early only
    // through the chain. It hangs 3.8 from the oldest, while the other is 3.7 to the side and 3
    // higher, about 4.8 away.
    oldest->currentExpireTime = 0.1f;
    const auto linked = hang({1.5f, 0, 0});
    const auto outOfReach = hang({-6, 3, 0});
    RunSeconds(0.25f);
    EXPECT_TRUE(linked->expired);
    EXPECT_FALSE(outOfReach->expired);
    RunSeconds(4);
    // The oldest bomb hits with the power it has grown to and the fresh one with its plain 10. The
    // bomb out of reach adds nothing, even after four more seconds.
    EXPECT_EQ(ring.Damage(), 10 * oldest->powerMult + 10);
    EXPECT_TRUE(ring.caster->activeZeusBombs.empty() && ring.caster->aliveProjectiles.empty());
}

TEST(Walls, ASkillsWallStopsTheEnemyAndItsShotsButNotItsOwner) {
    Sparring ring("Ice1", "Goku");
    ring.Cast(2, 1, Vec3(0.6f, GameManager::height0, 0));
    ASSERT_TRUE(Sparring::RunUntil([&] { return !ring.caster->aliveProjectiles.empty(); }));
    const auto skill = ring.caster->aliveProjectiles.front();
    const float x = skill->Position().x;
    RunSeconds(0.2f);

    const auto shot = ring.target->CreateSkillMediumProjectile(0, true);
    shot->SetPosition(ring.target->Position());
    // At this speed the shot would cover 9 units in the 0.6 seconds below, so the owner's full
    // health shows that the wall stopped it.
    shot->moveSpeed = 15;
    shot->Launch(-kRight);
    RunSeconds(0.6f);
    EXPECT_FALSE(shot->IsActive());
    EXPECT_EQ(ring.caster->health(), Sparring::kHealth);

    // Put half a unit from the wall's middle, the enemy is pushed out past 1.2 and pays a
    // twentieth of the skill's damage, rounded up. The owner at the same distance on the other
    // side isn't moved.
    Sparring::Place(ring.target, x + 0.5f);
    RunFrames();
    EXPECT_GT(ring.target->Position().x, x + 1.2f);
    EXPECT_EQ(ring.Damage(), std::ceil(skill->damage * 0.05f));
    Sparring::Place(ring.caster, x - 0.5f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(ring.caster->Position().x, x - 0.5f);
    RunSeconds(5);
    EXPECT_FALSE(skill->IsActive());
}

TEST(SonicBlasts, ABlastStopsAShotAndThrowsBackANearEnemy) {
    Sparring ring("Goku", "Thor");
    ring.caster->UseSkillSonicBlast(true, false);
    const auto shot = ring.target->CreateSkillMediumProjectile(0, true);
    shot->SetPosition(ring.target->Position());
    shot->moveSpeed = 15;
    shot->Launch(-kRight);
    RunSeconds(0.6f);
    EXPECT_EQ(ring.caster->health(), Sparring::kHealth);
    EXPECT_EQ(ring.caster->totalShieldBlocks, 1);

    // The enemy comes near only after the shot has been dealt with. The blast is still up by then,
    // and its own damage is the whole loss.
    Sparring::Place(ring.target, -0.5f);
    RunSeconds(0.2f);
    EXPECT_TRUE(ring.target->isKnockdown());
    EXPECT_EQ(ring.Damage(), ring.caster->sonicBlastData->damage);
}

}  // namespace
