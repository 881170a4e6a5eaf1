/*
 * Drives the live main menu through the shared fixture: a test changes the save or the statics of
 * ConfigManager and GameManager, moves the scene on with scripts passed to game.Run, and then
 * checks widgets, the save in memory or the stored one. Changing the form or loading MainGUI again
 * is the usual trigger, since the screens take up the new state as they open. The notice tests
 * first wait until earlier notices have gone, because the two kinds share one place on screen.
 * Waits are picked to fall clearly before or after a timer, so a changed duration means working
 * out the waits after it again.
 */
#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "data/HeroSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/device/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQuery.h"
#include "galaxy/FormLanding.h"
#include "match/GameManager.h"
#include "menus/FactoryObject.h"
#include "menus/GUIManager2.h"
#include "menus/MenusFixture.h"
#include "menus/cards/CardHero.h"
#include "menus/cards/CardRank.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "menus/notices/AccExpNotification.h"
#include "menus/notices/CornerNotification.h"
#include "menus/popups/PopUpWarning.h"
#include "menus/settings/PopUpRateUs.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "progression/roster/FormHero.h"
#include "store/ListItem_Store.h"
#include "store/PopUpStore.h"
#include "support/SmallGame.h"
#include "support/TableEdit.h"

using Home = MenusFixture;

// A run is the pair of star system and planet, so both are set, and opening the galaxy has to
// leave both as they were.
TEST_F(Home, TheGalaxyButtonKeepsARunInProgress) {
    Save().Set("currentStarSystem", "PYRO");
    Save().Set("currentPlanet", "PYRO II");
    FormFight::OpenFormGalaxy2();
    EXPECT_EQ(Save()["currentStarSystem"].ToString(), "PYRO");
    EXPECT_EQ(Save()["currentPlanet"].ToString(), "PYRO II");
}

TEST_F(Home, TheGalaxyButtonLandsOnTheFirstPlanetOnlyWhileItsBossLives) {
    FormFight::OpenFormGalaxy2();
    EXPECT_EQ(Save()["currentPlanet"].ToString(), "");

    // Zero kills means the boss still lives, which is what lets the second call choose TERRA II;
    // the first call, made before this, had to choose nothing.
    ConfigManager::GetPlanetData("TERRA", "TERRA II").Set("bossKills", 0);
    // Starts from another place, so that reading "Landing Zone" below proves that the call wrote
    // it.
    Save().Set("playerLocation", "Boss");
    FormFight::OpenFormGalaxy2();
    EXPECT_EQ(Save()["currentPlanet"].ToString(), "TERRA II");
    EXPECT_EQ(Save()["playerLocation"].ToString(), "Landing Zone");
}

TEST_F(Home, VersusStaysLockedUntilItsPlanetOpensUnlessADeveloperPlays) {
    // Either an open planet or a developer's login is enough on its own to lift the lock; it shows
    // only when both are false.
    const struct {
        bool planetOpen, developer, locked;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& [planetOpen, developer, locked] : cases) {
        ConfigManager::GetPlanetData("PYRO", "PYRO III").Set("isUnlocked", planetOpen);
        ConfigManager::isLoggedInDebug = developer;
        // The form opens after the flags are set, because the lock picture is checked as it stands
        // once the form has opened.
        FormBase2::ChangeForm(FormFight::instance());
        game.Run("wait 0.5");
        EXPECT_EQ(World::Find("Button_Versus/Lock")->IsActiveSelf(), locked) << planetOpen << developer;
        EXPECT_TRUE(World::Find("Button_Arena/Closed")->IsActiveSelf()) << "arena entry stays switched off";
        // Called directly instead of through a tap, so the locked case tests that the method
        // itself refuses, not just that a lock is drawn over the button.
        FormFight::instance()->OpenFormVersus();
        game.Run("wait 0.5");
        if (locked) {
            EXPECT_EQ(World::Find("PopUpWarning/Frame/Body")->GetInChildren<Text>()->GetText(),
                      "降落在地球上 \"火人 III\" 去解锁.");
            // The popup has to go before the form is compared: a refused player is back on the
            // same form, not sent elsewhere.
            game.Run("tap Button_Ok\n wait 0.5");
            EXPECT_EQ(GUIManager2::formCurrent, FormFight::instance());
        } else {
            EXPECT_NE(GUIManager2::formCurrent, FormFight::instance());
        }
        // After a locked round FormFight is still the current form. Leaving it here makes the next
        // round open it again under its own flags.
        FormBase2::ChangeForm(FromMainMenu::instance());
        game.Run("wait 0.5");
    }
}

TEST_F(Home, ANewcomerIsWelcomedOnceAndTheMarkIsWritten) {
    // A missing mark is what makes the player a newcomer.
    Save().Remove("displayedWelcome21");
    game.Run("scene MainGUI\n until scene MainGUI\n wait 0.5\n expect text PopUpWarning/Frame/Title contains 欢迎来到");
    EXPECT_EQ(World::Find("PopUpWarning/Frame/Body")->GetInChildren<Text>()->GetText(),
              "你现在已经赢得了这个头衔 '<color=cyan>新人</color>'.");
    // Reads the stored save, since a mark kept only in memory would bring the welcome back at the
    // next start.
    EXPECT_TRUE(StoredSave()["displayedWelcome21"].ToBool());
    // The second load of the scene finds the mark, so no popup may come up.
    game.Run(
        "tap Button_Ok\n wait 0.5\n scene MainGUI\n until scene MainGUI\n wait 0.5\n expect inactive PopUpWarning");
}

TEST_F(Home, ASaleAskedForAfterALordsFightWaitsInTheQueue) {
    // Goes out to the fight form first, so that the change to the main menu is a real arrival and
    // not a change to the form already open.
    const auto arrive = [&] {
        FormBase2::ChangeForm(FormFight::instance());
        game.Run("wait 0.5");
        FormBase2::ChangeForm(FromMainMenu::instance());
        game.Run("wait 0.5");
    };
    ConfigManager::curPopUpSaleQueue = "ii";
    GameManager::showSalePopUp = true;
    // With sttPlanet at 0 an arrival only queues: each puts one "p" in front, so "ii" becomes
    // "pii" and then "ppii", while the request flag stays up.
    FormLanding::sttPlanet = 0;
    arrive();
    arrive();
    EXPECT_EQ(ConfigManager::curPopUpSaleQueue, "ppii") << "one more at every arrival";
    EXPECT_TRUE(GameManager::showSalePopUp);

    // With sttPlanet at 2 after a Galaxy game, the arrival settles the request instead: the queue
    // gains nothing, the flag falls, and gameTypeJustPlay goes back to Training.
    FormLanding::sttPlanet = 2;
    ConfigManager::gameTypeJustPlay = GameType::Galaxy;
    arrive();
    EXPECT_EQ(ConfigManager::curPopUpSaleQueue, "ppii");
    EXPECT_FALSE(GameManager::showSalePopUp);
    EXPECT_EQ(ConfigManager::gameTypeJustPlay, GameType::Training);
}

TEST_F(Home, ExperienceFragmentsComeFirstAndThoseNoLongerListedGo) {
    // The order of these keys matters as well as their presence, for the inventory has to begin
    // with exactly this sequence.
    const std::vector<std::string> listed = ConfigManager::CONFIG_Equips["fragExp"].Keys();
    ASSERT_FALSE(listed.empty());
    const Json misc = Save()["inventory"]["misc"];
    // A key of the same family that the table does not list must be dropped, while the hero
    // fragment below, which is of another kind, must keep its count of 3.
    misc.Set("fragExp_withdrawn", 5);
    misc.Set("heroFrag_Keeper", 3);
    // Makes sure that the first listed fragment is not owned, so the 0 expected below can only
    // come from the sorting that fills it in.
    if (misc.ContainsKey(listed.front())) misc.Remove(listed.front());
    game.Run("scene MainGUI\n until scene MainGUI\n wait 0.5");
    // Fetched anew instead of reusing misc, so the checks hold whether the scene reorders the
    // object or puts a new one in its place.
    const Json sorted = Save()["inventory"]["misc"];
    const std::vector<std::string> keys = sorted.Keys();
    // Stops the test here if there are too few keys, because the iterator range on the next line
    // would otherwise run past the end.
    ASSERT_GE(keys.size(), listed.size());
    EXPECT_EQ(std::vector(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(listed.size())), listed);
    EXPECT_EQ(sorted[listed.front()].ToInt(), 0) << "a listed fragment that is not owned shows as none";
    EXPECT_FALSE(sorted.ContainsKey("fragExp_withdrawn"));
    EXPECT_EQ(sorted["heroFrag_Keeper"].ToInt(), 3);
}

TEST_F(Home, ASecondStartWhileTheMatchLoadsIsRefused) {
    // This call fills GameManager::handedOver, and the match scene is not there yet when the next
    // start is asked for.
    Menus().StartGame(GameType::Versus, ConfigManager::baseMapIds.front());
    ASSERT_TRUE(GameManager::handedOver);
    // No fighters were named in the call, so neither side's stats may be filled in.
    EXPECT_FALSE(GameManager::handedOver->char0stats);
    EXPECT_FALSE(GameManager::handedOver->char1stats);
    // Comes before any game.Run, so the first start is still pending. If it were accepted, the
    // game type and the map id below would both read Training.
    Menus().StartGame(GameType::Training, "Training");
    EXPECT_EQ(GameManager::handedOver->gameType, GameType::Versus);
    EXPECT_EQ(ConfigManager::gameTypeJustPlay, GameType::Versus);
    EXPECT_EQ(GameManager::handedOver->mapId, ConfigManager::baseMapIds.front());
    // The accepted match still has to arrive: the refused call must not have stopped the loading.
    game.Run("until scene \"Main Ingame\"");
}

TEST_F(Home, TheArenaEntryIsClosedForGoodWhileTheSwitchIsOff) {
    // Checks the cover, the entry and the button's interactable flag together in both positions of
    // the switch, since a cover alone would leave the button tappable.
    for (const bool isEnabled : {false, true}) {
        ConfigManager::arenaEnabled = isEnabled;
        FormBase2::ChangeForm(FormFight::instance());
        game.Run("wait 0.1");
        EXPECT_EQ(World::Find("Button_Arena/Closed")->IsActiveSelf(), !isEnabled);
        EXPECT_EQ(World::Find("Button_Arena/Entry")->IsActiveSelf(), isEnabled);
        EXPECT_EQ(World::Find("Button_Arena")->Get<Button>()->interactable, isEnabled);
        FormBase2::ChangeForm(FromMainMenu::instance());
        game.Run("wait 0.6");
    }
}

TEST_F(Home, ANewDayBringsACubeAndANewMonthTheNextCalendar) {
    const Json reward = Save()["dailyReward"];
    // Empties the cube count and moves the gift stage off zero, so that both resets can be seen
    // later. On the same day the check must hand out nothing.
    Save()["gacha"].Set("gacha_daily", 0);
    Save().Set("videoGiftStage", 2);
    // Puts the player on the last calendar of the table, so that the next one has to wrap round to
    // index 0 instead of running off the end.
    reward.Set("indexRound", ConfigManager::CONFIG_DailyReward["dailyReward"].Count() - 1);
    FromMainMenu::instance()->CheckAttention();
    EXPECT_EQ(Save()["gacha"]["gacha_daily"].ToInt(), 0);

    // 2851200 seconds are 33 days, longer than any month, so both the day and the month change
    // whatever date the test starts on.
    game.Run("clock +2851200");
    FromMainMenu::instance()->CheckAttention();
    EXPECT_EQ(Save()["gacha"]["gacha_daily"].ToInt(), 1);
    EXPECT_EQ(Save()["videoGiftStage"].ToInt(), 0);
    EXPECT_EQ(reward["indexRound"].ToInt(), 0);
    // After 27 claims there is still something to call attention to, after 28 there is not.
    for (const int claims : {27, 28}) {
        reward.Set("dayAmount", claims);
        EXPECT_EQ(FromMainMenu::instance()->CheckAttentionDailyQuest(), claims == 27);
    }
}

TEST_F(Home, AClockSetBackBringsNoCubeAndStartsNoCalendar) {
    const Json reward = Save()["dailyReward"];
    // Brings the daily records up to the current date before the values below are set, so the
    // later check sees nothing but the clock going back.
    FromMainMenu::instance()->CheckAttention();
    Save()["gacha"].Set("gacha_daily", 0);
    reward.Set("dayAmount", 5);
    // Dates the last claim today, which lies ahead of the clock once it is turned back.
    reward.Set("day", FirebaseMP::GetServerTime().Day());
    // A Json value is a handle on shared data, as the Set calls on reward show. Without the clone
    // the comparison below would compare the object with itself.
    const Json before = reward.Clone();

    // The same 33 days, backwards. Day and month differ here too, so a check that only asked
    // whether the date is another one would wrongly give the cube.
    game.Run("clock -2851200");
    FromMainMenu::instance()->CheckAttention();
    EXPECT_EQ(Save()["gacha"]["gacha_daily"].ToInt(), 0);
    EXPECT_EQ(reward, before);
    EXPECT_FALSE(FromMainMenu::instance()->CheckAttentionDailyQuest());
}

TEST_F(Home, OnlyTheFormInUseOfAnAwakenedHeroIsListed) {
    for (const bool isAwakened : {true, false}) {
        Save()["bosses"]["GokuMaster"].Set("unlocked", isAwakened);
        // The lists do not follow the save on their own here; they are rebuilt by this call, after
        // the flag has changed.
        GUIManager2::RefreshListHero();
        // One flag moves both lists in opposite directions: GokuMaster is looked for in one, and
        // plain Goku in the other.
        EXPECT_EQ(Contains(GUIManager2::listHerosPowerDown, "GokuMaster"), isAwakened);
        EXPECT_EQ(Contains(GUIManager2::listHerosRareUp, "Goku"), !isAwakened);
    }
}

TEST_F(Home, ARankDecaysStepByStepUntilItsCardHides) {
    EditTables([&] { ConfigManager::CONFIG_Arena["time"].Set("expire", 60); });
    const Ref<CardRank> card =
        Template::PlaceText(
            "{Image: {}, CardRank: {imageRank: $self, timeCountDown: $Time}, children: [{name: Time, Text: {}}]}")
            ->Get<CardRank>();
    ArenaStats stats;
    stats.arenaId = "a";
    // With a step every 60 minutes, 150 minutes make two full steps and half of a third. Rank 2
    // falls to 0 and the card hides; rank 5 falls to 3 and it stays.
    stats.lastArenaEnded = FirebaseMP::GetServerTime().AddMinutes(-150);
    // Rank 5 comes last, so that the countdown read after the loop belongs to a card that is
    // showing.
    for (const int rank : {2, 5}) {
        stats.rank = rank;
        GUIManager2::ShowRankExpire(stats, card);
        EXPECT_EQ(card->IsActive(), rank == 5);
    }
    // 30 of the third step's 60 minutes are left, and the card counts one more than that.
    EXPECT_EQ(card->timeCountDown->GetText(), "0d 0h 31m ");
}

TEST_F(Home, TheRatingIsAskedForOnlyWhileSurveysAreLeft) {
    Save().Set("surveysLeft", 1);
    for (const bool opens : {true, false}) {
        // Open may refuse, and CloseLastPopUp tells whether there was a popup to close, so it both
        // checks and clears. The first round uses up the one survey left.
        PopUpRateUs::instance()->Open();
        EXPECT_EQ(Menus().CloseLastPopUp(), opens);
    }
}

TEST_F(Home, RatingOpensTheStorePageThanksAndNeverAsksAgain) {
    Save().Set("surveysLeft", 3);
    PopUpRateUs::instance()->Open();
    ASSERT_TRUE(PopUpRateUs::instance()->isOpened);
    PopUpRateUs::instance()->OnClickRate();
    EXPECT_EQ(game.GetHost().record.pages.back(), "market://details?id=com.brawlvane.arena");
    // The count goes from 3 straight to 0, not to 2: a rating ends the asking, and the stored save
    // has to know it.
    EXPECT_EQ(StoredSave()["surveysLeft"].ToInt(), 0);
    EXPECT_FALSE(PopUpRateUs::instance()->isOpened);
    game.Run("wait 0.5\n expect text PopUpWarning/Frame/Title contains 感谢你");
    PopUpRateUs::instance()->Open();
    EXPECT_FALSE(PopUpRateUs::instance()->isOpened);
}

TEST_F(Home, WaitingExperienceNoticesShowLatestFirst) {
    game.Run("until inactive AccExpNotification 120");
    // The last value is the time on screen, one second each. The first goes up at once while 2 and
    // 3 wait, and the newest waiting one is taken first: 1, 3, 2.
    for (const int exp : {1, 2, 3}) AccExpNotification::instance()->Show({AccountExpType::winGalaxy, 0, exp, 0, 1});
    // The extra tenth of a second carries each round past the change to the next notice.
    for (const int exp : {1, 3, 2}) game.Run(Format("expect text AccExpNotification/Exp \"+ {} EXP\"\n wait 1.1", exp));
    game.Run("until inactive AccExpNotification 1");
}

TEST_F(Home, ASecondCornerNoticeTakesTheTextsButNotTheFirstOnesTimer) {
    const Ref<CornerNotification> notice = CornerNotification::instance();
    notice->Show("FIRST", "成就解锁", 5);
    game.Run("wait 3");
    notice->Show("SECOND", "成就解锁", 5);
    // Counted from the first call, this looks at 4.5 seconds and the next line at 5.5. The first
    // timer ends at 5; one started by the second call would have lasted until 8.
    game.Run("expect text CornerNotification/Title SECOND\n wait 1.5\n expect active CornerNotification");
    game.Run("wait 1\n expect inactive CornerNotification");
}

namespace {

// Answers whether a piece of text can be read anywhere on screen. A part of a text is enough, so
// the piece must be one that no other visible text holds.
bool IsShown(std::string_view piece) {
    return std::ranges::any_of(UiQuery::VisibleTexts(),
                               [&](const Ref<Text>& text) { return Contains(text->PlainText(), piece); });
}

}  // namespace

TEST_F(Home, NoticesWaitUnderAnOpenPopUpAndForEachOtherAndMakeWayForOneThatOpens) {
    game.Run("until inactive AccExpNotification 120\n until inactive CornerNotification 10");
    // The popup opens before the notices are asked for, so neither of them gets a first moment on
    // screen.
    PopUpWarning::instance()->Show("欢迎", "内容");
    AccExpNotification::instance()->Show({AccountExpType::winGalaxy, 0, 7, 0, 3});
    CornerNotification::instance()->Show("FIRST", "成就解锁", 3);
    game.Run("wait 1");
    EXPECT_FALSE(IsShown("+ 7 EXP"));
    EXPECT_FALSE(IsShown("FIRST"));
    // Text alone would not give away a panel drawn with nothing in it, hence the look at its
    // alpha.
    EXPECT_EQ(World::Find("CornerNotification")->Get<UiGroup>()->alpha, 0) << "an empty panel in the corner";
    ASSERT_TRUE(Menus().CloseLastPopUp());

    // They share one place, so the second waits, unseen, until the first has gone.
    game.Run("wait 1");
    EXPECT_TRUE(IsShown("+ 7 EXP"));
    EXPECT_FALSE(IsShown("FIRST"));
    EXPECT_EQ(World::Find("CornerNotification")->Get<UiGroup>()->alpha, 0);
    // 3.6 seconds after the popup closed, the 3 seconds of the experience notice are over and the
    // corner notice has begun its own 3.
    game.Run("wait 2.6");
    EXPECT_FALSE(IsShown("+ 7 EXP"));
    EXPECT_TRUE(IsShown("FIRST"));

    // The corner notice still has over two seconds to run here, so going inactive within one
    // second shows that the popup drove it out.
    PopUpWarning::instance()->Show("奖励", "内容");
    game.Run("until inactive AccExpNotification 1\n until inactive CornerNotification 1");
}

// A lesson's skip button lies where the notices show, in the top bar's middle.
TEST_F(Home, NoticesWaitWhileALessonRunsAStep) {
    game.Run("until inactive AccExpNotification 120\n until inactive CornerNotification 10");
    const Ref<TutorialManagerGUI> lessons = TutorialManagerGUI::instance();
    // The id and the switch together stand in for a running step, without starting a real lesson
    // from the table.
    lessons->currentTutId = "E5";
    lessons->SetOn(true);
    AccExpNotification::instance()->Show({AccountExpType::winGalaxy, 0, 7, 0, 3});
    CornerNotification::instance()->Show("FIRST", "成就解锁", 3);
    game.Run("wait 1");
    EXPECT_FALSE(IsShown("+ 7 EXP"));
    EXPECT_FALSE(IsShown("FIRST"));

    // Both halves are undone. A lesson that is switched off but keeps its id is asleep, not over.
    lessons->SetOn(false);
    lessons->currentTutId.clear();
    game.Run("wait 1");
    EXPECT_TRUE(IsShown("+ 7 EXP")) << "it waited, and was not dropped";

    // One on screen when a step starts goes back to waiting, and comes back for its whole time.
    lessons->currentTutId = "E6";
    // The experience notice has been up for about one of its 3 seconds when this step starts.
    lessons->SetOn(true);
    game.Run("wait 1");
    EXPECT_FALSE(IsShown("+ 7 EXP"));
    lessons->SetOn(false);
    lessons->currentTutId.clear();
    // The corner notice, which waited too, may take its turn first.
    game.Run("until shown \"+ 7 EXP\" 5");
}

TEST_F(Home, ACornerNoticeOnScreenGivesWayToAStepAndComesBackForItsWholeTime) {
    game.Run("until inactive AccExpNotification 120\n until inactive CornerNotification 10");
    const Ref<TutorialManagerGUI> lessons = TutorialManagerGUI::instance();
    CornerNotification::instance()->Show("FIRST", "成就解锁", 3);
    game.Run("wait 1");
    ASSERT_TRUE(IsShown("FIRST"));

    lessons->currentTutId = "E5";
    lessons->SetOn(true);
    game.Run("wait 0.5");
    EXPECT_FALSE(IsShown("FIRST"));
    EXPECT_EQ(World::Find("CornerNotification")->Get<UiGroup>()->alpha, 0) << "nothing of it over the step";

    // Its first timer would have run out a second after the step.
    lessons->SetOn(false);
    // The notice had been up for one second and the step took half of one, so 1.5 seconds of the
    // first showing would be left at this point.
    lessons->currentTutId.clear();
    game.Run("wait 0.5");
    EXPECT_TRUE(IsShown("FIRST")) << "it waited, and was not dropped";
    // This reaches 2.5 seconds after the step and 4 after the first showing, so only a timer
    // started afresh for the full 3 seconds can keep the notice up.
    game.Run("wait 2");
    EXPECT_TRUE(IsShown("FIRST"));
    game.Run("until inactive CornerNotification 2");
}

TEST_F(Home, ANoticeStillWaitingWhenTheSceneChangesShowsInTheNextMenus) {
    game.Run("until inactive AccExpNotification 120\n until inactive CornerNotification 10");
    // Shown first, so it holds the place while the experience notice waits behind it: one seen and
    // one unseen when the scene changes.
    CornerNotification::instance()->Show("FIRST", "成就解锁", 5);
    AccExpNotification::instance()->Show({AccountExpType::winGalaxy, 0, 7, 0, 5});
    game.Run("wait 1");
    ASSERT_TRUE(IsShown("FIRST"));
    ASSERT_FALSE(IsShown("+ 7 EXP"));

    game.Run("scene MainGUI\n until scene MainGUI\n wait 1");
    EXPECT_TRUE(IsShown("+ 7 EXP"));
    EXPECT_FALSE(IsShown("FIRST")) << "the one already seen comes back";

    // Both wait under a popup; in the next menus they still take turns.
    game.Run("until inactive AccExpNotification 10");
    // With the popup open neither notice is shown, so both are still owed to the player when the
    // scene is loaded again.
    PopUpWarning::instance()->Show("欢迎", "内容");
    CornerNotification::instance()->Show("SECOND", "成就解锁", 2);
    AccExpNotification::instance()->Show({AccountExpType::winGalaxy, 0, 9, 0, 2});
    game.Run("wait 1\n scene MainGUI\n until scene MainGUI\n wait 1");
    // Which of the two goes first is left open. The test notes it and asks only that they
    // alternate.
    const bool experienceFirst = IsShown("+ 9 EXP");
    // Not equal, for two booleans, means exactly one: both at once and neither both fail.
    EXPECT_NE(experienceFirst, IsShown("SECOND")) << "one at a time";
    // Each lasts 2 seconds, so after this wait the roles must have changed: the one seen first is
    // gone and the other is up.
    game.Run("wait 2");
    EXPECT_NE(experienceFirst, IsShown("+ 9 EXP"));
    EXPECT_NE(!experienceFirst, IsShown("SECOND"));
    game.Run("until inactive AccExpNotification 5\n until inactive CornerNotification 5");
}

// The one place that no screen uses is the middle of the top bar, between its buttons and the purses.
TEST_F(Home, TheSaleTagHangsUnderTheDiamondPurseWithinTheBarTouchingNeither) {
    // Switched on by hand, so the layout is measured whether or not a bonus is running.
    World::Find("TopBar/Bonus")->SetActive(true);
    game.Run("wait 0.1");
    const Box tag = UiQuery::ScreenBox(*World::Find("TopBar/Bonus"));
    const Box purse = UiQuery::ScreenBox(*World::Find("TopBar/Diamond"));
    const Box bar = UiQuery::ScreenBox(*World::Find("TopBar/Plate"));
    // Screen boxes count y upward.
    EXPECT_LT(tag.max.y, purse.min.y);
    // Strict like the comparison before it: a tag that merely touched the edge of the purse or of
    // the bar would fail.
    EXPECT_GT(tag.min.y, bar.min.y);
    // Under the purse, not beside it: the tag lies within the purse's width.
    EXPECT_GE(tag.min.x, purse.min.x);
    EXPECT_LE(tag.max.x, purse.max.x);
}

TEST_F(Home, NoticesCoverNoControlAndNoTextOfAnyScreen) {
    game.Run("until inactive AccExpNotification 120\n until inactive CornerNotification 10");
    // Measures the notice where it stands now, so it must be called while that notice is up. An
    // overlap of zero area lets edges touch.
    const auto expectClear = [](const char* notice, const std::string& screen) {
        const Box place = UiQuery::ScreenBox(*World::Find(notice));
        for (const Ref<SceneObject>& control : UiQuery::Tappable()) {
            EXPECT_EQ(Overlap(place, UiQuery::ScreenBox(*control)).Area(), 0) << notice << " over " << control->Path();
        }
        for (const Ref<Text>& text : UiQuery::VisibleTexts()) {
            // The notice's own texts lie inside its box and would always overlap, so they are
            // passed over by their path.
            if (text->Object()->Path().find(notice) != std::string::npos) continue;
            EXPECT_EQ(Overlap(place, UiQuery::ScreenBox(*text->Object())).Area(), 0)
                << notice << " over " << text->Object()->Path() << " on " << screen;
        }
    };
    for (const char* screen : {"FromMainMenu", "FormCube", "FormHero", "FormFight", "FormGalaxys", "FormChapter"}) {
        FormBase2::ChangeForm(World::Find(std::string("Forms/") + screen)->Get<FormBase2>());
        game.Run("wait 0.5");
        CornerNotification::instance()->Show("徽章收藏家 III", "成就解锁", 1);
        game.Run("wait 0.4");
        expectClear("CornerNotification", screen);
        AccExpNotification::instance()->Show({AccountExpType::winGalaxy, 0, 120, 0, 1});
        // The corner notice has 0.6 of its 1 second left when the other is asked for. After 1.3
        // seconds that one is about 0.7 seconds into its own, so it is measured while up.
        game.Run("wait 1.3");
        expectClear("AccExpNotification", screen);
        // Clears the place before the next form, or the next corner notice would have to wait and
        // be measured unseen.
        game.Run("until inactive AccExpNotification 2");
    }
}

TEST_F(Home, TheRatingWaitsUntilTheNoticeBeforeItHasGone) {
    game.Run("until inactive AccExpNotification 120");
    Save().Set("surveysLeft", 1);
    CornerNotification::instance()->Show("FIRST", "成就解锁", 2);
    // Asked for while the notice is up, the rating is put off and not dropped: it opens below
    // without a second call.
    PopUpRateUs::instance()->Open();
    game.Run("wait 1");
    EXPECT_FALSE(PopUpRateUs::instance()->isOpened);
    game.Run("until inactive CornerNotification 2\n wait 0.1");
    EXPECT_TRUE(PopUpRateUs::instance()->isOpened);
}

TEST_F(Home, NoSettingAndNoTestBuildMeansNoDebugTools) {
    Template::PlaceText("{name: Keypad, TestManager: {}}");
    // Types 0 to 9 twice with no access code set and no test build switched on; no entry may
    // unlock anything.
    for (int digit = 0; digit < 20; ++digit) game.Run(Format("call Keypad OnClickSecretButton({})", digit % 10));
    EXPECT_FALSE(ConfigManager::isLoggedInDebug);
}

TEST_F(Home, TheKeypadUnlocksOnlyForTheWholeCodeFromItsFirstDigit) {
    const std::string code = "3141592653589793";
    game.GetHost().settings.debugAccessCode = code;
    // The code in the settings and the test build are both in place here, in contrast to the test
    // before.
    game.Run("call TestBuild SetActive(true)");
    const struct {
        std::string typed;
        bool unlocks;
    } cases[] = {
        {code, true},
        {"313" + code, true},  // "313" is in no place of the code: the entry starts over with the next digit
        {"59" + code, false},  // "59" is, so the code's first digit ends it, and the rest falls one short
    };
    // In the third case the 3 that spoils the entry "593" is thrown away with it. What follows is
    // 15 of the 16 digits, a true part of the code but not the whole.
    for (const auto& [typed, unlocks] : cases) {
        // The flag is static and the first case raises it, so each case has to lower it again.
        ConfigManager::isLoggedInDebug = false;
        game.Run("set save debugLogin -1");
        // A new keypad for every case starts with an empty entry, so digits typed before cannot
        // count towards this one.
        const Ref<SceneObject> keypad = Template::PlaceText(
            "{name: Keypad, TestManager: {btnDebugMenu: $Menu}, children: [{name: Menu, active: false}]}");
        for (const char digit : typed) game.Run(Format("call Keypad OnClickSecretButton({})", digit));
        EXPECT_EQ(ConfigManager::isLoggedInDebug, unlocks) << typed;
        EXPECT_EQ(keypad->IsActiveSelf(), !unlocks) << typed;
        EXPECT_EQ(keypad->Find("Menu")->IsActiveSelf(), unlocks) << typed;
        EXPECT_EQ(Save().Get("debugLogin", -1).ToInt(), unlocks ? 0 : -1) << typed;
        keypad->Destroy();
        game.Run("wait 0.1");
        if (unlocks) {
            EXPECT_EQ(StoredSave().Get("debugLogin", -1).ToInt(), 0) << "the unlock is written";
        }
    }
}

TEST_F(Home, MakesTheHeroesCardsAheadAFrameAtATimeAndOpeningTheScreenShowsThem) {
    const std::vector<Ref<FactoryObject>> factories = FormHero::instance()->Object()->GetAllInChildren<FactoryObject>();
    // Several factories live under the form; the one wanted is known by its pattern object, which
    // carries a CardHero.
    const auto found = std::ranges::find_if(factories, [](const Ref<FactoryObject>& factory) {
        return static_cast<bool>(factory->componentBase->Get<CardHero>());
    });
    ASSERT_NE(found, factories.end());
    const Ref<FactoryObject> cards = *found;
    const size_t heroes = GUIManager2::listHerosRareUp.size();
    // Throws away the cards already made, so the making can be watched from the start.
    cards->DestroyAll();
    game.Run("wait 0.05");
    EXPECT_LT(cards->listComponents.size(), heroes) << "not all on one frame";
    game.Run("wait 2");
    // Keeps the objects themselves, not just their number, so that it can be told later whether
    // opening reused them.
    const std::vector<Ref<SceneObject>> made = cards->listComponents;
    ASSERT_EQ(made.size(), heroes);
    EXPECT_TRUE(std::ranges::none_of(made, [](const Ref<SceneObject>& card) { return card->IsActive(); }));

    FromMainMenu::OpenFormHero();
    game.Run("wait 0.5");
    // The same objects in the same order: opening the screen showed the waiting cards and made no
    // new ones.
    EXPECT_EQ(cards->listComponents, made);
    std::vector<std::string> shown;
    for (const Ref<CardHero>& card : FormHero::instance()->cardHero) {
        EXPECT_TRUE(card->IsActive()) << card->idHero;
        shown.push_back(card->idHero);
    }
    // Sorted as a copy, since the order on screen is not under test and GUIManager2's own list
    // must stay as it is.
    std::vector<std::string> all = GUIManager2::listHerosRareUp;
    std::ranges::sort(shown);
    std::ranges::sort(all);
    EXPECT_EQ(shown, all);
}

TEST_F(Home, MakesTheRowsThatTheStoreOpensWithAheadAndOpeningItShowsThem) {
    // Collects the rows afresh at each call, which lets the set before opening be compared with
    // the set after.
    const auto rows = [] { return PopUpStore::instance()->Object()->GetAllInChildren<ListItem_Store>(); };
    game.Run("wait 3");
    const std::vector<Ref<ListItem_Store>> ahead = rows();
    FromMainMenu::OpenPopUpStore();
    game.Run("wait 0.5");
    int shown = 0;
    for (const Ref<ListItem_Store>& row : rows()) {
        // Rows that stay hidden, and items that are not named as rows, say nothing about what the
        // player waited for.
        if (!row->IsActive() || !row->Object()->Name().starts_with("Row_")) continue;
        ++shown;
        EXPECT_NE(std::ranges::find(ahead, row), ahead.end()) << row->Object()->Name() << " was copied as it opened";
    }
    // Without a shown row the loop would have passed having checked nothing.
    EXPECT_GT(shown, 0);
}

TEST_F(Home, AsksAheadForThePicturesOfTheScreensItLeadsToWhileThePlayerStays) {
    const Texture& portrait =
        ConfigManager::GetHeroSprite(ConfigManager::baseHeroIds.front(), HeroSprite::Portrait)->GetTexture();
    const Texture& storeItem = ConfigManager::itemIcons.begin()->second->GetTexture();
    // The fight button's screen, whose posters came in only after its fade.
    const std::vector<Ref<Image>> modeImages = FormFight::instance()->Object()->GetAllInChildren<Image>();
    const auto poster =
        std::ranges::find_if(modeImages, [](const Ref<Image>& image) { return image->Object()->Name() == "Poster"; });
    ASSERT_NE(poster, modeImages.end());
    const Texture& modePoster = (*poster)->GetSprite()->GetTexture();
    // Textures are matched by address. The request holds a weak pointer, and one whose texture is
    // gone locks to null and so matches nothing.
    const auto isAsked = [](const std::vector<Texture::Ahead>& asked, const Texture& texture) {
        return std::ranges::any_of(asked,
                                   [&](const Texture::Ahead& one) { return one.texture.lock().get() == &texture; });
    };
    // Taking the list also empties it, so each call covers only the time since the last one. To
    // ask about several textures, take it once, as is done below.
    const auto asks = [&](const Texture& texture) { return isAsked(Texture::TakeAskedAhead(), texture); };
    // Drops what was asked for while the fixture was starting.
    Texture::TakeAskedAhead();
    game.Run("wait 1");
    const std::vector<Texture::Ahead> asked = Texture::TakeAskedAhead();
    EXPECT_TRUE(isAsked(asked, portrait));
    EXPECT_TRUE(isAsked(asked, storeItem));
    EXPECT_TRUE(isAsked(asked, modePoster));
    // Again only when the copies might otherwise be let go as idle, and never from another screen.
    game.Run("wait 20");
    // About 21 seconds in there is no repeat yet; the next look, at about 31, must find one.
    EXPECT_FALSE(asks(portrait));
    game.Run("wait 10");
    EXPECT_TRUE(asks(portrait));
    FromMainMenu::OpenFormHero();
    // Longer than the time between two repeats, so the silence means that the other screen stops
    // them.
    game.Run("wait 40");
    EXPECT_FALSE(asks(portrait));
    FormBase2::HomeForm();
    game.Run("wait 1.5");
    EXPECT_TRUE(asks(portrait));
}

TEST_F(Home, AMatchStartedFromTheMenusKeepsNothingOfTheLastOne) {
    // Every field set here is given a value that a fresh start must not show, so whatever leaks
    // through can be seen below.
    MatchSetUp setUp;
    setUp.mapId = "Map0_2";
    setUp.char1Handicap = 0.5f;
    setUp.aiLevel = 4;
    setUp.canUseSkill2 = 1;
    setUp.isSystemBoss = setUp.systemBossWeakened = setUp.isPlanetBoss = true;
    setUp.teamHeroIndex = 2;
    setUp.currentIntroMapIndex = 1;
    setUp.fixedRewards = {{{"gold", 10}}};
    GameManager::handedOver = setUp;
    game.Run("scene \"Main Ingame\"\n until scene \"Main Ingame\"\n wait 3");
    // The match has taken the set-up over: it is read through SetUp() now, and the hand-over slot
    // is empty again.
    EXPECT_EQ(GameManager::SetUp().aiLevel, 4);
    EXPECT_FALSE(GameManager::handedOver);
    // This one lives outside the set-up, so replacing the set-up would not clear it; starting a
    // match has to do so itself.
    GameManager::aiPowerRating = 900;
    game.Run("scene MainGUI\n until scene MainGUI");
    Menus().StartGame(GameType::Versus, "");
    ASSERT_TRUE(GameManager::handedOver);
    setUp = *GameManager::handedOver;

    EXPECT_EQ(setUp.mapId, "");
    EXPECT_EQ(setUp.char1Handicap, 1);
    EXPECT_EQ(setUp.aiLevel, -1);
    EXPECT_EQ(setUp.canUseSkill2, -1);
    EXPECT_FALSE(setUp.isSystemBoss || setUp.systemBossWeakened || setUp.isPlanetBoss);
    EXPECT_EQ(setUp.teamHeroIndex, -1);
    EXPECT_EQ(setUp.currentIntroMapIndex, -1);
    EXPECT_FALSE(setUp.fixedRewards);
    EXPECT_EQ(GameManager::aiPowerRating, -1);
}
