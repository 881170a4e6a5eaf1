// Fights played as a player would, through keys and touches.
#include "data/HeroStats.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "fighter/controls/AnalogControl.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/hud/CharHud.h"
#include "match/hud/PowerMult.h"
#include "menus/ProgressBar.h"
#include "skills/ai/AIController.h"
#include "support/HandOver.h"
#include "support/Sparring.h"

namespace {

// Puts two Gokus in a ring and drives one of them through script lines of keys, touches and waits.
// Checks read the fighters, the match and the controller directly.
class PlayedFight : public testing::Test {
protected:
    PlayedFight() { controller.SetEnabled(true); }

    void Play(const std::string& lines) { ring.game.Run(lines); }
    void Hold(const std::string& key, float seconds) {
        Play(Format("key {0} down\nwait {1}\nkey {0} up", key, seconds));
    }
    // This and HealthLost measure from the full starting values, not from the last check, so a
    // test that measures twice must refill the bar in between.
    float ManaSpent() const { return Sparring::kMana - me.mana(); }
    float HealthLost() const { return Sparring::kHealth - me.health(); }

    // Ends a test by proving that input left no trace: the fighter comes to rest, neither pad nor
    // key list holds a button, and a fresh order still works.
    void ExpectNothingHeld() {
        EXPECT_TRUE(Sparring::RunUntil([this] { return me.isIdle() && !me.isDashing(); })) << me.currentClipName();
        EXPECT_EQ(controller.actrlLeft->buttonDown, TouchPad::kNone);
        EXPECT_EQ(controller.actrlRightV2->buttonDown, TouchPad::kNone);
        EXPECT_TRUE(controller.leftButtonsDown.empty());
        EXPECT_FALSE(controller.isAnalogOffBtnDown || me.isChargingMedium || me.isUsingMiniShield);

        // From the ground the only way is up, and from any other level S leads down, so the order
        // has room to change the height wherever the test ended.
        const int level = me.heightLevel();
        Play(level == 0 ? "key W\nwait 1" : "key S\nwait 1");
        EXPECT_NE(me.heightLevel(), level) << "it no longer takes orders";
    }

    // The ring must stay the first member: members are built in the order they are declared, and
    // the references below are bound from the fight it sets up.
    Sparring ring{"Goku", "Goku"};
    // These stay bound to the same fighters when a test swaps ring.caster and ring.target. The
    // swap changes who casts, while me remains the player's fighter.
    BaseCharacter &me = *ring.caster, &enemy = *ring.target;
    GameManager& match = *GameManager::instance();
    CharController& controller = *match.charCtrl;
};

TEST_F(PlayedFight, KeysDashAndChangeHeightAndTheLatestKeyWins) {
    Play("key A\nwait 1");
    EXPECT_LT(me.Position().x, -4.4f);
    EXPECT_GT(me.Position().x, -5.2f);

    Play("key Up\nwait 1");
    EXPECT_FLOAT_EQ(me.Position().y, GameManager::height1);
    Hold("W", 1);
    EXPECT_FLOAT_EQ(me.Position().y, GameManager::height2);

    // D is still down when S goes down, yet only the newer direction is listed. Releasing S brings
    // D back because it is still held.
    Play("key D down\nwait 0.1\nkey S down\nwait 0.1");
    EXPECT_EQ(controller.leftButtonsDown, std::vector<int>{AnalogControl::kDown});
    Play("key S up\nwait 0.1");
    EXPECT_EQ(controller.leftButtonsDown, std::vector<int>{AnalogControl::kToRight});
    Play("key D up");
    ExpectNothingHeld();
}

TEST_F(PlayedFight, AThumbSlidesFromTheShieldToADirection) {
    Play("touch 0 down Joystick/Centre/Area\nwait 0.1");
    EXPECT_TRUE(me.isUsingMiniShield);
    // Well beyond the pad's rim: the directions have grown.
    Play("touch 0 move 170 596\nwait 0.04\ntouch 0 move 290 596\nwait 1");
    EXPECT_FALSE(me.isUsingMiniShield);
    // The slide to the right must turn into a dash that crosses the middle but stops short of the
    // enemy.
    EXPECT_GT(me.Position().x, 0);
    EXPECT_LT(me.Position().x, enemy.Position().x);
    Play("touch 0 up");
    ExpectNothingHeld();
}

TEST_F(PlayedFight, TheAttackButtonIsAComboUpClose) {
    Sparring::Place(ring.caster, 1);
    // Starting from an empty bar makes any mana won by the blows show up as a value above zero.
    me.SetMana(0);
    Play("wait 0.1\ntap Melee/Lift/Button\nwait 2");
    // Each attack box lands exactly once: with five boxes, say, the combo would read 5 and the
    // damage five times the base.
    EXPECT_EQ(match.maxCombo, Count(me.attackBoxes));
    EXPECT_EQ(ring.Damage(), me.baseMeleeDamage * Count(me.attackBoxes));
    EXPECT_GT(me.mana(), 0);
    EXPECT_EQ(me.totalHeavyAttacks, 0);
    EXPECT_FLOAT_EQ(match.charHudRight->progHP->progress(), enemy.health() / Sparring::kHealth);
}

TEST_F(PlayedFight, FromAfarItIsTheHeavyAttackAndWhileThatCoolsDownADash) {
    Sparring::Place(ring.caster, -1);
    Play("wait 0.1\nkey J\nwait 1");
    EXPECT_EQ(me.totalHeavyAttackHits, 1);
    EXPECT_GT(me.Position().x, 0);
    Play("expect active Melee/Lift/Button/Cooldown");

    // The heavy attack is still cooling down here, so the same key must close the gap of 3.5 to
    // less than 2 without raising the count of heavy attacks.
    Sparring::Place(ring.caster, enemy.Position().x - 3.5f);
    Play("wait 0.5\nkey J\nwait 0.5");
    EXPECT_EQ(me.totalHeavyAttacks, 1);
    EXPECT_LT(me.DistanceToEnemy(), 2);
}

TEST_F(PlayedFight, ABlockTakesTheStingOutOfAShot) {
    // After the swap ring.Cast fires from the enemy, so the shots below land on the player.
    std::swap(ring.caster, ring.target);
    ring.Cast(0);
    RunSeconds(2);
    const float unblocked = HealthLost();
    // A first shot that did no damage would let the comparison below pass without proving
    // anything, so the test stops here.
    ASSERT_GT(unblocked, 0);

    me.SetHealth(Sparring::kHealth);
    Play("key Space down");
    ring.Cast(0);
    Play("wait 2\nkey Space up");
    // The shield takes its share off the unblocked loss: a share of 0.8 would turn a loss of 50
    // into 10. The tolerance is one point of health.
    EXPECT_NEAR(HealthLost(), unblocked * (1 - me.shieldHealthToMana), 1);
    ExpectNothingHeld();
}

TEST_F(PlayedFight, EachSkillChargesWhileHeldAndHitsOnRelease) {
    for (const auto& [slot, key] : {std::pair{0, "U"}, {1, "I"}, {2, "O"}}) {
        const SkillData& skill = *me.GetSkillDataAt(slot, true);
        SCOPED_TRACE(skill.id);
        // All three skills are tried in one fight, so the distance, the enemy's health and the
        // player's mana are restored before each.
        Sparring::Place(ring.target, 2.5f);
        enemy.SetHealth(Sparring::kHealth);
        me.SetMana(Sparring::kMana);

        // Full charge takes maxMult / multPerSec seconds, for example 3 / 1.5 = 2, and the first
        // 0.3 seconds are a margin. The tap on D in mid-charge must not start a dash, which the
        // position at the end of the loop confirms.
        Play(Format("key {} down\nwait 0.3\nkey D\nwait {}", key, skill.maxMult / skill.multPerSec));
        EXPECT_EQ(match.uiPowerMult->currentLevel, skill.maxMult);
        EXPECT_EQ(ring.Damage(), 0);
        Play(Format("key {} up\nwait 0.5\nexpect active Skill{}/Lift/Button/Cooldown\nwait 5", key, slot));
        EXPECT_GE(ring.Damage(), skill.damage * 2);
        EXPECT_GE(ManaSpent(), skill.mana);
        EXPECT_FALSE(match.uiPowerMult->isShown);
        EXPECT_FLOAT_EQ(me.Position().x, -2.5f);
    }
}

TEST_F(PlayedFight, TheShortestTapStillFires) {
    // The key goes down and up with no wait between, so the skill gets next to no time to charge.
    Play("key U\nwait 2");
    EXPECT_GT(ring.Damage(), 0);
}

TEST_F(PlayedFight, DraggingOffTheButtonAimsByHand) {
    Play("touch 0 down Skill1/Lift/Button\nwait 0.2");
    const Vec2 start = controller.oriAutoTrackMousePos;
    const auto slideUp = [&](float pixels) {
        // The touch script counts y from the top but the stored position counts from the bottom,
        // hence the flip. On a screen 720 high with start.y at 100, a slide of 49 would give 720 -
        // 100 - 49 = 571.
        Play(Format("touch 0 move {} {}\nwait 0.1", start.x, kScreenHeight - start.y - pixels));
    };
    // A slide of 49 pixels still counts as a press on the button, while 450 hands the aim to the
    // thumb.
    slideUp(49);
    EXPECT_TRUE(controller.isAutoTrack);
    slideUp(450);
    EXPECT_FALSE(controller.isAutoTrack);
    Play("wait 0.3\ntouch 0 up\nwait 2");
    // Mana spent with no damage done means that the shot did fire, but went where the thumb
    // pointed instead of at the enemy.
    EXPECT_GT(ManaSpent(), 0);
    EXPECT_EQ(ring.Damage(), 0);
}

TEST_F(PlayedFight, ALockedSkillTakesNeitherKeyNorTouch) {
    controller.SetSkillUnlock(1, false);
    Hold("I", 0.5f);
    // The finger goes down on the lock that covers the button, so both ways of asking for the
    // skill are tried.
    Play("touch 0 down Skill1/Lift/Lock\nwait 0.5\ntouch 0 up\nwait 1");
    EXPECT_EQ(ManaSpent(), 0);
}

TEST_F(PlayedFight, TheSonicBlastKnocksDownAndTheEnemyGetsUpAgain) {
    Sparring::Place(ring.caster, 1.3f);
    Play("key K");
    EXPECT_TRUE(Sparring::RunUntil([this] { return enemy.isKnockdown(); }, 2));
    EXPECT_GE(ManaSpent(), me.sonicBlastData->mana);
    // Getting up is complete only when the knockdown is over and the fighter idles; the position
    // is read after that, once the push has ended.
    EXPECT_TRUE(Sparring::RunUntil([this] { return !enemy.isKnockdown() && enemy.isIdle(); }));
    EXPECT_GT(enemy.Position().x, 2.5f);
    EXPECT_FLOAT_EQ(enemy.Position().y, GameManager::height0);
}

TEST_F(PlayedFight, AKnockedDownPlayerTakesNoOrdersUntilUpAgain) {
    std::swap(ring.caster, ring.target);
    ring.Cast(1, 3);
    ASSERT_TRUE(Sparring::RunUntil([this] { return me.isKnockdown(); }, 2));
    // Move, skill and attack are all pressed during the knockdown. Unspent mana shows the skill
    // did not fire, and the closing check shows that the fighter obeys again later.
    Play("key W\nkey U\nkey J\nwait 0.3");
    EXPECT_TRUE(me.isKnockdown());
    EXPECT_EQ(ManaSpent(), 0);
    EXPECT_GT(HealthLost(), 0);
    ExpectNothingHeld();
}

TEST_F(PlayedFight, TheTrueFormComesWithAFullBarAndRunsOut) {
    Play("expect inactive Ulti/Lift/Button\nkey L\nwait 0.5");
    EXPECT_FALSE(me.isOnTrans);

    me.SetUltiCharge(1);
    Play("wait 0.1\nkey L");
    // The form counts as on before its animation ends, so both conditions are awaited before the
    // next key is pressed.
    EXPECT_TRUE(Sparring::RunUntil([this] { return me.isOnTrans && !me.isPlayingTrueFormAnim; }));
    Play("wait 0.5\nkey I\nwait 1.5");
    // The skill was only tapped, not charged, so damage above its base figure comes from the form.
    EXPECT_GT(ring.Damage(), me.GetSkillDataAt(1, true)->damage);
    EXPECT_TRUE(Sparring::RunUntil([this] { return !me.isOnTrans; }));
    Play("expect inactive Ulti/Lift/Button");
}

TEST_F(PlayedFight, MashingLeavesNothingHeld) {
    static constexpr std::array kKeys{"W", "A", "S", "D", "Space", "J", "K", "L", "U", "I", "O"};
    match.aiCtrl->SetEnabled(true);
    // Neither fighter may fall, or the fight would end before the 1500 steps are done.
    me.isImmortal = enemy.isImmortal = true;
    // A fixed seed makes each run press the same sequence, so a failure can be repeated.
    Random dice(7);
    for (int i = 0; i < 1500; ++i) {
        // The bar is refilled at steps 0, 300, 600, 900 and 1200, so the true form can come up
        // several times.
        if (i % 300 == 0) me.SetUltiCharge(1);
        Play(Format("key {} {}", dice.Pick(kKeys), dice.Int(0, 3) == 0 ? "down" : "up"));
        const int finger = dice.Int(0, 3);
        // A finger that has just been lifted may still be listed as ended; it has to go down again
        // before it can move.
        const bool isDown = Input::FindTouch(finger) && !Input::FindTouch(finger)->ended;
        // The added 930 carries x from the range that starts at 20 to one that starts at 950, so
        // touches fall on both sides of the screen.
        const std::string place = Format("{} {}", dice.Int(20, 330) + 930 * dice.Int(0, 2), dice.Int(450, 710));
        Play(Format("touch {} {}", finger, !isDown ? "down " + place : dice.Int(0, 2) ? "move " + place : "up"));
    }
    for (const char* key : kKeys) Play(Format("key {} up", key));
    // The loop runs over a copy, because the lines it plays act on the very list of touches.
    for (const Touch& touch : std::vector(Input::Touches())) Play(Format("touch {} up", touch.finger));
    match.aiCtrl->SetEnabled(false);
    RunSeconds(10);
    ExpectNothingHeld();
}

TEST_F(PlayedFight, LosingFocusInMidChargeLetsGo) {
    for (const char* press : {"key I down", "touch 0 down Skill2/Lift/Button"}) {
        Play(Format("{}\nwait 0.5", press));
        ASSERT_TRUE(me.isChargingMedium);
        // No key or finger is released by the script: losing focus alone must let go. The match
        // stays paused after focus returns, until Escape resumes it.
        Play("focus off\nwait 1\nfocus on\nwait 0.5");
        EXPECT_TRUE(match.isPaused);
        Play("key Escape\nwait 6");
        EXPECT_FALSE(match.isPaused);
        ExpectNothingHeld();
    }
}

TEST_F(PlayedFight, AButtonHeldIntoTheNextRoundIsForgotten) {
    Play("touch 0 down Skill1/Lift/Button\ntouch 1 down Joystick/Left/Area\nwait 0.3");
    // The new round starts while both fingers are still down, and they are lifted only after it
    // has begun to load.
    match.StartGame();
    Play("wait 0.5\ntouch 0 up\ntouch 1 up");
    ASSERT_TRUE(Sparring::RunUntil([] { return GameManager::isGameStarted; }));
    match.aiCtrl->SetEnabled(false);
    RunSeconds(1);
    EXPECT_FALSE(match.char0->isChargingMedium);
    // Standing exactly at the starting place shows that the held left pad did not move the new
    // round's fighter. It is read from the match because me was bound before the round.
    EXPECT_FLOAT_EQ(match.char0->Position().x, -GameManager::startCharDistance / 2);
}

/// A training fight of Goku, Hulk and Vivi against Zeus, whose computer stands still.
GameManager& StartTagTeam(DrivenGame& game) {
    const auto team = [](std::initializer_list<const char*> heroes) {
        GameManager::HeroStatsList members;
        for (const char* hero : heroes) members.push_back(HeroStats::GetPlayerHeroStats(hero, GameType::Training));
        return members;
    };
    game.Run("until scene MainGUI");
    // The teams must be handed over before the fight scene is loaded, since the scene takes its
    // fighters from there.
    GameManager::handedOver = HandOver(GameType::Training, team({"Goku", "Hulk", "Vivi"}),
                                       {HeroStats::GetEnemyHeroStats("Zeus", GameType::Training, "Goku")}, true);
    game.Run("scene \"Main Ingame\"");
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // a reference.
    EXPECT_TRUE(Sparring::RunUntil([] { return GameManager::isGameStarted; }, 30));
    GameManager& match = *GameManager::instance();
    match.aiCtrl->SetEnabled(false);
    return match;
}

TEST(PlayedTagTeam, ASwitchBringsInTheTeamMateAndHandsItThePads) {
    DrivenGame game({.save = kVeteranSave});
    GameManager& match = StartTagTeam(game);
    const Ref<BaseCharacter> first = match.char0;
    first->SetHealth(first->maxHealth / 2);

    // E brings in Vivi, Q two seconds later must be refused, and W then has to lift the newcomer,
    // not the fighter who left.
    game.Run("wait 1\nkey E\nwait 2\nkey Q\nkey W\nwait 1");
    EXPECT_EQ(match.char0->Name(), "Vivi") << "the second switch came too soon";
    EXPECT_FALSE(first->IsActive());
    EXPECT_FLOAT_EQ(match.char0->Position().y, GameManager::height1);
    // The first fighter left with half his health, so a full bar proves that the HUD now follows
    // the newcomer.
    EXPECT_FLOAT_EQ(match.charHudLeft->progHP->progress(), 1);
}

TEST(PlayedTagTeam, AFallenMembersBenchButtonReadsDeadAndBringsNobodyIn) {
    DrivenGame game({.save = kVeteranSave});
    GameManager& match = StartTagTeam(game);
    match.char0->SetHealth(0);
    // Hulk steps in without any key. Waiting for isSwitching to reach zero keeps the taps below
    // from falling into the switch itself.
    ASSERT_TRUE(Sparring::RunUntil([&] { return match.char0->Name() == "Hulk" && match.char0->isSwitching == 0; }));
    game.Run("wait 6\nexpect text Bench0/Delay/Seconds DEAD\ntap Bench0\nwait 1");
    EXPECT_EQ(match.char0->Name(), "Hulk");
    game.Run("tap Bench1\nwait 1");
    EXPECT_EQ(match.char0->Name(), "Vivi");
}

TEST(PlayedTagTeam, ABenchedFightersCooldownsRunOnOnceAFrameOutOfSight) {
    DrivenGame game({.save = kVeteranSave});
    GameManager& match = StartTagTeam(game);
    const Ref<BaseCharacter> first = match.char0;
    game.Run("wait 1\nkey E\nwait 2");
    ASSERT_FALSE(first->IsActive());
    // The newcomer's own blast must be ready, or its cooldown would light the overlay that is
    // checked at the end.
    ASSERT_FALSE(match.char0->CheckSkillCoolingDown(match.char0->sonicId));

    first->AddSkillCooldown(first->sonicId, 3);
    RunSeconds(1);
    // One second off three leaves two. Counting twice a frame would leave about one, and a halted
    // count would leave three.
    EXPECT_NEAR(first->skillsCooldown->at(first->sonicId), 2, 0.05f);
    const Ref<Image> sonicOverlay = At(match.charCtrl->actrlRightV2->cooldowns, AnalogControlV2Right::kSonicCooldown);
    EXPECT_FALSE(sonicOverlay->Object()->Parent()->IsActive()) << "the pads show the fighter in the ring";
}

}  // namespace
