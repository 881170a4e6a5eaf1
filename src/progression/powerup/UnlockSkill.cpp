/*
 * Fills one requirement row from a stat key and a total level; FormUpdate::ClickToUnlock later
 * matches statKey to a stat row.
 */
#include "progression/powerup/UnlockSkill.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "progression/powerup/IndexUpdate.h"

REGISTER_BEHAVIOUR(UnlockSkill);

void UnlockSkill::Describe(Fields& fields) { REQUIRED_FIELDS(nameUnlockSkill, rankUnlockSkill, levelUnlockSkill); }

void UnlockSkill::Show(const std::string& key, int level) {
    statKey = key;
    nameUnlockSkill->SetText(key == "Resist" ? key : IndexUpdate::StatName(key));
    levelUnlockSkill->SetText(ToText(level % ConfigManager::kLevelsPerRank));
    // With 5 levels per rank, level 12 would show rank index 2 and step 2.
    const char* letter = IndexUpdate::RankLetter(level / ConfigManager::kLevelsPerRank);
    if (!letter) return Log::Info("FormUpdate: Lỗi Level");
    rankUnlockSkill->SetText(letter);
}
