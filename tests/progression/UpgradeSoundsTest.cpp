// What a player hears on the power-up screen.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/SoundSource.h"
#include "support/DrivenGame.h"

namespace {

// Waits for the main scene first, so a test can write its save values before running this and have
// the screen open with them.
constexpr const char* kOpenHealth = R"(until scene MainGUI
                                       wait 1
                                       tap Fight-Store-Cube-Hero-Inventory/Hero
                                       wait 1
                                       tap Content/Thor
                                       tap Button_Upgrade
                                       wait 1
                                       tap 6IndexHero/Health
                                       wait 0.5)";

// Gives the name of the clip that the source is playing at this moment, or an empty string if it
// is silent or has no clip. It must therefore be asked right after the tap, before the sound has
// ended.
std::string Heard(const char* source) {
    const Ref<SoundSource> played = World::Find(std::string("AudioManager/") + source)->Get<SoundSource>();
    return played->IsPlaying() && played->clip ? played->clip->Name() : "";
}

TEST(UpgradeSounds, AStepChimesAndTheStepThatCompletesARankChimesHigher) {
    DrivenGame game({.save = kVeteranSave});
    // Starting from 8, the step to 9 is an ordinary one and the step to 10 completes the rank, so
    // the two chimes can be heard one after the other.
    game.Run("set save bosses.Thor.level 1\n set save bosses.Thor.upgrades.Health 8");
    game.Run(kOpenHealth);
    game.Run("tap PopUpUpgradeIndex/Frame/Body/Button_Upgrade\n expect save bosses.Thor.upgrades.Health == 9");
    EXPECT_EQ(Heard("Upgrade"), "Upgrade_1");
    // The pop-up is closed and opened again for the second step, with a pause after the first
    // chime.
    game.Run("call PopUpUpgradeIndex ClosePopUp()\n wait 1.5\n tap 6IndexHero/Health\n wait 0.5");
    game.Run("tap PopUpUpgradeIndex/Frame/Body/Button_Upgrade\n expect save bosses.Thor.upgrades.Health == 10");
    EXPECT_EQ(Heard("Upgrade"), "Upgrade_2");
}

TEST(UpgradeSounds, AStepThatWaitsForAStarIsRefusedWithTheWarning) {
    DrivenGame game({.save = kVeteranSave});
    // At level 0 the step from 9 to 10 is barred until the hero has a star, so the pop-up offers
    // Button_NeedStar and the tap must not change Health.
    game.Run("set save bosses.Thor.level 0\n set save bosses.Thor.upgrades.Health 9");
    game.Run(kOpenHealth);
    game.Run("tap PopUpUpgradeIndex/Frame/Body/Button_NeedStar\n expect save bosses.Thor.upgrades.Health == 9");
    EXPECT_EQ(Heard("Interface"), "Error");
    // The upgrade source has to stay silent, so a refused step cannot sound like a successful one.
    EXPECT_EQ(Heard("Upgrade"), "");
}

}  // namespace
