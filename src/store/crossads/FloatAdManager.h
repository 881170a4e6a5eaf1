#pragma once

#include <optional>

#include "store/crossads/CrossAdsConfig.h"
#include "store/crossads/Singleton.h"

class CrossAdsManager;
class Image;
class UiRect;

/// The small button on the scoreboard whose picture rotates through the advertised apps.
class FloatAdManager : public CrossAdPlugin::Singleton<FloatAdManager> {
public:
    void Describe(Fields& fields) override;
    void OnFixedStep() override;

    /// `atPos` is in pixels from the lower left corner.
    void ShowAd(Vec2 atPos, Vec2 size);
    /// The button goes at the next fixed step.
    void HideAd() { isEnabled = false; }
    void OnClickFloatAds() const;
    /// A weighted round robin: picks the ad that is furthest behind its share, or -1 when none has one.
    static int GetNextAdIndex(CrossAdsManager& cm);

private:
    Ref<Image> adsIcon;
    Ref<UiRect> floatAdButton;
    std::optional<AdsItem> adsItem;
    bool isEnabled = false;
    /// In real time.
    float adShowLastTime = 0;
    /// A picture has been shown before, so the next showing need not wait for a pick.
    bool isCanShow = false;
};
