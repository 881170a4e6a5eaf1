/*
 * Sets up the popup and fills its information page. OnActivate brings everything up to date from
 * the configuration, the save and the player's statistics, and starts on the information page with
 * the rename panel closed. Later page changes go through OpenTabVip or ShowPage and do not read
 * the statistics again. The badge depends on both the cached VIP level and the switch, so
 * ShowVipBadge has to run after either changes.
 */
#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "menus/FactoryObject.h"
#include "menus/GUIManager2.h"
#include "progression/profile/PopUpUserInfo.h"
#include "progression/profile/VipPanel.h"

REGISTER_BEHAVIOUR(PopUpUserInfo);

namespace {

using enum UserStatType;

constexpr float kNarrowAspect = 1.34f, kNarrowScale = 0.9f;
constexpr float kPageBlockSeconds = 0.5f;

int Stat(UserStatType type) { return UserStats::GetFromMyStats(type); }

bool IsAwakened() { return ConfigManager::IsHeroUnlocked("GokuMaster"); }

// A whole percentage, rounded down: 2 wins in 3 matches give 200 / 3 = 66%. No matches give 0%
// instead of a division by zero. The 64-bit product is needed because 100 times the wins exceeds
// an int from about 21.5 million wins.
std::string WinRate(UserStatType wins, UserStatType matches) {
    return Format("{}%", Stat(matches) == 0 ? 0 : int64_t{Stat(wins)} * 100 / Stat(matches));
}

std::string RankName(UserStatType rank) {
    // A negative rank counts as 0. The step counts from 0 and becomes a row of I's, so step 2
    // reads "III".
    const auto [tier, step] = FirebaseMP::GetRankIndex(std::max(Stat(rank), 0));
    return ArenaStats::TierTitle(ConfigManager::CONFIG_Arena["rank"].GetKeyByIndex(tier)) + " " +
           std::string(step + 1, 'I');
}

}  // namespace

void PopUpUserInfo::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(imageUser, textUserName, textLevel, textExp, imageExp, imageVip, textVip, getVipObj, textBack,
                    buttonVip, imagesBestHero);
    REQUIRED_FIELDS(textHeroes, textTotalPower, textGalaxyFights, textGalaxyWinrate, textVersusFights,
                    textVersusWinrate, textMaxVersusWinStreak, textDailyQuestsFinished, textArenaSoloRank,
                    textArenaTeamRank);
    REQUIRED_FIELDS(listButtonVip, activeVip, vipBar, textDiamond, buttonBuyDiamond, infoVipLeft, infoVipRight,
                    listAllAvatar, popup_Rename, inputField);
    ACTIONS(OpenTabVip, ClickToVip, OpenPopUpBuyDiamond, OpenPopupRename, ApplyNameAccount, ClosePopupRename,
            OpenTabChangeAvatar, ChangeAvatar);
}

void PopUpUserInfo::OnCreate() {
    PopUpBase2::OnCreate();
    // A 4:3 screen has an aspect of about 1.333 and gets the smaller scale, while 16:10, at 1.6,
    // keeps full size.
    if (static_cast<float>(kScreenWidth) / kScreenHeight < kNarrowAspect)
        Object()->SetLocalScale({kNarrowScale, kNarrowScale, 1});
}

void PopUpUserInfo::OnActivate() {
    ClosePopupRename();
    // Comes before ShowVipBadge, which uses the level that this call reads.
    PrepareVip();
    // The switch is put back before the badge is drawn, because the captions for a player without
    // VIP depend on it.
    buttonVip->SetOn(false);
    ShowPage(kInformationPage);
    ShowIdentity();
    ShowAccountLevel();
    ShowVipBadge();
    ShowBestHeroes();
    ShowStatistics();
}

void PopUpUserInfo::OnBackKey() {
    if (popup_Rename->IsActiveSelf()) return ClosePopupRename();
    PopUpBase2::OnBackKey();
}

void PopUpUserInfo::ShowPage(Page page) const {
    // Turns one page on and the others off, so the pages in `tabObject` must stand in the order of
    // the Page enum.
    for (int i = 0; i < Count(tabObject); ++i) At(tabObject, i)->SetActive(i == page);
}

// Goes by the switch and not by the page now open, which is why the avatar page can use it as its
// way back. Input is blocked for half a second at each change.
void PopUpUserInfo::OpenTabVip() {
    GUIManager2::instance()->BlockInputFor(kPageBlockSeconds);
    ShowPage(buttonVip->IsOn() ? kVipPage : kInformationPage);
    ShowVipBadge();
}

void PopUpUserInfo::ShowAccountLevel() const {
    // The whole part is the level and the fraction is the way to the next: 7.25 means level 7 with
    // a quarter of the bar filled. Anything below 1 is shown as level 1.
    const float progress = std::max(ConfigManager::GetMyAccountLevel(), 1.0f);
    const int level = TruncateToInt(progress);
    textLevel->SetText(Format("Profile Level: {}", level));
    // Returns before the tables are read, since the last level has no next one to look up at
    // `level + 1`.
    if (level >= ConfigManager::maxAccountLevel) {
        textExp->SetText("已满级");
        return imageExp->SetFill(1);
    }
    // The statistic holds all experience ever gained, so the total for the present level is taken
    // off. With 130 gained and a total of 100 for this level, the text starts with 30.
    textExp->SetText(Format("exp: {}/{}", Stat(userExp) - At(ConfigManager::accountLevelExpReqTotal, level),
                            At(ConfigManager::accountLevelExpReqMono, level + 1)));
    imageExp->SetFill(progress - static_cast<float>(level));
}

void PopUpUserInfo::ShowVipBadge() const {
    const bool isVip = indexMyVip > 0;
    textVip->SetActive(isVip);
    imageVip->SetActive(isVip);
    // At most one caption shows: a VIP player sees the badge instead, and others see the caption
    // that fits the switch.
    getVipObj->SetActive(!isVip && !buttonVip->IsOn());
    textBack->SetActive(!isVip && buttonVip->IsOn());
    if (!isVip) return;
    textVip->SetText(Format("VIP {}", indexMyVip));
    imageVip->LoadSprite(Format("Prefabs/GUI2/Vip/vip{}", indexMyVip));
}

void PopUpUserInfo::ShowBestHeroes() const {
    // Statistics without a list of played heroes count as an empty list, which hides all the
    // portraits.
    const std::vector<PlayedHero> played = UserStats::myStats->mostPlayedHeroes.value_or(std::vector<PlayedHero>());
    for (int i = 0; i < Count(imagesBestHero); ++i) {
        const Ref<Image> portrait = At(imagesBestHero, i);
        std::string heroId = HasIndex(played, i) ? At(played, i).heroId : "";
        // Matches recorded under the base hero are shown with the awakened portrait once that form
        // is unlocked.
        if (heroId == "Goku" && IsAwakened()) heroId = "GokuMaster";
        portrait->SetActive(!heroId.empty());
        if (!heroId.empty()) portrait->SetSprite(ConfigManager::GetHeroSprite(heroId, HeroSprite::ColumnPortrait));
    }
}

void PopUpUserInfo::ShowStatistics() const {
    // A hero and its awakened form count as one.
    textHeroes->SetText(ToText(Stat(heroesUnlocked) - (IsAwakened() ? 1 : 0)));
    textTotalPower->SetText(ToText(Stat(totalPower)));
    textGalaxyFights->SetText(ToText(Stat(galaxyMatches)));
    textGalaxyWinrate->SetText(WinRate(galaxyWins, galaxyMatches));
    textVersusFights->SetText(ToText(Stat(versusMatches)));
    textVersusWinrate->SetText(WinRate(versusWins, versusMatches));
    textMaxVersusWinStreak->SetText(ToText(Stat(versusMaxStreak)));
    textDailyQuestsFinished->SetText(ToText(Stat(dailyQuestsDone)));
    textArenaSoloRank->SetText(RankName(highestSoloRank));
    textArenaTeamRank->SetText(RankName(highestTeamRank));
}
