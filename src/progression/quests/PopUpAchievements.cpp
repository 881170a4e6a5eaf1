/*
 * Runs the two tabs and the sale of new quests. Opening the popup shows the tab in `tabOpen`; each
 * tab switch sets the looks through ShowTab and then rebuilds its own list. RefreshCost stores the
 * price in `refreshCost`, and OnClickRefresh charges that stored price, so the two must stay in
 * step. The rows reach back into this popup for their icons and to update the attention marks
 * after a claim.
 */
#include "progression/quests/PopUpAchievements.h"

#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/home/FromMainMenu.h"
#include "menus/lists/ListBase.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "store/PopUpStore.h"

REGISTER_BEHAVIOUR(PopUpAchievements);

namespace {

constexpr int kQuestTab = 0, kAchievementTab = 1;
constexpr int kMostPriceSteps = 2;

// Rounds up after the multiplier: a configured 5 at a multiplier of 0.5 costs 3 diamonds. Base
// price and surcharge pass through here separately, so each is rounded by itself.
int QuestPrice(std::string_view key) {
    return CeilToInt(ConfigManager::diamondCostMult_DailyQuestRefresh *
                     ConfigManager::CONFIG_Game[key]["dailyQuest"].ToFloat());
}

bool CanPay(int diamonds) { return ConfigManager::GetCurrency(CurrencyType::diamond) >= diamonds; }

}  // namespace

void PopUpAchievements::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(questIconSprites, listDailyQuests, listAchievement, srListQuest, srListAch, loading, btnRefresh,
                    txtRefreshCost);
    REQUIRED_FIELDS(textDailyQuestHide, textDailyQuestActive, textAchievementHide, textAchievementActive,
                    icon_AttentionQuest, icon_AttentionAchievement);
    ACTIONS(TurnOnDailyQuest, TurnOnAchievement, OnClickRefresh);
}

void PopUpAchievements::Open() {
    PopUpBase2::Open();
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenScreenAchievement);
    if (tabOpen == kQuestTab) return TurnOnDailyQuest();
    TurnOnAchievement();
}

void PopUpAchievements::Close() {
    PopUpBase2::Close();
    // Claims made in this popup can change what the main menu has to point out, so it checks again
    // on closing.
    GUIManager2::instance()->fromMainMenu->CheckAttention();
}

void PopUpAchievements::ShowTab(int tab) {
    AndroidBridge::ShowAd();
    tabOpen = tab;
    const bool isQuests = tab == kQuestTab;
    textDailyQuestActive->SetActive(isQuests);
    textDailyQuestHide->SetActive(!isQuests);
    textAchievementActive->SetActive(!isQuests);
    textAchievementHide->SetActive(isQuests);
    srListQuest->SetActive(isQuests);
    srListAch->SetActive(!isQuests);
    btnRefresh->SetActive(isQuests);
    AnalyticManager::SetScreen(isQuests ? ScreenName::DailyQuests : ScreenName::Achievements);
}

void PopUpAchievements::TurnOnDailyQuest() {
    ShowTab(kQuestTab);
    RefreshDailyQuest();
    RefreshCost();
}

void PopUpAchievements::TurnOnAchievement() {
    ShowTab(kAchievementTab);
    TutorialManagerGUI::OnFinishAction(TutorialActionGUI::OpenAchievementTab);
    RefreshAchievement();
}

// Shows the loading sign and locks the form together, so each call with true needs a later one
// with false.
void PopUpAchievements::SetBusy(bool isBusy) const {
    loading->SetActive(isBusy);
    cg_form()->interactable = !isBusy;
}

void PopUpAchievements::RefreshDailyQuest() const {
    // The day is checked before sorting and listing, so that quests of an earlier day are replaced
    // before they are shown.
    if (ConfigManager::GetSavedDate("dailyQuestRandomTime") < FirebaseMP::Today())
        ConfigManager::RandomizeDailyQuests();
    ConfigManager::SortDailyQuest();
    const Json quests = Json::Array();
    // The records go in as they are and not as clones, because a claim marks the record that its
    // row was given.
    for (const Json& quest : ConfigManager::dailyQuestsData.Values()) quests.Add(quest);
    listDailyQuests->RenderList(quests);
    SetBusy(false);
    srListQuest->ScrollToTop();
    // Once listed, the quests no longer count as fresh.
    ConfigManager::DATA_GAMESAVE.Set("freshDailyQuests", false);
    icon_AttentionQuest->SetActive(ConfigManager::CheckUnclaimedDailyQuest());
}

void PopUpAchievements::RefreshAchievement() const {
    // Undone in OnAchievementSyncFinish. A path that leaves that call out would keep the form
    // locked.
    SetBusy(true);
    ConfigManager::BuildAchievementsListData();
    OnAchievementSyncFinish(false);
}

void PopUpAchievements::OnAchievementSyncFinish(bool /*success*/) const {
    listAchievement->RenderList(ConfigManager::achievementsListData);
    SetBusy(false);
    srListAch->ScrollToTop();
    icon_AttentionAchievement->SetActive(ConfigManager::CheckUnclaimedAchievement());
}

void PopUpAchievements::RefreshCost() {
    // Runs before the count is read, so that a change it makes to the save already shows in the
    // price.
    ConfigManager::DailyRefresh(false);
    const int bought = ConfigManager::DATA_GAMESAVE["refreshed"].Get("dailyQuest", 0).ToInt();
    // The price rises with each redraw counted in the save and stops after two steps. With a base
    // of 5 and a surcharge of 5 it goes 5, 10, 15 and then stays at 15.
    refreshCost = QuestPrice("refreshCost") + Clamp(bought, 0, kMostPriceSteps) * QuestPrice("refreshCostAdd");
    txtRefreshCost->SetText(ToText(refreshCost));
    // Red only warns. The button still works and then offers diamonds instead of new quests.
    txtRefreshCost->color = CanPay(refreshCost) ? kBlack : kRed;
}

void PopUpAchievements::OnClickRefresh() {
    // Nothing is drawn on this path, not even after a yes: the player is taken to the store and
    // has to press the button again later.
    if (!CanPay(refreshCost)) {
        return PopUpStore::AskForDiamonds(WhileAlive([this](bool yes) { AnswerBuyDiamond(yes); }));
    }
    // Payment, draw and count belong together, so that no save holds a charge without its new
    // quests. The amount is the price last shown, because RefreshCost runs again only afterwards.
    ConfigManager::SaveOnceAfter([this] {
        ConfigManager::AddCurrency(CurrencyType::diamond, static_cast<float>(-refreshCost), false,
                                   ItemSource::DailyQuestRefresh);
        ConfigManager::RandomizeDailyQuests();
        AddOrSetInt(ConfigManager::DATA_GAMESAVE["refreshed"], "dailyQuest", 1);
    });
    // These follow the purchase: the list shows the new quests, the price takes in the redraw just
    // counted, and the top bar shows the diamonds left.
    RefreshDailyQuest();
    RefreshCost();
    TopBar::instance()->RefreshResource();
}

void PopUpAchievements::AnswerBuyDiamond(bool ans) {
    if (!ans) return;
    Close();
    // Set before the store opens, so that the store knows this popup as the one to go back to.
    PopUpStore::instance()->backPopUp = this;
    PopUpStore::OpenOn(StoreCategory::diamond);
}

int PopUpAchievements::GetRandomQuestIcon() {
    // Picks from a copy without the last sprite, but returns the position in the full list. With
    // A, B and C and A used last, C is second in the copy, yet the result is 2, its index in
    // `questIconSprites`.
    std::vector<Ref<Sprite>> others = questIconSprites;
    RemoveFirst(others, lastQuestIconSprite);
    lastQuestIconSprite = Random::Cosmetic().Pick(others);
    return IndexOf(questIconSprites, lastQuestIconSprite);
}
