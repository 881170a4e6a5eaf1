/*
 * Builds the fixed starting state that the fighter tests calculate from, and the blows and skill
 * records they use. The constructor overwrites what the heroes' own data gave both fighters, so
 * expected numbers do not depend on which heroes are chosen for these values.
 */
#include "fighter/Duel.h"

#include "data/HeroStats.h"

Duel::Duel(const std::string& casterId, const std::string& targetId) : Sparring(casterId, targetId) {
    for (const Ref<BaseCharacter>& fighter : {caster, target}) {
        fighter->heroStats->finalStats[HeroStatId::UltiChargeRate] = fighter->ultiChargeAddRate = 1;
        fighter->heroStats->upgradeStats->addedValues[HeroStatId::Spell] = 0;
        fighter->maxHealth = 200;
        fighter->maxMana = 100;
        fighter->SetHealth(200);
        fighter->SetMana(100);
        fighter->shieldHealthToMana = 0.5f;
        fighter->moveSpeed = 10;
        fighter->canDie = fighter->canShield = fighter->canSkill0 = fighter->canSkill1 = fighter->canSkill2 = true;
    }
    Place(caster, -2);
    Place(target, 2);
}

// The box gets no collider here, and its object stands apart from the fighters.
Ref<AttackBox> Duel::Blow(bool isMelee, HitType type, float power) const {
    const Ref<AttackBox> box = SceneObject::Create("Blow")->Add<AttackBox>();
    box->SetOwner(caster);
    box->isMelee = isMelee;
    box->hitType = type;
    box->powerMult = power;
    return box;
}

// The slot must be equipped first, because the id of the equipped skill selects the record. The
// edits go into the shared config table, and the reference returned lets a test change that record
// further.
SkillData& Duel::Equip(int slot) const {
    caster->ForceEquipSkillSlot(slot);
    caster->SetTargetFirePos(target->Position());
    SkillData& skill = ConfigManager::CONFIG_SmallSkillData.at(caster->skillDataSmall->id);
    skill.mana = 10;
    skill.multPerSec = 1;
    skill.maxMult = 3;
    skill.castTime = 0.2f;
    skill.cooldown = 5;
    return skill;
}
