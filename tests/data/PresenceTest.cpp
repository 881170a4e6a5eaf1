/*
 * Runs the rules that depend on time passing or on an older version's save: the comeback reward
 * and its reminders, stamina regained while away, daily counters and compensation, with the debug
 * login beside them. The tests work on ConfigManager's static state, chiefly DATA_GAMESAVE, so a
 * test sets the fields it depends on before it calls. Time is moved with Clock::Advance or faked
 * through a stored date, and reminders are read back from the headless host's record.
 */
#include "engine/scene/Resources.h"
#include "host/headless/HeadlessHost.h"
#include "support/SmallGame.h"

namespace {

using CM = ConfigManager;

TEST(Comeback, TheTierIsTheLongestAbsenceReachedAndIsGrantedOnce) {
    LoadSmallGame(R"(Game: {pushNotification: {"1": {gold: 10}, "3": {gold: 30}, "7": {gold: 70}}})",
                  "{pushNotification: true, comebackReward: -1}");
    // Away for 4.5 days reaches the tiers of 1 and 3 days but not 7, so the reward is 30, not 10 +
    // 30. Half a day reaches no tier, and then both calls must return false.
    for (const auto& [daysAway, gold] : {std::pair{0.5, 0}, {3.0, 30}, {4.5, 30}, {40.0, 70}}) {
        SCOPED_TRACE(daysAway);
        CM::DATA_GAMESAVE.Set("gold", 0);
        CM::DATA_GAMESAVE.Set("lastLogin", Clock::UtcNow().AddDays(-daysAway).Ticks());
        // The flag lives in static state, so it is cleared to let each row stand for a new start
        // of the game.
        CM::checkedPushNotification = false;
        EXPECT_EQ(CM::CheckPushNotifications(), gold > 0);
        EXPECT_EQ(CM::RewardComeback(), gold > 0);
        EXPECT_FALSE(CM::RewardComeback());
        EXPECT_EQ(CM::GetCurrency(CurrencyType::gold), gold);
    }
    const std::vector<Notification>& reminders = HeadlessHost::Get().record.notifications;
    // Four checks leave one reminder for each of the three tiers, not a new set for each check.
    ASSERT_EQ(reminders.size(), 3u);
    EXPECT_EQ(reminders[1].title, "Special gift (tier 2)");
    EXPECT_EQ(reminders[1].delaySeconds, 3 * 86400);
}

TEST(Comeback, EveryDayCountIsReadBeforeAnyReminderIsScheduled) {
    const std::vector<Notification>& reminders = HeadlessHost::Get().record.notifications;
    LoadSmallGame(R"(Game: {pushNotification: {"1": {gold: 10}, "soon": {gold: 30}}})",
                  "{pushNotification: true, comebackReward: -1}");
    // "soon" is no number of days. The error must come before the sound tier "1" is scheduled, so
    // the count may not move.
    const size_t before = reminders.size();
    CM::checkedPushNotification = false;
    EXPECT_THROW(CM::CheckPushNotifications(), Error);
    EXPECT_EQ(reminders.size(), before);

    LoadSmallGame(R"(Game: {pushNotification: {"1": {gold: 10}}})", "{pushNotification: true, comebackReward: -1}");
    CM::checkedPushNotification = false;
    CM::CheckPushNotifications();
    ASSERT_EQ(reminders.size(), before + 1);
    const Notification& reminder = reminders.back();
    EXPECT_EQ(reminder.color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(reminder.hasSound && reminder.vibrates && reminder.lights);
    EXPECT_EQ(reminder.largeIcon, "");
    EXPECT_EQ(reminder.soundName, "");
    EXPECT_EQ(reminder.channel, "default");
    EXPECT_TRUE(reminder.actions.empty());
}

// The time of leaving never goes back, so the hours that the clock was set back are not paid for twice.
TEST(TimeAway, RestoresStaminaButAClockSetBackTakesNoneAndPaysNothingTwice) {
    LoadSmallGame("{}", "bosses: {Goku: {stamina: 0.5}}");
    ConfigManager manager;
    // Half an hour gives 0.1. After 600 minutes back, the next 600 only return to the time already
    // paid for, so stamina stays at 0.6 until the last 30 minutes.
    for (const auto& [minutes, stamina] : {std::pair{30, 0.6f}, {-600, 0.6f}, {600, 0.6f}, {30, 0.7f}}) {
        manager.OnFocus(false);
        Clock::Advance(TimeSpan::FromMinutes(minutes));
        manager.OnFocus(true);
        EXPECT_NEAR(CM::DATA_GAMESAVE["bosses"]["Goku"]["stamina"].ToFloat(), stamina, 1e-5);
    }
}

TEST(DailyRefresh, ZeroesTheCountersOnceADate) {
    LoadSmallGame();
    // The hours add up from row to row: 11 more stay within the date, 2 more pass midnight and
    // zero the counter, and a clock set back 48 hours refreshes nothing.
    for (const auto& [hours, count] : {std::pair{0, 0}, {11, 2}, {2, 0}, {-48, 2}}) {
        CM::DATA_GAMESAVE["refreshed"].Set("promo", 2);
        Clock::Advance(TimeSpan::FromHours(hours));
        CM::DailyRefresh(false);
        EXPECT_EQ(CM::DATA_GAMESAVE["refreshed"]["promo"].ToInt(), count) << hours;
    }
}

TEST(Compensation, RestoresAnOlderVersionsProgressOnceAndSurvivesAnUnreadableOne) {
    LoadSmallGame("Characters: {Goku: {}, Hulk: {}}",
                  "{gold: 5, bosses: {Goku: {exp: 500, upgrades: {Health: 1, Mana: 9}}}}");
    Resources::Override("Configs/GameSave.json", R"({"diamond": 0, "rep": 0, "accountExp": 0})");
    // The last argument stores the entry outside the prefix, as an older version's save. Text that
    // cannot be parsed must neither throw nor use up the one compensation.
    CM::SetStoreString("GameSave", "{broken", true, true);
    CM::TryCompensate();

    CM::SetStoreString("GameSave", R"({"gold": 100, "bosses": {"Hulk": {"unlocked": false},
        "Goku": {"unlocked": true, "exp": 20, "upgrades": {"Health": 4, "Mana": 2}}}})",
                       true, true);
    CM::TryCompensate();
    CM::TryCompensate();
    const Json save = StoredSave();
    // Gold is added once, 5 + 100, though the call is made twice. Experience and upgrade levels
    // are not added: the higher of both saves stays, such as 500 over 20.
    EXPECT_EQ(save["gold"].ToInt(), 105);
    EXPECT_EQ(save["titles"], Yaml("[Veteran]"));
    EXPECT_TRUE(save["bosses"]["Goku"]["unlocked"].ToBool());
    EXPECT_EQ(save["bosses"]["Goku"]["exp"].ToInt(), 500);
    EXPECT_EQ(save["bosses"]["Goku"]["upgrades"]["Health"].ToInt(), 4);
    EXPECT_EQ(save["bosses"]["Goku"]["upgrades"]["Mana"].ToInt(), 9);
    EXPECT_FALSE(save.ContainsKey("compensatedHero_20171227"));
}

TEST(DebugLogin, KnowsOnlyTheAccountsOfTheSettings) {
    EXPECT_EQ(CM::DebugLogin("", ""), -1);
    HeadlessHost::Get().settings.debugAccounts = {{"ann", "one"}, {"bob", "two"}};
    // The name is matched without regard to case but the password exactly. The second account
    // gives 1, and no match gives -1.
    EXPECT_EQ(CM::DebugLogin("BOB", "TWO"), -1);
    EXPECT_EQ(CM::DebugLogin("BOB", "two"), 1);
}

}  // namespace
