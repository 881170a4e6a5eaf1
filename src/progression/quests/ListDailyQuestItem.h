/*
 * Fills the hooks that ListGoalItem leaves open, so that the shared row behaves as a daily quest.
 */
#pragma once

#include "progression/quests/ListGoalItem.h"

/// The row of a daily quest.
class ListDailyQuestItem : public ListGoalItem {
protected:
    float DiamondFactor() const override;
    const char* ClaimCaption() const override { return "领取奖励"; }
    ItemSource Source() const override { return ItemSource::DailyQuest; }
    void OnClaimed() const override;
};
