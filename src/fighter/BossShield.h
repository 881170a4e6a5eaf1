#pragma once

#include "engine/core/Countdown.h"
#include "fighter/BaseDestructible.h"

class BaseCharacter;
class Particles;
class ProgressBar;
class Sound;

/// Protects its owner while it stands. Breaking it knocks the owner down; after a delay it refills and comes back.
class BossShield : public BaseDestructible {
public:
    Ref<BaseCharacter> owner;
    Ref<ProgressBar> progHealth;
    Ref<Particles> shield, shieldHit, shieldExplode;
    Ref<Sound> acHit;
    float rechargeDelay = 2, rechargeTime = 5;
    Countdown currentRechargeTime;
    bool isShieldOn = true;

    void SetShield(bool isOn);
    void SetHealth(float value) override;
    void Die() override;
    void Spawn() override;
    float TakeHit(float damage, Ref<AttackBox> sourceAB) override;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Routine DelayDisableProtection();
    Routine Recharge();
};
