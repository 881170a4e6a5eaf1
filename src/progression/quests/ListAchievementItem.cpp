/*
 * Supplies the diamond multiplier for achievements and, after a claim, sets the tab's attention
 * icon by whether unclaimed ones remain.
 */
#include "progression/quests/ListAchievementItem.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "progression/quests/PopUpAchievements.h"

REGISTER_BEHAVIOUR(ListAchievementItem);

float ListAchievementItem::DiamondFactor() const { return ConfigManager::diamondGainMult_Achievement; }

void ListAchievementItem::OnClaimed() const {
    PopUpAchievements::instance()->icon_AttentionAchievement->SetActive(ConfigManager::CheckUnclaimedAchievement());
}
