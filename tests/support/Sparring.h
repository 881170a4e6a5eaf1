#pragma once

#include <functional>
#include <string>

#include "fighter/BaseCharacter.h"
#include "support/DrivenGame.h"

/// A running training fight in which nobody acts unless told to. The two stand five units apart, the caster on the
/// left, with no armour, bonuses, luck, debuffs or regeneration, so a hit costs exactly what its rules say.
/// A critical hit, when something forces one, doubles the damage.
class Sparring {
public:
    static constexpr float kHealth = 10000, kMana = 1000;

    Sparring(const std::string& casterId, const std::string& targetId);

    /// Charges the slot up to `mult` and releases it at the target, or at `aim`.
    void Cast(int slot, float mult = 1, std::optional<Vec3> aim = {});
    /// Enters the true form and waits until the caster can act.
    void Transform();
    /// Runs frames until the condition holds; false when it has not after so many real seconds.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    static void Place(const Ref<BaseCharacter>& fighter, float x, int level = 0);
    float Damage() const { return kHealth - target->health(); }

    DrivenGame game{{.save = kVeteranSave}};
    Ref<BaseCharacter> caster, target;
};
