#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQuery.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/hud/CharHud.h"
#include "match/tutorial/DialogBox.h"
#include "match/tutorial/TutorialManager.h"
#include "skills/ai/AIController.h"
#include "support/DrivenGame.h"

namespace {

constexpr float kFrame = 0.02f;

GameManager& Match() { return *GameManager::instance(); }
TutorialManager& Lessons() { return *TutorialManager::instance(); }
BaseCharacter& Player() { return *Match().char0; }

/// The first launch's fight played by keys, up to the last key of the lesson before the block lesson.
constexpr const char* kToTheBombThrow = R"(include tests/journeys/tutorial/learn_to_move.lines
        until shown 掷出火球
        wait 1
        key U
        until shown 火球越多
        wait 1
        key U down
        wait 2
        key U up
        until shown 烈焰冲击
        wait 1
        key I down
        wait 3
        key I up
        until shown 回到地面
        wait 1
        key S
        until shown 烈日
        wait 1
        key O)";
/// On to the block lesson, and from there up to the foe's taunt.
const std::string kToTheBlockLesson = std::string(kToTheBombThrow) + "\n until shown 按住空格";
constexpr const char* kOnToTheTaunt = R"(wait 1
        key Space down
        until shown 冲击波
        key Space up
        wait 1
        key K
        until shown 重击
        wait 2.5
        key J
        until shown 打出连击
        wait 1.8
        key J
        until shown 显现真身
        wait 1.8
        key L
        until shown 发光
        wait 2.3
        key I down
        wait 1
        key I up
        until shown 神力
        wait 2.5
        tap Button_Continue
        until shown 休想)";

/// Runs frames until `done` holds, and tells whether it did within `limit` seconds.
bool RunUntil(DrivenGame& game, float limit, const std::function<bool()>& done) {
    for (float spent = 0; spent < limit; spent += kFrame) {
        if (done()) return true;
        game.Run("wait 0.02");
    }
    return done();
}

/// The first launch's fight, led through its lessons up to the step that awaits `action`, each passed with its
/// continue button.
void ReachStep(DrivenGame& game, TutorialAction action) {
    game.Run("until scene \"Main Ingame\"\n until shown 徒儿");
    while (Lessons().isOn && Lessons().listeningTutAction != action) Lessons().OnDialogNext();
    ASSERT_TRUE(TutorialManager::IsAwaiting(action));
}

/// 0 until the lessons' object has first been switched on.
float BannerAlpha() {
    return TutorialManager::instance() ? Lessons().Object()->Find("Banner")->Get<UiGroup>()->alpha : 0;
}

}  // namespace

// The match's call to fight, the lesson's title and the first dialog come one after the other, never on one frame.
TEST(OpeningFight, TheFirstDialogWaitsForTheCallToFightAndTheLessonsTitle) {
    DrivenGame game;
    game.Run("until scene \"Main Ingame\"");
    bool sawTitle = false;
    ASSERT_TRUE(RunUntil(game, 15, [&] {
        sawTitle |= BannerAlpha() > 0.5f;
        return Match().dialogBox->isShown;
    }));
    EXPECT_TRUE(sawTitle);
    EXPECT_FALSE(Match().IsWarmUpShown());
    EXPECT_EQ(BannerAlpha(), 0);
}

// A skip while the title shows takes the title away, and no dialog follows.
TEST(OpeningFight, ASkipDuringTheTitleClearsItAndStartsNoDialog) {
    DrivenGame game;
    game.Run("until scene \"Main Ingame\"");
    ASSERT_TRUE(RunUntil(game, 15, [] { return BannerAlpha() > 0.5f; }));
    TutorialManager::FinishTutorial(Lessons().currentTutId);
    game.Run("wait 0.1");
    EXPECT_EQ(BannerAlpha(), 0);
    game.Run("wait 3");
    EXPECT_FALSE(Match().dialogBox->isShown);
    EXPECT_FALSE(Lessons().isOn);
}

// A skip made from the pause while the match calls the fight takes the call away with the lesson, so that neither
// stands still under the pause.
TEST(OpeningFight, ASkipDuringTheCallToFightClearsTheCall) {
    DrivenGame game;
    game.Run("until scene \"Main Ingame\"");
    ASSERT_TRUE(RunUntil(game, 15, [] { return Match().isGameStarted; }));
    game.Run(R"(expect active WarmUp/Fight
        key Escape
        until tappable Button_SkipTutorial
        tap Button_SkipTutorial
        until tappable Button_Yes
        tap Button_Yes
        wait 0.5)");
    EXPECT_FALSE(Lessons().isOn);
    game.Run("expect inactive WarmUp");
    EXPECT_EQ(BannerAlpha(), 0);
}

// The block lesson is read before its shots come: none lands in the first seconds, and holding block ends the step.
TEST(OpeningFight, TheBlockLessonsShotsComeAfterItHasBeenRead) {
    DrivenGame game;
    game.Run(kToTheBlockLesson);
    ASSERT_TRUE(TutorialManager::IsAwaiting(TutorialAction::UseBlock));
    Player().genHPPerSec = 0;
    const float before = Player().health();
    game.Run("wait 1.5");
    EXPECT_EQ(Player().health(), before);
    game.Run("key Space down");
    EXPECT_TRUE(RunUntil(game, 10, [] { return TutorialManager::IsAwaiting(TutorialAction::UseShield); }));
}

// Block held down from before the hero may block, while its throw still plays out, counts as soon as it may block:
// the shield goes up and the lesson ends without a second press.
TEST(OpeningFight, ABlockKeyHeldSinceTheThrowRaisesTheShieldOnceTheHeroMayBlock) {
    DrivenGame game;
    game.Run(kToTheBombThrow);
    game.Run("wait 0.3\n key Space down\n until shown 按住空格");
    EXPECT_TRUE(RunUntil(game, 3, [] { return Player().isUsingMiniShield; }));
    EXPECT_TRUE(RunUntil(game, 10, [] { return TutorialManager::IsAwaiting(TutorialAction::UseShield); }));
}

// The energy lesson ends on its own time even when nothing lands either way: with the foe held from the start, the
// bar still fills, and the true-form lesson follows within the lesson's longest wait.
TEST(OpeningFight, TheEnergyLessonGoesOnWhileNothingLands) {
    DrivenGame game;
    ReachStep(game, TutorialAction::ChargeUlti);
    Lessons().HoldFoeFire(60);
    Match().aiCtrl->SetActive(false);
    const float before = Player().ultiCharge();
    EXPECT_TRUE(RunUntil(game, 16, [] { return TutorialManager::IsAwaiting(TutorialAction::UseTrans); }));
    EXPECT_GT(Player().ultiCharge(), before);
}

// The foe's true form is first shown by its taunt: a full bar earlier does not bring it on.
TEST(OpeningFight, TheFoeKeepsItsTrueFormForItsTaunt) {
    DrivenGame game;
    ReachStep(game, TutorialAction::ChargeUlti);
    Match().char1->SetUltiCharge(1);
    bool transformed = false;
    EXPECT_TRUE(RunUntil(game, 16, [&] {
        transformed |= Match().char1->isOnTrans;
        return TutorialManager::IsAwaiting(TutorialAction::UseTrans);
    }));
    EXPECT_FALSE(transformed);
}

// Past the foe's taunt the player has the first moves; its charged true form does not land at once.
TEST(OpeningFight, TheTauntsContinueLeavesThePlayerTheFirstMoves) {
    DrivenGame game;
    game.Run(kToTheBlockLesson);
    game.Run(kOnToTheTaunt);
    game.Run("wait 1\n key Enter");
    ASSERT_TRUE(TutorialManager::IsAwaiting(TutorialAction::WaitTillEnemyDies));
    Player().genHPPerSec = 0;
    const float before = Player().health();
    game.Run("wait 2");
    EXPECT_EQ(Player().health(), before);
}

// The gate's blast leaves a sliver to a player who may not die yet; the reaper's first blow that lands is the loss.
TEST(OpeningFight, TheScriptedLossIsOneBlowAndAStandingHeroNeverReadsNothing) {
    DrivenGame game;
    ReachStep(game, TutorialAction::DestroyPortal);
    TutorialManager::instance()->hellPortal->Die();
    const auto standsAtNothing = [] {
        return !Player().isDead && (Player().health() < 1 || Player().hud->txtHP->GetText() == "0");
    };
    bool stoodAtNothing = false;
    ASSERT_TRUE(RunUntil(game, 10, [&] {
        stoodAtNothing |= standsAtNothing();
        return TutorialManager::IsAwaiting(TutorialAction::SpawnReaper);
    }));
    Lessons().OnDialogNext();
    ASSERT_TRUE(TutorialManager::IsAwaiting(TutorialAction::ActivateReaper));
    Lessons().OnDialogNext();

    int blowsLanded = 0;
    float health = Player().health();
    ASSERT_TRUE(RunUntil(game, 30, [&] {
        stoodAtNothing |= standsAtNothing();
        if (Player().health() < health) ++blowsLanded;
        health = Player().health();
        return Player().isDead;
    }));
    EXPECT_FALSE(stoodAtNothing);
    EXPECT_EQ(blowsLanded, 1);
    EXPECT_TRUE(Match().IsRoundDecided());
    EXPECT_FALSE(Match().char1->isDead);
}

// The bars show the player on the left and the enemy on the right; wherever the player broke the gate from, and
// wherever its blast threw the player, the reaper comes in on the right of the player.
TEST(OpeningFight, TheReaperComesInOnTheEnemysSideOfThePlayer) {
    for (const float side : {-1.5f, 1.5f, 4.0f, 8.0f}) {
        DrivenGame game;
        ReachStep(game, TutorialAction::DestroyPortal);
        BaseCharacter& gate = *TutorialManager::instance()->hellPortal;
        Player().SetPosition({gate.Position().x + side, GameManager::height0, 0});
        gate.Die();
        ASSERT_TRUE(RunUntil(game, 10, [] { return TutorialManager::IsAwaiting(TutorialAction::SpawnReaper); }));
        EXPECT_EQ(Match().char1->Name(), "Blood1");
        EXPECT_LT(Player().Position().x, Match().char1->Position().x) << "the player broke the gate from " << side;
    }
}

// A box whose next place has another anchor glides there from where it stands, never by way of the far side.
TEST(OpeningFight, ABoxMovedToAnotherAnchorGlidesFromWhereItStands) {
    DrivenGame game;
    game.Run("until scene \"Main Ingame\"");
    ASSERT_TRUE(RunUntil(game, 15, [] { return Match().dialogBox->isShown; }));
    DialogBox& box = *Match().dialogBox;
    box.ShowDialog("一", {}, Json::Parse(R"({"anchorX": 0, "pos": [405, 910], "size": [800, 156], "transDur": 0.01})"),
                   false, true, false);
    game.Run("wait 0.2");
    Layout::Now();
    const Box before = UiQuery::ScreenBox(*World::Find("DialogBox/Parts/Box"));
    box.ShowDialog("二", {}, Json::Parse(R"({"anchorX": 0.5, "pos": [0, 214], "size": [1100, 170]})"), false, true,
                   false);
    Layout::Now();
    const Box after = UiQuery::ScreenBox(*World::Find("DialogBox/Parts/Box"));
    EXPECT_NEAR(after.min.x, before.min.x, 1);
    EXPECT_NEAR(after.min.y, before.min.y, 1);
}
