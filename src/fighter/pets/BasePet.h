#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"
#include "fighter/KnockdownFlight.h"

class Animator;
class AttackBox;
class BaseCharacter;
class BodyLook;
class Collider;
class Particles;
class PetAI;
class Tween;

/// A companion that floats beside its owner, copies the owner's animations and lends it the points that skills are
/// fired from. It has no health: a hit only knocks it down. Like a fighter, it faces left at a positive x scale.
class BasePet : public Behaviour {
public:
    Ref<BaseCharacter> petOwner;
    Ref<PetAI> petAI;
    Ref<Collider> hitBox;
    Ref<Animator> anim;
    Ref<BodyLook> look;
    /// The body, which swells with the owner's charge if `scaleWithPowerMult`.
    Ref<SceneObject> animContainer;
    bool scaleWithPowerMult = true;
    /// The owner's skill slots that it aims.
    std::array<bool, 3> trackTargetOnSkill{};
    Ref<SceneObject> hardPoint_throw, hardPoint_kame, hardPoint_disc, hardPoint_bomb, hardPoint_ulti;
    Ref<SceneObject> hardPoint_throw_T, hardPoint_kame_T, hardPoint_bomb_T;
    int heightLevel = 0;
    Vec3 targetDashPos{0};
    bool isMoving = false, isDead = false;
    /// Set while it aims a skill.
    bool faceEnemyBlocked = false;
    float skillCharge = -1;
    bool isKnockdownFlying = false;
    KnockdownFlight flight;
    Countdown currentKnockdownRecoverTime;
    Signal<> onKnockdownRecover;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override { FaceEnemy(); }

    /// Call it once `petOwner` is set.
    void Spawn();
    virtual void SetSkillCharge(float val) { skillCharge = val; }
    virtual bool DoTransformation(bool toNormal);
    virtual void Die() {}
    void RefreshHardPoints();
    void RefreshScatterAnimRot();

    bool isFlying() const { return _isFlying; }
    void SetIsFlying(bool flying);
    /// A negative level keeps the present one.
    void MoveTo(Vec3 targetPos, int newHeightLevel);
    void StopMoving() { isMoving = false; }
    void FaceTarget(Vec3 target, bool useDefaultRotation);
    void SetFacingDirection(bool isLeft);
    void FaceEnemy();

    bool isKnockdown() const { return isKnockdownFlying || currentKnockdownRecoverTime.IsRunning(); }
    float knockdownFlySpeed() const { return KnockdownFlight::StartSpeedAt(Position().y); }
    void TakeHit(float damage, const Ref<AttackBox>& sourceAttack, Vec3 hitPos);
    void PlayAnimGetHitKnockdown(bool toLeft, float flyMult);
    virtual void OnOwnerKnockdown(bool toLeft, float flyMult);
    virtual void OnOwnerKnockdownRecover() {}

    const std::string& currentClipName() const;
    bool isIdle() const;
    void onIdle();
    /// A change that is not its own comes from the owner, and holds only if the pet copies that name.
    void SetAnimatorFloat(std::string_view name, float val, bool isOwn);
    void SetAnimatorBool(std::string_view name, bool val, bool isOwn) { SetAnimatorFloat(name, val ? 1 : 0, isOwn); }
    void SetAnimatorInteger(std::string_view name, int val, bool isOwn) {
        SetAnimatorFloat(name, static_cast<float>(val), isOwn);
    }
    void SetAnimatorTrigger(std::string_view name, bool isOwn) { SetAnimatorBool(name, true, isOwn); }
    void ResetAnimatorTrigger(std::string_view name, bool isOwn) { SetAnimatorBool(name, false, isOwn); }
    void PlayAnimatorState(std::string_view name, bool isOwn);
    void RefreshAnimLayerWeight();

private:
    void Follow(float dt);
    void FlyKnockdown(float dt);
    void GetUp();
    void SetHovering(bool hovering);

    float knockdownGroundOffsetY = 0.1f, knockdownRecoverTime = 2.5f;
    bool knockdownWithOwner = false;
    Ref<Particles> effectFly, effectFly_T;
    /// The aiming bone in use, and those of the two forms.
    Ref<SceneObject> bone_hip, bone_hip_N, bone_hip_T;
    /// Shown only in true form.
    std::vector<Ref<SceneObject>> meshRenderersT;
    float trackRotSpeed = 10, smoothTime = 0.3f;
    bool keepTrackingEnemy = true, wrapBoneHip = false, moveRequiresIdle = true;
    Ref<Tween> twnFly;
    /// The owner's states and parameters that it copies; empty for all.
    std::vector<std::string> ownerAnimClones, ownerAnimParams;
    Vec3 velocity{0};
    bool _isFlying = false;
};
