/*
 * Fills the skill cards with either their description or the stat levels they still require, and
 * flashes the stat rows that a locked card asks for. ClickToUnlock depends on LoadTableSkill for
 * the requirement keys and on LoadDataUpgrade for the rows' nameKey.
 */
#include "progression/powerup/FormUpdate.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/cards/CardCube.h"
#include "progression/powerup/IndexUpdate.h"
#include "progression/powerup/UnlockSkill.h"

void FormUpdate::LoadTableSkill() const {
    for (int i = 0; i < Count(skillList); ++i) {
        const Ref<CardCube> card = At(skillList, i);
        // Config keys count from 1, so the card at index 0 reads "skill_1".
        const Json skill = ConfigManager::CONFIG_CHARACTERS[idHeroActive]["skill_" + ToText(i + 1)];
        const bool isUnlocked = ConfigManager::CheckUnlockSkill(idHeroActive, i + 1);
        card->nameCube->SetText(skill["nameSkill"].ToString());
        card->imageType->LoadSprite(ConfigManager::GetSkillIconPath(idHeroActive, i + 1));
        card->info->SetText(skill["info"].ToString());
        card->info->SetActive(isUnlocked);
        card->lockObj->SetActive(!isUnlocked);
        const Json needs = skill["unlock"];
        for (int j = 0; j < Count(card->unlockSkill); ++j) {
            const Ref<SceneObject> row = At(card->unlockSkill, j);
            // Spare rows are hidden, and the active check below keeps the index within needs.
            row->SetActive(!isUnlocked && j < needs.Count());
            if (row->IsActiveSelf()) row->Get<UnlockSkill>()->Show(needs.GetKeyByIndex(j), needs[j].ToInt());
        }
    }
}

void FormUpdate::ClickToUnlock(Ref<CardCube> skillUnlock) const {
    for (const Ref<SceneObject>& need : skillUnlock->unlockSkill) {
        for (const Ref<IndexUpdate>& row : indexUpdate) {
            // A hidden row may still hold the key of an earlier hero's skill, so inactive ones are
            // skipped.
            if (need->IsActive() && need->Get<UnlockSkill>()->statKey == row->nameKey) row->Flash();
        }
    }
}
