/*
 * Supplies the diamond multiplier for daily quests and, after a claim, reports to the tutorial and
 * updates the tab's attention icon.
 */
#include "progression/quests/ListDailyQuestItem.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/quests/PopUpAchievements.h"

REGISTER_BEHAVIOUR(ListDailyQuestItem);

float ListDailyQuestItem::DiamondFactor() const { return ConfigManager::diamondGainMult_DailyQuest; }

void ListDailyQuestItem::OnClaimed() const {
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::ClaimFirstAchReward);
    // Drawn before the icon is set, so that the icon goes by the new quests.
    if (itemData.Get("instantRefresh", false).ToBool()) ConfigManager::RandomizeDailyQuests();
    PopUpAchievements::instance()->icon_AttentionQuest->SetActive(ConfigManager::CheckUnclaimedDailyQuest());
}
