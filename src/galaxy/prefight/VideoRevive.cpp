/*
 * Trades a rewarded video for a revive, subject to a cooldown. A finished video is claimed first
 * and then queued in `isQueuedVideoReward`, and `OnFocus` starts the revive once the game has
 * focus.
 */
#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "galaxy/FormVSGalaxy.h"
#include "menus/GUIManager2.h"
#include "store/AdmobManager.h"
#include "store/AdsCallback.h"

namespace {
constexpr float kWaitingAlpha = 0.4f;

DateTime NextVideoTime() { return ConfigManager::GetVideoRewardAvailTime(VideoReward::Revive); }
}  // namespace

void FormVSGalaxy::RefreshVideoReward() const {
    if (!btnVideoReward->IsActiveSelf()) return;
    // Readiness is measured against server time, so the device's clock does not decide it.
    const bool isReady = NextVideoTime() <= FirebaseMP::GetServerTime();
    btnVideoReward->interactable = isReady;
    btnVideoReward->Get<UiGroup>()->alpha = isReady ? 1 : kWaitingAlpha;
    txtVideoRewardTime->SetText(isReady ? "" : ConfigManager::GetVideoRewardCooldown(VideoReward::Revive));
    videoRewardGlow->SetActive(isReady);
}

void FormVSGalaxy::OnClickVideoReward() {
    if (NextVideoTime() >= FirebaseMP::GetServerTime()) return;
    if (ConfigManager::isOnEditor) return OnFinishVideoReward({AdsCallback::RESULT::SUCCESS, ""});
    AdmobManager::instance()->CheckVideoOrSay();
    AdmobManager::instance()->ShowRewardBasedVideo(
        WhileAlive([this](const AdsCallback& ac) { OnFinishVideoReward(ac); }));
}

void FormVSGalaxy::OnFinishVideoReward(const AdsCallback& ac) {
    // The claim is tried only after a successful video, so a failed one does not use it up.
    if (ac.result != AdsCallback::RESULT::SUCCESS || !ConfigManager::ClaimVideoReward(VideoReward::Revive)) return;
    RefreshVideoReward();
    isQueuedVideoReward = true;
    // With focus already here the revive starts now; otherwise the flag waits for the next focus
    // event.
    OnFocus(World::HasFocus());
}

void FormVSGalaxy::OnFocus(bool hasFocus) {
    // Without focus the flag is left untouched. With focus it is cleared as it is read, so one
    // video cannot revive twice.
    if (!hasFocus || !std::exchange(isQueuedVideoReward, false)) return;
    // On the menu root, so that the revive survives a change of screen.
    GUIManager2::instance()->Run(DelayReviveVideo());
    AnalyticManager::ReportEventParam("VideoAds", {"Location", "GalaxyRevive"});
}

Routine FormVSGalaxy::DelayReviveVideo() {
    co_await Wait::NextFixedStep();
    UseConsumableItem(ConfigManager::CONFIG_Game["videoReviveItemId"].ToString(), "revive", true);
}
