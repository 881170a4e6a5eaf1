// The right pad's layout and glows.
#include "engine/animation/Tween.h"
#include "engine/ui/UiRect.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "support/Sparring.h"

namespace {

TEST(RightPad, TheGapLiftsTheTrueFormAndTheBlastTwiceAsHigh) {
    const Sparring ring("Goku", "Goku");
    AnalogControlV2Right& pad = *GameManager::instance()->charCtrl->actrlRightV2;
    ASSERT_EQ(pad.smallButtons.size(), 5u);
    pad.SetButtonGap(40);
    // With a gap of 40 the first three buttons sit at 40 and the last two, at indices 3 and 4, at
    // 80.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pad.smallButtons[i]->AnchoredPosition().y, i >= 3 ? 80 : 40) << i;
}

TEST(RightPad, OnlyTheLastGlowToComeOnIsRemembered) {
    const Sparring ring("Goku", "Goku");
    AnalogControlV2Right& pad = *GameManager::instance()->charCtrl->actrlRightV2;
    pad.FlashButtonG(2, true);
    pad.FlashButtonG(4, true);
    // Button 4 came on last, so switching off 2 darkens its glow but leaves the remembered index
    // at 4. Only switching off 4 itself resets the index to kNone.
    pad.FlashButtonG(2, false);
    EXPECT_EQ(pad.ultiButtonIndex, 4);
    EXPECT_FALSE(pad.twnAlpha_Highlights_g[2]->IsActive());
    EXPECT_TRUE(pad.twnAlpha_Highlights_g[4]->IsActive());
    pad.FlashButtonG(4, false);
    EXPECT_EQ(pad.ultiButtonIndex, TouchPad::kNone);
}

}  // namespace
