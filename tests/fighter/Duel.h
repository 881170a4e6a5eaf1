#pragma once

#include "data/ConfigManager.h"
#include "fighter/AttackBox.h"
#include "match/GameManager.h"
#include "support/Sparring.h"

/// Sparring for the fighter's own rules: the two stand at -2 and 2 with 200 health and 100 mana, can die, block half
/// of a hit, and have every skill open.
class Duel : public Sparring {
public:
    explicit Duel(const std::string& casterId = "Goku", const std::string& targetId = "GreenArrow");

    /// A box of the caster's that hits only when a test hands it to `TakeHit`.
    Ref<AttackBox> Blow(bool isMelee, HitType type = HitType::Normal, float power = 1) const;
    /// The caster's record for this slot, equipped and given plain numbers: 10 mana, a step a second up to 3, a cast
    /// time of 0.2 s and a cooldown of 5 s.
    SkillData& Equip(int slot) const;
};
