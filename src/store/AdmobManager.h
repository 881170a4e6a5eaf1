#pragma once

#include <functional>
#include <string>

#include "data/Singleton.h"
#include "store/AdsCallback.h"

/// The calls that an advert network has to serve. None is attached: nothing is shown, no video is ever ready, and a
/// request for one is kept but never answered.
class AdmobManager : public Singleton<AdmobManager> {
public:
    using VideoCallback = std::function<void(const AdsCallback&)>;

    std::string ANDROID_INTERSTITIAL_ID, ANDROID_VIDEO_ID, ANDROID_APP_ID;
    std::string IOS_INTERSTITIAL_ID, IOS_VIDEO_ID, IOS_APP_ID;
    /// The unit ids in use.
    std::string INTERSTITIAL_ID, VIDEO_ID, APP_ID;
    /// Of the pending video request; empty when there is none.
    VideoCallback CoinCallback;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void NewInterstitial() {}
    void RequestInterstitial() {}
    void ShowInterstitial();
    void RequestRewardBasedVideo() {}
    bool CheckVideo() const { return false; }
    /// `CheckVideo`, and when no video is ready, a word to the player.
    bool CheckVideoOrSay() const;
    bool CheckAds() const { return false; }
    /// Replaces any pending request. The callback outlives scenes, so wrap it with `WhileAlive`.
    void ShowRewardBasedVideo(VideoCallback callback);
    /// Answers the pending request with success, as a network does once its video has been watched.
    Routine ISrcVideoCallback();
};
