/*
 * Opens the revival offer in slow motion, counts it down in real time and ends it in one of three
 * ways. Giving up and the end of the countdown share one path, while gold revives the hero in the
 * same call. A video is slower: its callback records the outcome in two flags, and OnFocus acts on
 * them once the app has the focus. Closing comes before the revival on both paid paths.
 */
#include "match/results/PopUpReviveAP.h"

#include "data/AnalyticManager.h"
#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "store/AdmobManager.h"

REGISTER_BEHAVIOUR(PopUpReviveAP);

namespace {

constexpr float kOfferTimeScale = 0.01f;

std::string HealthLabel(float share) { return Format("{}% 血量值", RoundToInt(share * 100)); }

}  // namespace

void PopUpReviveAP::Describe(Fields& fields) {
    REQUIRED_FIELDS(txtTime, imgTimeLeft, txtVideoHP, txtGoldHP, txtGoldPrice, twnColorGold);
    ACTIONS(Open, OnClickVideo, OnClickGold, OnClickCancel);
}

void PopUpReviveAP::OnStart() {
    txtVideoHP->SetText(HealthLabel(videoHP));
    txtGoldHP->SetText(HealthLabel(goldHP));
}

void PopUpReviveAP::Open() {
    clickedVideo = queuedForCancel = isQueuedVideoReward = false;
    AdmobManager::instance()->RequestRewardBasedVideo();
    // Real time, because the match's own clock hardly moves while the slow motion lasts.
    deadTime = Time::RealNow();
    GameManager::instance()->PlaySlowMotionEffect(kOfferTimeScale, reviveTime);
    SetActive(true);
    // Fixed at the opening, so the label, the check and the charge agree. A fraction rounds up:
    // 120.2 costs 121.
    goldPrice = CeilToInt(ConfigManager::goldCostMult_GalaxyReviveAP * GameManager::GalaxyGoldBase());
    txtGoldPrice->SetText(ToText(goldPrice));
}

void PopUpReviveAP::Close() {
    clickedVideo = false;
    SetActive(false);
}

void PopUpReviveAP::OnFrame() {
    // The countdown is not looked at here, but `deadTime` stays put, so time spent away still
    // counts once the focus is back.
    if (!World::HasFocus() || clickedVideo) return;
    const float left = reviveTime - (Time::RealNow() - deadTime);
    if (left < 0) return OnClickCancel();
    // Rounded up, so the text shows 1 through the last second: with 0.2 seconds left it reads 1
    // while the image is filled to 0.02.
    txtTime->SetText(ToText(CeilToInt(left)));
    imgTimeLeft->SetFill(left / reviveTime);
}

void PopUpReviveAP::OnClickCancel() {
    AndroidBridge::ShowAd();
    GameManager::instance()->SetWin(GameManager::instance()->char1);
    Close();
}

void PopUpReviveAP::OnClickGold() {
    const bool isFree = GameManager::IsDebugUser();
    // Too little gold leaves the offer open, with its countdown running.
    if (!isFree && ConfigManager::GetCurrency(CurrencyType::gold) < goldPrice) return twnColorGold->Restart();
    if (!isFree) {
        ConfigManager::AddCurrency(CurrencyType::gold, static_cast<float>(-goldPrice), true,
                                   ItemSource::GalaxyReviveAP);
    }
    Close();
    Revive(goldHP);
    ConfigManager::SaveGame();
    AnalyticManager::instance()->ReportEvent("REVIVE_AP_GOLD");
}

void PopUpReviveAP::Revive(float healthPerc) {
    if (!GameManager::IsDebugUser()) used = true;
    GameManager::instance()->char0->Revive(healthPerc);
}

void PopUpReviveAP::OnClickVideo() {
    const Ref<AdmobManager> adverts = AdmobManager::instance();
    if (ConfigManager::isOnEditor) return OnFinishVideoReward({AdsCallback::RESULT::SUCCESS, {}});
    // With no video to show, `clickedVideo` stays false, so the countdown goes on and gold can
    // still be chosen.
    if (!adverts->CheckVideoOrSay()) return adverts->RequestRewardBasedVideo();
    // Stops OnFrame from cancelling the offer while the video plays.
    clickedVideo = true;
    adverts->ShowRewardBasedVideo(WhileAlive([this](const AdsCallback& ac) { OnFinishVideoReward(ac); }));
}

void PopUpReviveAP::OnFinishVideoReward(const AdsCallback& ac) {
    // The round may have been decided while the video played.
    if (!IsActiveSelf()) return;
    isQueuedVideoReward = ac.result == AdsCallback::RESULT::SUCCESS;
    queuedForCancel = !isQueuedVideoReward;
    // Called by hand, since no change of focus may follow: with the focus the outcome takes effect
    // now, without it the flags wait.
    OnFocus(World::HasFocus());
}

void PopUpReviveAP::OnFocus(bool hasFocus) {
    if (!hasFocus) return;
    // Both flags are cleared as they are read, so a later return of the focus neither cancels nor
    // revives again.
    if (std::exchange(queuedForCancel, false)) return OnClickCancel();
    if (!std::exchange(isQueuedVideoReward, false)) return;
    Close();
    // Run by the match and not by this popup, which Close has just deactivated.
    GameManager::instance()->Run(DelayReviveVideo());
    AnalyticManager::ReportEventParam("VideoAds", {"Location", EnumName(VideoAdsLocation::APGalaxyRevive)});
}

Routine PopUpReviveAP::DelayReviveVideo() {
    co_await Wait::NextFixedStep();
    Revive(videoHP);
}
