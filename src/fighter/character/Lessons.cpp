/*
 * Opens and shuts single abilities of a fighter and adjusts its regeneration and damage factors. A
 * caller takes Gates first, then usually shuts things with Hold and opens a few again, and finally
 * hands the snapshot to Release. The flags are plain state that the dash, height and attack code
 * reads when it is asked to act, so a change does not interrupt an action already running.
 */
#include <tuple>

#include "engine/core/Lists.h"
#include "fighter/BaseCharacter.h"

void BaseCharacter::Hold() {
    // MayDash requires this flag besides canMoveX, so it stays on; otherwise opening a single
    // direction later would have no effect.
    canMoveFree = true;
    canMoveX = canMoveY0 = canMoveY1 = canMoveY2 = false;
    canShield = canHeavy = canSkill0 = canSkill1 = canSkill2 = false;
    dashXOverride.reset();
}

void BaseCharacter::AllowSkill(int slot, bool allowed) {
    *At(std::array{&canSkill0, &canSkill1, &canSkill2}, slot) = allowed;
}

void BaseCharacter::AllowHeight(int level) { *At(std::array{&canMoveY0, &canMoveY1, &canMoveY2}, level) = true; }

// Acts on top of the flags for each level: a height change needs both canMoveY and the flag of its
// target level.
void BaseCharacter::AllowHeights(bool allowed) { canMoveY = allowed; }

void BaseCharacter::AllowDashesAcross() { canMoveX = true; }

void BaseCharacter::AllowDashesBetween(float from, float to) {
    canMoveX = true;
    // LimitDash holds dash targets inside this range until Hold or Release resets it.
    dashXOverride = {from, to};
}

void BaseCharacter::AllowShield() { canShield = true; }

void BaseCharacter::AllowHeavy() { canHeavy = true; }

void BaseCharacter::AllowCharging(bool allowed) { canChargeSkill = allowed; }

void BaseCharacter::UnlockTrueForm(bool unlocked) { isTransUnlocked = unlocked; }

void BaseCharacter::KeepTrueForm(bool keep) {
    isTransForever = keep;
    // Passing false leaves the unlock as it stands.
    if (keep) isTransUnlocked = true;
}

void BaseCharacter::AllowLongDashes() { isDashClamped = false; }

void BaseCharacter::ShutTrueFormSkill(int slot) { At(transSkillSlots, slot) = false; }

void BaseCharacter::Steady() {
    SetIdle();
    currentStunTime.Stop();
}

void BaseCharacter::KeepAlive(bool keep) { canDie = !keep; }

void BaseCharacter::RecoverHealth(float perSecond) { genHPPerSec = perSecond; }

void BaseCharacter::RecoverMana(float perSecond) { genMPPerSec = perSecond; }

void BaseCharacter::TakeDamageTimes(float factor) { damageTakenMult = factor; }

void BaseCharacter::DealDamageTimes(float factor) { damageDealtMult = factor; }

void BaseCharacter::ChargeUltiTimes(float factor) { ultiChargeAddRate = factor; }

FighterGates BaseCharacter::Gates() const {
    return {.moveX = canMoveX,
            .moveY = canMoveY,
            .heights = {canMoveY0, canMoveY1, canMoveY2},
            .skills = {canSkill0, canSkill1, canSkill2},
            .shield = canShield,
            .heavy = canHeavy,
            .trueForm = isTransUnlocked,
            .healthRegen = genHPPerSec,
            .manaRegen = genMPPerSec};
}

void BaseCharacter::Release(const FighterGates& before) {
    canMoveX = before.moveX;
    canMoveY = before.moveY;
    std::tie(canMoveY0, canMoveY1, canMoveY2) = std::tuple(before.heights[0], before.heights[1], before.heights[2]);
    std::tie(canSkill0, canSkill1, canSkill2) = std::tuple(before.skills[0], before.skills[1], before.skills[2]);
    canShield = before.shield;
    canHeavy = before.heavy;
    isTransUnlocked = before.trueForm;
    genHPPerSec = before.healthRegen;
    genMPPerSec = before.manaRegen;
    // The snapshot does not hold these, so they return to fixed values and not to what they were
    // before.
    canDie = canChargeSkill = isDashClamped = true;
    isTransForever = false;
    dashXOverride.reset();
}
