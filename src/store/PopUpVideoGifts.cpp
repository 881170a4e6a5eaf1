/*
 * Shows the video gift ladder and pays out its next stage after a watched video. A click asks the
 * host for a video; the host's answer, or an advert callback, must first win a claim from
 * ConfigManager, and then a queued flag is set. OnFocus turns that flag into one grant, at once or
 * when focus returns. The grant raises the stage in the save, hands over the items and redraws
 * from the save.
 */
#include "store/PopUpVideoGifts.h"

#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "host/Host.h"
#include "menus/TopBar.h"
#include "menus/home/FromMainMenu.h"
#include "menus/popups/PopUpCongratulation.h"
#include "store/AdsCallback.h"
#include "store/VideoGiftsReward.h"

REGISTER_BEHAVIOUR(PopUpVideoGifts);

namespace {

constexpr Color kClaimedLabel = Color::FromHex(0xfffaae);
constexpr Color kOpenLabel = Color::FromHex(0x485155);
constexpr float kUpperBarStep = 350;
constexpr int kLastStage = 5;

// Read afresh from the save and unclamped; the grant counts from this, not from the `stage`
// member.
int SavedStage() { return ConfigManager::DATA_GAMESAVE["videoGiftStage"].ToInt(); }

std::string StageName(int stage) { return "阶段 " + ToText(stage); }

}  // namespace

void PopUpVideoGifts::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(pointOn, pointOff, listTextStage, listImagePoint, imageCoreTop, imageCoreBot, textStagePervious,
                    textStageNext, timeCountdown, countdownObj, buttonPlayVideo, listRewards, scrollListRewards);
    ACTIONS(OnClickVideoReward, Reward);
}

void PopUpVideoGifts::Refresh() {
    isQueuedVideoReward = false;
    stage = Clamp(SavedStage(), 0, kLastStage);
    maxStage = ConfigManager::CONFIG_VideoGift["stage"].Count();
    ShowProgress();
    for (int column = 0; column < Count(listRewards); ++column) {
        At(listRewards, column)->Show(column + 1, column < stage, column < stage ? pointOn : pointOff);
    }
    // The lower bar runs to the last column claimed, wherever the columns stand.
    const float reach =
        stage == 0 ? 0 : At(listRewards, std::min(stage, Count(listRewards)) - 1)->Get<UiRect>()->AnchoredPosition().x;
    // Dividing by the bar's own scale makes the scaled bar end at the column: a reach of 600 at
    // scale 0.5 needs a width of 1200.
    imageCoreBot->SetWidth(reach / imageCoreBot->Object()->LocalScale().x);
    // Stages 0 to 2 give 0, stage 3 gives a third and stage 5 gives 1.
    scrollListRewards->SetNormalizedOn(kAxisX, Clamp01((stage - 2) / 3.0f));
}

void PopUpVideoGifts::ShowProgress() const {
    for (int i = 0; i < Count(listImagePoint); ++i) {
        At(listTextStage, i)->color = i < stage ? kClaimedLabel : kOpenLabel;
        At(listImagePoint, i)->SetSprite(i < stage ? pointOn : pointOff);
    }
    imageCoreTop->SetWidth(stage * kUpperBarStep);
    textStagePervious->SetText(stage == 0 ? "" : StageName(std::min(stage, maxStage)));
    // After the last stage the label starts over: with maxStage 5, stage 4 names 5 and stage 5
    // names 1.
    textStageNext->SetText(StageName(stage < maxStage ? stage + 1 : 1));
}

void PopUpVideoGifts::OnClickVideoReward() {
    Host::Current().RequestVideo("Reward", WhileAlive([this] { Reward(); }));
}

void PopUpVideoGifts::Reward() {
    if (!ConfigManager::ClaimVideoReward(VideoReward::VideoGift)) return;
    isQueuedVideoReward = true;
    OnFocus(true);
}

void PopUpVideoGifts::OnFinishVideoReward(const AdsCallback& ac) {
    Log::Info(">> ON FINISH VIDEO REWARD " + EnumName(ac.result));
    // The result is tested first, so a failed video never reaches the claim.
    if (ac.result != AdsCallback::RESULT::SUCCESS || !ConfigManager::ClaimVideoReward(VideoReward::VideoGift)) return;
    FromMainMenu::instance()->RefreshVideoReward();
    isQueuedVideoReward = true;
    // Without focus nothing is granted yet; the flag stays set for a later OnFocus(true).
    OnFocus(World::HasFocus());
}

void PopUpVideoGifts::OnFocus(bool hasFocus) {
    if (!hasFocus) return;
    Log::Info("ON APP FOCUS (main menu)");
    // The flag is cleared before the grant, so a second focus event finds nothing left to pay.
    if (std::exchange(isQueuedVideoReward, false)) GrantNextStage();
}

void PopUpVideoGifts::GrantNextStage() {
    const Json items = ConfigManager::GetVideoReward();
    Log::Info("ON REWARD VIDEO (main menu) " + ToText(SavedStage()));
    // Adding the items saves, so the stage goes up first and a kill cannot pay it twice.
    ConfigManager::DATA_GAMESAVE.Set("videoGiftStage", SavedStage() < kLastStage ? SavedStage() + 1 : maxStage);
    ConfigManager::AddItemsToInventory(items, ItemSource::VideoGift);
    TopBar::instance()->RefreshResource();
    Refresh();
    PopUpCongratulation::instance()->Show(ConfigManager::JsonItemListToDict(items));
    FromMainMenu::instance()->CheckAttention();
    AnalyticManager::ReportEventParam("VideoAds", {"Location", EnumName(VideoAdsLocation::VideoGift)});
}
