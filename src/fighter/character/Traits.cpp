/*
 * Switches on or off the traits that a hero's transformEffects name, along with the button glows
 * that go with them. SetTraits walks a table of flags, flips those that the hero's record holds,
 * and calls SetTrait for the side effects of a real change.
 */
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/AnalogControlV2Right.h"

namespace {
using Pad = AnalogControlV2Right;
constexpr std::array kSlotButtons{Pad::kThrow, Pad::kBeam, Pad::kBomb};
constexpr float kElectrifiedSpeed = 1.5f, kRageHealShare = 0.05f;
constexpr int kRageFinisher = 4;

constexpr std::pair<std::string_view, bool BaseCharacter::*> kTraitFlags[] = {
    {"isKnockdownImmune", &BaseCharacter::isKnockdownImmune},
    {"ethereal", &BaseCharacter::isEthereal},
    {"keen", &BaseCharacter::isKeen},
    {"keenMelee", &BaseCharacter::isKeenMelee},
    {"electrified", &BaseCharacter::isElectrified},
    {"dragonborn", &BaseCharacter::isDragonborn},
    {"biohazard", &BaseCharacter::isBiohazard},
    {"rage", &BaseCharacter::isRage},
    {"subzero", &BaseCharacter::isSubZero},
    {"bloodlust", &BaseCharacter::isBloodLust}};
}  // namespace

void BaseCharacter::SetTraits(bool isOn) {
    const Json traits = HeroRecord()["transformEffects"];
    for (const auto& [trait, flag] : kTraitFlags) {
        // The exchange returns the old flag, so side effects run only on a change: switching off
        // twice restores the speed once, not twice.
        if (traits.ContainsKey(trait) && std::exchange(this->*flag, isOn) != isOn) SetTrait(trait, isOn);
    }

    const Ref<AnalogControlV2Right> pad = PlayerPad();
    if (!pad) return;
    const bool favoursMelee = isOn && (isRage || isKeenMelee);
    pad->FlashButtonG(Pad::kAttack, favoursMelee);
    pad->FlashButtonG(Pad::kHeavy, favoursMelee);
    // Indexed by skill slot. Slots 1 and 2 match those whose cooldown SetTrait clears for the same
    // traits; slot 0 glows only as a true-form slot.
    const std::array isCheaper{false, isDragonborn, isBiohazard};
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        pad->FlashButtonG(At(kSlotButtons, slot), isOn && (IsTrueFormSlot(slot) || At(isCheaper, slot)));
    }
}

void BaseCharacter::SetTrait(std::string_view trait, bool isOn) {
    if (trait == "ethereal") SetEthereal(isOn);
    if (trait == "electrified") ApplyAnimSpeed(isOn ? kElectrifiedSpeed : 1);
    if (trait == "rage") SetRage(isOn);
    // Cooldowns are cleared on switching on only, so the favoured move is ready at once.
    if (!isOn) return;
    if (trait == "rage" || trait == "keenMelee") ClearCooldown(heavyAttackData->id);
    if (trait == "dragonborn") ClearCooldown(GetSkillIdAt(1, false));
    if (trait == "biohazard") ClearCooldown(GetSkillIdAt(2, false));
}

void BaseCharacter::SetEthereal(bool isOn) {
    // Judged at the moment of the change, so the enemy must be known by then.
    const bool canBeHit = !isOn || bcEnemy->heroClass == HeroClass::ELECTRIC || bcEnemy->canHitEthereal;
    hitBox->SetEnabled(canBeHit);
    if (!isOn) StepOutOfEnemy();
}

void BaseCharacter::SetRage(bool isOn) {
    // Only the last strike pushes the victim out of reach.
    for (int i = 0; i < Count(attackBoxes) - 1; ++i) At(attackBoxes, i)->canKnockback = !isOn;
    if (!isOn) return;
    // A maximum of 1000 heals 50, unless a blockHealing debuff makes AddHealth refuse it.
    AddHealth(maxHealth * kRageHealShare);
    At(attackBoxes, kRageFinisher)->isForceCrit = true;
}
