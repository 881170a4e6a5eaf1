#pragma once

#include "menus/PopUpBase2.h"
#include "store/AdsCallback.h"

class Button;
class Image;
class IndexUpdate;
class Text;

/// Ends a stat's timed upgrade for diamonds, or shortens it for a video.
class PopUpSkipUpgrade : public PopUpBase2 {
public:
    void Describe(Fields& fields) override;
    void OnFixedStep() override { UpdateSkipCostTime(); }
    void OnFocus(bool hasFocus) override;

    void OpenPopUp(Ref<IndexUpdate> row);
    void UpdateSkipCostTime() const;
    void ClosePopUpByDiamond();
    /// The popup stays open.
    void ClosePopUpByVideo();
    void OnFinishVideoReward(const AdsCallback& result);

private:
    /// Once the timer has ended, by either button.
    void ShowFinishedStep() const;

    Ref<IndexUpdate> indexUpdate;
    Ref<Text> txtSkipByDiamond, nameIndex, textLevel, textRank, textValue, textNotEnough;
    Ref<Image> iconUpdate;
    Ref<Button> buttonSkipByDiamond;
    /// A finished video waits for the focus to return.
    bool isQueuedVideoReward = false;
};
