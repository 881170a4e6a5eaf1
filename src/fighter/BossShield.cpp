/*
 * A hit passes through TakeHit to SetHealth, which also moves the bar, and at zero to Die. Die
 * drops the shield and starts Recharge, which waits and then arms the countdown. OnFrame refills
 * the health as that runs and calls Spawn when it is due.
 */
#include "fighter/BossShield.h"

#include "engine/Engine.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Image.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "match/audio/AudioManager.h"
#include "menus/ProgressBar.h"

REGISTER_BEHAVIOUR(BossShield);

void BossShield::Describe(Fields& fields) {
    BaseDestructible::Describe(fields);
    REQUIRED_FIELDS(progHealth, shield, shieldHit, shieldExplode);
    OPTIONAL_FIELDS(rechargeDelay, rechargeTime, acHit);
}

void BossShield::SetHealth(float value) {
    BaseDestructible::SetHealth(value);
    progHealth->SetProgress(health() / maxHealth);
}

void BossShield::Spawn() {
    // A new round may begin while the last break is still being made good.
    StopRoutines();
    // The countdown is no routine, so it needs its own stop. Stopping the routines also drops a
    // pending DelayDisableProtection, which would otherwise clear the protection set below.
    currentRechargeTime.Stop();
    BaseDestructible::Spawn();
    SetShield(true);
}

void BossShield::Die() {
    // SetHealth calls Die again for any value at or below zero, and a repeat would start a second
    // Recharge.
    if (isDead) return;
    BaseDestructible::Die();
    SetShield(false);
    shieldExplode->Play();
    Run(Recharge());
}

float BossShield::TakeHit(float damage, Ref<AttackBox> sourceAB) {
    shieldHit->Play();
    AudioManager::Play(acHit);
    return BaseDestructible::TakeHit(damage, sourceAB);
}

void BossShield::SetShield(bool isOn) {
    isShieldOn = isOn;
    progHealth->fill->color = isOn ? kYellow : kGrey;
    if (isOn) {
        shield->Play();
        owner->isProtected = true;
    } else {
        shield->Stop();
        Run(DelayDisableProtection());
    }
}

// The wait keeps the attack that broke the shield from also reaching the owner.
Routine BossShield::DelayDisableProtection() {
    co_await Wait::Seconds(Time::Delta());
    owner->isProtected = false;
    // A carried owner loses the protection but is spared the knockdown.
    if (owner->isCarried) co_return;
    owner->StopAllActions(false);
    owner->PlayAnimGetHitKnockdown(!owner->IsFacingLeft(), 1);
}

Routine BossShield::Recharge() {
    co_await Wait::Seconds(rechargeDelay);
    currentRechargeTime = rechargeTime;
}

void BossShield::OnFrame() {
    if (currentRechargeTime.Tick(Time::Delta())) {
        // With 2 of 5 seconds left, health stands at 3/5 of the maximum.
        SetHealth(maxHealth * (rechargeTime - currentRechargeTime) / rechargeTime);
    } else if (currentRechargeTime.IsDue()) {
        Spawn();
    }
}
