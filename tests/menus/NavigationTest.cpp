/*
 * Drives the whole game from the home screen and checks which form, popup, tab or purse shows
 * after each step. The tests call the menu singletons directly or feed taps, keys and waits
 * through game.Run, then read the popup stack, the current form and the texts on screen. The form,
 * the stack, TopBar's back targets and the save are shared by the menus, so the order of calls
 * inside a test is part of what it checks. Scripted waits let fades and input holds run out before
 * the next step.
 */
#include "data/InputManager.h"
#include "engine/scene/World.h"
#include "engine/ui/UiQuery.h"
#include "menus/MenusFixture.h"
#include "menus/TopBar.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "menus/popups/PopUpCongratulation.h"
#include "menus/popups/PopUpLoading.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/popups/PopUpYesNo.h"
#include "menus/settings/PopUpSetting.h"
#include "store/PopUpDailyRewards.h"

using Navigation = MenusFixture;

// The warning links back to PopUpYesNo, so closing it in the ordinary way would open that one. An
// empty stack after ChangeForm shows that the link was passed over as well as both popups closed.
TEST_F(Navigation, ChangingFormClosesAllPopUpsFollowsNoBackLinkAndKeepsTheBackButton) {
    PopUpSetting::instance()->Open();
    PopUpWarning::instance()->Show("a", "b");
    PopUpWarning::instance()->backPopUp = PopUpYesNo::instance();
    FormBase2::ChangeForm(FormFight::instance());
    EXPECT_TRUE(Menus().popUpStack.empty());

    // The home screen is still fading out while this one comes and goes.
    PopUpSetting::instance()->Open();
    PopUpSetting::instance()->Close();
    game.Run("wait 0.5\n tap Button_Back\n wait 0.5\n expect inactive FormFight\n expect active Button_UserInfo");
}

// The stack goes from settings, warning to warning, settings: two entries, not three. The taps
// then close them from the top down, which works only if the settings really lie over the warning.
TEST_F(Navigation, AReopenedPopUpComesToTheTopOnce) {
    PopUpSetting::instance()->Open();
    PopUpWarning::instance()->Show("a", "b");
    PopUpSetting::instance()->Open();
    EXPECT_EQ(Count(Menus().popUpStack), 2);
    game.Run("wait 0.5\n tap PopUpSetting/Frame/Button_Close\n wait 0.5\n tap PopUpWarning/Frame/Body/Button_Ok");
    EXPECT_TRUE(Menus().popUpStack.empty());
}

// Escape closes the warning and opens its link. The link must be null afterwards, or the next
// ordinary close of the warning would bring the settings up again.
TEST_F(Navigation, ABackLinkIsFollowedOnce) {
    PopUpWarning::instance()->Show("a", "b");
    PopUpWarning::instance()->backPopUp = PopUpSetting::instance();
    game.Run("key Escape");
    EXPECT_TRUE(PopUpSetting::instance()->isOpened);
    EXPECT_FALSE(PopUpWarning::instance()->backPopUp);
}

TEST_F(Navigation, AFullScreenPopUpHidesHomeAndLeavesTheTopBarInReach) {
    PopUpSetting::instance()->isFullScreen = true;
    PopUpSetting::instance()->Open();
    game.Run("wait 0.5\n expect inactive FromMainMenu/Container\n tap Rep/Button_Add\n wait 0.5");
    // The first tap on this button opened something over it, so the same tap must now fail with an
    // error. The two Escapes that follow close that popup and then the settings, and only then is
    // the home container active again.
    EXPECT_NE(ErrorOf([&] { game.Run("tap Rep/Button_Add"); }), "");
    game.Run("key Escape\n key Escape\n expect active FromMainMenu/Container");
}

// The three calls give home, fight, home. The first only closes the popup and leaves the target
// set, the second uses up backFormSpec, and the third falls back to the fight form's own way back.
TEST_F(Navigation, BackClosesAPopUpThenTakesTheOneShotTargetThenTheFormsOwn) {
    TopBar::backFormSpec = FormFight::instance();
    PopUpSetting::instance()->Open();
    for (const Ref<FormBase2>& expected :
         std::vector<Ref<FormBase2>>{FromMainMenu::instance(), FormFight::instance(), FromMainMenu::instance()}) {
        TopBar::instance()->BackForm();
        EXPECT_EQ(GUIManager2::formCurrent->Name(), expected->Name());
    }
}

TEST_F(Navigation, ChoosingTheTabThatShowsKeepsIt) {
    const Ref<FormBase2> form = GUIManager2::formCurrent;
    form->tabObject = {SceneObject::Create("First"), SceneObject::Create("Second")};
    // tabOpen counts from one while changeTab takes an index from zero, so index 1 gives 2.
    // Choosing 1 again must not switch the tab off, and 7, past the two tabs, changes nothing.
    for (const int index : {0, 1, 1, 7}) FormBase2::changeTab(index);
    EXPECT_EQ(form->tabOpen, 2);
    EXPECT_FALSE(form->tabObject.front()->IsActive());
    EXPECT_TRUE(form->tabObject.back()->IsActive());
}

TEST_F(Navigation, AWarningHoldsInputOffAndReportsEveryKindOfClose) {
    int closes = 0;
    // The 0.3 is the time in seconds during which the warning ignores input: the first Escape
    // comes too early and the callback isn't run. The title also shows in capitals.
    PopUpWarning::instance()->Show("news", "b", 0.3f, true, [&] { ++closes; });
    game.Run("expect text PopUpWarning NEWS\n key Escape");
    EXPECT_EQ(closes, 0);
    game.Run("wait 0.3\n key Escape");
    EXPECT_EQ(closes, 1);
}

TEST_F(Navigation, ABlockDoesNotOutliveTheMenus) {
    Menus().BlockInputFor(5);
    // Only about a tenth of a second of the five has passed, so the keys can't be back because the
    // time ran out; leaving the menus has to release them.
    game.Run("scene WidgetSheet\n wait 0.1");
    EXPECT_TRUE(InputManager::isKeysEnabled);
}

TEST_F(Navigation, AnAnswerMayAskTheNextQuestion) {
    // The callback calls Show on the same popup while OnClickAnswer is still running. If the popup
    // closed itself after the callback, the second question would vanish at once.
    PopUpYesNo::instance()->Show("one", "", 0, [](bool) { PopUpYesNo::instance()->Show("two", "", 0, [](bool) {}); });
    PopUpYesNo::instance()->OnClickAnswer(true);
    EXPECT_TRUE(PopUpYesNo::instance()->isOpened);
    PopUpYesNo::instance()->OnClickAnswer(false);
    EXPECT_FALSE(PopUpYesNo::instance()->isOpened);
}

TEST_F(Navigation, TheSpinnerGivesUpAndIsExcusedFromGoingBackOnce) {
    FormBase2::ChangeForm(FormFight::instance());
    // This excuses the form from one going back. In the first round the form stays open when the
    // spinner gives up; in the second the flag is no longer in force and the form closes.
    PopUpLoading::instance()->isBackForm = false;
    for (const bool staysOnForm : {true, false}) {
        PopUpLoading::instance()->SetActive(true);
        // Escape has no effect on the form while the spinner is up. The spinner is still due to
        // end after 6.5 seconds and gets one more second to do so.
        game.Run("wait 6.5\n key Escape\n expect active FormFight\n until inactive PopUpLoading 1");
        EXPECT_EQ(FormFight::instance()->isOpened, staysOnForm);
    }
    EXPECT_FALSE(Menus().isInputBlocked);
}

// The login's wait shows one message, on the sign over the popup; a later wait says only "please wait" again.
TEST_F(Navigation, TheLoginsWaitSaysOneThing) {
    // Counts how often the words occur in the printed texts, moving on one byte after each match.
    const auto occurrences = [](const std::string& shown, const std::string& words) {
        int count = 0;
        for (size_t at = shown.find(words); at != std::string::npos; at = shown.find(words, at + 1)) ++count;
        return count;
    };
    game.Run("call PopUpLoginFB SetActive(true)\n wait 1");
    std::string shown = game.Print("texts").ToJson();
    EXPECT_EQ(occurrences(shown, "正在连接服务器…"), 1) << shown;
    EXPECT_EQ(occurrences(shown, "请稍候"), 0) << shown;

    // The first wait has to end before the next begins, so that the second check shows that the
    // login's message isn't carried over.
    game.Run("until inactive PopUpLoading 10\n call PopUpLoginFB SetActive(false)");
    PopUpLoading::instance()->SetActive(true);
    shown = game.Print("texts").ToJson();
    EXPECT_EQ(occurrences(shown, "请稍候"), 1) << shown;
    EXPECT_EQ(occurrences(shown, "正在连接服务器…"), 0) << shown;
}

TEST_F(Navigation, RewardsListWhatIsNotZeroAndRefreshThePurses) {
    Save().Set("gold", 777);
    // The zero diamonds get no entry, which leaves one child. The purse reads 777 and not 877:
    // showing rewards adds nothing to the save, it only brings the purse up to date with it.
    PopUpCongratulation::instance()->Show(Json::Object({{"diamond", 0}, {"gold", 100}}), true);
    game.Run("wait 1\n expect text Rewards x100\n expect text Gold/Value 777");
    EXPECT_EQ(World::Find("PopUpCongratulation/Stage/Rewards")->ChildCount(), 1);
}

TEST_F(Navigation, ABackTabTurnsBackOnePageAtATime) {
    const Ref<FormBase2> form = GUIManager2::formCurrent;
    form->tabObject = {SceneObject::Create("First"), SceneObject::Create("Second"), SceneObject::Create("Third")};
    FormBase2::changeTab(2);
    TopBar::backTab = 2;
    // backTab holds the index of the page to turn back from. From 2 the first call shows page 1
    // and leaves backTab at 1, the second shows page 0 and leaves 0; tabOpen is one higher each
    // time.
    for (const int page : {1, 0}) {
        TopBar::instance()->BackForm();
        EXPECT_EQ(form->tabOpen, page + 1);
        EXPECT_TRUE(form->tabObject[page]->IsActive()) << page;
        EXPECT_EQ(TopBar::backTab, page);
    }
    EXPECT_EQ(GUIManager2::formCurrent, form) << "the pages were turned without leaving the form";
}

TEST_F(Navigation, ADelayedRefreshShowsTheNewPurseOnlyWhenItsTimeComes) {
    Save().Set("gold", 4321);
    TopBar::instance()->RefreshResource(1.5f);
    game.Run("wait 1.3");
    // At 1.3 seconds the bar still holds the old figure although the save has changed; 0.4 more
    // passes the 1.5 asked for.
    EXPECT_NE(TopBar::instance()->getGold(), 4321);
    game.Run("wait 0.4\n expect text Gold/Value 4321");
    EXPECT_EQ(TopBar::instance()->getGold(), 4321);
}

TEST_F(Navigation, APopUpThatOpensByItselfTakesNoTouchForAMomentButOneOpenedByATapDoes) {
    // Opened by the game, not by a touch: a tap at once lands on it and does nothing.
    PopUpWarning::instance()->Show("a", "b");
    const Vec2 ok = UiQuery::ScreenBox(*World::Find("PopUpWarning/Frame/Body/Button_Ok")).Centre();
    // The script's y runs the opposite way to the screen box's, hence the subtraction.
    const std::string tapOk = Format("tap {} {}", RoundToInt(ok.x), kScreenHeight - RoundToInt(ok.y));
    game.Run(tapOk);
    EXPECT_TRUE(PopUpWarning::instance()->isOpened);
    game.Run("wait 0.4\n" + tapOk);
    EXPECT_FALSE(PopUpWarning::instance()->isOpened);

    // Opened by the player's own tap, it answers the next tap at once.
    game.Run("wait 0.5\n tap Quest-Daily-VideoGift-TopPlayer/Quest\n tap PopUpAchievements/Frame/Button_Close");
    // No wait stands between the two taps, so the stack is empty only if the close button answered
    // at once.
    EXPECT_TRUE(Menus().popUpStack.empty());
}

TEST_F(Navigation, WhatTheHomeOpensOnArrivalShowsOneAtATimeInItsOrder) {
    // Without this key the welcome is due again, and day 0 makes the daily gift due. The scene
    // must then be loaded anew, since these popups open on arrival.
    Save().Remove("displayedWelcome21");
    Save()["dailyReward"].Set("day", 0);
    game.Run("scene MainGUI\n until scene MainGUI\n wait 0.5");
    // Stops the test here if the count is wrong, because back() on an empty stack is undefined.
    ASSERT_EQ(Count(Menus().popUpStack), 1);
    EXPECT_EQ(Menus().popUpStack.back(), PopUpWarning::instance());
    EXPECT_EQ(Save()["dailyReward"]["day"].ToInt(), 0) << "the calendar claims the day when it shows";
    game.Run("tap PopUpWarning/Frame/Body/Button_Ok\n wait 0.5");
    // The calendar, with the day's gift over it.
    ASSERT_EQ(Count(Menus().popUpStack), 2);
    EXPECT_EQ(Menus().popUpStack.front(), PopUpDailyRewards::instance());
    EXPECT_EQ(Menus().popUpStack.back(), PopUpCongratulation::instance());
    EXPECT_NE(Save()["dailyReward"]["day"].ToInt(), 0);
}
