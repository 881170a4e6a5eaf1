// Whether a hit brings a debuff, which one, and how strong.
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "match/maps/EnvironmentManager.h"

namespace {

/// A debuff's levels are spread over this many steps of power.
constexpr int kPowerSteps = 3;
constexpr float kTrueFormChanceFactor = 2;

}  // namespace

// A name without a record under "debuff" brings nothing. In the true form the chance doubles, so
// 0.3 becomes 0.6.
void AttackBox::ApplyDebuff(const Ref<BaseCharacter>& colChar) {
    const std::string name = DebuffName();
    const Json debuff = ConfigManager::CONFIG_SKILLS["debuff"].Get(name);
    if (debuff.IsNull()) return;
    const float chance = DebuffChance(name, debuff) * (owner->isOnTrans ? kTrueFormChanceFactor : 1);
    // The random value is drawn before the shield test, so a shield, which always succeeds, uses
    // up a draw too.
    if (chance >= Random::Game().Value() || abType == AttackBoxType::Shield) {
        colChar->SetDebuff(DebuffLevel(debuff), name, this, -1);
    }
}

// The box's own debuff goes before the one of its owner's class.
std::string AttackBox::DebuffName() const {
    if (!debuffType.empty() || !owner->hasClassDebuff) return debuffType;
    return ConfigManager::CONFIG_Game["classDebuffs"][owner->HeroRecord()["type"].ToInt()].ToString();
}

int AttackBox::DebuffLevel(const Json& debuff) const {
    if (isMelee || !debuff.ContainsKey("maxLevel")) return 1;
    const int maxLevel = debuff["maxLevel"].ToInt();
    if (abType == AttackBoxType::Shield) return maxLevel;
    // A third of the levels for each whole step of power: with maxLevel 9 and power 2.7 it is 3 *
    // 2 = 6. The clamp keeps a maxLevel below 3 from giving level 0.
    return Clamp(maxLevel / kPowerSteps, 1, maxLevel) * TruncateToInt(powerMult);
}

float AttackBox::DebuffChance(const std::string& name, const Json& debuff) const {
    const float usual = debuff["chanceRate"].ToFloat();
    if (!owner->isOnTrans) return usual;
    // An override of -1 means none. A set one goes before the sure cases below, and counts only in
    // the true form.
    if (debuffChanceOverride > -1) return debuffChanceOverride;
    const bool isSure = (isMelee && owner->isEthereal) || owner->isSubZero ||
                        (name == "Burned" && EnvironmentManager::CurrentPlanetType() == PlanetType::FIRE);
    return isSure ? 1 : usual;
}
