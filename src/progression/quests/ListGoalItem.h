#pragma once

#include "data/ItemSource.h"
#include "menus/lists/ListItem.h"

class Button;
class Image;
class ListBase;
class ProgressBar;
class TweenColor;
class TweenScale;

/// The row of a daily quest or an achievement. Its data is the save's own record, which a claim marks.
class ListGoalItem : public ListItem {
public:
    Ref<Button> btnClaim;
    bool isUnlocked = false, isRevealed = false, isClaimed = false;

    void Describe(Fields& fields) override;
    void RenderItem(const Json& data) override;
    void RefreshTextClaim() const;
    /// Books the rewards that the row shows, once.
    void OnClickClaim();

protected:
    virtual float DiamondFactor() const = 0;
    virtual const char* ClaimCaption() const = 0;
    virtual ItemSource Source() const = 0;
    virtual void OnClaimed() const = 0;

private:
    void ShowRewards();
    void ShowIcon() const;

    Ref<TweenScale> twnScale_completed;
    Ref<TweenColor> twnColor_completed;
    Ref<Image> imgCompleted, imgIcon;
    Ref<ListBase> listRewards;
    Ref<ProgressBar> prog;
    Ref<Text> txtClaim;
    Json rewardConfig;
};
