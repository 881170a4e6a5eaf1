/*
 * Fills the bar with the player's avatar, level and currencies when it activates, and fits its
 * layout to the screen. Regaining focus or a call to RefreshResource reads the currencies again,
 * and updates the store's labels if there is a store. BackForm decides where the menu's back
 * action leads, using the navigation in FormBase2 and the static back target that ChangeForm
 * clears. The OpenPopUp methods are static shortcuts to other popups.
 */
#include "menus/TopBar.h"

#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/GUIManager2.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/settings/PopUpSetting.h"
#include "progression/profile/PopUpUserInfo.h"
#include "store/PopUpStore.h"

REGISTER_BEHAVIOUR(TopBar);

namespace {

/// Where the purses stand, from the right edge.
struct PurseLayout {
    float gold, diamond, rep;
};
constexpr PurseLayout kWideLayout{-888, -581, -280};
constexpr PurseLayout kNarrowLayout{-840, -548, -268};
// A ratio equal to this still counts as narrow: 4:3 is about 1.33 and narrow, 16:9 about 1.78 and
// wide.
constexpr float kWidestNarrowAspect = 1.47f;

void MoveToX(const Ref<UiRect>& rect, float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }

void OpenStoreAt(StoreCategory category) {
    AndroidBridge::ShowAd();
    PopUpStore::OpenOn(category);
}

}  // namespace

void TopBar::Describe(Fields& fields) {
    FormBase2::Describe(fields);
    REQUIRED_FIELDS(objBonusDiamond, goldText, diamondText, repText, goldObj, diamondObj, repObj, imageUser,
                    textUserName, textLevel, imageExp, lockObj);
    REQUIRED_FIELDS(buttonBack_16_9, buttonHome_16_9, buttonBack_4_3, buttonHome_4_3);
    ACTIONS(OpenPopUpSetting, OpenPopUpUserInfo, OpenPopUpBuyGold, OpenPopUpBuyDiamond, OpenPopUpRep);
}

void TopBar::OnActivate() {
    ShowPlayer();
    ShowPurses();
    LoadLevelAccount();
    FitScreenShape();
}

void TopBar::OnFocus(bool hasFocus) {
    if (hasFocus) ActualRefreshResource();
}

void TopBar::BackForm() {
    // One step per call: an open popup takes it first, then backFormSpec, and the form's own
    // backForm only if backTab is 0 as well.
    if (GUIManager2::instance()->CloseLastPopUp()) return;
    // ChangeForm clears both statics, but its parameters are copies, so the form and page still
    // arrive.
    if (backFormSpec) return ChangeForm(backFormSpec, backTab);
    if (backTab == 0) return FormBase2::BackForm();
    // Lowering backTab turns a page counted from 1 into an index from 0: 1 becomes index 0, and
    // the 0 left behind lets the next back action leave the form.
    changeTab(--backTab);
}

void TopBar::RefreshResource(float delay) {
    if (delay <= 0) return ActualRefreshResource();
    After(delay, [this] { ActualRefreshResource(); });
}

void TopBar::ActualRefreshResource() {
    ShowPurses();
    const Ref<PopUpStore> store = PopUpStore::instance();
    if (!store) return;
    store->txtDestiny->SetText(ToText(ConfigManager::GetCurrency(CurrencyType::frag_destiny)));
    store->txtGlory->SetText(ToText(ConfigManager::GetCurrency(CurrencyType::glory)));
}

void TopBar::LoadLevelAccount() const {
    const float level = ConfigManager::GetMyAccountLevel();
    // The whole part is the level and the fraction fills the bar: 7.25 shows 7 with the bar a
    // quarter full.
    textLevel->SetText(Format("等级.{}", TruncateToInt(level)));
    imageExp->SetFill(level - std::trunc(level));
}

void TopBar::RefreshDiamondSale() {
    if (!GUIManager2::instance() || !instance()) return;
    instance()->objBonusDiamond->SetActive(ConfigManager::IsGameEventGoing(GameEvent::server_sale_super) ||
                                           ConfigManager::IsGameEventGoing(GameEvent::ftx2));
}

void TopBar::OpenPopUpSetting() {
    AndroidBridge::ShowAd();
    PopUpSetting::instance()->Open();
}

void TopBar::OpenPopUpUserInfo() { PopUpUserInfo::instance()->Open(); }

void TopBar::OpenPopUpBuyGold() { OpenStoreAt(StoreCategory::gold); }

void TopBar::OpenPopUpBuyDiamond() { OpenStoreAt(StoreCategory::diamond); }

void TopBar::OpenPopUpRep() { PopUpWarning::instance()->Show("荣誉点", "玩银河模式获得声望点。"); }

void TopBar::ShowPlayer() const {
    const Json save = ConfigManager::DATA_GAMESAVE;
    // The name of the current user, if there is one, replaces the saved one; a name or avatar is
    // generated only when the save has none.
    if (FirebaseMP::myUser) save.Set("nameAccount", FirebaseMP::myUser->name);
    if (save["nameAccount"].ToString().empty()) save.Set("nameAccount", FirebaseMP::GeneratePlayerName());
    if (save["avatar"].ToString().empty()) save.Set("avatar", FirebaseMP::GetRandomAvaId(false));
    textUserName->SetText("我");
    FirebaseMP::ShowAvatar(imageUser, save["avatar"].ToString());
}

void TopBar::ShowPurses() {
    gold = ConfigManager::GetCurrency(CurrencyType::gold);
    diamond = ConfigManager::GetCurrency(CurrencyType::diamond);
    rep = ConfigManager::GetCurrency(CurrencyType::rep);
    goldText->SetText(ToText(gold));
    diamondText->SetText(ToText(diamond));
    repText->SetText(ToText(rep));
}

void TopBar::FitScreenShape() const {
    // Cast first, as a division of whole numbers would turn 16:9 into 1, below the limit.
    const bool isWide = static_cast<float>(kScreenWidth) / kScreenHeight > kWidestNarrowAspect;
    buttonBack_16_9->SetActive(isWide);
    buttonHome_16_9->SetActive(isWide);
    buttonBack_4_3->SetActive(!isWide);
    buttonHome_4_3->SetActive(!isWide);
    const PurseLayout& layout = isWide ? kWideLayout : kNarrowLayout;
    MoveToX(goldObj, layout.gold);
    MoveToX(diamondObj, layout.diamond);
    MoveToX(repObj, layout.rep);
}
