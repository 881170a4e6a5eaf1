#pragma once

#include <vector>

#include "data/Utils.h"
#include "menus/PopUpBase2.h"

struct AdsCallback;
class Button;
class Image;
class ScrollView;
class Sprite;
class Text;
class UiRect;
class VideoGiftsReward;

/// The day's ladder of gifts, one for each video watched.
class PopUpVideoGifts : public PopUpBase2 {
public:
    static Ref<PopUpVideoGifts> instance() { return Utils::Instance<PopUpVideoGifts>(); }

    /// The home screen drives these three.
    Ref<Text> timeCountdown;
    Ref<SceneObject> countdownObj;
    Ref<Button> buttonPlayVideo;

    void Describe(Fields& fields) override;
    void OnActivate() override { Refresh(); }
    /// Grants a video that was watched while the app was away.
    void OnFocus(bool hasFocus) override;

    void OnClickVideoReward();
    /// The host's answer. Grants nothing while the cooldown runs.
    void Reward();
    /// The answer of an advert network, were one attached.
    void OnFinishVideoReward(const AdsCallback& ac);

private:
    void Refresh();
    void ShowProgress() const;
    void GrantNextStage();

    /// Stages claimed today.
    int stage = 0;
    int maxStage = 0;
    bool isQueuedVideoReward = false;

    Ref<Sprite> pointOn, pointOff;
    std::vector<Ref<Text>> listTextStage;
    std::vector<Ref<Image>> listImagePoint;
    Ref<UiRect> imageCoreTop, imageCoreBot;
    Ref<Text> textStagePervious, textStageNext;
    std::vector<Ref<VideoGiftsReward>> listRewards;
    Ref<ScrollView> scrollListRewards;
};
