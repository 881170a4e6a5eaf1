/*
 * Keeps the advert ids and a single pending video callback, on an object that survives scene
 * changes. ShowRewardBasedVideo stores the callback, and ISrcVideoCallback, when run, waits
 * briefly and reports success to it.
 */
#include "store/AdmobManager.h"

#include "data/ConfigManager.h"
#include "data/DebugManager.h"
#include "engine/Engine.h"

REGISTER_BEHAVIOUR(AdmobManager);

namespace {

constexpr float kAnswerDelay = 0.01f;

void Trace(std::string_view step) { Log::Info(Format(">a>>>>>>> AdmobManager {} {}", step, ToText(Time::RealNow()))); }

}  // namespace

void AdmobManager::Describe(Fields& fields) {
    OPTIONAL_FIELDS(ANDROID_INTERSTITIAL_ID, ANDROID_VIDEO_ID, ANDROID_APP_ID);
    OPTIONAL_FIELDS(IOS_INTERSTITIAL_ID, IOS_VIDEO_ID, IOS_APP_ID);
}

void AdmobManager::OnCreate() {
    INTERSTITIAL_ID = ANDROID_INTERSTITIAL_ID;
    VIDEO_ID = ANDROID_VIDEO_ID;
    APP_ID = ANDROID_APP_ID;
    Object()->KeepAcrossScenes();
    Singleton::OnCreate();
}

bool AdmobManager::CheckVideoOrSay() const {
    if (CheckVideo()) return true;
    ConfigManager::ShowToast("Video is not yet loaded.");
    return false;
}

void AdmobManager::ShowInterstitial() {
    if (ConfigManager::isAdsEnabled) DebugManager::Log("ShowInterstitial()", true, false);
}

void AdmobManager::ShowRewardBasedVideo(VideoCallback callback) {
    Trace("ShowRewardBasedVideo");
    CoinCallback = std::move(callback);
}

Routine AdmobManager::ISrcVideoCallback() {
    co_await Wait::Seconds(kAnswerDelay);
    Trace("ISrcVideoCallBack2");
    // Checked after the wait, so a request that was replaced meanwhile is answered through its
    // newer callback.
    if (!CoinCallback) co_return;
    Trace("ISrcVideoCallBack SUCCESS");
    // The member is emptied before the call. A callback that asks for another video can then store
    // its request without losing it, and a second run finds nothing to answer.
    std::exchange(CoinCallback, nullptr)({AdsCallback::RESULT::SUCCESS, "SUCCESS"});
}
