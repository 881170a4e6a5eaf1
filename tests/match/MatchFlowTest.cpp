/*
 * Drives whole matches through a scripted game, from the main menu's scene into the fight and
 * often back, and checks scores, health, saved data, time and camera. Most tests hand a set-up to
 * GameManager, load the scene, wait for the round and then force an event such as a death or a
 * time-out. The set-up has to be in place before the scene loads. Two further tests use a sparring
 * ring instead of a full match, and the last ones check which textures are on the device once
 * loading is over.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/particles/Particles.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/device/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/maps/EnvironmentManager.h"
#include "match/results/PopUpReviveAP.h"
#include "match/tutorial/TutorialManager.h"
#include "match/utility/StickGUItoWorld.h"
#include "skills/ai/AIController.h"
#include "skills/ai/AIDebugger.h"
#include "support/HandOver.h"
#include "support/SmallGame.h"
#include "support/Sparring.h"

namespace {

using Heroes = std::vector<std::string>;

// The game member is built before the constructor's body runs, so a test starts in MainGUI with a
// game of its own on the veteran save.
class MatchFlow : public testing::Test {
protected:
    MatchFlow() { game.Run("until scene MainGUI"); }

    /// Hands the match over, for a test to change before `Load`.
    static MatchSetUp& Describe(GameType type, const Heroes& mine = {"Goku"}, const Heroes& theirs = {"Hulk"}) {
        const auto team = [](const Heroes& ids) {
            GameManager::HeroStatsList members;
            // The stats are the maximum ones for Versus, whatever type of match is being
            // described.
            for (const std::string& id : ids) members.push_back(HeroStats::GetMaxHeroStats(id, GameType::Versus));
            return members;
        };
        GameManager::handedOver = HandOver(type, team(mine), team(theirs), type == GameType::Scanned, "Map0_2");
        GameManager::handedOver->teamHeroIndex = 0;
        // Refers to the static set-up itself, so a change made through it is what Load then starts
        // with. Another Describe replaces it.
        return *GameManager::handedOver;
    }
    /// Loads the scene and stops before its first set-up.
    void Load() { game.Run("scene \"Main Ingame\"\nwait 0.1"); }
    void Enter(GameType type, const Heroes& mine = {"Goku"}, const Heroes& theirs = {"Hulk"}) {
        Describe(type, mine, theirs);
        Load();
    }

    /// Runs into a round in which the enemy stands still.
    static void AwaitRound() {
        // Needs a loaded match, as it goes through GameManager's instance. The computer is
        // switched off before the wait so that it cannot hurt the player as the round begins.
        Match().aiCtrl->SetEnabled(false);
        // On failure ASSERT_TRUE returns from this helper alone; the test that called it runs on.
        ASSERT_TRUE(Sparring::RunUntil([] { return GameManager::isGameStarted; }));
    }

    static GameManager& Match() { return *GameManager::instance(); }
    static const Json& Save() { return ConfigManager::DATA_GAMESAVE; }

    DrivenGame game{{.save = kVeteranSave}};
};

TEST_F(MatchFlow, LeavingAGalaxyMatchBeforeItsSetUpKeepsTheSaveSound) {
    game.Run("set save currentNodeDefeated true\nset save teamHealth.0 0.5");
    Enter(GameType::Galaxy);
    // The case depends on leaving before there is a fighter. The flag must still be cleared, and
    // the saved 0.5 must survive although there is no hero to take a health share from.
    ASSERT_FALSE(Match().char0);
    game.Run("scene MainGUI\nuntil scene MainGUI");
    EXPECT_FALSE(Save()["currentNodeDefeated"].ToBool());
    EXPECT_FLOAT_EQ(Save()["teamHealth"][0].ToFloat(), 0.5f);
}

TEST_F(MatchFlow, AGalaxyHeroBringsItsWoundsAndTakesThemAlong) {
    game.Run("set save teamHealth.0 0.5\nset save currentEnemyHealth 0.75");
    // The handicap competes with the saved enemy health. The expected share is the saved 0.75 as
    // it stands, neither the handicap's 0.5 nor the product 0.375.
    Describe(GameType::Galaxy).char1Handicap = 0.5f;
    Load();
    ASSERT_TRUE(Sparring::RunUntil([] { return Match().isBothAlive; }));
    EXPECT_NEAR(Match().char0->HealthShare(), 0.5f, 0.01f);
    EXPECT_NEAR(Match().char1->HealthShare(), 0.75f, 0.01f);

    // A quarter differs from the 0.5 brought in, so the value found after leaving must have been
    // written by this match. It lands in entry 0 because teamHeroIndex is 0.
    Match().char0->SetHealth(Match().char0->maxHealth / 4);
    game.Run("scene MainGUI\nuntil scene MainGUI");
    EXPECT_NEAR(Save()["teamHealth"][0].ToFloat(), 0.25f, 0.01f);
}

TEST_F(MatchFlow, AWinDuringTheReviveOfferClosesItAndStands) {
    Enter(GameType::Galaxy);
    AwaitRound();
    Match().char0->SetHealth(0);
    // The offer opens within SetHealth itself; no frame is run in between. The enemy's death
    // closes it just as directly.
    ASSERT_TRUE(Match().popUpRevive->IsActiveSelf());
    Match().char1->SetHealth(0);
    EXPECT_FALSE(Match().popUpRevive->IsActiveSelf());

    // A late win for the enemy must not overturn the round that its own death has already decided:
    // the score stays 1 to 0.
    Match().SetWin(Match().char1);
    EXPECT_EQ(Match().char0Score(), 1);
    EXPECT_EQ(Match().char1Score(), 0);
}

TEST_F(MatchFlow, ALoneHeroFacesATeamWhoseMembersComeInAsTheyFall) {
    Enter(GameType::Scanned, {"Goku"}, {"Hulk", "Thor", "Vivi"});
    AwaitRound();
    for (const char* next : {"Thor", "Vivi"}) {
        // char1 is read anew through Match() each time, because a fallen member is replaced by
        // another character. After two seconds the hero's enemy and the camera's target must both
        // point at the newcomer.
        Match().char1->SetHealth(0);
        RunSeconds(2);
        EXPECT_EQ(Match().char1->Name(), next);
        EXPECT_EQ(Match().char0->bcEnemy, Match().char1);
        EXPECT_EQ(CameraFollow::instance()->targetEnemy, Match().char1->Object());
        EXPECT_TRUE(Match().isBothAlive);
    }
    Match().char1->SetHealth(0);
    // Three enemies have fallen, yet the score is 1: the point is for the whole team.
    EXPECT_EQ(Match().char0Score(), 1);
}

TEST_F(MatchFlow, TheComputersDebugPanelShowsWhatItDoesAndFollowsItsNextTeamMate) {
    Enter(GameType::Scanned, {"Goku"}, {"Hulk", "Thor"});
    // AwaitRound would not do here, as it switches off the AI whose actions the panel has to show.
    ASSERT_TRUE(Sparring::RunUntil([] { return GameManager::isGameStarted; }));
    Match().OnDebugClicked();
    const Ref<SceneObject> panel = Match().aiDebugger->Object();
    ASSERT_TRUE(panel->IsActiveSelf());
    const Ref<Text> action = panel->FindDeep("Action")->Get<Text>();
    ASSERT_TRUE(Sparring::RunUntil([&] { return !action->GetText().empty(); }));

    Match().char1->SetHealth(0);
    RunSeconds(2);
    ASSERT_EQ(Match().char1->Name(), "Thor");
    // The panel was opened for Hulk. It must move over to the new character by itself, both in the
    // object it sticks to and in the mana it shows.
    EXPECT_EQ(panel->Get<StickGUItoWorld>()->targetWorldObject, Match().char1->Object());
    EXPECT_FLOAT_EQ(panel->FindDeep("Mana")->Get<Slider>()->Value(), Match().char1->mana());
    Match().OnDebugClicked();
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(MatchFlow, TheDebugSwitchesCycleTheMapAndHoldASlowMotionUntilReleased) {
    Enter(GameType::Versus);
    AwaitRound();
    const Ref<EnvironmentManager> map = EnvironmentManager::instance();
    // The button goes through three states: map hidden and stopped, map shown but stopped, and map
    // shown and running.
    const struct {
        const char* caption;
        bool shown, running;
    } states[] = {{"ENV 0", false, false}, {"ENV 1", true, false}, {"ENV 2", true, true}};
    for (const auto& [caption, shown, running] : states) {
        Match().OnEnvClicked();
        game.Run(Format("expect text Button_Env/Label {}", caption));
        EXPECT_EQ(map->Object()->IsActiveSelf(), shown) << caption;
        EXPECT_EQ(map->IsEnabled(), running) << caption;
    }

    // Left to itself this effect is over within 0.2 s, as the last lines show. Here it ends while
    // the debug switch holds time at 0.1, and its end must not lift that hold.
    Match().PlaySlowMotionEffect(0.5f, 0);
    Match().DebugSlowMo();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    Match().DebugSlowMo();
    // Releasing the switch restores full speed at once, without a frame in between.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    Match().PlaySlowMotionEffect(0.5f, 0);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(MatchFlow, ATimeOutReplaysADrawAndOtherwiseGoesToTheHealthier) {
    Enter(GameType::Versus);
    AwaitRound();
    // Both fighters are still at full health, since the enemy stands still, so the time-out is a
    // draw. The sum of 0 shows that neither side got a point, and the next AwaitRound that the
    // round is played again.
    Match().SetRemainingGameTime(0.4f);
    ASSERT_TRUE(Sparring::RunUntil([] { return !GameManager::isGameStarted; }));
    EXPECT_EQ(Match().char0Score() + Match().char1Score(), 0);

    AwaitRound();
    // Half health makes the enemy the healthier one, so this time-out gives char1 the point.
    Match().char0->SetHealth(Match().char0->maxHealth / 2);
    Match().SetRemainingGameTime(0.4f);
    RunSeconds(1);
    EXPECT_EQ(Match().char1Score(), 1);
}

TEST_F(MatchFlow, TimeStandsStillFromAPauseInSlowMotionToTheEndOfTheCountdown) {
    Enter(GameType::Versus);
    AwaitRound();
    // Slow motion is still under way when Escape pauses the match, so the pause and the later
    // resume both have to cope with a changed time scale.
    Match().PlaySlowMotionEffect(0.1f, 0.5f);
    game.Run("key Escape\nwait 0.1");
    const float left = Match().remainingGameTime();
    game.Run("wait 2\nkey Escape\nwait 0.3");
    // The second Escape only starts the countdown. After 0.3 s of it the clock must read exactly
    // what it read at the pause.
    EXPECT_EQ(Match().remainingGameTime(), left);
    ASSERT_TRUE(Sparring::RunUntil([] { return !Match().isPaused; }));
    RunSeconds(1);
    // Once the countdown is over, one second takes one second off the clock, so the slow motion
    // has not been carried over.
    EXPECT_NEAR(Match().remainingGameTime(), left - 1, 0.05f);
}

TEST_F(MatchFlow, InWatchModeTheWinnerStaysAndTheMapsWrapAround) {
    // Starts on the last map, so the next one has to be the first of the list again.
    Describe(GameType::Training).currentIntroMapIndex = Count(ConfigManager::baseMapIds) - 1;
    Load();
    AwaitRound();
    // The names are copied because the characters behind them may be replaced before the
    // comparison.
    const std::string winner = Match().char0->Name(), loser = Match().char1->Name();
    Match().SetWin(Match().char0);
    ASSERT_TRUE(Sparring::RunUntil([] { return !GameManager::isGameStarted; }));
    EXPECT_EQ(Match().char0->Name(), winner);
    EXPECT_NE(Match().char1->Name(), loser);
    EXPECT_EQ(EnvironmentManager::instance()->Name(), ConfigManager::baseMapIds.front());
}

TEST_F(MatchFlow, AnArenaPlayerAwayUpToTenSecondsPlaysOnAndAwayLongerLoses) {
    Enter(GameType::Arena);
    AwaitRound();
    // 9.5 s is just inside the ten allowed and 10.5 s below just outside. Each absence is measured
    // on its own: together they would exceed ten seconds long before the second ends.
    game.Run("focus off\nwait 9.5\nfocus on\nwait 0.5");
    EXPECT_TRUE(Match().isBothAlive);
    EXPECT_FALSE(Match().isPaused);
    EXPECT_FALSE(GameManager::justDisconnected);

    game.Run("focus off\nwait 10.5\nfocus on");
    EXPECT_TRUE(GameManager::justDisconnected);
    game.Run("until scene MainGUI");
}

TEST_F(MatchFlow, AnArenaFightGoesOnUnderItsPauseMenu) {
    Enter(GameType::Arena);
    AwaitRound();
    game.Run("tap Button_Pause\nuntil tappable Button_Resume 1\nwait 1");
    // The menu is open and its resume button can be tapped, yet neither the pause flag nor the
    // time scale has changed.
    EXPECT_FALSE(Match().isPaused);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchFlow, AnArenaRoundIsLostWhenTheNetworkGoes) {
    Enter(GameType::Arena);
    AwaitRound();
    game.GetHost().networkReachable = false;
    // The loss of the network has to be noticed within 1.5 s, after which the match returns to
    // MainGUI without a key or tap.
    EXPECT_TRUE(Sparring::RunUntil([] { return GameManager::justDisconnected; }, 1.5f));
    game.Run("until scene MainGUI");
}

TEST_F(MatchFlow, TrainingOffersOnlyUnlockedHeroesAndBringsInThePickedOneOnResume) {
    const std::vector<std::string>& heroes = ConfigManager::baseHeroIds;
    // Locking heroes[1] makes a gap in the list. Options count from 0, so Option 1 must then be
    // heroes[2]; a list that kept locked heroes would show heroes[1] there.
    game.Run(Format("set save bosses.{}.unlocked false", heroes[1]));
    game.Run("tap Button_Setting\nwait 0.5\ntap Buttons/Button_Training\nuntil scene \"Main Ingame\"\nwait 5");
    // If the player already had heroes[2], the change at the end would prove nothing.
    ASSERT_NE(Match().char0->Name(), heroes[2]);
    game.Run("tap Button_Pause\nuntil tappable Button_Resume 1\ntap Picker_Player\nwait 0.3");
    game.Run(Format("expect text \"Picker_Player Options/List/Option 1\" {}",
                    ToUpper(ConfigManager::GetHeroName(heroes[2]))));

    game.Run("tap \"Picker_Player Options/List/Option 1\"\ntap Button_Resume");
    // char0 is tested first because it may be null while the heroes are exchanged.
    EXPECT_TRUE(Sparring::RunUntil([&] { return Match().char0 && Match().char0->Name() == heroes[2]; }));
    EXPECT_FALSE(Match().isQueuedForDebugChange);
}

TEST_F(MatchFlow, ThePauseMenusTogglesActOnTheMapAndTheButtonGapOutlivesTheMatch) {
    game.Run("tap Button_Setting\nwait 0.5\ntap Buttons/Button_Training\nuntil scene \"Main Ingame\"\nwait 5");
    // One tap on each toggle turns the grass on, the shafts off and the frame rate to 35. The
    // second tap on the last two brings back the shafts and a rate of 50, which shows that they
    // work in both directions.
    game.Run(
        "tap Button_Pause\nuntil tappable Button_Resume 1\ntap Toggle_Grass\ntap Toggle_Shafts\ntap Toggle_LockFps");
    const EnvironmentManager& map = *EnvironmentManager::instance();
    EXPECT_TRUE(map.grassContainer->IsActiveSelf());
    EXPECT_FALSE(map.staticLightShafts.front()->IsActiveSelf());
    EXPECT_EQ(game.GetHost().record.frameRate, 35);
    game.Run("tap Toggle_Shafts\ntap Toggle_LockFps");
    EXPECT_TRUE(map.staticLightShafts.front()->IsActiveSelf());
    EXPECT_EQ(game.GetHost().record.frameRate, 50);

    game.Run("tap Slider_Gap\ntap Button_MainMenu\nwait 0.5\ntap Button_Yes\nuntil scene MainGUI");
    // Looks at StoredSave() rather than the data in ConfigManager, since the gap has to outlast
    // the match.
    EXPECT_GT(StoredSave()["controlGap"].ToFloat(), 0);
}

TEST_F(MatchFlow, TheSecondSkillsLessonComesOnlyOnceThatSkillIsUnlocked) {
    for (const bool unlocked : {false, true}) {
        game.Run(Format("set save tutorial.Level2.isDone false\nset save bosses.Goku.unlockSkill.1 {}", unlocked));
        Enter(GameType::Versus);
        ASSERT_TRUE(Sparring::RunUntil([] { return GameManager::isGameStarted; }));
        EXPECT_EQ(Match().tutMan->isOn, unlocked);
        if (unlocked) {
            game.Run("until shown 第二个技能\nwait 0.8\nkey Enter\nuntil shown 等蓄力\nwait 0.8");
            game.Run("key I down\nwait 3\nkey I up\nuntil shown 接下来\nwait 0.8\nkey Enter\nwait 1");
        }
        EXPECT_EQ(Save()["tutorial"]["Level2"]["isDone"].ToBool(), unlocked);
        game.Run("scene MainGUI\nuntil scene MainGUI");
    }
}

TEST(Combo, ItsLevelRisesEveryTenHitsAndAHitNeverShortensIt) {
    Sparring ring("Goku", "Hulk");
    GameManager& match = *GameManager::instance();
    // Gives the combo time without counting a hit. The hits that follow bring 0 seconds and must
    // not cut that time: the combo is alive after 2.4 s and gone by 2.6 s, while maxCombo keeps
    // the 35.
    match.AddCombo(false, 2);
    for (const auto& [hits, text] :
         {std::pair{1, "1 连击"}, {9, "9 连击S"}, {10, "10 连击S x2"}, {35, "35 连击S x3"}}) {
        while (match.comboHitCount < hits) match.AddCombo(true, 0);
        EXPECT_EQ(match.txtCombo->GetText(), text);
    }
    RunSeconds(2.4f);
    EXPECT_EQ(match.comboHitCount, 35);
    RunSeconds(0.2f);
    EXPECT_EQ(match.comboHitCount, 0);
    EXPECT_EQ(match.maxCombo, 35);
}

TEST(FightCamera, ItWidensForDistanceAndFlightAndComesBackFromACloseUp) {
    Sparring ring("Goku", "Hulk");
    CameraFollow& camera = *CameraFollow::instance();
    struct Case {
        float x;
        int level;
        float size;
    };
    for (const Case& c : {Case{5, 0, 3.6f}, {2, 0, 3}, {2, 1, 3.6f}}) {
        Sparring::Place(ring.target, c.x, c.level);
        RunSeconds(2);
        EXPECT_FLOAT_EQ(camera.GetCamHeight() / 2, c.size);
        // The camera centres between the hero at x = -2.5 and the target: a target at 5 gives
        // 1.25, one at 2 gives -0.25.
        EXPECT_NEAR(camera.Position().x, (c.x - 2.5f) / 2, 0.01f);
    }
    camera.OnHit(Vec3(0), false, true);
    // A plain hit right after the close-up must not undo it, so the size stays at 1.59. Later it
    // returns to 3.6 and not to 3, because the target still stands at level 1 from the last case.
    camera.OnHit(Vec3(0));
    EXPECT_FLOAT_EQ(camera.GetCamHeight() / 2, 1.59f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(camera.GetCamHeight() / 2, 3.6f);
}

/// Draws every frame, as a window would.
class Painter : public Behaviour {
public:
    void OnLateFrame() override { Screenshot::DrawOnly(); }
};

// Has to be called before the match is entered. The painter outlives the scene change and so draws
// during the loading too.
void PaintEveryFrame() {
    const Ref<SceneObject> painter = SceneObject::Create("Painter");
    painter->Add<Painter>();
    painter->KeepAcrossScenes();
}

void ExpectOnTheDevice(const std::vector<Texture*>& pictures) {
    // An empty list would pass the loop without checking anything.
    ASSERT_FALSE(pictures.empty());
    for (const Texture* picture : pictures) EXPECT_TRUE(picture->IsOnDevice());
}

/// The file pictures that a template's sprites and particles show.
std::vector<Texture*> PicturesOf(const SceneObject& tree) {
    std::vector<Texture*> found;
    const auto add = [&](const Ref<Sprite>& sprite) {
        // Empty sprite slots are skipped, and so are textures that do not come from a file. A
        // texture shared by several sprites is listed more than once, which does the check no
        // harm.
        if (sprite && sprite->GetTexture().GetSource() == Texture::Source::File) found.push_back(&sprite->GetTexture());
    };
    for (const Ref<SpriteRenderer>& renderer : tree.GetAllInChildren<SpriteRenderer>()) {
        add(renderer->sprite);
        // The sprite set now is one picture of an animation; the sheet's other frames would be
        // missed without this.
        for (const Ref<Sprite>& frame : renderer->sheet.frames) add(frame);
    }
    for (const Ref<Particles>& particles : tree.GetAllInChildren<Particles>()) {
        for (const Ref<Sprite>& frame : particles->recipe.sprite.frames) add(frame);
    }
    return found;
}

TEST_F(MatchFlow, TheLoadingLeavesTheUltimatesPicturesOnTheDeviceBeforeTheFightShowsThem) {
    PaintEveryFrame();
    Enter(GameType::Training, {"Blood1"}, {"Zeus"});
    // The loading bar has gone; nothing has charged or shot yet.
    AwaitRound();
    const BaseCharacter& hero = *Match().char0;
    // The ultimate is the skill in the first slot that transSkillSlots marks as true.
    const SkillData& ultimate = *hero.GetSkillDataAt(IndexOf(hero.transSkillSlots, true), false);
    // Its charge is placed at the first charging; its shot waits in the pool.
    std::vector<Texture*> pictures;
    // The same skill id names two templates, the charge in the first folder and the shot in the
    // second. Both must exist, or the test stops instead of checking half of the pictures.
    for (const std::string folder : {"Prefabs/Effects/Charges/", "Prefabs/Effects/"}) {
        const Ref<SceneObject> shown = Template::Load(folder + ultimate.id);
        ASSERT_TRUE(shown) << folder << ultimate.id;
        const std::vector<Texture*> ofIt = PicturesOf(*shown);
        pictures.insert(pictures.end(), ofIt.begin(), ofIt.end());
    }
    ExpectOnTheDevice(pictures);
}

TEST_F(MatchFlow, TheLoadingLeavesOnTheDeviceTheDragonsThatAnUltimatePlacesAsItIsReleased) {
    PaintEveryFrame();
    Enter(GameType::Training, {"GokuMaster"}, {"Zeus"});
    AwaitRound();
    // No copy of them waits in the pool: the ultimate places them at its release.
    const Ref<SceneObject> dragons = Template::Load("Prefabs/Effects/Mini Kame 2 T Add");
    ASSERT_TRUE(dragons);
    // Checked as soon as the round has begun, so it is the loading and not a released ultimate
    // that must have put the pictures there.
    ExpectOnTheDevice(PicturesOf(*dragons));
}

}  // namespace
