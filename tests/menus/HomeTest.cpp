#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenusFixture.h"
#include "menus/cards/CardRank.h"
#include "menus/home/FormFight.h"
#include "menus/home/FromMainMenu.h"
#include "menus/notices/AccExpNotification.h"
#include "menus/settings/PopUpRateUs.h"

using Home = MenusFixture;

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

    ConfigManager::GetPlanetData("TERRA", "TERRA II").Set("bossKills", 0);
    Save().Set("playerLocation", "Boss");
    FormFight::OpenFormGalaxy2();
    EXPECT_EQ(Save()["currentPlanet"].ToString(), "TERRA II");
    EXPECT_EQ(Save()["playerLocation"].ToString(), "Landing Zone");
}

TEST_F(Home, TheArenaEntryIsClosedForGoodWhileTheSwitchIsOff) {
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
    Save()["gacha"].Set("gacha_daily", 0);
    Save().Set("videoGiftStage", 2);
    reward.Set("indexRound", ConfigManager::CONFIG_DailyReward["dailyReward"].Count() - 1);
    FromMainMenu::instance()->CheckAttention();
    EXPECT_EQ(Save()["gacha"]["gacha_daily"].ToInt(), 0);

    game.Run("clock +2851200");
    FromMainMenu::instance()->CheckAttention();
    EXPECT_EQ(Save()["gacha"]["gacha_daily"].ToInt(), 1);
    EXPECT_EQ(Save()["videoGiftStage"].ToInt(), 0);
    EXPECT_EQ(reward["indexRound"].ToInt(), 0);
    for (const int claims : {27, 28}) {
        reward.Set("dayAmount", claims);
        EXPECT_EQ(FromMainMenu::instance()->CheckAttentionDailyQuest(), claims == 27);
    }
}

TEST_F(Home, OnlyTheFormInUseOfAnAwakenedHeroIsListed) {
    for (const bool isAwakened : {true, false}) {
        Save()["bosses"]["GokuMaster"].Set("unlocked", isAwakened);
        GUIManager2::RefreshListHero();
        EXPECT_EQ(Contains(GUIManager2::listHerosPowerDown, "GokuMaster"), isAwakened);
        EXPECT_EQ(Contains(GUIManager2::listHerosRareUp, "Goku"), !isAwakened);
    }
}

TEST_F(Home, ARankDecaysStepByStepUntilItsCardHides) {
    ConfigManager::CONFIG_Arena["time"].Set("expire", 60);
    const Ref<CardRank> card =
        Template::PlaceText(
            "{Image: {}, CardRank: {imageRank: $self, timeCountDown: $Time}, children: [{name: Time, Text: {}}]}")
            ->Get<CardRank>();
    ArenaStats stats;
    stats.arenaId = "a";
    stats.lastArenaEnded = FirebaseMP::GetServerTime().AddMinutes(-150);
    for (const int rank : {2, 5}) {
        stats.rank = rank;
        GUIManager2::ShowRankExpire(stats, card);
        EXPECT_EQ(card->IsActive(), rank == 5);
    }
    EXPECT_EQ(card->timeCountDown->GetText(), "0d 0h 31m ");
}

TEST_F(Home, TheRatingIsAskedForOnlyWhileSurveysAreLeft) {
    Save().Set("surveysLeft", 1);
    for (const bool opens : {true, false}) {
        PopUpRateUs::instance()->Open();
        EXPECT_EQ(Menus().CloseLastPopUp(), opens);
    }
}

TEST_F(Home, WaitingExperienceNoticesShowLatestFirst) {
    game.Run("until inactive AccExpNotification 120");
    for (const int exp : {1, 2, 3}) AccExpNotification::instance()->Show({AccountExpType::winGalaxy, 0, exp, 0, 1});
    for (const int exp : {1, 3, 2}) game.Run(Format("expect text AccExpNotification/Exp \"+ {} EXP\"\n wait 1.1", exp));
    game.Run("until inactive AccExpNotification 1");
}

TEST_F(Home, NoSettingAndNoTestBuildMeansNoDebugTools) {
    Template::PlaceText("{name: Keypad, TestManager: {}}");
    for (int digit = 0; digit < 20; ++digit) game.Run(Format("call Keypad OnClickSecretButton({})", digit % 10));
    EXPECT_FALSE(ConfigManager::isLoggedInDebug);
}
