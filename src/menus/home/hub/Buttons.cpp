/*
 * Holds the handlers that Describe registers as actions; they are static and reach their targets
 * through each form's or popup's instance. Screens replace the current form through ChangeForm,
 * while popups are opened on their own. Many handlers ask for an ad before opening anything, but
 * those for quests, the leaderboard and gift codes do not.
 */
#include "arena/FirebaseMP.h"
#include "arena/popups/PopUpLeaderBoard.h"
#include "arena/popups/PopUpLoginFB.h"
#include "data/AndroidBridge.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "menus/popups/PopUpWarning.h"
#include "progression/cubes/FormCube.h"
#include "progression/inventory/PopUpInventory.h"
#include "progression/quests/PopUpAchievements.h"
#include "progression/roster/FormHero.h"
#include "store/PopUpDailyRewards.h"
#include "store/PopUpGiftCode.h"
#include "store/PopUpStarterPack.h"
#include "store/PopUpStore.h"
#include "store/PopUpVideoGifts.h"

void FromMainMenu::OpenFormFight() {
    AndroidBridge::ShowAd();
    // The fight screen is refused until at least one hero is unlocked, though the ad has been
    // asked for by then.
    if (ConfigManager::GetTotalHeroesUnlocked() > 0) return ChangeForm(FormFight::instance());
    PopUpWarning::instance()->Show("没有英雄", "你没有解锁任何英雄。 开箱子解锁英雄。  ");
}

void FromMainMenu::OpenFormCube() {
    AndroidBridge::ShowAd();
    ChangeForm(FormCube::instance());
}

void FromMainMenu::OpenFormHero() {
    AndroidBridge::ShowAd();
    ChangeForm(FormHero::instance());
}

void FromMainMenu::OpenPopUpQuest() {
    // The tab is chosen before opening, so the popup starts on tab 0 whichever was used last.
    PopUpAchievements::instance()->tabOpen = 0;
    PopUpAchievements::instance()->Open();
}

// MakeOffers calls this too, so the ad request can also come from an arrival without a tap.
void FromMainMenu::OpenPopUpDailyReward() {
    AndroidBridge::ShowAd();
    PopUpDailyRewards::instance()->Open();
}

void FromMainMenu::OpenPopUpTopPlayer() {
    if (FirebaseMP::myUser) return PopUpLeaderBoard::instance()->Open();
    // Names the leaderboard as the form to open before the login popup appears, so the player's
    // goal is not lost.
    PopUpLoginFB::formToOpen = PopUpLeaderBoard::instance();
    PopUpLoginFB::instance()->Open();
}

void FromMainMenu::OpenPopUpStore() {
    AndroidBridge::ShowAd();
    PopUpStore::instance()->Open();
}

void FromMainMenu::OpenPopUpInventory() {
    AndroidBridge::ShowAd();
    PopUpInventory::instance()->Open();
}

void FromMainMenu::OpenPopUpVideoGift() {
    AndroidBridge::ShowAd();
    PopUpVideoGifts::instance()->Open();
}

void FromMainMenu::OnClickGiftCode() { PopUpGiftCode::instance()->Open(); }

void FromMainMenu::OnClickOffer() {
    AndroidBridge::ShowAd();
    // TryShow may decline, in which case the tap brings up no pack.
    PopUpStarterPack::TryShow(IAP_PopUp_Location::offerButton);
}

void FromMainMenu::Pivacy() { AndroidBridge::Privacy(); }

void FromMainMenu::MoreGame() { AndroidBridge::MoreGame(); }

void FromMainMenu::ShowAD() { AndroidBridge::ShowAd(); }
