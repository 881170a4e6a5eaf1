/*
 * Puts purchases, a notice and a toast to the current Host and checks how each ends under taps, a
 * key press or plain waiting. Purchases report back through a callback that adds to `granted`,
 * while `HostPrompt::Current()` tells whether a prompt is still open.
 */
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "host/standin/HostPrompt.h"
#include "support/DrivenGame.h"

namespace {

class StandIn : public testing::Test {
protected:
    void SetUp() override { game.GetDriver().SkipBoot(); }
    // Callers pass 1, 10 and 100, so the digits of `granted` tell which requests were paid out: 1
    // means the first alone.
    void Buy(int worth) {
        Host::Current().RequestPurchase("pack", [this, worth](const OwedPurchase&) { granted += worth; });
    }

    DrivenGame game;
    int granted = 0;
};

}  // namespace

TEST_F(StandIn, OnlyTheFirstOpenPurchaseIsGrantedAndOnlyWhenConfirmed) {
    Buy(1);
    Buy(10);
    game.Run("wait 0.5");
    EXPECT_EQ(granted, 0);
    game.Run("tap Button_Confirm");
    EXPECT_EQ(granted, 1);

    Buy(100);
    game.Run("wait 0.5\n tap Button_Cancel\n wait 0.1");
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(HostPrompt::Current());
}

TEST_F(StandIn, TheBackKeyClosesANoticeAndGoesNoFurther) {
    Host::Current().OpenAddress("https://example.com/<b>");
    InputFeed::KeyDown(Key::Escape);
    game.GetDriver().Step();
    EXPECT_FALSE(HostPrompt::Current());
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
}

TEST_F(StandIn, AToastLeavesByItselfEvenWhilePaused) {
    // With game time stopped, the toast can leave within the 3 seconds only if it counts unscaled
    // time.
    Time::SetScale(0);
    Host::Current().ShowToast("金币不足");
    game.Run("wait 0.5\n expect text HostToast/Plate/Label 金币不足\n until inactive HostToast 3");
}
