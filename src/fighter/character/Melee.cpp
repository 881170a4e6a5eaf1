/*
 * Runs the ordinary strike and the heavy lunge. Attack only starts the clip; the hit itself comes
 * from onAttack, which opens the box belonging to a frame and starts the rest time, and hitLand
 * then pays mana for melee hits. The heavy attack opens its box at once and rides on a dash
 * towards the map edge until StopHeavyAttack closes it.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "fighter/Emitters.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialManager.h"

void BaseCharacter::SetIsAttackQueued(bool queued) {
    _isAttackQueued = queued;
    SetAnimatorBool("IsAttackQueued", queued);
}

bool BaseCharacter::IsInAttackClip() const { return IsInClip(clipNames_Attack) || IsInClip(clipNames_AttackT); }

void BaseCharacter::Attack() {
    if (isKnockdown() || IsWeaponAway()) return;
    // A new strike waits for both the clip and the rest time, unless hasMultiExcuse is set.
    if (!hasMultiExcuse && (IsInAttackClip() || currentAttackRestTime.IsRunning())) return;
    // Done before the strike begins, so the downed enemy's hit box is already enabled when
    // onAttack opens a box.
    if (bcEnemy->isKnockdown() && _heightLevel == 0 && DistanceToEnemy() <= meleeReach) HaulUpEnemy();

    AlignAttackSlashTContainer();
    isUsingMelee = true;
    Replay(slashT_particle);
    PlayAnimatorState(isOnTrans && animator->HasState("AttackT") ? "AttackT" : "Attack");
    onTriggerAttack.Emit();
    ReportIfPlayer(TutorialAction::AttackMelee);
}

void BaseCharacter::HaulUpEnemy() {
    // The dead never get up, so they would only slide about on the ground.
    if (bcEnemy->isDead) return;
    bcEnemy->currentKnockdownRecoverTime = 0;
    bcEnemy->ShapeHitBox(*hitBoxStand);
    bcEnemy->hitBox->SetEnabled(true);
}

// The rest time starts even for a frame without a box. With three boxes, frame 2 is the last
// strike and finishes the tutorial step, while frame 3 opens nothing.
void BaseCharacter::onAttack(int frame) {
    currentAttackRestTime = meleeRestTime;
    if (HasIndex(attackBoxes, frame)) {
        At(attackBoxes, frame)->Attack(true);
        if (isOnTrans) ShowTrueFormSlash(frame);
        if (frame == Count(attackBoxes) - 1) TutorialManager::FinishTutorial("Attack");
    }
    // With isTransMelee set, one strike cuts the remaining true form time to kLastInstant, whether
    // or not it hits.
    if (isOnTrans && isTransMelee) currentTransDur = kLastInstant;
}

void BaseCharacter::hitLand(float, const Ref<AttackBox>& sourceAB) {
    if (sourceAB->isMelee) AddMana(manaPerMeleeHit);
}

void BaseCharacter::WeaponReturn() {
    if (!objWeapon) return;
    objWeapon->SetActive(true);
    Replay(effectWeaponReturn);
}

bool BaseCharacter::isHeavyAttackReady() const {
    return !isUsingHeavyAttack && DistanceToEnemy() >= ConfigManager::minHeavyAttackRange &&
           !CheckSkillCoolingDown(heavyAttackData->id);
}

void BaseCharacter::UseHeavyAttack(bool forced) {
    if (isKnockdown() || IsWeaponAway()) return;
    const bool isExcused = forced || hasMultiExcuse;
    if (!isExcused && (!canHeavy || !isHeavyAttackReady())) return;
    // Must come before StopAllMovements, which would snap to the nearest level; this returns to
    // the level the fighter was leaving.
    if (isChangingHeight) CancelHeightChange();
    StopAllMovements();
    // Tested after the stop, so a refusal here still leaves the fighter halted.
    if (!isExcused && !IsFreeToLunge()) return;

    AddSkillCooldown(heavyAttackData->id, heavyAttackData->cooldown);
    // Set after StopAllMovements, which would clear it, and before DashTo, which reads it to pass
    // the control block and to lift the limit on dash length.
    isUsingHeavyAttack = true;
    abHeavyAttack->Attack(true);
    ResetAnimatorTriggers({"dashFinish", "AttackHeavyEnd"});
    PlayHeavyAttackClip();

    Vec3 mapEdge = Position();
    // Aims past the enemy: with a map 40 wide, an enemy to the left or at the same x gives -20,
    // one to the right gives 20. LimitDash may still shorten this.
    mapEdge.x = GameManager::mapWidth / (bcEnemy->Position().x <= mapEdge.x ? -2.0f : 2.0f);
    FaceTarget(Flat(mapEdge));
    DashTo(mapEdge, true, true);
    // Only a dash's arrival ends the lunge, so one that could not start would hold the pose for ever.
    if (!_isDashing) StopHeavyAttack();
    ReportIfPlayer(TutorialAction::UseHeavy);
    ++totalHeavyAttacks;
}

bool BaseCharacter::IsFreeToLunge() const {
    return !isStunned() && _queuedSkillFireTimes <= 0 && !currentFireFinishingTime.IsRunning() &&
           (isIdle() || IsInClip(lightHitClipNames) || IsInClip(dashClipNames));
}

void BaseCharacter::CancelHeightChange() {
    queueHeightLevel = -1;
    Object()->SetY(At(GameManager::heights, _heightLevel));
    isChangingHeight = isLandingQueued = false;
    SetIsFlying(_heightLevel > 0);
}

void BaseCharacter::PlayHeavyAttackClip() {
    PlayAnimatorState(isOnTrans && hasAttackHeavyT ? "AttackHeavyT" : "AttackHeavy");
}

void BaseCharacter::StopHeavyAttack() {
    // Clearing the flag while reading it makes a second call do nothing, so callers need not check
    // first.
    if (!std::exchange(isUsingHeavyAttack, false)) return;
    ResetAnimatorTrigger("AttackHeavy");
    SetAnimatorTrigger("AttackHeavyEnd");
    abHeavyAttack->Disable();
}
