/*
 * Rotates one floating button through the ads that CrossAdsManager has cached. ShowAd places the
 * button and switches the rotation on; OnFixedStep then picks an ad whenever changeAdsDuration has
 * passed, and a click opens the ad picked last.
 */
#include "store/crossads/FloatAdManager.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "store/crossads/CrossAdsDebug.h"
#include "store/crossads/CrossAdsManager.h"
#include "store/crossads/NetworkUtils.h"

REGISTER_BEHAVIOUR(FloatAdManager);

void FloatAdManager::Describe(Fields& fields) {
    REQUIRED_FIELDS(adsIcon, floatAdButton);
    ACTIONS(OnClickFloatAds);
}

void FloatAdManager::ShowAd(Vec2 atPos, Vec2 size) {
    floatAdButton->SetSize(size);
    floatAdButton->SetPosition(WithZ(atPos));
    // Makes the next fixed step pick an ad at once, if the clock is already past
    // changeAdsDuration.
    adShowLastTime = 0;
    isEnabled = true;
    if (isCanShow) floatAdButton->SetActive(true);
}

void FloatAdManager::OnFixedStep() {
    CrossAdsManager& cm = *CrossAdsManager::instance();
    if (!isEnabled || !cm.config || !cm.config->adsList) return floatAdButton->SetActive(false);
    if (!(Time::RealNow() - adShowLastTime > cm.config->changeAdsDuration)) return;
    adShowLastTime = Time::RealNow();

    const int index = GetNextAdIndex(cm);
    CrossAdsDebug::LogMessage("adIndex Showed: " + ToText(index));
    // Cleared first, so that a turn without a picture hides the button and leaves a click nothing
    // to open.
    adsItem.reset();
    if (index >= 0 && At(cm.cachedTextures, index)) {
        adsItem = At(cm.cachedAdList, index);
        adsIcon->SetSprite(At(cm.cachedTextures, index));
        isCanShow = true;
    }
    floatAdButton->SetActive(adsItem.has_value());
}

int FloatAdManager::GetNextAdIndex(CrossAdsManager& cm) {
    float best = 2147483648.0f;
    int index = -1;
    for (int i = 0; i < Count(cm.cachedShowedAdTimers); ++i) {
        const float share = At(cm.cachedAdList, i).percentage;
        if (share == 0 || !(At(cm.cachedShowedAdTimers, i) / share < best)) continue;
        best = At(cm.cachedShowedAdTimers, i) / share;
        index = i;
    }
    if (index >= 0) At(cm.cachedShowedAdTimers, index) += cm.config.value().changeAdsDuration;
    return index;
}

void FloatAdManager::OnClickFloatAds() const {
    if (adsItem) NetworkUtils::OpenWebAddress(adsItem->adsUrl);
}
