#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Layers.h"
#include "fighter/AttackBox.h"

class LineBeamAnimator;
class Particles;
class Sprite;
class TrailRibbon;

/// A cast skill: a shot, a beam, a bomb, or a dash that carries its owner. The fighter takes it from the pool, fills
/// it in and calls `Launch`; it then runs by itself, and lets go of all that it held when it deactivates.
class SkillProjectile : public AttackBox {
public:
    /// For so many frames an instant beam stays on its owner's hand.
    static constexpr int beamFollowFrames = 2;

    // Launch.
    bool isAutoParent = true;
    bool isAutoAimed = false;
    bool isLaunched = false;
    /// Appears at the launch target instead of flying there.
    bool isTeleport = false;
    bool isFromGround = false;
    bool alignModelRotation = true;
    /// The packed pitch of a spread shot; 0 for none.
    int16_t spreadDir = 0;
    Vec3 oriLaunchPos{0}, ownerLaunchPos{0};
    float timeSinceLaunch = 0;

    // Flight.
    /// For a teleport or stop-on-target skill, the target point itself.
    Vec3 targetDirection{0};
    float moveSpeed = 1;
    float moveDelay = 0, curMoveDelay = 0;
    bool isMoving = false, reachedStopTarget = false;
    bool isHolming = false;
    /// Degrees a second.
    float curveAmount = 125;
    /// Spins while homing, at so many turns a second.
    Ref<SceneObject> inner;
    float innerRotSpeed = 3;
    /// 0 is endless.
    float lifeTime = 0;
    Countdown currentLifeTime;
    bool lifeTimeHitPlayed = false;
    float distanceDamageBonusMult = 0;
    float zapRadius = 0, hookEndDistance = 3;

    // Dropping from above. A target of zero means no drop.
    Vec3 bombTarget{0};
    float bombDropDelay = 0.1f;
    Countdown currentBombDropDelay;
    bool isDroppingBomb = false;

    // Beams.
    Ref<LineBeamAnimator> beamLine;
    LayerMask beamBlockLayers;
    float beamMaxLength = 30;
    bool beamAlwaysFollows = false, forceStopBeamFollow = false;
    int currentBeamFollowFrames = -1;
    /// Drawn to the hit point, one more for each step of power.
    std::vector<Ref<SceneObject>> lines;
    float maxLineFps = 80;

    // Pellets.
    int pellets = 0, pelletLevel = 0, pelletHits = 0;
    float pelletDelay = 0;
    /// The projectile whose waves made this pellet.
    Ref<SkillProjectile> pelletOriSP;

    // Carrying the owner.
    float carryOwner_safeOffset = 0.1f;
    float carryOwner_initLerpSpeed = 20, carryOwner_curLerpSpeed = 20;
    bool carryOwner_autoMelee = false, carryOwner_rotate = false;
    bool ownerIdleOnDisable = true;

    // Looks.
    std::vector<Ref<Particles>> effectFly;
    std::vector<Ref<TrailRibbon>> trails;
    Ref<Particles> builtinMuzzle;
    float muzzleLifeTime = 0;
    bool isMuzzleRotSynced = false;
    bool effectOnTimeOut = true;
    /// Of a set piece that draws them at their full size and then shrunk: as its cast begins, their pictures are
    /// made so at once, rather than at each size in turn as it is drawn.
    std::vector<Ref<Sprite>> madeWholeAhead;

    /// `direction` is the target point for a teleport or stop-on-target skill.
    virtual void Launch(Vec3 direction, bool showMuzzle = true);
    /// Seconds between `Launch` and `ActualLaunch`.
    virtual float GetLaunchDelay(Vec3 /*direction*/) { return 0; }
    /// What it places of its own only as it is released, beyond its muzzle and hit, which the pool holds no copy
    /// of: the match's loading reads their pictures ahead.
    virtual std::vector<std::string> PlacedOnRelease() const { return {}; }
    void ActualLaunch(bool showMuzzle);
    void Expire();
    void TimeOut(float time) { currentLifeTime = time; }
    void ShowEffectFly(bool isShown);
    void DrawLines();

    /// A pitch travels packed, in fiftieths of a degree.
    static int16_t FloatToShort(float f);
    static float ShortToFloat(int16_t s);
    /// The pitch of a shot that strays to a random side by `spread` (or up to it) for each unit that it flies.
    static int16_t CalcSpreadRotationShort(Vec3 position, Vec3 targetDirection, float spread, bool isRandom);
    /// Toward the side that a fighter of this x scale faces.
    static Quat CalcSpreadRotation(int16_t rot, float scaleX);

    void SetOwner(Ref<BaseCharacter> fighter) override;
    void ActualAttack() override;
    void CastRay() override;
    void FadeOut(float forcedTime = -1) override;
    void OnHitEnemy() override;
    void ProcessCollision(Ref<Collider> col, Vec3 hitPos) override;
    void ShowHitEffect(Ref<BaseCharacter> bc, Vec3 hitPos, bool isCrit, float flyMult, Ref<BasePet> bp) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void HideBombMarker();
    void JoinOwner();
    Vec3 Aim(Vec3 direction);
    void Teleport();
    Routine DelayLaunch(float delay, bool showMuzzle);

    bool IsInstantBeam() const;
    void FollowHand();
    void MeasureBeam();
    bool CutsBeam(const SceneObject& object) const;
    bool BlocksRay(const SceneObject& object) const;
    bool ShieldBlocksRay(const SceneObject& object) const;

    Routine InitPellets(Ref<SkillProjectile> oriSP);
    void LaunchPellet(int index, const Ref<SkillProjectile>& oriSP);
    void TakeAfter(const SkillProjectile& source);

    void AdvanceDrop(float dt);
    void HoverOverTarget();
    void RiseFromGround();
    void Move(float dt);
    void TurnTowardEnemy(float dt);
    void BreakOffWithOwner();

    void PickUpOwner();
    void CarryOwner(float dt);
    void ReleaseOwner();
    void SetOwnerDown();
};
