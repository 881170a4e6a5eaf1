#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/HeroClass.h"
#include "data/HeroStatId.h"
#include "engine/core/Color.h"
#include "engine/core/Countdown.h"
#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"
#include "fighter/KnockdownFlight.h"
#include "skills/SkillData.h"

class AIController;
class AnalogControlV2Right;
class Animator;
class AttackBox;
class BasePet;
class BodyLook;
class BombTarget;
class BoxCollider;
class CharHud;
class Collider;
class EffectSlash;
class Emblem;
class HairTrail;
class HeroStats;
class MediumCharge;
class Particles;
class SkillBomb_Zeus;
class SkillProjectile;
class Sound;
class SoundSource;
class Tween;
enum class TutorialAction;

enum class VoiceType { None, Human, Robot, Demon };
ENUM_NAMES(VoiceType, None, Human, Robot, Demon);

/// A fighter. Its object's name is its hero id, and it faces left while its x scale is positive. A controller, the
/// player's or the computer's, only calls its operations; one that the rules forbid at that moment is silently refused.
///
/// Whoever places it sets `heroStats`, `teamId` and `bcEnemy`, then calls `Spawn`. A value with consequences is read
/// as `health()` and written with `SetHealth`. Each section below has a source file of its name in character/.
class BaseCharacter : public Behaviour {
public:
    // ---- Creation ----

    /// 0 is the player's side, 1 the enemy's, 2 a hazard of the map.
    int teamId = 1;
    /// On the player's side, also while the computer plays it.
    bool isPlayer = false;
    Ref<BaseCharacter> bcEnemy;
    std::shared_ptr<HeroStats> heroStats;
    /// Hazards and benched fighters have none.
    Ref<CharHud> hud;
    Ref<AIController> myAI;
    Ref<BasePet> myPet;
    Ref<Emblem> objEmblem;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override { CleanUpProperties(); }
    void CleanUpProperties();
    /// Its record in the characters table.
    Json HeroRecord() const;

    // ---- Spawning ----

    bool spawned = false;
    bool setCamTargetOnSpawn = true;
    float spawnX = 0;
    float arenaSpeedMult = 1, arenaTFRegen = 0;

    /// Makes it ready to fight, and enters it in the match.
    virtual void Spawn();
    void AttachEmblem(const std::string& id);

    // ---- Stats ----

    HeroClass heroClass = HeroClass::FIRE;
    int heroLevel = 0;
    float powerRating = 0;
    std::string emblemId;
    int emblemLevel = 0;
    float maxHealth = 0, maxMana = 0;
    /// Shares of the maximum.
    float genHPPerSec = 0, genMPPerSec = 2;
    float moveSpeed = 1, underWaterSpeed = 0.9f, onGroundSpeed = 1;
    float baseMeleeDamage = 0, manaPerMeleeHit = 2, hitStunTime = 0, meleeRestTime = 0;
    float critRate = 0, critMult = 1;
    float meleeVampireRate = 0, meleeVampireChance = 0;
    /// The share of a blocked hit that is not taken.
    float shieldHealthToMana = 0.5f;
    bool canBlockHeavy = false, ultiIgnoreShield = false, isTransMelee = false, alwaysFly = false;
    float prDiffResistBonus = 0;
    float damageDealtMult = 1, damageTakenMult = 1, ultiChargeAddRate = 1;

    virtual void LoadStats();
    /// Lets a galaxy enemy that far outranks its opponent shrug off a share of all damage.
    void RefreshPRDiffBonus();
    /// Shows on the pads which skills the player has.
    void RefreshSkillLock();
    float FinalStat(HeroStatId stat) const;

    // ---- Gates: what the tutorial, the computer's set-up and the match allow ----

    bool canMove = true, canMoveX = true, canMoveFree = true, isDashClamped = true;
    bool canMoveY = true, canMoveY0 = true, canMoveY1 = true, canMoveY2 = true;
    bool canSkill0 = true, canSkill1 = true, canSkill2 = true, canChargeSkill = true;
    /// The sonic blast, not the block.
    bool canShield = true;
    bool canHeavy = true;
    bool isTransUnlocked = false, isSonicBlastUnlocked = false;
    bool canDie = true;
    /// Hits land but cost no health.
    bool isImmortal = false;
    /// Hits do not land at all.
    bool isProtected = false;
    /// Exempt from the map's edges and from the greatest distance to the opponent.
    bool ignoreRangeRestriction = false;
    /// Acts without the usual refusals.
    bool hasMultiExcuse = false;

    // ---- Frame ----

    /// How many frames in a row it has stood idle.
    int idleFrames = 0;
    Countdown currentGenHPDelay;
    static constexpr float genHPDelay = 0;

    void OnFrame() override;
    void OnLateFrame() override;
    virtual bool isBusyPlayingAnim() const { return false; }

    // ---- Movement ----

    /// At rest, its own position.
    Vec3 targetDashPos{0};
    /// The level that holds once the height change arrives; -1 for none.
    int queueHeightLevel = -1;
    bool isChangingHeight = false, isLandingQueued = false;
    /// The lowest and the highest x that a dash may reach.
    std::optional<std::array<float, 2>> dashXOverride;
    float minDashRangeOverride = 0;
    /// When not 0, every dash ends at this x.
    float anchorX = 0;
    float forcedDashPosX = 0;
    int forcedDashHeight = -1;
    float finishDashTime = 0.3f;
    Countdown currentFinishDashTime;
    Signal<> onDashFinish;

    int heightLevel() const { return _heightLevel; }
    void SetHeightLevel(int level);
    bool isFlying() const { return _isFlying; }
    void SetIsFlying(bool flying);
    bool isDashing() const { return _isDashing; }
    void SetIsDashing(bool dashing);
    /// With `queueAttack`, a melee combo follows if the dash ends within reach.
    virtual void DashTo(Vec3 targetPos, bool showEffect, bool queueAttack);
    void ToZone(int hLevel);
    /// Retried from every idle frame until it stands there. An x of 0 and a level of -1 mean none.
    virtual void ForceDashTo(float posX, int level);
    virtual void TeleportTo(Vec2 targetPos);
    /// Also ends a switch-in and enables the hit box.
    void SnapToClosestHeight(bool stopDash);
    void StopAllMovements();
    /// The level nearest to a height; the lower one wins a tie.
    static int ClosestLevel(float y);

    // ---- Spacing ----

    Ref<BoxCollider> hitBox;
    /// The shapes that the hit box takes.
    Ref<BoxCollider> hitBoxStand, hitBoxKnockdown;
    float flyHitBoxOffset = 0;
    /// How far ahead a dash looks for the opponent's body.
    float charGap = 1;

    void OnFixedStep() override;
    void OnContact(Ref<Collider> other) override { ProcessTriggerEnter(other); }
    /// Steps out of an opposing body on the same level.
    virtual void ProcessTriggerEnter(const Ref<Collider>& col);
    bool isObstructedOn(Vec3 direction) const;
    bool isVertOverlapEnemy() const;
    void SolveVertOverlap(bool toLeft);
    Vec3 GetMeleeApproachPos(bool backStab) const;
    void SnapMeleeToEnemy(bool stopDashing, bool backstab);
    bool IsFacingLeft() const { return Object()->LocalScale().x > 0; }
    void SetFacingDirection(bool isLeft);
    void FaceTarget(Vec2 targPos);
    void FaceEnemy();
    bool isEnemyOnTheLeft() const;
    /// Along x only.
    float DistanceToEnemy() const;
    static Vec3 CalcPosByAngle(float angle, Vec3 oriPos, bool isLeft, bool isTop);

    // ---- Switching ----

    static constexpr float switchMoveSpeed = 36;
    /// 1 while dropping in, -1 while flying out, else 0.
    int isSwitching = 0;
    float switchTopY = 9;

    void PlayAnimSwitchOut();
    void PlayAnimSwitchIn();
    void FinishSwitchIn();

    // ---- Vitals ----

    bool isDead = false;
    /// Once set, it stays.
    bool revived = false;

    float health() const { return _health; }
    float HealthShare() const { return _health / maxHealth; }
    /// Anything below 1 is 0, and kills.
    void SetHealth(float value);
    /// A gain shows its number, unless a debuff blocks it.
    void AddHealth(float val);
    float mana() const { return _mana; }
    void SetMana(float value);
    void AddMana(float val) { SetMana(_mana + val); }
    virtual void Die();
    void Revive(float healthPerc);
    Routine SetRevivedFor(float duration);

    // ---- Damage ----

    bool isKnockbackImmnue = false;
    int gotHitMeleeCombo = 0;
    float maxGotHitMeleeComboDelay = 2;
    Countdown curGotHitMeleeComboDelay;
    /// Where a stunned fighter slides to; zero for nowhere.
    Vec3 driftPos{0};
    Signal<> onGettingAttacked;
    /// Each attack that reached this fighter itself, and was not sent on to it by another.
    Signal<const AttackBox&> onFeltHit;

    /// Returns the health lost, a whole number. A redirected hit came through the pet and cannot be blocked; a silent
    /// one charges no true form and counts in no combo or statistic.
    virtual float TakeHit(float damage, const Ref<AttackBox>& sourceAttack, Vec3 hitPos, bool isRedirected,
                          bool isSilent);
    void SetKnockback(const Ref<AttackBox>& sourceAttack, bool blocked);

    // The tallies of the match.
    int totalMeleeHits = 0, totalHeavyAttacks = 0, totalHeavyAttackHits = 0, totalCrits = 0;
    int skill1totalHits = 0, skill2totalHits = 0, skill3totalHits = 0;
    int skill2totalKnockdowns = 0, skill3totalKnockdowns = 0, totalShieldKnockdowns = 0;
    int totalHandBlocks = 0, totalShieldBlocks = 0;
    float totalMeleeDamage = 0, totalHeavyAttackDamage = 0, totalCritMult = 0;
    float skill1totalDamage = 0, skill2totalDamage = 0, skill3totalDamage = 0;
    float totalManaOwned = 0, totalManaUsed = 0;

    // ---- Defence ----

    bool isUsingMiniShield = false;
    float blockTime = 0.1f;
    Countdown currentBlockTime;
    /// Lets a fighter of another class than DARK rewind out of a hit.
    bool canBacktrack = false;
    Countdown currentBacktrackTime, currentBacktrackCooldown;

    bool isBlocking() const;
    virtual void UseMiniShield();
    void StopUsingMiniShield();
    void PlayAnimBlock();
    void onBlockEnd();
    /// A negative index picks a flinch at random.
    void PlayAnimGetHit(int hitIndex);
    void PlayAnimGetHitHeavy();
    /// On: jumps to where it stood two seconds ago, briefly out of reach.
    void Backtrack(bool isOn);

    // ---- Knockdown ----

    static constexpr float knockdownRecoverTime = 1.2f;
    bool isKnockdownFlying = false;
    KnockdownFlight flight;
    Countdown currentKnockdownRecoverTime;
    /// A knockdown that starts with the next frame.
    bool knockdownQueued = false;
    float knockdownQueuedFlyMult = 1;
    bool isDeadKnockdownImmune = false;
    Signal<> onKnockdownRecover;

    /// In the air or still lying.
    bool isKnockdown() const { return isKnockdownFlying || currentKnockdownRecoverTime.IsRunning(); }
    float knockdownFlySpeed() const { return KnockdownFlight::StartSpeedAt(Position().y); }
    void PlayAnimGetHitKnockdown(bool toLeft, float flyMult);
    void onKnockdownStart();

    // ---- Debuffs ----

    /// The record of the latest debuff; null before the first.
    Json debuffData = nullptr;
    /// Empty while none runs.
    std::string currentDebuffType;
    int currentDebuffLevel = -1;
    float maxDebuffDur = 0, debuffDurationMult = 1;
    /// Its hits may bring its class's debuff.
    bool hasClassDebuff = true;

    /// A `buffDur` that is not positive means the record's own.
    void SetDebuff(int level, const std::string& type, const Ref<AttackBox>& sourceAtk, float buffDur);
    float currentDebuffDur() const { return _currentDebuffDur; }
    void SetCurrentDebuffDur(float seconds);

    // ---- Conditions ----

    bool canBeFear = true;
    /// Whoever it frightens only shuffles on the spot.
    bool causesFearShortRange = false;
    float maxFearDur = 0, maxFrozenDur = 0;
    Countdown currentStunTime, overchargeDur, currentCapturedDuration;
    bool canBeHooked = true, hookedByEnemy = false;
    /// What a hook pulls it to; none for the opponent.
    Ref<SceneObject> hookedToObject;
    float hookMoveSpeed = 10, hookEndDist = 3;
    Signal<> onHookEnds;
    bool isCarried = false;
    Ref<SkillProjectile> carrier;
    Ref<Particles> effectCarried;

    float curFearDur() const { return _curFearDur; }
    void SetCurFearDur(float seconds);
    void SetFear(bool showEffect);
    void ToRandomPosFear();
    float curFrozenDur() const { return _curFrozenDur; }
    void SetCurFrozenDur(float seconds);
    bool IsFrozen() const { return _curFrozenDur.IsRunning(); }
    void ApplyDebuff_Frozen(float duration);
    void SetFrozen();
    void SetStun(float duration);
    bool isStunned() const;
    void SetHooked();
    void SetOvercharge(float dur);
    /// `ignoreFocus` leaves the mini shield up.
    void StopAllActions(bool ignoreFocus);
    /// The computer gives no orders meanwhile.
    bool isControllerBlocked() const;
    /// Busy with anything but standing or, with `excludeDash`, dashing.
    bool isControlBlocked(bool excludeDash) const;

    // ---- Melee ----

    /// One for each strike of the combo, in order.
    std::vector<Ref<AttackBox>> attackBoxes;
    Ref<AttackBox> abHeavyAttack;
    const SkillData* heavyAttackData = nullptr;
    float meleeReach = 2;
    Countdown currentAttackRestTime;
    bool isUsingMelee = false, isUsingHeavyAttack = false;
    bool hasAttackHeavyT = false;
    /// Inactive while it is thrown.
    Ref<SceneObject> objWeapon;
    Signal<> onTriggerAttack;

    bool isAttackQueued() const { return _isAttackQueued; }
    void SetIsAttackQueued(bool queued);
    virtual void Attack();
    void onAttack(int frame);
    /// One of its boxes hit something.
    virtual void hitLand(float finalDamage, const Ref<AttackBox>& sourceAB);
    bool IsWeaponAway() const { return objWeapon && !objWeapon->IsActiveSelf(); }
    void WeaponReturn();
    bool isHeavyAttackReady() const;
    virtual void UseHeavyAttack(bool forced);
    void StopHeavyAttack();

    // ---- Slashes ----

    void onStartEffectSlash(int index);
    void onFinishEffectSlash(int index);
    void ClearAllEffectSlash();
    void InitAttackSlashesT();
    void AlignAttackSlashTContainer();

    // ---- Slots ----

    static constexpr int kSkillSlots = 3;
    /// The player's choice, kept from one fighter to the next.
    static inline int myLastSelectedSkillSlot = 0;
    int tmpSelectedSkillSLot = 0;
    /// The equipped skill.
    const SkillData* skillDataSmall = nullptr;
    bool isUsingVerticalSkill = false;
    /// Where the equipped skill leaves the body.
    Ref<SceneObject> currentHardPoint;
    Ref<SceneObject> hardPoint_throw, hardPoint_kame, hardPoint_disc, hardPoint_bomb, hardPoint_ulti;
    Ref<SceneObject> hardPoint_throw_T, hardPoint_kame_T, hardPoint_bomb_T;
    Ref<SceneObject> mount_handLeft, mount_handRight, mount_bellyFront, mount_headOver;
    /// The charge effects of the equipped skill.
    std::vector<Ref<MediumCharge>> mediumCharge;

    int SelectedSkillSlot() const { return _SelectedSkillSlot; }
    /// While the fighter is busy, the player's choice waits and the computer's is dropped.
    void SetSelectedSkillSlot(int slot);
    bool isReadyToChangeSkill(bool mustBeIdle) const;
    void ForceEquipSkillSlot(int index);
    void EquipSmallSkill(int slotIndex);
    void EquipSmallSkill(const std::string& skillId);
    /// With `noT`, never the true form's skill.
    std::string GetSkillIdAt(int index, bool noT) const;
    const SkillData* GetSkillDataAt(int index, bool noT) const;
    /// Throws when the skills table lacks it.
    static const SkillData* GetSkillData(std::string_view skillId);
    Ref<SceneObject> GetHardPoint(const SkillData* skd) const;
    void SetMediumChargeGroup(const SkillData* sd);
    /// The template of the charge that a skill places at its first charging.
    static std::string ChargeTemplate(const SkillData* sd);
    Ref<MediumCharge> CreateMediumCharge(const SkillData* sd, const Ref<SceneObject>& mount);
    void RefreshMediumChargePos();
    void SetMediumChargePos(const Ref<SceneObject>& attachTarget);

    // ---- Aiming ----

    static const Quat oriAnimChargeRot;
    static constexpr Quat defaultHipRot{1, 0, 0, 0};
    /// Its forward axis is the aim.
    Ref<SceneObject> animChargeContainer;
    /// The aim point, within the skill's limits.
    Vec3 oriFirePos{0};
    bool instantTracking = true;
    float trackingSpeed = 1, trackingRecoverSpeed = 1;
    /// 0 leaves the usual limit.
    float maxTrackAngle = 0, maxDownwardTrackAngle = 0;
    /// Where the player's aiming lasers start.
    Ref<SceneObject> beamAimRot, scatterAimRot;
    bool isBeamAimFromCharge = false;
    Ref<BombTarget> objBombTarget;

    /// One unit from the charge container, toward the aim point.
    Vec3 targetFirePos() const { return _targetFirePos; }
    void SetTargetFirePos(Vec3 aimPoint);
    Vec3 bombTarget() const { return _bombTarget; }
    void SetBombTarget(Vec3 dropPoint);
    void TrackMedium();
    void SyncHipRotation() { isLateHipRotNeeded = true; }

    // ---- Charging ----

    /// How far outside the view a pet may be and still aim.
    static constexpr Vec2 petOutsideCamOffset{-0.5f, 0};
    bool isChargingMedium = false, isLackOfMana = false;
    /// Counts up from 0; -1 while nothing is charged.
    float currentMediumChargeTime = -1;
    float mediumChargeMaxTime = 1;
    Vec3 targetPetScalee{1};

    virtual void StartChargingMedium();
    /// A whole number: 0 for no charge, then 1 up to the skill's greatest.
    float totalMedChargeMult() const { return _totalMedChargeMult; }
    void SetTotalMedChargeMult(float mult);
    bool isInstantMax() const;
    float ManaCost(const SkillData& skill) const;
    void ShowWarningMana();
    void CancelMedium();
    /// Also stops a release and a firing pose.
    void CancelAllCharging();

    // ---- Release ----

    bool isReleasingMedium = false, isAutoAim = false;
    /// Counts up from the release while it is not negative.
    float castTimeLasted = 0;
    Countdown currentFireFinishingTime;
    bool isBreakingFireFinishingTime = false;
    /// 0 throws with the right hand only, 1 with the left, -1 with both by turns.
    int singleThrowHand = -1;
    std::array<float, kSkillSlots> delayOffFxPostLaunch{};
    std::array<bool, kSkillSlots> forceEffectPreLaunch{};
    Ref<Particles> effect_preSpiritBomb, effect_preMiniKame;

    virtual void ReleaseMedium(bool autoAim);
    /// The shots of a volley that are still to come; -1 outside one.
    int remainingKiblastShots() const { return _queuedSkillFireTimes; }
    void SetRemainingKiblastShots(int shots);
    std::vector<int16_t> GetSpreads() const;
    void CleanUpFireSkill();
    void onFire(int index);
    void onFinish1Throw();
    void onFinishKameFire();
    void OnFireSkillFinish(int index);
    void onForceFireSkill(const std::string& skillId);

    // ---- Projectiles ----

    /// Prepared, and not yet launched.
    Ref<SkillProjectile> skillMediumProjectile;
    Ref<SkillProjectile> current2ndBeam, currentBomb;
    /// A projectile takes itself out of these lists.
    std::vector<Ref<SkillProjectile>> myProjectiles, aliveProjectiles;
    std::vector<Ref<SkillBomb_Zeus>> activeZeusBombs;
    /// Active at the aim point while a teleport is on its way.
    Ref<SceneObject> teleportProjTarget;

    /// Fires at once. No record means the equipped skill, and no hard point the current one.
    virtual void UseSkillMedium(float mult, const SkillData* skd, const Ref<SceneObject>& hardPoint);
    /// Prepares `skillMediumProjectile`, unless there is one.
    void CreateSkillMediumProjectile();
    Ref<SkillProjectile> CreateSkillMediumProjectile(const std::string& sId);
    Ref<SkillProjectile> CreateSkillMediumProjectile(int sIndex, bool noT);
    Ref<SkillProjectile> CreateSkillMediumProjectile(const SkillData* sData);
    void onStopBeamFollow();
    void OnAnimLaunchBombFinish();
    /// Where a projectile puts down the owner that it carries.
    static Vec2 GetTeleportPos(Vec2 projectilePos, Vec2 ownerLaunchPos, const SkillData* skillData);
    void PrepTeleportToSkill(Vec2 projPos, const SkillData* skd);
    void ShowTelePrepAt(Vec2 toPos);

    // ---- Salvo ----

    /// Fires `shotCount` shots, the first at once, each at a random point within `targetOffset` of the target.
    void StartRepeatSkill(const std::string& skillId, float timePerShot, int shotCount, Vec3 target, Vec2 targetOffset,
                          float powerMult);
    void FireRepeatSkill();
    void StopRepeatSkill() { salvo.reset(); }

    // ---- SonicBlast ----

    std::string sonicId;
    const SkillData* sonicBlastData = nullptr;
    /// The collider of the latest blast.
    Ref<Collider> abShieldChar;

    /// A `free` blast is never refused, though it is still paid for.
    void UseSkillSonicBlast(bool free, bool surePurge);

    // ---- Cooldowns ----

    /// Seconds left by skill id. None before the spawn and after the decision, when nothing cools down.
    std::optional<std::map<std::string, float, std::less<>>> skillsCooldown;

    bool CheckSkillCoolingDown(std::string_view skillId, bool showWarning = false) const;
    void AddSkillCooldown(const std::string& skillId, float cooldown);
    /// Counts down on the bench.
    void UpdateSkillsCooldown();
    /// Counts down on the field, and shows it on the HUD and the pads.
    void SyncHudCD();

    // ---- TrueForm ----

    bool isOnTrans = false, isTransForever = false, isPlayingTrueFormAnim = false;
    Countdown currentTransDur;
    /// The slots whose skill the true form replaces.
    std::array<bool, kSkillSlots> transSkillSlots{};
    bool usedTransSkill = false, canUltiOnlyOnce = true, canBeDisruptedOnTrans = true, canHitEthereal = false;
    static constexpr bool isUsingUlti = false;

    float ultiCharge() const { return _ultiCharge; }
    void SetUltiCharge(float charge);
    void AddUltiCharge(float amount);
    /// False without a full charge; true otherwise, even when the fighter is too busy to transform.
    bool OnClickTrueForm();
    /// The glyphs of the true form's title, which its HUD shows on the frame of the change, are made with the next
    /// frame drawn.
    void MakeTrueFormTitleAhead() const;
    /// Only entering can be refused.
    virtual bool DoTransformation(bool toNormal, bool isInstant);
    /// Ends a running true form as soon as the fighter is free to leave it.
    void LoseUlti();
    Routine StopTrueFormAnim();

    // ---- Traits: what the true form switches on ----

    bool isKnockdownImmune = false, isEthereal = false, isKeen = false, isKeenMelee = false, isElectrified = false;
    bool isDragonborn = false, isBiohazard = false, isRage = false, isSubZero = false, isBloodLust = false;

    // ---- Animation ----

    static const std::vector<std::string_view> idleClipNames, lightHitClipNames, dashClipNames, lowerClipNames,
        clipNames_Attack, clipNames_AttackT;
    Ref<Animator> animator;
    Ref<SceneObject> bone_hip, centerBone, modelContainer;
    float curAnimSpeed = 1, animDebuffRate = 1;

    /// The fighter's state is read from this name.
    const std::string& currentClipName() const;
    bool isIdle() const;
    void SetIdle();
    void onIdle();
    /// These reach the pet too, and do nothing on the bench.
    void SetAnimatorBool(std::string_view triggerName, bool val);
    void SetAnimatorInteger(std::string_view triggerName, int val);
    void SetAnimatorFloat(std::string_view triggerName, float val);
    void SetAnimatorTrigger(std::string_view triggerName);
    void ResetAnimatorTrigger(std::string_view triggerName);
    void PlayAnimatorState(std::string_view stateName);
    /// -1 applies the current speed again.
    void ApplyAnimSpeed(float speed);
    void CancelAllToIdle() { SetAnimatorTrigger("CancelAllToIdle"); }
    void ResetBlockerAnimTriggers();
    virtual void RefreshAnimLayerWeight();
    void ResetModelRotation();
    void PlayAnimDashUp();
    void PlayAnimDashDown();
    void PlayAnimDashForward();
    void PlayAnimDashBackward();

    // ---- Looks ----

    Color mainColor;
    Ref<BodyLook> look;
    Ref<SceneObject> bodyParticleContainer;
    Ref<Particles> effectDash;
    Ref<HairTrail> hair;
    /// The mark on the ground where it lands.
    Ref<Tween> twnAlpha_Landing;

    /// A white glare that fades over a second.
    void PlayAnimFlash();
    void PlayAnimWin();
    void ClearEffectFly();
    void ShowAINotice();
    void OnFinishTwnScaleTransMesh();

    // ---- Sounds ----

    VoiceType voiceType = VoiceType::Human;
    float voicePitch = 1;
    bool isFemale = false;

    /// Each plays one of the clips.
    Ref<SoundSource> PlaySound(const std::vector<Ref<Sound>>& acs);
    void PlayVoice(const std::vector<Ref<Sound>>& acs);
    void PlayDyingVoice();
    void PlayGetHitLightVoice();
    void PlayGetHitHeavyVoice();
    void PlayGetHitMiniShield();
    void PlayTeleportSound();

protected:
    /// What its death means to the match: a tag switch, the revive offer, or the end of the round.
    virtual void SettleDeath();

private:
    /// The shots of `StartRepeatSkill`.
    struct Salvo {
        const SkillData* skill = nullptr;
        Ref<SceneObject> hardPoint;
        float timePerShot = 0, powerMult = 1;
        int shotsLeft = 0;
        Vec3 target{0};
        Vec2 targetOffset{0};
        Countdown nextShot;
    };
    /// What a release knows of the shot that it fires.
    struct Shot {
        int hand = 0;
        bool isQueued = false;
    };

    /// A true-form time that runs out with the next frame.
    static constexpr float kLastInstant = 0.001f;
    static constexpr int kFramesToTrailClear = 2;

    // Creation.
    void DescribeBody(Fields& fields);
    void DescribeSkills(Fields& fields);
    void DescribeLooks(Fields& fields);
    void FindParts();
    void ListenToClips();
    void SetCompanionsActive(bool active);
    /// The match's controller that plays this fighter, or none.
    Ref<AIController> DrivingAI() const;
    /// None unless this is the player's fighter.
    Ref<AnalogControlV2Right> PlayerPad() const;
    void ReportIfPlayer(TutorialAction action) const;

    // Spawning and Stats.
    void SpawnPet();
    void ResetState();
    void ApplyArenaBuffs();
    float StartingHealthShare() const;
    void ResetHud();
    bool IsMirrorOfPlayer() const;
    void LoadHeroRules(const Json& record);
    void LoadPlayerProgress();
    void LoadEnemyProgress();
    void LoadEmblem();
    void LoadFinalStats();
    void ArmAttackBoxes();
    void UnlockSkillsByPower();
    float NaturalMoveSpeed() const;
    static bool IsUnderWater();

    // Frame.
    void AdvanceCounters(float dt);
    void TrackIdle();
    void AdvanceTimers(float dt);
    void LiveFrame(float dt);
    void Regenerate(float dt);
    void SinkAway(float dt);

    // Movement, Travel and Spacing.
    bool MayDash(float targetX) const;
    float LimitDash(float targetX) const;
    bool MayChangeHeight() const;
    void StandOn(int level);
    void EndDash();
    void Travel(float dt);
    void ResumeForcedDash();
    void StepTowardDashTarget(float dt);
    void ArriveFromDash();
    void Drift(float dt);
    void KeepFacingAndRange();
    static float ClampToMap(float x);
    void ShapeHitBox(const BoxCollider& shape);
    /// How far apart the two stand when their hit boxes touch.
    float TouchingDistance(const BaseCharacter& other) const;
    /// The same, with the gap that a push leaves.
    float ClearDistance(const BaseCharacter& other) const;
    bool IsBlockedByBody(Vec3 direction) const;
    bool IsBlockedByWall(Vec3 direction) const;
    void StepOutOfEnemy();

    // Switching.
    void FlyOut(float dt);
    Routine SwitchInDelay();
    Routine SwitchInFailSafe();

    // Damage, Defence and Knockdown.
    void FeelHit(const Ref<AttackBox>& attack, bool blocked, bool isRedirected);
    void ShowMeleeHit(const AttackBox& attack);
    void Stagger(const Ref<AttackBox>& attack, bool blocked);
    void InterruptSkills(const AttackBox& attack);
    float DamageAfterDefence(float damage, const AttackBox& attack);
    void ShowDamage(float dmg, Vec3 hitPos, bool blocked, bool isMelee);
    void ShortenSonicCooldown(const AttackBox& attack);
    void ChargeTrueForms(const AttackBox& attack);
    void CountDamageDealt(const AttackBox& attack, float dmg);
    void AddToScore(float healthLost) const;
    bool CanBeDisrupted() const { return !isOnTrans || canBeDisruptedOnTrans || IsFrozen(); }
    /// FIRE keeps its poise against ELECTRIC.
    bool ShrugsOffEnemy() const;
    bool MayFlinch() const;
    void EndBlock();
    void RecordBacktrack(float dt);
    void KnockDownAwayFromEnemy(float flyMult);
    void FlyKnockdown(float dt);
    void ForgetKnockdown();
    void GetUp();

    // Debuffs and Conditions.
    bool ResistsDebuff(const std::string& type) const;
    void ShowDebuffEffect();
    void RollFear(bool wasCursed);
    void RollFreeze();
    void SlowByCold();
    void AdvanceDebuff(float dt);
    void TakeDamageOverTime(float dt);
    void Purge();
    void ShowCondition(const std::string& label, Color barColor);
    void ShowConditionTime(std::string_view label, float seconds, float fullSeconds);
    /// Where the word for a condition appears.
    Vec3 MarkerPosition() const { return Position() + kUp * 0.5f; }
    void AdvanceFear(float dt);
    bool StayFrozen(float dt);
    void FollowHook(float dt);
    /// Carried, captured, or waiting out the opponent's transformation.
    bool IsHeld() const;

    // Melee and Slashes.
    bool IsInAttackClip() const;
    /// Standing, dashing or only flinching.
    bool IsFreeToLunge() const;
    void HaulUpEnemy();
    void CancelHeightChange();
    void PlayHeavyAttackClip();
    void CreateSlashTrails();
    void ShowTrueFormSlash(int strike);

    // Slots, Aiming, Charging, Release and Projectiles.
    bool IsSlotOpen(int slot) const;
    bool IsTrueFormSlot(int slot) const;
    bool IsEquipped(std::string_view type) const { return skillDataSmall && skillDataSmall->type == type; }
    void ApplyAwaitedSlot();
    std::vector<Ref<SceneObject>> ChargeMounts(const SkillData& skill) const;
    bool IsPetAiming() const;
    float LimitAimAngle(float angle, bool isDownward) const;
    static bool DropsOnMarker(const SkillData& skill);
    void ResetAim();
    Quat RestingAim() const;
    void RelaxAim(float dt);
    void ShowAimLaser(float chargeShare);
    bool IsAbleToCharge() const;
    bool IsTypeOpen() const;
    bool IsSlotDiscounted() const;
    float FullChargeTime() const;
    void PlayChargePose();
    void AdvanceSkill(float dt);
    void HoldCharge();
    void BuildCharge(float dt);
    void EndCharge();
    void HidePowerIndicator();
    void FadeChargeSound();
    void ResetSkillTriggers();
    Routine _ReleaseMedium();
    Shot BeginRelease();
    Shot TakeVolleyShot();
    void MarkTeleport();
    float CastTime(Shot shot) const;
    void PlayCastPose();
    void PlayPreLaunchEffects();
    void Fire(Shot shot);
    Vec3 AimFrom(Vec3 origin) const { return Normalized(WithZ(Flat(oriFirePos - origin))); }
    Vec3 LaunchDirection(const SkillData& skill) const;
    void AdvanceSalvo(float dt);
    bool MaySonicBlast();
    void ReleaseSonicBlast();
    void ClearCooldown(std::string_view skillId);

    // TrueForm and Traits.
    std::string TrueFormTitle() const;
    void EnterTrueForm();
    void LeaveTrueForm();
    /// The pose, the shock and the slow motion that a transformation and a revival share.
    void BurstWithPower();
    void AdvanceTrueForm(float dt);
    bool IsFreeToLeaveTrueForm() const;
    void SetTraits(bool isOn);
    void SetTrait(std::string_view trait, bool isOn);
    void SetEthereal(bool isOn);
    void SetRage(bool isOn);

    // Animation, Looks and Sounds.
    bool IsInClip(const std::vector<std::string_view>& names) const;
    bool IsInClipLike(std::string_view piece) const;
    void PlayDashClip(std::string_view clip, TutorialAction move);
    void PlayFocusPose();
    void ResetAnimatorTriggers(std::initializer_list<std::string_view> names);
    void RefreshLayers();
    /// A new copy of an effect, at the parent's origin; none when there is no such template.
    static Ref<Particles> AttachEffect(const std::string& name, const Ref<SceneObject>& parent);
    /// Plays a status effect on the body, making it on first use.
    void PlayBodyEffect(Ref<Particles>& effect, const std::string& name);
    void initAINotice();
    /// A large outlined word over the fighter.
    void Announce(const std::string& word, Color outline) const;
    void DressForMatch();
    void GrayOut();
    void SetAliveEffects(bool isOn);
    void SetFlyEffects(bool isOn);
    void WearTrueForm(bool isOn, bool isInstant);
    void WearTrueFormCoat(bool isOn, bool isInstant);
    void RefreshHover();
    void RefreshHair();
    void SnapHair();
    void Cry(const std::vector<Ref<Sound>>& male, const std::vector<Ref<Sound>>& female);

    // What only its template sets.
    Ref<Particles> effectFocus, effectMiniShield, effectWeaponReturn, effectTransBuff, slashT_particle;
    std::vector<Ref<Particles>> effectFly, aliveParticles;
    Ref<SceneObject> posMiniShieldStand, posMiniShieldFly, mount_face;
    /// The true form's body and the plain one, and what shows in true form besides.
    Ref<SceneObject> transMesh, oriMesh;
    std::vector<Ref<SceneObject>> meshRenderersT;
    std::string trueFormHaloName = "TrueFormHalo";
    /// Trail templates, and the points of the body that they follow.
    std::vector<Ref<SceneObject>> prefabEffectSlash, effectSlashContainer;
    Ref<SceneObject> prefabTransMeleeSlash, attackSlashesTContainer;
    bool modAttackSlashScale = true;
    /// The clips in which the hair keeps its direction.
    std::vector<std::string> hairStickClips;
    /// Played as its win pose.
    std::vector<Ref<Tween>> winTweens;
    Ref<Sound> acChargeUp;

    // Parts that it finds or makes.
    Ref<Animator> animatorCharge;
    Ref<Tween> twnFly;
    std::vector<Ref<Tween>> twnAINotice;
    Ref<SoundSource> asFocus, asChargeUp;
    Ref<Particles> ultiGlow, trueFormHalo, effect_breath, effectTeleport;
    Ref<Particles> effectDebuff, effectFear, effectFrozen, effect_overcharge;
    std::map<std::string, Ref<Particles>> effectDebuffCache;
    std::map<std::pair<const SkillData*, Ref<SceneObject>>, Ref<MediumCharge>> mediumCharges;
    std::vector<Ref<EffectSlash>> effectSlash;
    std::vector<Ref<SceneObject>> attackSlashesT;
    Vec3 oriAnimatorPos{0}, oriAnimChargeContainerPos{0};
    Quat oriModelRot{1, 0, 0, 0};

    // Running state.
    int _heightLevel = 0, _SelectedSkillSlot = 0, _queuedSkillFireTimes = -1;
    bool _isFlying = false, _isDashing = false, _isAttackQueued = false;
    float _health = 0, _mana = -1, _totalMedChargeMult = 0, _ultiCharge = 0;
    Countdown _currentDebuffDur, _curFearDur, _curFrozenDur;
    Vec3 _targetFirePos{0}, _bombTarget{0}, switchOutPos{0};
    /// Frames until the flight trail is cleared.
    Countdown queuedForEffectFlyClear;
    Countdown deadRemoveTimer = 2, currentBacktrackRecordTime;
    /// Newest first.
    std::vector<Vec3> backtrackPos;
    bool isLateHipRotNeeded = false, isIcedOver = false, queuedForTutFireSkill1 = false;
    int lastHandIndex = 0, queuedMult = -1;
    /// The packed pitch of each shot of the volley, the last shot first.
    std::vector<int16_t> spreads;
    RoutineHandle releaseRoutine;
    std::optional<Salvo> salvo;
};
