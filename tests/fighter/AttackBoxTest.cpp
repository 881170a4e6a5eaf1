/*
 * Checks how an attack box turns a collision into damage and side effects on fighters, pets, other
 * shots and a boss's shield. The tests mostly skip the physics: they build a box with MakeBox, set
 * its factors and call ProcessCollision with the collider that is to be hit. Two fighters in a
 * Sparring ring serve as owner and target, and Damage tells what the target has lost. Random parts
 * are pinned by rates such as 1 or -1, so the results are exact.
 */
#include "fighter/AttackBox.h"

#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/collision/BoxCollider.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "fighter/BossShield.h"
#include "fighter/pets/BasePet.h"
#include "menus/ProgressBar.h"
#include "support/Sparring.h"
#include "support/TableEdit.h"

namespace {

/// A box of 10 damage that delivers `skill`, or a melee one without it.
Ref<AttackBox> MakeBox(const Ref<BaseCharacter>& owner, const SkillData* skill = nullptr) {
    // The collider is added before the box. The owner may be null, as in the test of sizes, where
    // nothing is hit.
    const Ref<SceneObject> object = SceneObject::Create("Test");
    object->Add<BoxCollider>();
    const Ref<AttackBox> box = object->Add<AttackBox>();
    box->isMelee = !skill;
    box->damage = 10;
    box->SetOwner(owner);
    if (skill) box->SetSkillData(*skill);
    return box;
}

SkillData Shot() {
    SkillData skill;
    skill.id = "Test";
    skill.type = "throw";
    return skill;
}

TEST(AttackBox, PowerSetsTheSizeAndTheHitType) {
    // Growth starts above a power of 1 and is half of what exceeds it: 2.99 gives 1 + 1.99 / 2 =
    // 1.995. Below 1 the size stays at 1. A knockdown takes the full power as well as the skill's
    // permission; without either, a strong shot is merely heavy.
    const struct {
        float mult, maxMult;
        bool canKnockdown;
        float scale;
        HitType type;
    } cases[] = {{0.5f, 1, true, 1, HitType::Normal},
                 {2.99f, 3, true, 1.995f, HitType::Heavy},
                 {3, 3, true, 2, HitType::Knockdown},
                 {3, 3, false, 2, HitType::Heavy}};
    for (const auto& row : cases) {
        SkillData skill = Shot();
        skill.canKnockdown = row.canKnockdown;
        const Ref<AttackBox> box = MakeBox(nullptr, &skill);
        box->SetMult(row.mult, row.maxMult);
        EXPECT_FLOAT_EQ(box->Object()->LocalScale().x, row.scale);
        EXPECT_EQ(box->hitType, row.type) << row.mult;
    }
}

TEST(AttackBox, AFadeThatWasCutShortDoesNotEndTheNextStrike) {
    Sparring ring("Goku", "Thor");
    const Ref<AttackBox> box = MakeBox(ring.caster);
    box->attackLifeTime = 1;
    // This fade would end after 0.2 seconds. At 0.8 the new strike must still be on, and at 1.3
    // its own lifetime of 1 second has ended it.
    box->FadeOut(0.2f);
    box->Disable();
    box->Attack();
    RunSeconds(0.8f);
    EXPECT_TRUE(box->IsActive());
    RunSeconds(0.5f);
    EXPECT_FALSE(box->IsActive());
}

TEST(HitResolution, DamageFollowsEveryFactor) {
    using Arrange = void (*)(AttackBox&, SkillData&, BaseCharacter & owner, BaseCharacter & target);
    // Each row starts from a plain hit of 10. A critical doubles it and a forced one brings its
    // own factor on top: 10 * 2 * 1.25 = 25. An ultimate is critical and also counts 1.5, so it
    // gives 30, and 15 on a biohazard, where the doubling falls away but the 1.5 stays. A block
    // halves the hit and rules out the lucky roll.
    const struct {
        const char* what;
        Arrange arrange;
        float damage;
    } cases[] = {
        {"plain", [](auto&, auto&, auto&, auto&) {}, 10},
        {"power", [](auto& box, auto&, auto&, auto&) { box.powerMult = 2; }, 20},
        {"forced critical", [](auto& box, auto&, auto&, auto&) { box.isForceCrit = true, box.frcCritMult = 1.25f; },
         25},
        {"ultimate", [](auto& box, auto&, auto&, auto&) { box.isUlti = true; }, 30},
        {"no critical on a biohazard",
         [](auto& box, auto&, auto&, auto& target) { box.isUlti = target.isBiohazard = true; }, 15},
        {"no critical of fire on ice",
         [](auto& box, auto&, auto&, auto& target) { box.isForceCrit = true, target.heroClass = HeroClass::ICE; }, 10},
        {"electrified", [](auto&, auto&, auto& owner, auto&) { owner.isElectrified = true; }, 5},
        {"backstab",
         [](auto&, auto& skill, auto&, auto& target) { skill.backstabCrit = true, target.SetFacingDirection(false); },
         20},
        {"no backstab from the front",
         [](auto&, auto& skill, auto&, auto& target) { skill.backstabCrit = true, target.SetFacingDirection(true); },
         10},
        {"a lucky roll", [](auto&, auto&, auto& owner, auto&) { owner.critRate = 1; }, 20},
        {"no roll against a block",
         [](auto&, auto&, auto& owner, auto& target) {
             owner.critRate = 1, target.isUsingMiniShield = true, target.shieldHealthToMana = 0.5f;
         },
         5},
        {"ice breaker",
         [](auto& box, auto&, auto& owner, auto& target) {
             box.isIceBreaker = true, owner.heroClass = HeroClass::ICE, target.SetCurFrozenDur(5);
         },
         30},
    };
    Sparring ring("Goku", "Thor");
    BaseCharacter &owner = *ring.caster, &target = *ring.target;
    for (const auto& row : cases) {
        // The fighters are shared by the rows, so whatever one row changes and a later one could
        // feel is put back here. A new row that touches other state needs its own reset. The
        // negative rate keeps a plain row from rolling a critical.
        owner.heroClass = target.heroClass = HeroClass::FIRE;
        owner.critRate = -1;
        owner.isElectrified = target.isBiohazard = target.isUsingMiniShield = false;
        target.SetHealth(Sparring::kHealth);
        SkillData skill = Shot();
        const Ref<AttackBox> box = MakeBox(ring.caster, &skill);
        // Changes the skill after the box was given it, and the backstab row relies on the box
        // seeing that. The skill therefore has to live as long as the box, which is destroyed
        // below before the row ends.
        row.arrange(*box, skill, owner, target);
        box->ProcessCollision(target.hitBox, target.Position());
        EXPECT_EQ(ring.Damage(), row.damage) << row.what;
        box->Object()->DestroyNow();
        RunSeconds(1);
    }
}

TEST(HitResolution, ASkillBurnsManaAndStealsManaAndLife) {
    Sparring ring("Goku", "GreenArrow");
    SkillData skill = Shot();
    skill.burnMana = 0.1f;
    skill.manaVampire = skill.vampireRate = 0.5f;
    skill.vampireChance = 1;
    ring.caster->SetMana(0);
    ring.caster->SetHealth(100);
    const Ref<AttackBox> box = MakeBox(ring.caster, &skill);
    // The power doubles both effects. A tenth of the mana becomes a fifth, 200 of 1000, and half
    // of that goes to the caster. The damage becomes 20, half of which is 10 health.
    box->powerMult = 2;
    box->ProcessCollision(ring.target->hitBox, ring.target->Position());
    EXPECT_FLOAT_EQ(ring.target->mana(), 800);
    EXPECT_FLOAT_EQ(ring.caster->mana(), 100);
    EXPECT_FLOAT_EQ(ring.caster->health(), 110);

    ring.target->heroClass = HeroClass::FIRE;
    box->ProcessCollision(ring.target->hitBox, ring.target->Position());
    EXPECT_FLOAT_EQ(ring.target->mana(), 800) << "fire's mana does not burn";
    ring.target->heroClass = HeroClass::DARK;
    box->ProcessCollision(ring.target->hitBox, ring.target->Position());
    // The hit on fire before this one had already brought the health from 110 to 120, so an
    // unchanged 120 means that this last hit gave nothing.
    EXPECT_FLOAT_EQ(ring.caster->health(), 120) << "no life is stolen from the dark";
}

TEST(HitResolution, MeleeOnAnotherLevelOnlyRollsItsDebuffAndADodgeEscapesEvenThat) {
    Sparring ring("Goku", "Dark1");
    // A certain debuff here and a certain dodge below leave nothing to chance: if the debuff is
    // missing after the first collision, the dodge was the reason.
    EditTables([&] { ConfigManager::CONFIG_SKILLS["debuff"]["Burned"].Set("chanceRate", 1); });
    const Ref<AttackBox> box = MakeBox(ring.caster);
    box->debuffType = "Burned";
    ConfigManager::darkBacktrackRate = 1;
    box->ProcessCollision(ring.target->hitBox, Vec3(0));
    EXPECT_EQ(ring.target->currentDebuffType, "");

    // Out of reach for melee damage now, but the debuff still lands, so the two are decided
    // separately.
    Sparring::Place(ring.target, 2.5f, 1);
    box->ProcessCollision(ring.target->hitBox, Vec3(0));
    EXPECT_EQ(ring.target->currentDebuffType, "Burned");
    EXPECT_EQ(ring.Damage(), 0);
}

TEST(HitResolution, APetPassesHalfAHitToItsOwner) {
    Sparring ring("Goku", "Ironman");
    const SkillData skill = Shot();
    MakeBox(ring.caster, &skill)->ProcessCollision(ring.target->myPet->hitBox, Vec3(0));
    EXPECT_EQ(ring.Damage(), 5);
}

TEST(HitResolution, TheWeakerOfTwoShotsIsDestroyed) {
    // Power decides which shot is the weaker, but a stronger one destroys the other just when it
    // is forceful: in the third row both go on. Equal shots destroy each other.
    const struct {
        float mine, theirs;
        bool isForceful, mineSurvives, theirsSurvives;
    } cases[] = {
        {1, 2, true, false, true}, {2, 1, true, true, false}, {2, 1, false, true, true}, {1, 1, true, false, false}};
    Sparring ring("Goku", "Thor");
    const SkillData skill = Shot();
    for (const auto& row : cases) {
        const Ref<AttackBox> mine = MakeBox(ring.caster, &skill), theirs = MakeBox(ring.target, &skill);
        mine->powerMult = row.mine;
        mine->isForceDestroySmaller = row.isForceful;
        mine->isHiddenOnImpact = true;
        theirs->powerMult = row.theirs;
        mine->ProcessCollision(theirs->box, Vec3(0));
        EXPECT_EQ(mine->IsActive(), row.mineSurvives) << row.mine << " against " << row.theirs;
        EXPECT_EQ(theirs->IsActive(), row.theirsSurvives) << row.mine << " against " << row.theirs;
    }
}

TEST(BossShield, ItProtectsUntilBrokenThenFellsItsOwnerAndComesBack) {
    Sparring ring("Goku", "Thor");
    const Ref<SceneObject> object = SceneObject::Create("Shield");
    const Ref<BossShield> shield = object->Add<BossShield>();
    shield->hitBox = object->Add<BoxCollider>();
    // One particle object stands in for all three effects, and the bar gets an image to fill.
    // These references are set before Spawn, which starts the shield.
    shield->shield = shield->shieldHit = shield->shieldExplode = object->Add<Particles>();
    shield->progHealth = SceneObject::Create("Bar")->Add<ProgressBar>();
    shield->progHealth->fill = shield->progHealth->Object()->Add<Image>();
    shield->owner = ring.target;
    shield->teamId = 1;
    shield->maxHealth = 200;
    shield->Spawn();

    ring.caster->heroStats->finalStats[HeroStatId::Melee] = 8;
    ring.caster->damageDealtMult = 1.5f;
    const Ref<AttackBox> box = MakeBox(ring.caster);
    MakeBox(ring.target)->ProcessCollision(shield->hitBox, Vec3(0));
    box->ProcessCollision(shield->hitBox, Vec3(0));
    box->ProcessCollision(ring.target->hitBox, Vec3(0));
    // The blow counts 10 * 8 * 1.5 = 120, which leaves 80 of 200. The exact number also shows that
    // the hit from the owner's own side, made first, took nothing.
    EXPECT_FLOAT_EQ(shield->health(), 80);
    EXPECT_EQ(ring.Damage(), 0);

    // Another 120 against the 80 that are left breaks the shield, and its owner is knocked down
    // within a few frames.
    box->ProcessCollision(shield->hitBox, Vec3(0));
    RunFrames(3);
    EXPECT_TRUE(ring.target->isKnockdown());
    // The two waits lie on either side of the return: no protection yet after about 6.8 seconds,
    // full protection and health after about 7.2.
    RunSeconds(6.8f);
    EXPECT_FALSE(ring.target->isProtected);
    RunSeconds(0.4f);
    EXPECT_TRUE(ring.target->isProtected);
    EXPECT_EQ(shield->health(), 200);
}

}  // namespace
