#pragma once

#include "engine/scene/Behaviour.h"

class Image;
class Text;
class Tween;
struct AdsCallback;

/// Offers the fallen galaxy hero one revival a match, for a video or for gold, while time nearly stands still.
/// Giving up, or letting the countdown run out, hands the round to the enemy.
class PopUpReviveAP : public Behaviour {
public:
    /// In real seconds.
    static constexpr float reviveTime = 10;
    /// The share of its health that the hero comes back with.
    static constexpr float videoHP = 0.4f, goldHP = 0.7f;

    /// The offer has been taken in this match.
    bool used = false;
    int goldPrice = 1000;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    /// The outcome of a video waits for the focus.
    void OnFocus(bool hasFocus) override;

    void Open();
    void Close();
    void OnClickVideo();
    void OnClickGold();
    void OnClickCancel();
    void OnFinishVideoReward(const AdsCallback& ac);

private:
    void Revive(float healthPerc);
    Routine DelayReviveVideo();

    Ref<Text> txtTime, txtVideoHP, txtGoldHP, txtGoldPrice;
    Ref<Image> imgTimeLeft;
    Ref<Tween> twnColorGold;

    /// The real time of the opening.
    float deadTime = 0;
    bool clickedVideo = false, queuedForCancel = false, isQueuedVideoReward = false;
};
