/*
 * Fills the hooks that ListGoalItem leaves open, so that the shared row behaves as an achievement.
 */
#pragma once

#include "progression/quests/ListGoalItem.h"

/// The row of an achievement.
class ListAchievementItem : public ListGoalItem {
protected:
    float DiamondFactor() const override;
    const char* ClaimCaption() const override { return "得到奖励"; }
    ItemSource Source() const override { return ItemSource::Achievement; }
    void OnClaimed() const override;
};
