/*
 * Fills the closing screen of a match, plays it in stages and pays a bonus for a watched video.
 * Show writes the title, the figures and the rewards at once, but keeps the figures unseen;
 * OnTwnWUFinished then fades the contents in and starts the routine that reveals the rows. The
 * bonus is drawn while the screen is being filled. A successful video merely queues it, and
 * OnFocus pays it when the app has the focus, at most once for each activation.
 */
#include "match/results/ScoreBoard.h"

#include "data/AnalyticManager.h"
#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/audio/AudioManager.h"
#include "match/camera/CameraFollow.h"
#include "match/results/ButtonVideoReward.h"
#include "menus/lists/ListBase.h"
#include "menus/lists/ListItem.h"
#include "store/AdmobManager.h"

REGISTER_BEHAVIOUR(ScoreBoard);

namespace {

constexpr float kTitleSize = 100, kLongTitleSize = 70;
constexpr float kResultVolume = 2;
constexpr std::string_view kSpecialMark = "s_";

GameType Mode() { return GameManager::SetUp().gameType; }

bool IsVersusWin() { return Mode() == GameType::Versus && GameManager::instance()->gameWinner == 0; }

/// The greatest thing that a galaxy win achieved; empty for an ordinary one.
std::string GalaxyFeat() {
    const GameManager& match = *GameManager::instance();
    // Asked from the greatest feat down, so a win that sets several of these flags is named after
    // the first.
    if (match.isSystemConquered) return "系统被征服";
    if (match.isPlanetConquered) return "地球上完成";
    if (match.isAllBossesKilled) return "所有领主被打败了";
    return GameManager::SetUp().isSystemBoss ? "星系领主" : "";
}

std::string WinTitle() {
    // The index already stands at the next bout, so one is taken off to name the bout just won: at
    // 4 the title says 3.
    if (Mode() == GameType::Versus) return Format("旋转 {} 嬴", GameManager::SetUp().versusGameIndex - 1);
    return Mode() == GameType::Galaxy && GameManager::SetUp().isPlanetBoss ? "领主被打败" : "胜利";
}

Json StatRow(const char* label, const Json& value) { return Json::Object({{"label", label}, {"value", value}}); }

Json RewardRow(const std::string& id, int amount) {
    return Json::Object({{"id", id}, {"icon", id}, {"value", amount}});
}

/// The first tier whose threshold the player's health, or the length of the versus run, has reached.
int BonusTier(const Json& tiers) {
    const bool isGalaxy = Mode() == GameType::Galaxy;
    const float reached =
        isGalaxy ? GameManager::instance()->char0->HealthShare() : GameManager::SetUp().versusGameIndex;
    // The tiers must run from the highest threshold down, as the first one reached is taken. With
    // 0.8, 0.5 and 0.2, a health share of 0.6 gives tier 1; in rising order the lowest would hide
    // the others.
    const Json thresholds = tiers[isGalaxy ? "galaxy" : "versus"];
    for (int tier = 0; tier < thresholds.Count(); ++tier) {
        if (thresholds[tier].ToFloat() <= reached) return tier;
    }
    return 0;
}

// One choice gives both the source booked with the item and the place reported for the video, so
// the two name the same mode.
std::pair<ItemSource, VideoAdsLocation> BonusOrigin() {
    if (Mode() == GameType::Galaxy) return {ItemSource::GalaxyVideo, VideoAdsLocation::GalaxyRewards};
    if (Mode() == GameType::Versus) return {ItemSource::VersusVideo, VideoAdsLocation::VersusRewards};
    return {ItemSource::ArenaVideo, VideoAdsLocation::ArenaRewards};
}

}  // namespace

void ScoreBoard::Describe(Fields& fields) {
    REQUIRED_FIELDS(txtWin, txtWinBG, cWin, cLose, colorAlly, colorEnemy, gsDialog, bg, twnWU_container,
                    twnAlpha_subContainer, cg_subContainer, listStats, listRewards, txtBtnMainMenu, acVictory,
                    acDefeated, btnVideoReward);
    OPTIONAL_FIELDS(oriTextPos, shakeDelay, shakeAmount, btnUpgradeContainer);
    ACTIONS(Show, OnTwnWUFinished, OnClickContinue, OnClickVideoReward);
}

void ScoreBoard::OnActivate() {
    // A leftover `isLeaving` would swallow the continue button's press, and a leftover
    // `isDoubleReward` would show the new bonus as taken and refuse to pay it.
    isLeaving = isQueuedVideoReward = isDoubleReward = false;
    // Asked for early, to give the video time to load before the button is pressed.
    if (GameManager::instance() && GameManager::admobEnabled()) AdmobManager::instance()->RequestRewardBasedVideo();
}

void ScoreBoard::Show(bool isWin, float score, int maxCombo, const Json& rewardItems) {
    SetActive(true);
    if (Mode() == GameType::Galaxy && btnUpgradeContainer) btnUpgradeContainer->SetActive(false);
    if (Mode() == GameType::Galaxy) txtBtnMainMenu->SetText("继续");
    AudioManager::Play(isWin ? acVictory : acDefeated, false, Vec3(0), kResultVolume);
    bg->Restart();
    ShowTitle(isWin);
    ShowStats(isWin, score, maxCombo);
    // Kept invisible until OnTwnWUFinished restarts the fade.
    cg_subContainer->alpha = 0;
    twnWU_container->Restart();
    ShowRewards(rewardItems);
    for (const Ref<Graphic>& frame : gsDialog)
        frame->color = Utils::TintColor(frame->color, isWin ? colorAlly : colorEnemy);
    OfferBonus();
}

void ScoreBoard::ShowTitle(bool isWin) const {
    // A defeat leaves this empty as well, and so keeps the larger title size.
    const std::string feat = isWin && Mode() == GameType::Galaxy ? GalaxyFeat() : "";
    for (const Ref<Text>& title : {txtWin, txtWinBG}) {
        title->SetText(!isWin ? "击败" : feat.empty() ? WinTitle() : feat);
        title->SetFontSize(feat.empty() ? kTitleSize : kLongTitleSize);
    }
    // The copy stays hidden, and OnFrame leaves it still, until PlaySequenceStats has let the
    // title settle.
    txtWinBG->SetActive(false);
    txtWinBG->color = txtWin->outlineColor = isWin ? cWin : cLose;
}

void ScoreBoard::ShowStats(bool isWin, float score, int maxCombo) const {
    const Json rows = Json::Array({StatRow("分数", CeilToInt(score)), StatRow("最高连击", maxCombo)});
    if (GameManager::instance()->isFirstTimeWinSystemBoss) {
        rows.Add(StatRow("<color=#63E5FF>第一次</color>",
                         Format("<color=#63E5FF>{} 经验</color>", ConfigManager::firstTimeWinSystemBossBonus)));
    }
    listStats->RenderList(rows);
    for (const Ref<ListItem>& row : listStats->items) {
        // PlaySequenceStats shows the rows again, one after another.
        row->SetActive(false);
        row->txtValue->outlineColor = isWin ? cWin : cLose;
    }
}

void ScoreBoard::ShowRewards(const Json& rewardItems) const {
    const Json rows = Json::Array();
    for (const auto& [id, amount] : rewardItems.Members()) {
        // Rounding affects the row alone, as the items are paid by now. An amount of 2.6 shows as
        // 3, and one of 0.4 gets no row.
        if (const int whole = RoundToInt(amount.ToFloat()); whole != 0) rows.Add(RewardRow(id, whole));
    }
    listRewards->RenderList(rows);
}

void ScoreBoard::OnTwnWUFinished() {
    twnAlpha_subContainer->Restart();
    txtWin->Get<Tween>()->Restart();
    Run(PlaySequenceStats());
}

Routine ScoreBoard::PlaySequenceStats() {
    // The camera shakes after 0.1 seconds and the title's copy appears at 0.4, together with the
    // first row; a second row follows at 0.55.
    constexpr float kTitleLands = 0.1f, kTitleSettles = 0.3f, kRowInterval = 0.15f;
    constexpr float kShakePower = 0.35f, kShakeSeconds = 0.15f;
    co_await Wait::Seconds(kTitleLands);
    CameraFollow::instance()->ShakeCamera(kShakePower, kShakeSeconds);
    co_await Wait::Seconds(kTitleSettles);
    txtWinBG->SetActive(true);
    for (int row = 0; row < Count(listStats->items); ++row) {
        At(listStats->items, row)->SetActive(true);
        co_await Wait::Seconds(kRowInterval);
    }
}

void ScoreBoard::OnFrame() {
    // One jolt at most per frame: at 60 frames a second, a frame outlasts the default delay of
    // 0.005 seconds, so the title's copy jumps on each of them.
    currentShakeDelay -= Time::Delta();
    if (currentShakeDelay > 0) return;
    currentShakeDelay = shakeDelay;
    const auto jolt = [this] { return Random::Cosmetic().Float(-shakeAmount, shakeAmount); };
    // Measured from the fixed `oriTextPos`, not from the last place, so the jolts never add up to
    // a drift.
    if (txtWinBG->IsActiveSelf()) txtWinBG->Object()->SetLocalPosition(oriTextPos + Vec3{jolt(), jolt(), 0});
}

void ScoreBoard::OnClickContinue() {
    if (std::exchange(isLeaving, true)) return;
    AndroidBridge::ShowAd();
    IsVersusWin() ? GameManager::instance()->OnClickContinue() : GameManager::instance()->CloseScoreBoard(true);
}

void ScoreBoard::OfferBonus() {
    // A won versus bout is followed by another, so its bonus waits for the defeat that ends the
    // run, when BonusTier can judge the whole length.
    const bool endsARun = Mode() == GameType::Galaxy || (Mode() == GameType::Versus && !IsVersusWin());
    btnVideoReward->SetActive(endsARun && !ConfigManager::DATA_GAMESAVE["isFirstTime"].ToBool() &&
                              GameManager::admobEnabled());
    if (!btnVideoReward->IsActiveSelf()) return;

    const Json bonuses = ConfigManager::CONFIG_Game["bonusVideoReward"];
    vTierIndex = BonusTier(bonuses["tier"]);
    const Json choices = bonuses["reward"][vTierIndex];
    // Each entry of the tier is equally likely, whatever its amount. The draw is kept in the
    // fields, so the video pays exactly what was drawn here.
    const std::string key = choices.GetKeyByIndex(Utils::RollEqualChance(choices.Count()));
    vRewardAmount = choices[key].ToInt();
    btnVideoReward->SetSpecial(key.starts_with(kSpecialMark));
    // The mark belongs to the key and not to the item: a key "s_gem" gives a special button and
    // the id "gem", while "gem" is kept whole.
    vRewardId = key.substr(btnVideoReward->isSpecial ? kSpecialMark.size() : 0);
    RefreshVideoReward();
}

void ScoreBoard::RefreshVideoReward() const {
    btnVideoReward->Activate(!isDoubleReward);
    btnVideoReward->txtTime->SetText(isDoubleReward ? ">> 激活的 <<" : "有效的");
}

void ScoreBoard::OnClickVideoReward() {
    if (ConfigManager::isOnEditor) return OnFinishVideoReward({AdsCallback::RESULT::SUCCESS});
    const Ref<AdmobManager> adverts = AdmobManager::instance();
    adverts->CheckVideoOrSay();
    adverts->ShowRewardBasedVideo(WhileAlive([this](const AdsCallback& ac) { OnFinishVideoReward(ac); }));
}

void ScoreBoard::OnFinishVideoReward(const AdsCallback& ac) {
    // A video that failed or was broken off changes nothing, so the button stays ready for another
    // try.
    if (ac.result != AdsCallback::RESULT::SUCCESS) return;
    isQueuedVideoReward = true;
    OnFocus(World::HasFocus());
}

void ScoreBoard::OnFocus(bool hasFocus) {
    // The focus is tested first, so that a call without it leaves the reward queued; with it, the
    // flag is cleared before the payment.
    if (!hasFocus || !std::exchange(isQueuedVideoReward, false)) return;
    GameManager::instance()->watchedVideoReward = true;
    AddBonusRewards();
    RefreshVideoReward();
    AnalyticManager::ReportEventParam("VideoAds", {"Location", EnumName(BonusOrigin().second)});
}

void ScoreBoard::AddBonusRewards() {
    // The empty id is tested first, so that it does not mark the bonus as paid. After a payment, a
    // second video in the same opening adds nothing.
    if (vRewardId.empty() || std::exchange(isDoubleReward, true)) return;
    Log::Info(Format("加奖金奖励: {} {}", vRewardId, vRewardAmount));
    ConfigManager::AddItemToInventory(vRewardId, vRewardAmount, "", true, BonusOrigin().first);
    const Json rows = listRewards->listData;
    rows.Add(RewardRow(vRewardId, vRewardAmount));
    listRewards->RenderList(rows);
    // The bonus was added last, so the last item is its row, and that one alone gets the plus
    // sign.
    listRewards->items.back()->Object()->Find("Text/Plus")->SetActive(true);
}
