/*
 * Damage runs from TakeHit into the virtual SetHealth, which stores the health and calls the
 * virtual Die when nothing is left, so a subclass can step in at either point. Spawn reverses Die.
 */
#include "fighter/BaseDestructible.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/collision/Collider.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"

REGISTER_BEHAVIOUR(BaseDestructible);

void BaseDestructible::Describe(Fields& fields) { OPTIONAL_FIELDS(teamId, hitBox, health_, maxHealth); }

void BaseDestructible::SetHealth(float value) {
    health_ = std::max(value, 0.0f);
    // Tests the unclamped value: 10 health less 25 stores 0 and dies. Another such call runs Die
    // again.
    if (value <= 0) Die();
}

void BaseDestructible::Die() {
    isDead = true;
    if (hitBox) hitBox->SetEnabled(false);
}

void BaseDestructible::Spawn() {
    isDead = false;
    SetHealth(maxHealth);
    if (hitBox) hitBox->SetEnabled(true);
}

float BaseDestructible::TakeHit(float damage, Ref<AttackBox> sourceAB) {
    const Ref<BaseCharacter> attacker = sourceAB->owner;
    const float stat = attacker->FinalStat(sourceAB->isMelee ? HeroStatId::Melee : HeroStatId::Spell);
    const float dealt = damage * stat * ConfigManager::globalDamageMult * attacker->damageDealtMult;
    SetHealth(health() - dealt);
    return dealt;
}
