/*
 * Runs the store screen: tabs on one list, the selected category's rows on another, and a
 * one-second ticker for the time left. Almost every change of shelf goes through `RenderContent`,
 * which sets `selectedCategoryId`, prepares the promo or limited offers and then draws the rows.
 * The tab highlight is kept apart in `selectedIndex`, because going back from the diamond packs
 * changes the shelf but not the tab. `backCatIndex` remembers the shelf to go back to, and -1
 * means that closing really closes. `Open` has to run before a tab is clicked, since the first
 * opening builds the tabs.
 */
#include "store/PopUpStore.h"

#include "arena/FirebaseMP.h"
#include "arena/UserStats.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "match/audio/AudioManager.h"
#include "menus/GUIManager2.h"
#include "menus/TopBar.h"
#include "menus/home/FromMainMenu.h"
#include "menus/lists/ListBase.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/popups/PopUpYesNo.h"
#include "store/ListItem_Store.h"
#include "store/PopUpBuy.h"
#include "store/Sales.h"
#include "store/StoreShelf.h"

REGISTER_BEHAVIOUR(PopUpStore);

namespace {

using enum StoreCategory;

constexpr float kTabStagger = 0.03f;
/// The price of a new offer stops rising after this many in a day.
constexpr int kDearestRefresh = 2;
// A category without an entry here reports no screen of its own when its shelf is drawn.
constexpr std::pair<StoreCategory, ScreenName> kReportedShelves[] = {
    {promo, ScreenName::Store_Promo},     {limited, ScreenName::Store_Limited},  {potions, ScreenName::Store_Potions},
    {boosts, ScreenName::Store_Boosts},   {cubes, ScreenName::Store_Cubes},      {gold, ScreenName::Store_Gold},
    {diamond, ScreenName::Store_Diamond}, {exchange, ScreenName::Store_Exchange}};

Json Save() { return ConfigManager::DATA_GAMESAVE; }

/// Of the content list's row templates: the promotions have large rows of their own.
int ShelfTemplate(StoreCategory category) { return category == StoreCategory::promo ? 1 : 0; }

int Diamonds() { return ConfigManager::GetCurrency(CurrencyType::diamond); }

int LimitedRefreshCost() { return ConfigManager::CONFIG_Game["refreshCost"]["limited"].ToInt(); }

// `BuildTabs` shows tabs by this test and `MakeRowAhead` looks for the first shelf with it, so
// both agree on where the store opens.
bool HasTab(StoreCategory category) {
    const Json items = ConfigManager::categorizedInventoryConfig.Get(EnumName(category), Json::Object());
    return items.Count() > 0 && category != misc && !IsHiddenBySuperSale(category);
}

void ReportOffer() {
    // The ids are joined without a separator, and a single starter pack among them makes the whole
    // offer count as a starter sale.
    const std::string packs = Join(ToArrayString(Save()["promo"]["packIds"]), "");
    if (packs.empty()) return;
    AnalyticManager::ReportEventParam(Contains(packs, "starter") ? "StarterSale" : "DailySale", {"PackSku", packs});
}

void OnClick(const Ref<Button>& button, const Ref<Behaviour>& owner, std::function<void()> action) {
    button->onClick.Connect(AudioManager::OnButtonClick);
    button->onClick.Connect(owner, std::move(action));
}

}  // namespace

void PopUpStore::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(listMenu, listContent, btnRefresh, txtRefreshCost, timeLeftContainer, txtTimeLeft, objResources,
                    txtDestiny, txtGlory, btnCubeDetail, popUpCubeDetail, spriteBundleCommon, spriteBundleRare);
    OPTIONAL_FIELDS(animShow);
    ACTIONS(OnClickMenuItem, OnClickRefresh, OnClickDestiny, OnClickGlory, OpenCubeDetail, CloseCubeDetail);
}

void PopUpStore::Open() {
    AnalyticManager::SetScreen(ScreenName::Store);
    const Ref<GUIManager2> menus = GUIManager2::instance();
    // The two buttons' states are read before `ShowBackHome` changes them. Opening again while
    // already open, as `OpenOn` can do, must not overwrite them, or `Close` would restore the
    // store's own settings.
    if (!isOpened)
        topBarButtonsOriState = {menus->buttonBackHome->IsActiveSelf(), menus->buttonUserInfo->IsActiveSelf()};
    PopUpBase2::Open();
    menus->ShowBackHome(true);
    // The flag is raised in the same step that tests it, so the tabs are built and their clicks
    // connected once only.
    if (!std::exchange(inited, true)) BuildTabs();
    // A return left over from an earlier visit would otherwise make the first `Close` switch
    // shelves.
    backCatIndex = -1;
    OnClickMenuItem(FirstVisibleTab());
    ReplayTabTweens();
    TopBar::instance()->RefreshResource();
    // The previous ticker is stopped first, so that repeated openings don't leave several running.
    ticker.Stop();
    ticker = Run(TickShelf());
}

void PopUpStore::Close() {
    // The index is cleared before the shelf is drawn. With `backCatIndex` at 3, the first call
    // draws shelf 3 and stays open, and the next one closes the store.
    if (backCatIndex >= 0) return RenderContent(std::exchange(backCatIndex, -1));
    PopUpBase2::Close();
    GUIManager2::instance()->buttonBackHome->SetActive(topBarButtonsOriState[0]);
    GUIManager2::instance()->buttonUserInfo->SetActive(topBarButtonsOriState[1]);
    CloseCubeDetail();
}

void PopUpStore::Show() const {
    if (animShow) animShow->Play("Show");
}

void PopUpStore::OpenOn(StoreCategory category) {
    // `Open` selects the first visible tab and resets the way back; the click then replaces that
    // selection.
    instance()->Open();
    instance()->OnClickMenuItem(static_cast<int>(category));
}

// The default answer to `AskForDiamonds`. It remembers no shelf to go back to, unlike
// `AnswerBuyDiamond`, which the store uses for its own refresh buttons.
void PopUpStore::OpenDiamondsIf(bool yes) {
    if (yes) OpenOn(diamond);
}

bool PopUpStore::MakeRowAhead() {
    const Ref<PopUpStore> store = instance();
    if (!store || store->isOpened) return false;
    // Tabs come first, one per call, and only until they have been built for real. When `listMenu`
    // has enough rows, the same call goes on to the first shelf.
    if (!store->inited && store->listMenu->MakeRowAhead(Count(ConfigManager::storeCategoryIds))) return true;
    // The shelf that it opens on: the first tab shown.
    for (const StoreCategory category : EnumValues<StoreCategory>()) {
        if (!HasTab(category)) continue;
        const int rows = ConfigManager::categorizedInventoryConfig.Get(EnumName(category), Json::Object()).Count();
        return store->listContent->MakeRowAhead(rows, ShelfTemplate(category));
    }
    return false;
}

void PopUpStore::AskForDiamonds(std::function<void(bool yes)> onAnswer, const std::string& question) {
    PopUpYesNo::instance()->Show("钻石不足", question, 0, std::move(onAnswer));
}

void PopUpStore::BuildTabs() {
    const Json tabs = Json::Array();
    for (const std::string& id : ConfigManager::storeCategoryIds) {
        tabs.Add(Json::Object({{"label", ToUpper(id)}, {"id", id}, {"icon", id}}));
    }
    listMenu->RenderList(tabs);

    // Tabs were rendered in the order of `storeCategoryIds` but are picked here by enum value, so
    // both orders have to match and every category needs an id.
    for (const StoreCategory category : EnumValues<StoreCategory>()) {
        const int index = static_cast<int>(category);
        const Ref<SceneObject> tab = At(listMenu->items, index)->Object();
        OnClick(tab->Get<Button>(), this, [this, index] { OnClickMenuItem(index); });
        tab->SetName("Tab_" + EnumName(category));
        tab->SetActive(HasTab(category));
        // Hidden tabs add no tweens, so the tween lists count visible tabs only. With tabs 0, 2
        // and 3 visible, tab 3 has tween index 2.
        if (!HasTab(category)) continue;
        listTweenAlpha.push_back(tab->GetInChildren<TweenAlpha>());
        listTweenPosition.push_back(tab->GetInChildren<TweenPosition>());
        tab->Find("BG/Icon_Exclamation")->SetActive(IsOnSuperSale(category));
    }
}

int PopUpStore::FirstVisibleTab() const {
    const auto shown =
        std::ranges::find_if(listMenu->items, [](const Ref<ListItem>& tab) { return tab->IsActiveSelf(); });
    // With no tab visible the answer is 0, so callers always get an index that isn't negative.
    return shown == listMenu->items.end() ? 0 : static_cast<int>(shown - listMenu->items.begin());
}

void PopUpStore::ReplayTabTweens() const {
    for (int i = 0; i < Count(listTweenAlpha); ++i) {
        for (const Ref<Tween>& tween : {At(listTweenAlpha, i), At(listTweenPosition, i)}) {
            // The delay grows by place among the visible tabs: 0, 0.03, 0.06 and so on. It is set
            // before the tween starts, so that this run uses it.
            tween->delay = kTabStagger * i;
            PlayFromStart(tween);
        }
    }
}

void PopUpStore::OnClickMenuItem(int index) {
    if (selectedIndex >= 0) At(listMenu->items, selectedIndex)->SetSelected(false);
    selectedIndex = index;
    // A negative index only clears the highlight; the shelf on display stays.
    if (index < 0) return;
    At(listMenu->items, index)->SetSelected(true);
    RenderContent(index);
    // Scrolling back to the start belongs to choosing a tab. Redraws that call `RenderContent`
    // directly, from the ticker, a refresh or `Close`, don't ask for it.
    listContent->Object()->GetInParents<ScrollView>()->SetNormalizedOn(kAxisX, 0);
}

void PopUpStore::RenderContent(int categoryIndex) {
    const StoreCategory category = Utils::GetEnumValueByIndex<StoreCategory>(categoryIndex);
    // Set before anything is drawn, because `SetTimeLeft` and `RenderRows` read the category from
    // this field.
    selectedCategoryId = category;
    if (IsHiddenBySuperSale(category)) return;

    objResources->SetActive(category == limited || category == cubes || category == exchange);
    btnCubeDetail->SetActive(category == cubes);
    for (const auto& [shelf, screen] : kReportedShelves) {
        if (shelf == category) AnalyticManager::SetScreen(screen);
    }
    // A player who picks the remembered shelf by its tab is already back, so the pending return is
    // dropped and the next `Close` closes the store.
    if (categoryIndex == backCatIndex) backCatIndex = -1;

    timeLeftContainer->SetActive(category == promo || category == limited);
    btnRefresh->SetActive(category == limited || (category == promo && IsDailyOfferPhase()));
    // Both preparations can change what is on offer, so they come before the rows are built.
    if (category == promo) PreparePromoShelf();
    if (category == limited) PrepareLimitedShelf();
    SetTimeLeft();
    RenderRows();
}

void PopUpStore::PreparePromoShelf() {
    // The offers are brought up to date first, so that `ReportOffer` reports the packs the player
    // is about to see.
    ConfigManager::RefreshPromo(false);
    Save().Set("promoSeen", true);
    ReportOffer();
    FromMainMenu::instance()->icon_AttentionStore->SetActive(false);
    RefreshCost();
}

void PopUpStore::PrepareLimitedShelf() {
    // The check returning true is also what makes `TickShelf` redraw this shelf; the load runs
    // only when it returns false.
    if (!ConfigManager::CheckRefreshLimitedShop()) ConfigManager::LoadLimitedShop();
    ShowRefreshCost(LimitedRefreshCost());
}

void PopUpStore::RenderRows() {
    listContent->RenderList(BuildShelfRows(selectedCategoryId), false, ShelfTemplate(selectedCategoryId));
    for (int index = 0; index < Count(listContent->items); ++index) {
        const Ref<ListItem_Store> row = At(listContent->items, index).As<ListItem_Store>();
        row->Object()->SetName("Row_" + row->itemData["id"].ToString());
        // The click carries the row's index, which `OnClickContentItem` uses to look up
        // `listData`, so rows and data have to stay in the same order.
        OnClick(row->btnBuy, this, [this, index] { OnClickContentItem(index); });
    }
}

void PopUpStore::OnClickContentItem(int index) const {
    const Json row = listContent->listData[index];
    // A row asking for VIP 3 turns away level 2 and lets level 3 through. Rows without the key are
    // open to everyone.
    if (row.ContainsKey("VIP") && UserStats::GetFromMyStats(UserStatType::vipLevel) < row["VIP"].ToInt()) {
        return PopUpWarning::instance()->Show("需要会员 " + row["VIP"].ToString(),
                                              "会员要求不满足。\n<color=#ffd570>[TIP]购买钻石包增加会员级别!</color>");
    }
    PopUpBuy::instance()->Show(row, row["currencyType"].ToString() == "money");
}

void PopUpStore::RefreshCost() {
    // The daily refresh runs before the count is read, so that the price is worked out from the
    // current day's number.
    ConfigManager::DailyRefresh(false);
    const int refreshes = Clamp(Save()["refreshed"]["promo"].ToInt(), 0, kDearestRefresh);
    const Json game = ConfigManager::CONFIG_Game;
    // With a base of 50 and a step of 25, for example, the price is 50, then 75, then 100 for
    // every later refresh. It is kept in the field, so that `OnClickRefreshPromo` charges the
    // price on display.
    refreshCost = game["refreshCost"]["promo"].ToInt() + refreshes * game["refreshCostAdd"]["promo"].ToInt();
    ShowRefreshCost(refreshCost);
}

void PopUpStore::ShowRefreshCost(int cost) const {
    txtRefreshCost->SetText(ToText(cost));
    // Having exactly the cost counts as enough, just as in the two refresh handlers.
    txtRefreshCost->color = Diamonds() < cost ? kRed : kBlack;
}

void PopUpStore::SetTimeLeft() const {
    if (selectedCategoryId != promo && selectedCategoryId != limited) return;
    const DateTime end =
        selectedCategoryId == promo ? PromoRefreshTime() : ConfigManager::GetSavedDate("limitedShopRefresh");
    // Once the end has passed, the text stays at 00h 00m. Seconds are dropped: 2 hours, 5 minutes
    // and 40 seconds show as 02h 05m.
    const TimeSpan left = std::max(end - FirebaseMP::GetServerTime(), TimeSpan());
    txtTimeLeft->SetText(
        Format("重置在  <color=#ffd570><size=50>{:02}</size></color>h <color=#ffd570><size=50>{:02}</size></color>m",
               left.Hours(), left.Minutes()));
}

Routine PopUpStore::TickShelf() {
    while (true) {
        // The wait comes first because `Open` has just drawn the shelf and its time.
        co_await Wait::Seconds(1);
        if (selectedCategoryId == limited && ConfigManager::CheckRefreshLimitedShop()) {
            RenderContent(static_cast<int>(limited));
        } else {
            SetTimeLeft();
        }
    }
}

void PopUpStore::OnClickRefresh() {
    if (selectedCategoryId == limited)
        OnClickRefreshLimitedShop();
    else if (selectedCategoryId == promo)
        OnClickRefreshPromo();
}

void PopUpStore::OnClickRefreshLimitedShop() {
    if (Diamonds() < LimitedRefreshCost()) {
        // The answer arrives later and uses `this`, so the callback is wrapped in `WhileAlive`.
        return PopUpYesNo::instance()->Show("没有足够的钻石", "你想买更多的钻石吗?", 0,
                                            WhileAlive([this](bool yes) { AnswerBuyDiamond(yes); }));
    }
    ConfigManager::AddCurrency(CurrencyType::diamond, -LimitedRefreshCost(), false, ItemSource::StoreLimitedRefresh);
    TopBar::instance()->RefreshResource();
    ConfigManager::RefreshLimitedShop();
    // Drawing the shelf again also repaints the cost, which may turn red now that the diamonds are
    // spent.
    RenderContent(static_cast<int>(limited));
}

void PopUpStore::OnClickRefreshPromo() {
    if (Diamonds() < refreshCost) {
        return AskForDiamonds(WhileAlive([this](bool yes) { AnswerBuyDiamond(yes); }), "你想要更多钻石吗");
    }
    ConfigManager::AddCurrency(CurrencyType::diamond, -refreshCost, false, ItemSource::StorePromoRefresh);
    ConfigManager::RefreshPromo(false, "", true);
    RenderContent(static_cast<int>(promo));
    // The count rises only after the purchase, so this refresh was charged at the old price.
    // `RenderContent` above has shown that old price again, which is why `RefreshCost` runs once
    // more below. The save sits after the charge, the new offer and the count, so it takes in all
    // three.
    AddOrSetInt(Save()["refreshed"], "promo", 1);
    ConfigManager::SaveGame();
    RefreshCost();
    TopBar::instance()->RefreshResource();
}

void PopUpStore::AnswerBuyDiamond(bool yes) {
    if (!yes) return;
    // Taken from the shelf on display, not from the highlighted tab, as the two can differ. It is
    // set before the click, and `RenderContent` keeps it because the diamond shelf is a different
    // one.
    backCatIndex = static_cast<int>(selectedCategoryId);
    OnClickMenuItem(static_cast<int>(diamond));
}

void PopUpStore::OnClickDestiny() { PopUpWarning::instance()->Show("命运的片段", "可在:对战，竞技场 (1v1)."); }

void PopUpStore::OnClickGlory() { PopUpWarning::instance()->Show("荣誉", "获得:竞技场(3v3)."); }

void PopUpStore::OpenCubeDetail() const { popUpCubeDetail->SetActive(true); }

// `Close` calls this too, so the detail panel isn't still open on the next visit.
void PopUpStore::CloseCubeDetail() const { popUpCubeDetail->SetActive(false); }
