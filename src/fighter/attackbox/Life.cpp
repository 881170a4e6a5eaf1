// An attack box from its strike to its fade.
#include "data/ConfigManager.h"
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenScale.h"
#include "engine/collision/BoxCollider.h"
#include "engine/collision/Collision.h"
#include "engine/particles/Particles.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/audio/AutoAudio.h"

REGISTER_BEHAVIOUR(AttackBox);

namespace {

constexpr std::string_view kHeavyAttackName = "ABHeavyAttack";
constexpr float kMeleeSizeFactor = 2;
constexpr float kHeavyPower = 2;
constexpr float kKnockdownPower = 3;
constexpr float kMostNudge = 0.01f;

// Raises the first letter to match the enum's spelling, so "bomb" becomes "Bomb". A type that the
// enum lacks is a failure, not a default.
AttackBoxType BoxTypeOf(const SkillData& record) {
    const std::string name = ToUpper(record.type.substr(0, 1)) + record.type.substr(1);
    const std::optional<AttackBoxType> type = TryParseEnum<AttackBoxType>(name);
    if (!type) Fail("The skill '{}' is of type '{}', which no attack box delivers", record.id, record.type);
    return *type;
}

// Missing or stopped colliders count as not touching.
bool AreTouching(const Ref<Collider>& a, const Ref<Collider>& b) {
    return a && b && a->IsRunning() && b->IsRunning() && Collision::Touch(*a, *b);
}

}  // namespace

void AttackBox::Describe(Fields& fields) {
    OPTIONAL_FIELDS(owner, isMelee, isUlti, requireSubSkillId, requireSubSkillCount, box, model, effectContainer, anim);
    OPTIONAL_FIELDS(damage, powerMult, maxPowerMult, hitType, isScaledWithMult, damageMultOnObject, isForceCrit,
                    frcCritMult);
    OPTIONAL_FIELDS(alwaysAttack, attackHitDelay, attackLifeTime, isAttackLifeTimeMultDependant, fadeOutTime,
                    fadeOutTimeEnv, onAttack, onFadeOut);
    OPTIONAL_FIELDS(useRayCast, affectCharacters, affectProjectiles, affectFloors, ignoreWalls, isWallHitProtected,
                    pierceShieldWall, isEnableColReachGround);
    OPTIONAL_FIELDS(canDestroySameType, isForceDestroySmaller, isDestroyedOnHitBigger, isDestroyedWhenHitAny);
    OPTIONAL_FIELDS(isOnlyHitOnce, isHiddenOnImpact, isStopOnImpact, isCanceledOnGotHit, hideOwnerWeapon,
                    teleportOwnerOnHit, ownerLoseUltiOnHit);
    OPTIONAL_FIELDS(addsOwnerUltiCharge, ultiChargeAddRate, vampireRate, vampireChance, vampireEffectCount);
    OPTIONAL_FIELDS(isBlockable, canDisrupt, canKnockback, knockbackFlyPowerMult, animIndex, isIceBreaker, isCurser,
                    debuffType, debuffPrioOverride, debuffChanceOverride);
    OPTIONAL_FIELDS(prefabHit, prefabHitT, prefabMuzzle, addMuzzleToChar, isAlwaysHitOnBox, isAlwaysHitOnEnemy,
                    impactMultScale, maxImpactScale);
    OPTIONAL_FIELDS(ignoreCamRestriction, isDimT, isSloMoT, isNoFadeoutAudio, slowMotionOnHit, slowMotionOnHit_dur);
    ACTIONS(Disable, QueueSlowMotionNextHit);
}

void AttackBox::OnCreate() {
    if (!useRayCast && !box) box = Object()->GetInChildren<Collider>();
    SetBoxEnabled(false);
    // Kept as the fixed base from which RefreshContacts nudges the collider.
    if (box) oriBoxOffset_ = box->Offset();
    // The list holds pairs of object name and factor, such as "Rock", "2". With an odd count the
    // whole list is ignored and DamageFactorOn gives 1.
    if (Count(damageMultOnObject) % 2 != 0) return;
    for (int i = 0; i < Count(damageMultOnObject); i += 2) {
        damageMultOnObjectDic_[At(damageMultOnObject, i)] = ParseFloat(At(damageMultOnObject, i + 1));
    }
}

// Clears what the last use left behind; the flags must be reset before Attack, whose collider may
// hit at once.
void AttackBox::OnActivate() {
    isHitAlready = false;
    isHitEnabled = true;
    TakeLifeStealRates();
    if (alwaysAttack) Attack(true);
}

void AttackBox::OnStart() {
    if (!isMelee || Name() == kHeavyAttackName) return;
    // Multiplies the present size, so running this twice on one box would make it four times as
    // large.
    if (const auto shape = box.As<BoxCollider>()) shape->size *= kMeleeSizeFactor;
}

void AttackBox::OnDeactivate() {
    currentAttackHitDelay.Stop();
    currentAttackLifeTime.Stop();
    // A fade that was cut short must not end the box's next use.
    currentFadeOutTime.Stop();
    // Forced critical hits last for one use and must be set again for the next.
    isForceCrit = false;
    frcCritMult = 1;
    if (hideOwnerWeapon && owner && owner->objWeapon) owner->WeaponReturn();
}

void AttackBox::SetOwner(Ref<BaseCharacter> fighter) {
    owner = std::move(fighter);
    // The rates depend on the owner as well as on the skill, so whichever is set last has to work
    // them out again.
    TakeLifeStealRates();
}

// Keeps a pointer to the record, which must therefore outlive the box. An id that differs from the
// box's name is logged, and the setup goes on.
void AttackBox::SetSkillData(const SkillData& record) {
    if (record.id != Name()) Log::Problem("WRONG SKILL DATA id " + record.id + " :: name " + Name());
    abType = BoxTypeOf(record);
    skillData = &record;
    addsOwnerUltiCharge = record.addsOwnerUltiCharge;
    ignoreWalls = record.ignoreWalls;
    ultiChargeAddRate = record.ultiChargeAddRate;
    if (abType == AttackBoxType::Bomb) isBlockable = false;
    TakeLifeStealRates();
}

// For callers that can't do without a skill: it fails with the box's name instead of following a
// null pointer.
const SkillData& AttackBox::Skill() const {
    if (!skillData) Fail("The attack box '{}' has no skill", Name());
    return *skillData;
}

// The owner's melee rates are taken first, but a box with a skill overwrites them below. A skill
// with a rate of 0 gets the class's rates if its owner is of the blood class.
void AttackBox::TakeLifeStealRates() {
    if (isMelee && owner) {
        if (owner->meleeVampireChance > 0) vampireChance = owner->meleeVampireChance;
        if (owner->meleeVampireRate > 0) vampireRate = owner->meleeVampireRate;
    }
    if (!skillData) return;
    const bool byClass = owner && owner->heroClass == HeroClass::BLOOD && skillData->vampireRate == 0;
    vampireRate = byClass ? ConfigManager::bloodVampireRate : skillData->vampireRate;
    vampireChance = byClass ? ConfigManager::bloodVampireChance : skillData->vampireChance;
}

// Power never falls below 1. From 2 the hit is heavy and from 3 a knockdown, except that a skill
// which can't knock down stays heavy at 3. Call it before Attack, which reads the power for its
// sound.
void AttackBox::SetMult(float mult, float maxMult) {
    powerMult = std::max(mult, 1.0f);
    maxPowerMult = maxMult;
    // Power 2 out of 3 is half the range and gives a scale of 1.5. PowerShare reads both fields
    // set above.
    if (isScaledWithMult) Object()->SetLocalScale(Vec3(1 + PowerShare()));
    const bool knocksDown = powerMult >= kKnockdownPower && (!skillData || skillData->canKnockdown);
    hitType = knocksDown ? HitType::Knockdown : powerMult >= kHeavyPower ? HitType::Heavy : HitType::Normal;
}

// Runs from 0 at power 1 to 1 at full power; a maximum of 1 or less gives 0 and avoids dividing by
// zero.
float AttackBox::PowerShare() const { return maxPowerMult > 1 ? (powerMult - 1) / (maxPowerMult - 1) : 0; }

void AttackBox::SetBoxEnabled(bool isOn) {
    if (box) box->SetEnabled(isOn);
}

void AttackBox::QueueSlowMotionNextHit(float duration) {
    slowMotionOnHit = true;
    slowMotionOnHit_dur = duration;
}

// Starts the strike: the collider goes off, the delay starts, and ActualAttack follows from
// OnFrame when the delay expires.
void AttackBox::Attack(bool showMuzzle) {
    bcHit = nullptr;
    if (const auto growth = Get<TweenScale>()) growth->Restart();
    SetBoxEnabled(false);
    currentAttackHitDelay = attackHitDelay;
    SetActive(true);
    // Without a delay the collider is on from this moment. A bomb that doesn't teleport waits for
    // ActualAttack, which turns it on only if it is horizontal.
    if (attackHitDelay <= 0 && (!IsBomb() || Skill().isTeleport)) SetBoxEnabled(true);
    if (showMuzzle && prefabMuzzle) ShowMuzzle();
    FadeSoundByPower();
    onAttack.Emit();
}

void AttackBox::ShowMuzzle() {
    const Ref<SceneObject> parent =
        addMuzzleToChar ? owner->bodyParticleContainer : GameManager::instance()->projectileContainer;
    goMuzzle = PoolManager::GetObject(prefabMuzzle);
    goMuzzle->SetParent(parent);
    // A muzzle on the fighter sits at its particle container, any other at the box.
    goMuzzle->SetPosition(addMuzzleToChar ? parent->Position() : Position());
    if (const auto particles = goMuzzle->Get<Particles>()) {
        // The object comes from a pool, so particles of an earlier use are cleared before it
        // plays.
        particles->Clear();
        particles->Play();
    }
}

// A strike below full power has its sound fade by its power; at full power, or with
// isNoFadeoutAudio, it plays out.
void AttackBox::FadeSoundByPower() {
    const auto sound = Get<AutoAudio>();
    if (!sound) return;
    sound->useFadeOut = powerMult < maxPowerMult && !isNoFadeoutAudio;
    if (sound->useFadeOut) sound->fadeMult = powerMult;
}

void AttackBox::ActualAttack() {
    if (hideOwnerWeapon && owner->objWeapon) owner->objWeapon->SetActive(false);
    // Set before the first hit, which may deactivate the box and must leave its timers off.
    currentAttackLifeTime = attackLifeTime;
    if (!useRayCast) owner->castTimeLasted = -1;
    // The delay may be running again if the box was restarted in the meantime.
    if (!box || currentAttackHitDelay.IsRunning()) return;
    // With no delay the collider has been on since `Attack`, and may have spent its one hit already.
    if (attackHitDelay <= 0 && isOnlyHitOnce && isHitAlready) return;
    if (!IsBomb() || Skill().isTeleport || Skill().isHorizontalBomb) SetBoxEnabled(true);
    HitWhatIsAlreadyTouched();
}

// Covers an enemy that stood inside the collider before it was turned on. The pet is tried only if
// the fighter isn't touched, so at most one of them is hit here.
void AttackBox::HitWhatIsAlreadyTouched() {
    const Ref<BaseCharacter> enemy = owner->bcEnemy;
    if (!enemy) return;
    if (AreTouching(box, enemy->hitBox)) {
        ProcessCollision(enemy->hitBox, Position());
    } else if (enemy->myPet && AreTouching(box, enemy->myPet->hitBox)) {
        ProcessCollision(enemy->myPet->hitBox, Position());
    }
}

void AttackBox::CastRay() { owner->castTimeLasted = -1; }

// A time of zero or less means the box's own fadeOutTime, and if that is zero too the box is
// disabled at once.
void AttackBox::FadeOut(float forcedTime) {
    SetBoxEnabled(false);
    const float time = forcedTime > 0 ? forcedTime : fadeOutTime;
    if (time <= 0) return Disable();
    const bool wasFading = currentFadeOutTime.IsRunning();
    currentFadeOutTime = time;
    // A second call restarts the timer, but onFadeOut is emitted only as a fade begins.
    if (!wasFading) onFadeOut.Emit();
}

void AttackBox::OnContact(Ref<Collider> other) {
    // The zero position stands for an unknown one, which HitPoint later replaces with the box's
    // own.
    if (isHitEnabled) ProcessCollision(other, Vec3(0));
}

void AttackBox::OnFrame() {
    const float dt = Time::Delta();
    // Comes before AdvanceLife, as ActualAttack starts the life timer that is advanced there.
    if (currentAttackHitDelay.Expires(dt)) ActualAttack();
    AdvanceLife(dt);
    if (currentFadeOutTime.Expires(dt)) Disable();
    RefreshContacts();
}

void AttackBox::AdvanceLife(float dt) {
    // Dividing by power stretches the life: a life of 1 second at power 2 lasts 2 seconds.
    if (currentAttackLifeTime.Tick(isAttackLifeTimeMultDependant ? dt / powerMult : dt)) {
        // A ray box casts anew in each frame of its life, until its one hit is spent.
        if (useRayCast && !IsSkillType("bomb") && isHitEnabled) CastRay();
    } else if (currentAttackLifeTime.Expires(0)) {
        // A melee strike whose life ends without a hit shows as a miss.
        if (isMelee && !isHitAlready) GameManager::instance()->ShowMissEffectAt(Position());
        FadeOut();
    }
}

// A contact is reported only as it begins; moving the collider a hair makes a standing overlap begin again.
void AttackBox::RefreshContacts() {
    if (!box || !box->IsEnabled() || !isHitEnabled) return;
    // Among boxes that aren't melee, only those of instant or teleporting skills need this.
    if (!isMelee && !(skillData && (skillData->isInstant || skillData->isTeleport))) return;
    // Measured from the original offset, so the nudges don't add up and the collider stays within
    // 0.01 of its place.
    box->SetOffset(oriBoxOffset_ + Vec2(Random::Game().Float(0, kMostNudge), 0));
}

void AttackBox::OnLateFrame() {
    // Hits end here and not at the contact itself, so OnContact still accepts others until this
    // step.
    if (isHitAlready && isOnlyHitOnce) isHitEnabled = false;
}
