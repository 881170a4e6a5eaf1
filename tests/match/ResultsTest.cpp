/*
 * Plays matches to their end in a driven game and checks what follows: the rewards paid, the wins
 * and losses booked, an emblem's flight, the scoreboard's advert turn, the revive offer, the next
 * Versus bout and the combo. The fixture's Begin starts a fight with fixed ratings and reward
 * rates, Fell brings a fighter down, and scripted commands then tap through the screens that come
 * up. Rates, tables and the save are static state of ConfigManager, and Begin writes over some of
 * them, so a test sets its own values after Begin and before the fall whose results it looks at.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/storage/KeyValueStore.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/effects/Emblem.h"
#include "match/results/MatchRewards.h"
#include "match/results/PopUpReviveAP.h"
#include "match/results/ScoreBoard.h"
#include "store/AdmobManager.h"
#include "support/DrivenGame.h"
#include "support/Frames.h"
#include "support/HandOver.h"
#include "support/SmallGame.h"
#include "support/TableEdit.h"

namespace {

// googletest builds a new fixture for each test, so `game` is constructed from the veteran save
// each time, while the cases looped over within one test share one game and one save.
class Results : public testing::Test {
protected:
    /// A running fight in which nobody acts, under round reward rates: a galaxy win's base is 300 gold.
    /// With an emblem id the enemy wears that emblem at level 2.
    GameManager& Begin(GameType type, const std::string& enemyEmblem = "") {
        // Tests that call Begin in a loop end each pass back in MainGUI, so this wait suits the
        // first call and later ones alike.
        game.Run("until scene MainGUI");
        Save().Set("currentNodeGID", "1");
        Save().Set("currentNodeId", "Node");
        // Hulk becomes char0, the player's side, and Thor char1, which the tests rely on: felling
        // char1 is a win and felling char0 a loss.
        MatchSetUp setUp =
            HandOver(type, {HeroStats::GetPlayerHeroStats("Hulk", type)},
                     {HeroStats::GetLinearHeroStats("Thor", type, "Hulk", nullptr, 1, 0, 0)}, false, "Map0_2");
        setUp.selectedStarSystem = "TERRA";
        setUp.selectedPlanet = "TERRA II";
        setUp.teamHeroIndex = 0;
        // The first bout; a win raises the index to 2, as the Versus tests expect.
        setUp.versusGameIndex = 1;
        setUp.versusHeroIds = GameManager::InitVersusHeroIds();
        if (!enemyEmblem.empty()) setUp.char1stats->emblemStats = EmblemStats(enemyEmblem, 2);
        GameManager::handedOver = setUp;
        game.Run("scene \"Main Ingame\"");
        // A loaded scene is not yet a running fight, so wait for the flag before touching the
        // instance and its fighters.
        game.GetDriver().Until([] { return GameManager::isGameStarted; });

        GameManager& match = *GameManager::instance();
        match.OnAuto2Clicked(false);
        // Equal ratings leave the rating factor at 0, so amounts are neither raised nor lowered
        // until a test changes enPR.
        match.enPR = match.myPR = 500;
        match.char0->heroStats->finalStats[HeroStatId::ExpRate] = 1;
        GameManager::aiPowerRating = 500;
        ConfigManager::maxAIPowerRating = 1000;
        ConfigManager::rewardGalaxyMaxGold = 400;
        ConfigManager::rewardGalaxyMinGold = 100;
        // Reputation follows from the gold: 240 gold gives 240 * 0.05 = 12, and a node's first win
        // doubles only the reputation, 360 * 0.05 * 2 = 36.
        ConfigManager::rewardRepPerGold = 0.05f;
        ConfigManager::galaxyFirstKillRewardMult = 2;
        ConfigManager::goldCostMult_GalaxyReviveAP = 1;
        ConfigManager::expDifRate = 0.001f;
        ConfigManager::myVIPBenefit = {};
        // Experience for a win starts from this: 100 between equals, 100 * 1.5 = 150 against the
        // stronger rival and 100 * 0.5 = 50 against the weaker one.
        EditTables([&] { ConfigManager::CONFIG_Game["reward"].Set("baseWin", 100); });
        return match;
    }
    // Only the health is set; the two frames let the match find the fighter down and begin its own
    // ending.
    void Fell(const Ref<BaseCharacter>& fighter) {
        fighter->SetHealth(0);
        RunFrames(2);
    }
    // The tests write to the live save through this returned copy, `Save().Set(...)`, so copies of
    // a Json must share their data. What has reached storage is read with StoredSave instead.
    static Json Save() { return ConfigManager::DATA_GAMESAVE; }
    /// Gold, reputation, fragments, green cubes and account experience in the save.
    static std::vector<int> Balances() {
        const Json save = Save();
        // The order must match the ids and the expected columns of the payment test, which
        // compares them by index.
        return {save["gold"].ToInt(), save["rep"].ToInt(), save["frag_destiny"].ToInt(),
                save["gacha"]["gacha_green"].ToInt(), RoundToInt(save["accountExp"].ToFloat())};
    }

    DrivenGame game{{.save = kVeteranSave}};
};

}  // namespace

// Writes each row's outcome into one running match and calls MatchRewards directly, so no fighter
// has to fall. The Earn methods are called only for won Galaxy and Versus rows; the other rows
// show what is paid without them, which is experience alone.
TEST_F(Results, EachKindOfMatchPaysByItsOwnRule) {
    struct Case {
        GameType type;
        bool won, firstWin;
        float enemyRating;
        // What versusGameIndex holds when the rewards are worked out. Among the Versus rows, 2 and
        // 5 bring a green cube and 3 does not.
        int raisedBout;
        int gold, rep, fragments, cubes, exp;
    };
    using enum GameType;
    // A rival 1000 stronger gives a factor of 0.5, and one 100 weaker -0.5.
    const Case cases[] = {
        {Galaxy, true, false, 500, 0, 240, 12, 0, 0, 100}, {Galaxy, true, true, 1500, 0, 360, 36, 0, 0, 150},
        {Galaxy, true, false, 400, 0, 120, 6, 0, 0, 50},   {Galaxy, false, false, 500, 0, 0, 0, 0, 0, 10},
        {Versus, true, false, 500, 2, 0, 0, 20, 1, 100},   {Versus, true, false, 500, 3, 0, 0, 20, 0, 100},
        {Versus, true, false, 500, 5, 0, 0, 20, 1, 100},   {Scanned, true, false, 500, 0, 0, 0, 0, 0, 100},
        {Arena, false, false, 1500, 0, 0, 0, 0, 0, 15},
    };
    GameManager& match = Begin(Galaxy);
    for (const Case& row : cases) {
        GameManager::instance()->setUp.gameType = row.type;
        GameManager::instance()->setUp.versusGameIndex = row.raisedBout;
        // The winner, the first-win flag and the rating are written after NewGame, so that nothing
        // it resets can undo them.
        match.NewGame();
        match.gameWinner = row.won ? 0 : 1;
        match.isFirstTimeWinThisNode = row.firstWin;
        match.enPR = row.enemyRating;
        // The save carries on from row to row, so only the difference from here belongs to this
        // row.
        const std::vector<int> before = Balances();
        MatchRewards rewards(match);
        if (row.won && row.type == Galaxy) rewards.EarnGalaxy();
        if (row.won && row.type == Versus) rewards.EarnVersus();
        rewards.Pay();

        const std::vector expected{row.gold, row.rep, row.fragments, row.cubes, row.exp};
        // `listed` comes from the match's reward list and `paid` from the save, so a reward shown
        // but not booked, or booked but not shown, fails the row.
        std::vector<int> listed, paid;
        for (const char* id : {"gold", "rep", "frag_destiny", "gacha_green", "exp"})
            listed.push_back(RoundToInt(match.rewardItems.Get(id, 0).ToFloat()));
        for (size_t i = 0; i < before.size(); ++i) paid.push_back(Balances()[i] - before[i]);
        // `row` refers into the array, so the pointer difference is its index.
        EXPECT_EQ(listed, expected) << "case " << &row - cases;
        EXPECT_EQ(paid, expected) << "case " << &row - cases;
    }
}

// SaveOnceAfter holds the write back until its function returns: inside, the stored gold is still
// the old amount although 5 has been added, and afterwards it is 5 higher.
TEST_F(Results, NothingOfABookingIsStoredUntilAllOfItIs) {
    game.Run("until scene MainGUI");
    const int gold = StoredSave()["gold"].ToInt();
    ConfigManager::SaveOnceAfter([&] {
        ConfigManager::AddCurrency(CurrencyType::gold, 5, true, ItemSource::GalaxyAP);
        EXPECT_EQ(StoredSave()["gold"].ToInt(), gold);
    });
    EXPECT_EQ(StoredSave()["gold"].ToInt(), gold + 5);
}

TEST_F(Results, AGalaxyWinIsBookedAndItsVideoBonusPaidOnce) {
    GameManager& match = Begin(GameType::Galaxy);
    EditTables([&] {
        // The first and third rewards are empty, so the 9 glory found later can only come from the
        // second tier, into which half health falls, between 0.7 and 0.3.
        ConfigManager::CONFIG_Game.Set("bonusVideoReward",
                                       Yaml("{tier: {galaxy: [0.7, 0.3, 0]}, reward: [{}, {s_glory: 9}, {}]}"));
    });
    const int wins = Save()["wins"].ToInt();
    const int glory = Save()["glory"].ToInt();
    match.char0->SetHealth(match.char0->maxHealth / 2);
    // Regeneration would lift the health above the exact half that teamHealth is compared with.
    match.char0->genHPPerSec = 0;
    Fell(match.char1);
    game.Run("until tappable Button_Bonus\n wait 1\n expect text Button_Bonus/Offer SPECIAL REWARD");
    // The win is in storage while the scoreboard is still open, before the bonus is taken or
    // Continue is tapped.
    EXPECT_EQ(StoredSave()["wins"].ToInt(), wins + 1);
    EXPECT_FLOAT_EQ(StoredSave()["teamHealth"][0].ToFloat(), 0.5f);

    game.Run("tap Button_Bonus\n expect toast Video is not yet loaded.");
    // No video plays here, so the test takes the callback from AdmobManager and runs it itself to
    // bring the bonus about.
    AdmobManager::instance()->Run(AdmobManager::instance()->ISrcVideoCallback());
    // The game goes to the background and back after the callback, and the glory must still have
    // grown by 9, not 18.
    game.Run("wait 2\n focus off\n focus on\n expect active Text/Plus");
    EXPECT_EQ(StoredSave()["glory"].ToInt(), glory + 9);
    game.Run("tap Button_Continue\n key Escape\n until scene MainGUI");
}

TEST_F(Results, ABeatenEnemysEmblemFliesToTheWinnerWhenItDropsAndOtherwiseBursts) {
    for (const bool drops : {true, false}) {
        GameManager& match = Begin(GameType::Galaxy, "0");
        // The first emblem of a save always drops; after it, one whose chance is 0 never does on a common planet.
        Save().Set("droppedEmblem", !drops);
        EditTables([&] { ConfigManager::CONFIG_Equips["emblem"]["0"].Set("dropChance", 0); });
        // Held from before the fall, since the badge may change owner and char1 need not lead to
        // it afterwards.
        const Ref<Emblem> badge = match.char1->objEmblem;
        ASSERT_TRUE(badge);
        ASSERT_EQ(badge->owner, match.char1);
        Fell(match.char1);
        // The owner is settled within the two frames of Fell, while the burst takes longer and is
        // waited for.
        EXPECT_EQ(badge->owner, drops ? match.char0 : match.char1);
        if (!drops) {
            game.GetDriver().Until([&] { return badge->isDead; });
            EXPECT_TRUE(badge->effectExplosion->IsActiveSelf());
        }
        game.Run("until active ScoreBoard");
        EXPECT_EQ(badge->isDead, !drops);
        // A dropped emblem is listed as 2, equal to the level Begin gave the enemy's; an absent
        // entry reads as 0.
        EXPECT_EQ(match.rewardItems.Get("emblem_0", 0).ToInt(), drops ? 2 : 0);
        // True in both passes: the drop sets it in the first, the test itself in the second.
        EXPECT_EQ(Save()["droppedEmblem"].ToBool(), true);
        game.Run("tap Button_Continue\n key Escape\n until scene MainGUI");
    }
}

// Closing the scoreboard takes the first letter off the queue, so "po" becomes "o" and "ip"
// becomes "p". The turn is used up even when no sale comes of it, as in the first case; with the
// lessons unfinished the queue stays whole.
TEST_F(Results, EachClosedScoreboardTakesOneAdvertTurnOnceTheMenuLessonsAreOver) {
    const struct {
        const char* queue;
        bool lessonsOver, planetBoss;
        bool sale;
        const char* left;
        // Only the first case wins at its node for the first time.
    } cases[] = {{"po", true, true, false, "o"},
                 {"po", true, false, true, "o"},
                 {"po", false, false, false, "po"},
                 {"ip", true, false, false, "p"}};
    for (const auto& c : cases) {
        GameManager& match = Begin(GameType::Galaxy);
        Save().Set("doneTutorialGUI", c.lessonsOver);
        // Held false so that only doneTutorialGUI tells the cases apart.
        Save().Set("skippedTutorialGUI", false);
        GameManager::instance()->setUp.isPlanetBoss = c.planetBoss;
        // A static flag: the sale raised in the second case would otherwise still stand in the
        // third.
        GameManager::showSalePopUp = false;
        ConfigManager::curPopUpSaleQueue = c.queue;
        Fell(match.char1);
        game.Run("until tappable Button_Continue\n wait 1\n tap Button_Continue");
        EXPECT_EQ(GameManager::showSalePopUp, c.sale) << c.queue << c.lessonsOver << c.planetBoss;
        EXPECT_EQ(ConfigManager::curPopUpSaleQueue, c.left);
        game.Run("until scene MainGUI");
    }
}

// Under Begin's rates the price is 300: with 299 the tap leaves the offer open, and with 300 it
// revives and leaves exactly 0.
TEST_F(Results, GoldRevivesOnceForExactlyItsPrice) {
    GameManager& match = Begin(GameType::Galaxy);
    Fell(match.char0);
    game.Run("set save gold 299\n wait 0.5\n tap Button_ReviveGold\n expect active ReviveOffer");
    game.Run("tap Button_ReviveVideo\n expect toast Video is not yet loaded.");
    game.Run("set save gold 300\n tap Button_ReviveGold\n expect save gold == 0");
    // Gold brings the fighter back with 0.7 of full health, a video with 0.4 in the test below.
    EXPECT_NEAR(match.char0->HealthShare(), 0.7f, 0.01f);

    game.Run("wait 6");
    // The offer comes once a match, so this second fall goes straight to the scoreboard as a loss.
    Fell(match.char0);
    game.Run("expect inactive ReviveOffer\n until active ScoreBoard");
    EXPECT_EQ(match.gameWinner, 1);
}

TEST_F(Results, AVideoResultFromTheBackgroundRevivesOrGivesUpOnlyOnceFocusIsBack) {
    using enum AdsCallback::RESULT;
    for (const AdsCallback::RESULT result : {SUCCESS, SKIP}) {
        GameManager& match = Begin(GameType::Galaxy);
        Fell(match.char0);
        PopUpReviveAP& offer = *match.popUpRevive;
        game.Run("focus off");
        // The result arrives while the game is in the background, where it must only be kept: half
        // a second later the offer is still open and the fighter still down.
        offer.OnFinishVideoReward({result, ""});
        game.Run("wait 0.5");
        EXPECT_TRUE(offer.IsActiveSelf());
        EXPECT_TRUE(match.char0->isDead);

        game.Run("focus on");
        EXPECT_FALSE(offer.IsActiveSelf());
        if (result == SUCCESS) {
            // The revive waits for the next fixed step, which the deep slow motion makes slow in coming.
            game.GetDriver().Until([&] { return !match.char0->isDead; }, 3);
            EXPECT_NEAR(match.char0->HealthShare(), 0.4f, 0.01f);
            EXPECT_TRUE(match.isBothAlive);
            // A revived fight has no result yet, so the enemy is felled to bring up the scoreboard
            // tapped below. After SKIP the bout is already lost and scored for the enemy.
            Fell(match.char1);
        } else {
            EXPECT_EQ(match.char1Score(), 1);
        }
        game.Run("until tappable Button_Continue\n wait 1\n tap Button_Continue\n until scene MainGUI");
    }
}

TEST_F(Results, AnEnemyWhoFallsDuringTheReviveOfferIsBookedOnce) {
    GameManager& match = Begin(GameType::Galaxy);
    // Wins and losses are summed so that a loss booked beside the win would show as 2 more instead
    // of 1.
    const int booked = Save()["wins"].ToInt() + Save()["losses"].ToInt();
    Fell(match.char0);
    Fell(match.char1);
    // The long wait leaves time for a late second booking to show itself.
    game.Run("expect inactive ReviveOffer\n wait 20");
    EXPECT_EQ(match.gameWinner, 0);
    EXPECT_EQ(Save()["wins"].ToInt() + Save()["losses"].ToInt(), booked + 1);
}

TEST_F(Results, AWonVersusBoutLeadsToAnotherOpponentAndALostOneEndsTheRun) {
    GameManager& match = Begin(GameType::Versus);
    Fell(match.char1);
    game.Run("until tappable Button_Continue\n wait 1\n expect inactive Button_Bonus\n tap Button_Continue\n wait 1");
    game.GetDriver().Until([] { return GameManager::isGameStarted; });
    EXPECT_EQ(GameManager::instance()->setUp.versusGameIndex, 2);
    // `match` is still used here, so the next bout must run in the same GameManager; its char1 is
    // now the new opponent.
    EXPECT_NE(match.char1->Name(), "Thor");
    Fell(match.char0);
    game.Run("until tappable Button_Continue\n wait 1\n tap Button_Continue\n until scene MainGUI");
}

TEST_F(Results, TheMastersJoinTheVersusPoolAtTheirBoutAndTheBeatenOpponentLeavesIt) {
    GameManager& match = Begin(GameType::Versus);
    // The win below raises the bout index from 1 to 2, so the masters are due at that very change
    // of bouts.
    ConfigManager::epicHeroVersusIndex = 2;
    ASSERT_FALSE(Contains(GameManager::instance()->setUp.versusHeroIds, "GokuMaster"));
    Fell(match.char1);
    game.Run("until tappable Button_Continue\n wait 1\n tap Button_Continue\n wait 1");
    game.GetDriver().Until([] { return GameManager::isGameStarted; });
    std::vector<std::string> met = GameManager::instance()->setUp.versusHeroIds;
    // The new opponent may itself be a master who has left the pool, so it is searched along with
    // the pool.
    met.push_back(match.char1->Name());
    EXPECT_TRUE(Contains(met, "GokuMaster"));
    EXPECT_TRUE(Contains(met, "GokuMasterDark"));
    EXPECT_FALSE(Contains(GameManager::instance()->setUp.versusHeroIds, "Thor"));
}

TEST_F(Results, TheComboCountsLevelsAndEndsWithItsWindow) {
    GameManager& match = Begin(GameType::Versus);
    // This call counts as the first hit, and the loop adds hits 2 to 10.
    match.AddCombo(false, 2);
    for (int hit = 2; hit <= 10; ++hit) match.AddCombo(true, 0);
    game.Run("expect text AllHud/Combo 10 连击S x2\n wait 2.4");
    // The rate is the extra on top of the plain amount, so 1 goes with the x2 on screen.
    EXPECT_EQ(match.comboBonusRate(), 1);
    game.Run("wait 0.2");
    // The window closes between 2.4 and 2.6 seconds after the text is checked; the count drops to
    // 0 while maxCombo keeps the 10.
    EXPECT_EQ(match.comboHitCount, 0);
    EXPECT_EQ(match.maxCombo, 10);
}
