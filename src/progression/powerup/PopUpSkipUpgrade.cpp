/*
 * Offers to finish a stat's timed upgrade with diamonds, or to shorten it by watching a video.
 * `OpenPopUp` stores the row that the later steps act on, so it has to come first. A diamond
 * payment ends the timer and closes the popup. A video reward is queued in `isQueuedVideoReward`
 * and applied by `OnFocus` once the game has focus.
 */
#include "progression/powerup/PopUpSkipUpgrade.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/VideoAdsLocation.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/TopBar.h"
#include "progression/powerup/FormUpdate.h"
#include "progression/powerup/IndexUpdate.h"
#include "store/AdmobManager.h"

REGISTER_BEHAVIOUR(PopUpSkipUpgrade);

void PopUpSkipUpgrade::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(txtSkipByDiamond, nameIndex, textLevel, textRank, textValue, textNotEnough, iconUpdate,
                    buttonSkipByDiamond);
    ACTIONS(OpenPopUp, ClosePopUpByDiamond, ClosePopUpByVideo);
}

void PopUpSkipUpgrade::OpenPopUp(Ref<IndexUpdate> row) {
    indexUpdate = row;
    nameIndex->SetText(IndexUpdate::StatName(row->nameKey));
    row->ShowPreview(*textLevel, *textRank, *textValue, *iconUpdate);
    UpdateSkipCostTime();
    Open();
}

// May run before a row is chosen, in which case it does nothing.
void PopUpSkipUpgrade::UpdateSkipCostTime() const {
    if (!indexUpdate) return;
    const bool canPay = TopBar::instance()->getDiamond() >= indexUpdate->skipCost;
    txtSkipByDiamond->SetText(ToText(indexUpdate->skipCost));
    textNotEnough->SetText(canPay ? "" : "钻石不足");
    buttonSkipByDiamond->interactable = canPay;
}

void PopUpSkipUpgrade::ClosePopUpByDiamond() {
    // Looks at the stored balance again instead of relying on the button's state. The `isOpened`
    // test keeps a press that comes after closing from charging again.
    if (!isOpened || !indexUpdate || ConfigManager::GetCurrency(CurrencyType::diamond) < indexUpdate->skipCost) return;
    ConfigManager::AddCurrency(CurrencyType::diamond, static_cast<float>(-indexUpdate->skipCost), true,
                               ItemSource::SkipUpgrade);
    ConfigManager::SkipUpgrading(FormUpdate::idHeroActive, indexUpdate->nameKey);
    TopBar::instance()->RefreshResource();
    Close();
    ShowFinishedStep();
}

// After a video the timer may still have time left; the screen is then left as it is.
void PopUpSkipUpgrade::ShowFinishedStep() const {
    // The step is in the save now; the screen shows it with the whole refresh that a rank-up uses.
    if (!ConfigManager::GetUpgradingStat(FormUpdate::idHeroActive, indexUpdate->nameKey))
        FormUpdate::instance()->OnActivate();
}

void PopUpSkipUpgrade::ClosePopUpByVideo() {
    // The editor skips the advert and goes straight to the reward, through the same path as a real
    // video.
    if (ConfigManager::isOnEditor) {
        isQueuedVideoReward = true;
        return OnFocus(true);
    }
    const Ref<AdmobManager> adverts = AdmobManager::instance();
    // The request stays pending, so a video that turns up late still shortens the timer.
    adverts->CheckVideoOrSay();
    adverts->ShowRewardBasedVideo(WhileAlive([this](const AdsCallback& result) { OnFinishVideoReward(result); }));
}

void PopUpSkipUpgrade::OnFinishVideoReward(const AdsCallback& result) {
    if (result.result != AdsCallback::RESULT::SUCCESS) return;
    isQueuedVideoReward = true;
    // If the game has no focus yet, the reward stays queued for a later focus event.
    OnFocus(World::HasFocus());
}

void PopUpSkipUpgrade::OnFocus(bool hasFocus) {
    // The order of the tests matters: the flag is cleared only when there is focus and a row, so
    // an early call does not lose the reward. Clearing it in the same step means one video
    // shortens the timer once.
    if (!hasFocus || !indexUpdate || !std::exchange(isQueuedVideoReward, false)) return;
    ConfigManager::ReduceUpgradingByVideo(FormUpdate::idHeroActive, indexUpdate->nameKey);
    AnalyticManager::ReportEventParam("VideoAds", {"Location", EnumName(VideoAdsLocation::SkipUpgrade)});
    ShowFinishedStep();
}
