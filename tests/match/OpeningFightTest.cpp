#include <gtest/gtest.h>

#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialManager.h"
#include "support/DrivenGame.h"

namespace {

/// The first launch's fight, led through its lessons up to the step that asks for the gate.
void ReachTheGate(DrivenGame& game) {
    game.Run("until scene \"Main Ingame\"\n until shown 徒儿");
    TutorialManager& tutorial = *TutorialManager::instance();
    while (tutorial.isOn && tutorial.listeningTutAction != TutorialAction::DestroyPortal) tutorial.OnDialogNext();
    ASSERT_TRUE(TutorialManager::IsAwaiting(TutorialAction::DestroyPortal));
}

}  // namespace

// The reaper arrives in the middle of the arena and the blast throws the player away from the gate; the gate's place
// must make those two agree with the bars, which show the player on the left and the enemy on the right.
TEST(OpeningFight, TheReaperComesInOnTheEnemysSideOfAPlayerWhoBrokeTheGateUpClose) {
    constexpr float kUpClose = 1.5f;
    for (const float side : {-kUpClose, kUpClose}) {
        DrivenGame game;
        ReachTheGate(game);
        GameManager& match = *GameManager::instance();
        BaseCharacter& gate = *TutorialManager::instance()->hellPortal;
        match.char0->SetPosition({gate.Position().x + side, GameManager::height0, 0});
        gate.Die();
        game.Run("wait 2");
        EXPECT_EQ(match.char1->Name(), "Blood1");
        EXPECT_LT(match.char0->Position().x, match.char1->Position().x) << "the player broke the gate from " << side;
    }
}
