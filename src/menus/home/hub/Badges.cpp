/*
 * Turns the save into the home screen's badges and timers. CheckAttention is the full pass, made
 * on arrival: it applies due resets first, because the badges are read from the values they
 * change. RefreshVideoReward runs on each frame instead, as its countdown moves, and also drives
 * the video gift popup. The quest icon is shared by quests and achievements, which makes the order
 * of their two checks matter.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/home/FromMainMenu.h"
#include "progression/quests/PopUpAchievements.h"
#include "store/PopUpVideoGifts.h"

namespace {

constexpr int kDailyRewardsPerMonth = 28;
constexpr Color kCoolingDownTint{0.5f, 0.5f, 0.5f, 1};

// The returned Json refers to the game's save itself, so setting a value on this temporary changes
// the save.
Json Save() { return ConfigManager::DATA_GAMESAVE; }

/// The save holds the day of the month alone.
void ApplyDailyReset() {
    const int today = ConfigManager::LatestDay().Day();
    // Tests for a different day, not a later one, so that the 1st counts as new after the 31st.
    if (Save()["day"].ToInt() == today) return;
    Save()["gacha"].Set("gacha_daily", 1);
    Save().Set("videoGiftStage", 0);
    Save().Set("day", today);
}

void ApplyMonthlyReset(const Json& dailyReward) {
    const int month = ConfigManager::LatestDay().Month();
    if (dailyReward["month"].ToInt() == month) return;
    // Moves on by one calendar however many months have passed, and wraps at the end: with three
    // calendars, index 2 becomes 3, which is out of range, and so 0.
    const int nextCalendar = dailyReward["indexRound"].ToInt() + 1;
    dailyReward.Set("month", month);
    dailyReward.Set("dayAmount", 0);
    dailyReward.Set("indexRound",
                    nextCalendar < ConfigManager::CONFIG_DailyReward["dailyReward"].Count() ? nextCalendar : 0);
}

bool HasCubeToOpen() {
    return std::ranges::any_of(Save()["gacha"].Values(), [](const Json& count) { return count.ToInt() > 0; });
}

// The level by experience has a fraction, which is cut off: 4.7 counts as 4, so a hero at level 3
// can rank up and one at level 4 cannot.
bool CanRankUp(const std::string& heroId) {
    return ConfigManager::GetHeroLevel(heroId) < TruncateToInt(ConfigManager::GetHeroLevelByExp(heroId));
}

bool HasHeroNews() {
    return Save()["newHeroUnlock"].Count() > 0 || std::ranges::any_of(Save()["bosses"].Keys(), CanRankUp);
}

bool HasQuestNews() {
    // Without any quests the fresh flag is ignored.
    if (Save()["dailyQuests"].Count() == 0) return false;
    return Save().Get("freshDailyQuests", false).ToBool() || ConfigManager::CheckUnclaimedDailyQuest();
}

std::string TimeToMidnight() {
    // Uses the server's clock, not the device's. With Today at 00:00 and the server at 21:30:15,
    // this gives 02:29:45.
    const TimeSpan left = FirebaseMP::Today().AddDays(1) - FirebaseMP::GetServerTime();
    return Format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

void FromMainMenu::CheckAttention() {
    ConfigManager::RefreshPromo(true);
    icon_AttentionStore->SetActive(!Save()["promoSeen"].ToBool());
    // Must precede the cube badge, since a new day puts a daily cube into the counts it looks
    // through.
    ApplyDailyReset();
    icon_AttentionCube->SetActive(HasCubeToOpen());
    icon_AttentionHero->SetActive(HasHeroNews());
    CheckQuestBadges();
    CheckAttentionDailyQuest();
    ConfigManager::BuildAchievements();
    OnAchievementSyncFinish();
}

void FromMainMenu::CheckQuestBadges() const {
    const bool hasNews = HasQuestNews();
    icon_AttentionQuest->SetActive(hasNews);
    PopUpAchievements::instance()->icon_AttentionQuest->SetActive(hasNews);
}

// Can light the shared quest icon but never puts it out, so CheckQuestBadges has to set it first.
void FromMainMenu::OnAchievementSyncFinish() {
    const bool hasUnclaimed = ConfigManager::CheckUnclaimedAchievement();
    if (hasUnclaimed) icon_AttentionQuest->SetActive(true);
    PopUpAchievements::instance()->icon_AttentionAchievement->SetActive(hasUnclaimed);
}

bool FromMainMenu::CheckAttentionDailyQuest() {
    const Json dailyReward = Save()["dailyReward"];
    // Clears last month's count first; a full 28 would otherwise keep the new month's first reward
    // from being claimed.
    ApplyMonthlyReset(dailyReward);
    const bool canClaim = dailyReward["dayAmount"].ToInt() < kDailyRewardsPerMonth &&
                          dailyReward["day"].ToInt() != ConfigManager::LatestDay().Day();
    icon_AttentionDailyReward->SetActive(canClaim);
    return canClaim;
}

// There are three states: ready, cooling down, and out of stages for today. In the last one the
// home button shows no time and keeps its full colour, while the popup counts down to midnight.
void FromMainMenu::RefreshVideoReward() {
    const bool hasStagesLeft = Save()["videoGiftStage"].ToInt() < ConfigManager::CONFIG_VideoGift["stage"].Count();
    const bool isCoolingDown =
        hasStagesLeft && ConfigManager::GetVideoRewardAvailTime(VideoReward::VideoGift) > FirebaseMP::GetServerTime();
    const bool isReady = hasStagesLeft && !isCoolingDown;
    const std::string cooldown = isCoolingDown ? ConfigManager::GetVideoRewardCooldown(VideoReward::VideoGift) : "";
    icon_AttentionVideoGift->SetActive(isReady);
    txtVideoRewardTime->SetText(cooldown);
    btnVideoReward->Object()->GetInChildren<Image>()->color = isCoolingDown ? kCoolingDownTint : kWhite;

    const Ref<PopUpVideoGifts> gifts = PopUpVideoGifts::instance();
    gifts->buttonPlayVideo->interactable = isReady;
    gifts->countdownObj->SetActive(!isReady);
    if (!isReady) gifts->timeCountdown->SetText(isCoolingDown ? cooldown : TimeToMidnight());
}

void FromMainMenu::CheckOffer() {
    btnOffer->SetActive(ConfigManager::IsGameEventGoing(GameEvent::server_sale_super) ||
                        ConfigManager::IsGameEventGoing(GameEvent::ftx2) ||
                        Save().Get("promo").Get("packIds", Json::Array()).Count() > 0);
}
