// A projectile from the pool to its launch, and back.
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/render/TrailRibbon.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/effects/LineBeamAnimator.h"
#include "skills/BombTarget.h"
#include "skills/SkillProjectile.h"

REGISTER_BEHAVIOUR(SkillProjectile);

void SkillProjectile::Describe(Fields& fields) {
    AttackBox::Describe(fields);
    OPTIONAL_FIELDS(isAutoParent, isTeleport, isFromGround, alignModelRotation, moveSpeed, moveDelay, isHolming,
                    curveAmount, inner, innerRotSpeed);
    OPTIONAL_FIELDS(lifeTime, distanceDamageBonusMult, zapRadius, hookEndDistance, bombDropDelay);
    OPTIONAL_FIELDS(beamLine, beamBlockLayers, beamMaxLength, beamAlwaysFollows, lines, maxLineFps);
    OPTIONAL_FIELDS(carryOwner_safeOffset, carryOwner_initLerpSpeed, carryOwner_autoMelee, carryOwner_rotate,
                    ownerIdleOnDisable);
    OPTIONAL_FIELDS(effectFly, trails, builtinMuzzle, muzzleLifeTime, isMuzzleRotSynced, effectOnTimeOut,
                    madeWholeAhead);
    ACTIONS(TimeOut, ShowEffectFly);
}

void SkillProjectile::OnCreate() {
    AttackBox::OnCreate();
    isMelee = false;
}

// Resets what the last use from the pool may have left behind. The lines and effectContainer stay
// hidden until a hit or the drop shows them.
void SkillProjectile::OnActivate() {
    AttackBox::OnActivate();
    isMoving = isDroppingBomb = reachedStopTarget = false;
    currentBombDropDelay.Stop();
    ShowEffectFly(false);
    for (const auto& line : lines) line->SetActive(false);
    if (effectContainer) effectContainer->SetActive(false);
    JoinOwner();
}

// isLaunched is read and cleared in one step. ReleaseOwner runs only after a launch, because
// Launch is where PickUpOwner took hold of the owner. Without an owner there are no lists or
// markers to tidy, so the rest is skipped.
void SkillProjectile::OnDeactivate() {
    AttackBox::OnDeactivate();
    currentLifeTime.Stop();
    lifeTimeHitPlayed = false;
    const bool wasLaunched = std::exchange(isLaunched, false);
    if (!owner) return;
    if (IsBomb()) owner->currentBomb = nullptr;
    RemoveFirst(owner->myProjectiles, this);
    HideBombMarker();
    if (wasLaunched && Skill().carryOwner) ReleaseOwner();
    RemoveFirst(owner->aliveProjectiles, this);
}

void SkillProjectile::SetOwner(Ref<BaseCharacter> fighter) {
    // This has to happen while owner still points to the old fighter; afterwards the old list
    // could not be reached.
    if (owner) RemoveFirst(owner->aliveProjectiles, this);
    AttackBox::SetOwner(std::move(fighter));
    JoinOwner();
}

// Called both on activation and on a change of owner, since either can come first. The Contains
// test keeps the projectile from standing in the list twice.
void SkillProjectile::JoinOwner() {
    if (owner && IsActive() && !Contains(owner->aliveProjectiles, this)) owner->aliveProjectiles.emplace_back(this);
}

// The order matters. Aim sets targetDirection and turns the model, the ground height is set next,
// and MeasureBeam then reads the results. GetLaunchDelay follows the measuring because an override
// may need the beam's end, as Ulti_Fire0 does. A delay puts off only ActualLaunch: the owner is
// picked up and the animation starts at once. A dropped bomb passes through here again on its way
// down.
void SkillProjectile::Launch(Vec3 direction, bool showMuzzle) {
    const SkillData& skill = Skill();
    timeSinceLaunch = 0;
    oriLaunchPos = Position();
    curMoveDelay = moveDelay;
    if (pelletLevel > 0) Run(InitPellets(this));
    isLaunched = true;
    ownerLaunchPos = owner->Position();
    if (IsInstantBeam()) {
        forceStopBeamFollow = false;
        currentBeamFollowFrames = beamFollowFrames;
    }

    direction = Aim(direction);
    if (isFromGround) Object()->SetY(ConfigManager::groundY);
    if (beamLine) MeasureBeam();
    if (const float delay = GetLaunchDelay(direction); delay > 0) {
        Run(DelayLaunch(delay, showMuzzle));
    } else {
        ActualLaunch(showMuzzle);
    }

    if (skill.carryOwner) PickUpOwner();
    if (anim) anim->Play("Launch");
}

// A spreadDir of 0 means no stray. Any other value replaces the direction passed in: 500 stands
// for a pitch of 10 degrees, and the model's forward then gives the direction. For a teleport the
// direction is a place, so the model is not aligned to it.
Vec3 SkillProjectile::Aim(Vec3 direction) {
    if (spreadDir != 0) {
        model->SetRotation(CalcSpreadRotation(spreadDir, owner->Object()->LocalScale().x));
        direction = model->Forward();
    }
    direction.z = 0;
    targetDirection = direction;
    if (isTeleport) {
        Teleport();
    } else if (spreadDir == 0 && alignModelRotation && model) {
        model->SetRotation(LookRotation(targetDirection));
    }
    return direction;
}

void SkillProjectile::Teleport() {
    // A carried owner ends up on one of the fighting heights, so the target is snapped to the
    // closest one first.
    if (Skill().carryOwner) targetDirection.y = ConfigManager::GetClosestHeight(targetDirection.y);
    SetPosition(targetDirection);
    if (model) model->SetLocalScale({owner->bcEnemy->Object()->LocalScale().x, 1, 1});
    owner->currentBomb = this;
}

Routine SkillProjectile::DelayLaunch(float delay, bool showMuzzle) {
    co_await Wait::Seconds(delay);
    ActualLaunch(showMuzzle);
}

// The life time starts here, so a launch delay uses none of it, and a lifeTime of 0 or less starts
// no countdown. Trails are cleared so that they do not reach back to where the projectile was
// before. goMuzzle is emptied ahead of Attack, so that a muzzle from an earlier launch is not
// turned below.
void SkillProjectile::ActualLaunch(bool showMuzzle) {
    if (model) model->SetActive(true);
    for (const auto& trail : trails) trail->Clear();
    ShowEffectFly(true);
    if (builtinMuzzle && muzzleLifeTime > 0) builtinMuzzle->SetStartLifetime(muzzleLifeTime * powerMult);
    goMuzzle = nullptr;
    Attack(showMuzzle);
    if (lifeTime > 0) currentLifeTime = lifeTime;
    isMoving = true;
    if (goMuzzle && isMuzzleRotSynced && model) goMuzzle->SetRotation(model->Rotation());
    if (beamLine && beamLine->impact) beamLine->impact->SetActive(true);
}

void SkillProjectile::ShowEffectFly(bool isShown) {
    for (const auto& effect : effectFly) isShown ? effect->Play() : effect->Stop();
}

void SkillProjectile::ActualAttack() {
    AttackBox::ActualAttack();
    if (Skill().isTeleport && owner->teleportProjTarget) owner->teleportProjTarget->SetActive(false);
}

// A hit above the ceiling is dropped whole, lines included. Otherwise the base class handles the
// hit first and the lines are drawn afterwards, to currentHitPos.
void SkillProjectile::ProcessCollision(Ref<Collider> col, Vec3 hitPos) {
    if (hitPos.y > HitCeiling()) return;
    AttackBox::ProcessCollision(std::move(col), hitPos);
    DrawLines();
}

// A skill always throws its victim equally far, whatever its power.
void SkillProjectile::ShowHitEffect(Ref<BaseCharacter> bc, Vec3 hitPos, bool isCrit, float, Ref<BasePet>) {
    AttackBox::ShowHitEffect(std::move(bc), hitPos, isCrit, 1, nullptr);
    HideBombMarker();
}

void SkillProjectile::HideBombMarker() {
    if (IsSkillType("bomb") && owner->objBombTarget) owner->objBombTarget->Hide();
}

void SkillProjectile::Expire() {
    if (skillData && !skillData->isInstant && effectOnTimeOut) ShowImpact(Position());
    FadeOut();
}

// The timer is stopped so that it cannot fall due during the fade. current2ndBeam is cleared only
// if it is this projectile, as another beam may hold that place by now.
void SkillProjectile::FadeOut(float forcedTime) {
    currentLifeTime.Stop();
    if (owner && owner->current2ndBeam == this) owner->current2ndBeam = nullptr;
    AttackBox::FadeOut(forcedTime);
}
