/*
 * Fills the pool with inactive copies of skill effects, parented to the projectile container,
 * ahead of their use in the fight. InitObjectPool picks the sides, StockSkills walks a fighter's
 * slots, and two functions that call each other go from a skill to its copies, hit effects, bomb
 * clones and sub-skills. The match instance and the chosen fighters must exist before it runs.
 */
#include "data/ConfigManager.h"
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "skills/SkillBomb.h"

namespace {

// kNoSlot matches neither special slot, so a sub-skill gets one copy and no bomb clones.
constexpr int kThrowSlot = 0, kBombSlot = 2, kNoSlot = -1;
/// Thrown shots and dust come in volleys.
constexpr int kVolleyCopies = 12;

Ref<SceneObject> EffectTemplate(const std::string& id) { return PoolManager::GetTemplate("Prefabs/Effects/" + id); }

/// Adds a free copy to the pool; none without a template.
Ref<SceneObject> Stock(const Ref<SceneObject>& original) {
    if (!original) return nullptr;
    const Ref<SceneObject> copy = PoolManager::InitObject(original);
    copy->SetParent(GameManager::instance()->projectileContainer);
    copy->SetActive(false);
    return copy;
}

void InitObjectPool_Skills(const SkillData* skd, const Ref<BaseCharacter>& owner, int slotIndex);

// The original must not be null, as the copy is used unchecked; InitObjectPool_Skills tests it
// first.
void InitObjectPool_Skill(const Ref<SceneObject>& original, const Ref<BaseCharacter>& owner, const SkillData* skd,
                          int slotIndex, bool isClone) {
    const Ref<SceneObject> copy = Stock(original);
    const Ref<SkillProjectile> projectile = copy->Get<SkillProjectile>();
    projectile->SetOwner(owner);
    projectile->skillData = skd;
    if (!isClone) Stock(projectile->prefabMuzzle);
    Stock(projectile->prefabHit);
    for (const std::string& placed : projectile->PlacedOnRelease()) {
        if (const Ref<SceneObject> shown = PoolManager::GetTemplate(placed)) GameManager::ReadPicturesAhead(*shown);
    }

    if (const Ref<SkillBomb> bomb = copy->Get<SkillBomb>(); bomb && slotIndex == kBombSlot) {
        // Zeroing the clone's own count ends the recursion after one level: a bomb with selfClones
        // 2 yields three copies in all.
        if (isClone) bomb->selfClones = 0;
        for (int i = 0; i < bomb->selfClones; ++i) {
            InitObjectPool_Skill(bomb->prefabClone ? bomb->prefabClone : copy, owner, skd, slotIndex, true);
        }
    }
    if (projectile->requireSubSkillId.empty()) return;
    // Runs for each copy of the parent: a throw skill that needs 3 stocks 12 x 3 = 36. Sub-skills
    // must not lead back to themselves, or the recursion has no end.
    for (int i = 0; i < projectile->requireSubSkillCount; ++i) {
        InitObjectPool_Skills(BaseCharacter::GetSkillData(projectile->requireSubSkillId), owner, kNoSlot);
    }
}

void InitObjectPool_Skills(const SkillData* skd, const Ref<BaseCharacter>& owner, int slotIndex) {
    // Its charge is placed at its first use; the loading has its pictures copied before then.
    if (const Ref<SceneObject> charge = Template::Load(BaseCharacter::ChargeTemplate(skd))) {
        GameManager::ReadPicturesAhead(*charge);
    }
    const Ref<SceneObject> original = EffectTemplate(skd->id);
    const int copies = slotIndex == kThrowSlot ? kVolleyCopies : 1;
    for (int i = 0; original && i < copies; ++i) InitObjectPool_Skill(original, owner, skd, slotIndex, false);
}

void StockSkills(const Ref<BaseCharacter>& fighter) {
    for (int slot = 0; slot < BaseCharacter::kSkillSlots; ++slot) {
        const SkillData* skill = fighter->GetSkillDataAt(slot, false);
        InitObjectPool_Skills(skill, fighter, slot);
        if (!At(fighter->transSkillSlots, slot)) continue;
        const std::string trueFormId = fighter->HeroRecord().Get("ulti", skill->id + " T").ToString();
        // The true form keeps the slot number, so in the throw slot it gets twelve copies too.
        InitObjectPool_Skills(BaseCharacter::GetSkillData(trueFormId), fighter, slot);
    }
    GameManager::instance()->InitSonicBlastPrefab(fighter);
}

}  // namespace

// 0 stocks the first side, 1 the second; a negative number stocks both and the shared dust.
void GameManager::InitObjectPool(int teamId) {
    if (teamId != 1) StockSkills(char0);
    if (teamId != 0) StockSkills(char1);
    if (teamId >= 0) return;
    for (int i = 0; i < kVolleyCopies; ++i) Stock(EffectTemplate("GroundDirtHit"));
}

void GameManager::InitSonicBlastPrefab(Ref<BaseCharacter> bc) { Stock(EffectTemplate(bc->sonicId)); }
