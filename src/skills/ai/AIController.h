#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Signal.h"
#include "match/tutorial/TutorialAction.h"
#include "skills/ai/AIDifficulty.h"
#include "skills/ai/AITemperament.h"
#include "skills/ai/AIThreats.h"

class BaseCharacter;
class BoxCollider;
class Collider;
class SkillBomb_Zeus;
struct SkillData;

/// The computer player of one fighter, which it drives through the operations that the pads use. Its timers run each
/// frame; each fixed step it looks for danger, follows up what it has begun, and when idle chooses what to do next.
///
/// A pursuit is a plan with a time limit: to get next to the enemy and strike, or to gain distance and cast.
/// Each section below has a source file of its name in controller/.
class AIController : public Behaviour, public AIDifficulty, public AITemperament, public AIThreats {
public:
    // ---- SetUp ----

    static constexpr int kTopLevel = 5;
    static constexpr float kNoAimOffset = 99;

    /// Stand-ins for the fighter on each height level, for casts to meet. Without them it sees no skill coming.
    std::vector<Ref<BoxCollider>> aiCols;
    Ref<SceneObject> tAiCol;
    LayerMask aiColLayer;
    int aiLevel = -1;
    bool isOffenseEnabled = true, enableSkills = true, enableMelee = true;
    bool canShootAtAnyRange = false, alwaysMaxCharge = false;
    /// Off, it never chooses to charge.
    bool canUseHeavyRange = true;
    float minOffensePrio = 0;
    /// That an idle move changes height instead of dashing aside.
    float randomHeightChance = 0.5f;
    float incomingDetectRange = 15, teleportImpactRange = 1.2f;
    /// A share of the longest dash.
    float dangerousMeleeDistance = 0.75f;
    /// Each holds for the next charge only.
    float forceAimOffsetY = kNoAimOffset, targetMedMultOverride = 0;
    int maxPursuitHeightChanges = 2, minChargeFrames = 2;
    /// So many knockdowns are put up with while each follows the last within this time.
    int multiKnockdownDefMaxCount = 2;
    float multiKnockdownDefTime = 3;
    Span randomSwitchDelay{5, 10}, timeTillOffTrans{0, 2};
    TutorialAction tutAction = TutorialAction::None;
    float enemyMeleeChance = -1;
    /// The skill of each slot, empty where it may not be used.
    std::vector<std::string> availableSkills;
    /// The slots to choose among, and their weights.
    std::vector<int> availSkillSlots;
    std::vector<float> randomSkillChances;
    /// Names what it has just done.
    Signal<std::string> onAction;

    const Ref<BaseCharacter>& targetBC() const { return _targetBC; }
    void SetTargetBC(Ref<BaseCharacter> fighter);
    /// A negative level is taken from the match. `forceGreater1` adds one outside training.
    void ApplyDifLevel(int lvl, bool forceGreater1);
    void InitAI(bool reApplyDif);
    void InitRandomSkillChances();
    void OnKnockdown();
    void OnKnockdownRecover();
    void OnCancelChangeHeight();

    void Describe(Fields& fields) override;
    void OnDeactivate() override;

    // ---- Steps ----

    Countdown currentTimeTillNextAction, currentTimeTillNextReaction, currentTimeTillNextDash;
    Countdown currentMeleePursuitTime, currentSkillPursuitTime, currentChangeHeightTime = 0;
    /// The lengths with which those three began.
    float currentMeleePursuitTimeR = 0, currentSkillPursuitTimeR = 0, currentChangeHeightTimeR = 0;
    Countdown currentEvadeDelay = 0, currentTimeTillRandomMiniShield = 0, currentTimeToStopMiniShield = 1;
    Countdown currentTimeTillOffTrans, timeSinceSonic, curSwitchDelay, curMultiKnockdownDefTime;
    int multiKnockdownDefCount = 0;
    int targetHeightLevel = 1, evadeToHeight = -1;

    void OnFrame() override;
    void OnFixedStep() override;
    /// Follows up what is under way, and tells whether that took this step.
    bool TakeInstantAction();
    void QueueNextAction();

    // ---- Danger and UnsafeLevels ----

    void CheckIncomingDanger();
    Levels GetRangedUnsafeHeightLevels();
    /// The lower level wins a tie; -1 when none is safe.
    int GetClosestSafeHeight(const Levels& unsafe) const;
    void GetIncomingBombRange();

    // ---- Reactions ----

    /// Tells whether it did anything about the danger.
    bool TakeReaction();

    // ---- Choice ----

    /// Beams cast in a row while electrified; the fighter counts them.
    int electrifiedSlot1Uses = 0;

    bool TakeAction();
    /// The chance that the next action is an attack.
    float offensePrio() const;
    void SelectRandomSkill();

    // ---- Pursuits ----

    float targetMedMult = 0;
    int chargeFrames = 2, pursuitHeightChanges = 0;
    /// The charge starts with the next frame.
    bool isChargingMediumStarted = false;
    Ref<SceneObject> trackingTarget;
    float currentAimOffsetY = 0;
    /// Zero for none.
    Vec2 aimPosOverride{0};

    void StartSkillPursuit(Vec2 aimPos = Vec2(0));
    void StartMeleePursuit();
    bool RangedPursuit();
    bool MeleePursuit();
    void TrackTarget();

    // ---- Actions ----

    bool isDashReady() const;
    bool enemyHasShieldOn() const;
    bool canBeShieldKnockdown() const;
    bool OwnerHasTransSkill() const;
    bool IsSwitchAvailable() const;

    void DashTo(Vec3 position, bool queueAttack);
    /// A `minDashR` of 0 means the shortest dash.
    void ToRandomPos(float minDashR);
    bool ToRandomHeight();
    /// Casts the third skill if it carries the fighter.
    bool UseJump();
    void UseMiniShield();
    void UseSkillSonicBlast();
    void UseHeavyAttack();
    bool SetSkillSlot(int index);
    void StopAll();
    bool SwitchHero();

private:
    enum Slot { kThrowSlot, kBeamSlot, kBombSlot };
    /// From this charge on a skill knocks down, and is not blocked.
    static constexpr float kKnockdownMult = 3;

    BaseCharacter& Me() const;
    BaseCharacter& Enemy() const;
    const SkillData& Skill() const;
    void Report(std::string action) const { onAction.Emit(std::move(action)); }
    static float Draw();

    int ChooseLevel(int lvl, bool forceGreater1) const;
    void ApplyMatchOverrides();
    void ListAvailableSkills();
    void FitBoxesToFighter();

    bool IsInPlay() const;
    void EnterTrueFormWhenDue(float dt);
    void RunTimers(float dt);
    void BeginCharge();
    bool HoldOrReleaseCharge();
    bool SteerToTargetHeight();
    void RestartHeightTimer();

    /// Its level, or the one that it is on its way to.
    static int HeadingLevel(const BaseCharacter& fighter);
    bool MarkLevelOf(const Ref<Collider>& box, Levels& unsafe) const;
    void MarkBeam(const BaseCharacter& caster, Levels& unsafe);
    void MarkProjectile(const Ref<SkillProjectile>& shot, Levels& unsafe);
    bool MarkTeleportStrike(const SkillProjectile& shot, Levels& unsafe);
    bool MarkZapField(const SkillProjectile& shot, Levels& unsafe);
    bool MarkCage(const Ref<SkillProjectile>& cage, Levels& unsafe);
    bool MarkFlightPath(const SkillProjectile& shot, Levels& unsafe) const;
    void LookForDanger();
    bool IsBombFallingOnMe();
    bool IsEnemyRushingIn() const;
    bool IsInLineOfFire(const SkillBomb_Zeus& bomb) const;
    int LightningBallWish() const;
    bool IsEnemyCasting() const;
    bool IsThreatened() const;

    bool IsEnemyBeamPiercing() const;
    bool IsDesperate() const;
    bool WantsOutOfField() const;
    float BlockWeight() const;
    bool IsSonicBlastWorthIt() const;
    float SonicBlastWeight(bool isDesperate) const;
    float EvadeWeight(bool hasOtherDefence) const;
    bool Defend(bool isDesperate);
    void Evade();
    bool Counter();
    bool CounterWithSkill();

    bool IsOutmatchedInMelee() const;
    float MeleeChance() const;
    bool IsCageOutOfReach() const;
    bool TakeIdleAction();
    bool TakeSkillAction();
    void PreferSituationalSkill();
    bool HasUnusedTrueSkill(int slot) const;

    bool IsPursuing() const;
    bool CanAfford(const SkillData& skill) const;
    bool StrikeFrom(Vec3 approach);
    bool BackOff();
    float ChooseChargeTarget();
    Ref<SceneObject> ChooseTrackingTarget() const;
    Vec3 AimAtFighter(const BaseCharacter& target) const;

    bool CanTakeOrders() const;
    bool FearsEnemyShield() const { return enemyHasShieldOn() && canBeShieldKnockdown(); }
    int ChooseBenchSlot() const;

    Ref<BaseCharacter> _targetBC;
};
