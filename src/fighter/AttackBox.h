#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Countdown.h"
#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"
#include "skills/SkillData.h"

class Animator;
class BaseCharacter;
class BaseDestructible;
class BasePet;
class Json;

enum class AttackBoxType { Melee, Throw, Kame, Bomb, Shield, Ulti };
ENUM_NAMES(AttackBoxType, Melee, Throw, Kame, Bomb, Shield, Ulti);

/// Decides a hit's stun, knockback, shake, reaction and ultimate charge.
enum class HitType { Normal, Heavy, Knockdown };
ENUM_NAMES(HitType, Normal, Heavy, Knockdown);

/// Delivers every hit of a fight. After `Attack` it waits out a delay, is live for a while, reports what it touches to
/// `ProcessCollision`, then fades and deactivates itself, ready for reuse. A hit position of zero means its own.
class AttackBox : public Behaviour {
public:
    using HitType = ::HitType;
    /// How far outside the view a box may be before its effects are skipped.
    static constexpr Vec2 impactCamOffset{2, 2};

    /// Written through `SetOwner`.
    Ref<BaseCharacter> owner;
    /// Null for a melee box. Written through `SetSkillData`.
    const SkillData* skillData = nullptr;
    AttackBoxType abType = AttackBoxType::Melee;
    bool isMelee = true;
    bool isUlti = false;
    /// The slot that fired it; -1 for none.
    int skillIndex = -1;
    /// A skill that this one spawns, for the match to pool ahead.
    std::string requireSubSkillId;
    int requireSubSkillCount = 0;

    // Parts.
    Ref<Collider> box;
    Ref<SceneObject> model, effectContainer;
    Ref<Animator> anim;

    // Power.
    float damage = -1;
    float powerMult = 1, maxPowerMult = 1;
    HitType hitType = HitType::Normal;
    bool isScaledWithMult = true;
    /// Pairs of an object's name and the damage factor against it.
    std::vector<std::string> damageMultOnObject;
    /// Both last until the box deactivates.
    bool isForceCrit = false;
    float frcCritMult = 1;

    // Timing.
    bool alwaysAttack = false;
    float attackHitDelay = 0.1f, attackLifeTime = 0.1f;
    bool isAttackLifeTimeMultDependant = false;
    /// `fadeOutTimeEnv` holds after a floor or wall hit.
    float fadeOutTime = 0, fadeOutTimeEnv = -1;
    Countdown currentAttackHitDelay, currentAttackLifeTime, currentFadeOutTime;
    /// For the looks: a strike begins; a fade begins.
    Signal<> onAttack, onFadeOut;

    // What it can meet.
    bool useRayCast = false;
    bool affectCharacters = true, affectProjectiles = true, affectFloors = true;
    bool ignoreWalls = false, isWallHitProtected = false, pierceShieldWall = false;
    bool isEnableColReachGround = false;
    bool canDestroySameType = true, isForceDestroySmaller = false;
    bool isDestroyedOnHitBigger = true, isDestroyedWhenHitAny = false;

    // What a hit does to the box and its owner.
    bool isOnlyHitOnce = true, isHiddenOnImpact = false, isStopOnImpact = false;
    bool isHitEnabled = true, isHitAlready = false;
    bool isCanceledOnGotHit = false;
    bool hideOwnerWeapon = false, teleportOwnerOnHit = false, ownerLoseUltiOnHit = false;
    bool addsOwnerUltiCharge = true;
    float ultiChargeAddRate = 1;
    float vampireRate = 0, vampireChance = 0;
    int vampireEffectCount = 1;
    Ref<BaseCharacter> bcHit;
    Vec3 currentHitPos{0};

    // What a hit does to its target.
    bool isBlockable = true, canDisrupt = true, canKnockback = true;
    float knockbackFlyPowerMult = 0.3333f;
    float stunTime = 0;
    /// The light reaction to play; -1 for any.
    int animIndex = -1;
    bool isIceBreaker = false, isCurser = false;
    /// Empty for the owner's class debuff.
    std::string debuffType;
    int debuffPrioOverride = 0;
    /// Holds in true form; -1 for none.
    float debuffChanceOverride = -1;

    // How it shows. A "T" marks what holds in true form.
    Ref<SceneObject> prefabHit, prefabHitT, prefabMuzzle;
    Ref<SceneObject> goHit, goMuzzle;
    bool addMuzzleToChar = false;
    bool isAlwaysHitOnBox = false, isAlwaysHitOnEnemy = false;
    /// Above 0, the hit effect grows to `maxImpactScale` at full power.
    float impactMultScale = 0, maxImpactScale = 2;
    bool ignoreCamRestriction = false, isDimT = false, isSloMoT = false, isNoFadeoutAudio = false;
    bool slowMotionOnHit = false;
    float slowMotionOnHit_dur = 0.7f;

    /// A pooled box is active before it learns its owner and skill, so these catch up on what depends on them.
    virtual void SetOwner(Ref<BaseCharacter> fighter);
    /// The record must outlive the box, as those of the skills table do.
    void SetSkillData(const SkillData& record);
    /// Throws for a box without a skill.
    const SkillData& Skill() const;
    bool IsSkillType(std::string_view type) const { return skillData && skillData->type == type; }
    /// False for none.
    bool IsHostile(const Ref<BaseCharacter>& fighter) const;

    /// Sets the power, and with it the size and the hit type.
    virtual void SetMult(float mult, float maxMult);
    virtual void Attack(bool showMuzzle = true);
    /// The delay is over and the box goes live.
    virtual void ActualAttack();
    virtual void CastRay();
    /// A time that is not above 0 means `fadeOutTime`.
    virtual void FadeOut(float forcedTime = -1);
    void Disable() { SetActive(false); }
    void QueueSlowMotionNextHit(float duration);

    /// One contact. With no collider the box bursts where it is.
    virtual void ProcessCollision(Ref<Collider> col, Vec3 hitPos);
    virtual void OnHitEnemy();
    void OnHitFloor(bool useFloorDetail, Vec3 hitPos, bool showEffect);
    void ApplyDebuff(const Ref<BaseCharacter>& colChar);

    /// The effect, the shake and the reaction of `bc`, which is none unless a fighter was hit.
    virtual void ShowHitEffect(Ref<BaseCharacter> bc, Vec3 hitPos, bool isCrit, float flyMult, Ref<BasePet> bp);
    virtual void ShowFloorDetail(Vec3 hitPos);
    void Shake(bool isCrit);
    void PlayVampireEffect(Vec3 fromPos, bool isMana, int count);
    bool GetOutsideCam(Vec2 offset) const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnContact(Ref<Collider> other) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDeactivate() override;

protected:
    /// A bomb decides for itself when its collider comes on.
    virtual bool IsBomb() const { return false; }
    void SetBoxEnabled(bool isOn);
    /// Puts an effect among the match's projectiles, and returns it.
    static Ref<SceneObject> Place(const Ref<SceneObject>& effect, Vec3 position);
    /// The hit effect with nobody to react.
    void ShowImpact(Vec3 hitPos);
    static bool IsOnWallLayer(const SceneObject& object);
    /// Whether the object is a wall that a skill of this box's owner put up.
    bool IsOwnWall(const SceneObject& object) const;
    /// Above this height nothing is hit.
    static float HitCeiling();

private:
    friend class FighterHit;

    /// From 0 at no charge to 1 at full.
    float PowerShare() const;
    void TakeLifeStealRates();
    void ShowMuzzle();
    void FadeSoundByPower();
    void HitWhatIsAlreadyTouched();
    void AdvanceLife(float dt);
    void RefreshContacts();

    Vec3 HitPoint(Vec3 hitPos) const;
    Vec3 HitPosOn(Vec3 targetPos, Vec3 hitPos) const;
    float DamageFactorOn(const SceneObject& object) const;
    bool IsStoppedByWall(const SceneObject& object) const;
    void HitWall(const SceneObject& wall, Vec3 hitPos);
    void HitDestructible(BaseDestructible& target, float factor, Vec3 hitPos);
    void HitPet(const Ref<BasePet>& pet, float factor, Vec3 hitPos);
    bool CanClashWith(const AttackBox& other) const;
    void Clash(AttackBox& other, float factor, Vec3 hitPos);
    void CreditShieldBlock(const AttackBox& shield, float factor);
    void EndHit(const Ref<BaseCharacter>& target, Vec3 hitPos, bool isCrit, float flyMult);

    std::string DebuffName() const;
    int DebuffLevel(const Json& debuff) const;
    float DebuffChance(const std::string& name, const Json& debuff) const;
    void SpawnHitEffect(Vec3 hitPos, bool isCrit);
    void PlayReaction(BaseCharacter& target, float flyMult);

    std::map<std::string, float, std::less<>> damageMultOnObjectDic_;
    Vec2 oriBoxOffset_{0};
};
