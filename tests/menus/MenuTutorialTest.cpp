/*
 * Tests the lessons of the menus in two settings: first the booking of a finished lesson in a
 * small game with no menus loaded, then whole lessons over the live menus. A table of lessons is
 * put in place, TryShowNextTut, ShowTut or HandleEvent picks one, and OnFinishAction or
 * OnDialogNext moves it on. FinishTutorial books it in the save under its id and frees the current
 * id for the next. The manager is one shared instance, so a loop has to finish the lesson it
 * showed before its next round.
 */
#include "arena/Arena.h"
#include "arena/ArenaStats.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/GameEvent.h"
#include "data/HeroStats.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "galaxy/FormVSGalaxy.h"
#include "match/tutorial/DialogBox.h"
#include "menus/MenusFixture.h"
#include "menus/lists/ItemConsumable.h"
#include "menus/lists/ListItemChild.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "support/SmallGame.h"

namespace {

using Action = TutorialActionGUI;

// Takes the save as an argument, so a test can ask the one in memory or the stored one. A lesson
// without the mark counts as not done.
bool IsDone(const Json& save, std::string_view tutId) {
    return save.Get("tutorialGUI").Get(tutId).Get("isDone", false).ToBool();
}

/// The skip button lies where the step laid its box: a tab astride the box's top edge, within its width.
void ExpectSkipOnTheBox() {
    const Box box = UiQuery::ScreenBox(*World::Find("DialogBox/Parts/Box"));
    const Box skip = UiQuery::ScreenBox(*World::Find("TutorialManagerGUI/Button_Skip"));
    EXPECT_GE(skip.min.x, box.min.x);
    EXPECT_LE(skip.max.x, box.max.x);
    // Screen boxes count y upwards.
    EXPECT_LT(skip.min.y, box.max.y);
    // Together with the line before it, this asks the box's top edge to cut through the button:
    // wholly inside or wholly above both fail.
    EXPECT_GT(skip.max.y, box.max.y);
}

}  // namespace

// ---- The record, which the match also writes when a fight ends a lesson ----

TEST(MenuTutorialRecord, TheFinalLessonIsBookedOutsideTheMenusWithoutTheirPopups) {
    LoadSmallGame(R"({Game: {events: {ftx2: {duration: 3}}},
                     TutorialGUI: {transPresets: {}, Last: {name: last, finalTut: true, dialogs: [{text: a}]},
                                     E3a: {trigger: true, dialogs: [{text: b}]}}})",
                  "{tutorialGUI: {}}");
    TutorialManagerGUI::FinishTutorial("Last", false);
    // Booking has to write the save by itself, for after a fight nothing in the menus would do it.
    const Json stored = StoredSave();
    EXPECT_TRUE(IsDone(stored, "Last"));
    // The final mark closes the whole tutorial and starts the event, even though E3a has not been
    // done.
    EXPECT_TRUE(stored["doneTutorialGUI"].ToBool());
    EXPECT_TRUE(ConfigManager::IsGameEventEverStarted(GameEvent::ftx2));

    // The upgrade lesson's offer belongs to the menus too.
    TutorialManagerGUI::FinishTutorial("E3a", false);
    EXPECT_TRUE(IsDone(StoredSave(), "E3a"));
}

TEST(MenuTutorialRecord, WithoutAFinalMarkEveryLessonEventsIncludedMustBeDone) {
    // transPresets stands beside the lessons in the table but is not one of them: the tutorial can
    // count as done although it never gets a record.
    LoadSmallGame(R"({Game: {events: {ftx2: {duration: 3}}},
                     TutorialGUI: {transPresets: {}, First: {dialogs: [{text: a}]},
                                     E4: {trigger: true, dialogs: [{text: b}]}}})",
                  "{tutorialGUI: {E4: {isDone: false}}}");
    // With First done, E4 is still open and holds the tutorial open, although as a trigger lesson
    // it has no turn in the table's order.
    TutorialManagerGUI::FinishTutorial("First", false);
    EXPECT_FALSE(StoredSave()["doneTutorialGUI"].ToBool());
    TutorialManagerGUI::FinishTutorial("E4", false);
    EXPECT_TRUE(StoredSave()["doneTutorialGUI"].ToBool());
}

TEST(MenuTutorialRecord, ASettledTutorialStillBooksTheLessonButRunsNoFinalEffects) {
    for (const char* settled : {"doneTutorialGUI", "skippedTutorialGUI"}) {
        // In the format string doubled braces stand for single ones: the first round yields
        // {tutorialGUI: {}, doneTutorialGUI: true}.
        LoadSmallGame(R"({Game: {events: {ftx2: {duration: 3}}},
                         TutorialGUI: {transPresets: {}, Last: {name: last, finalTut: true, dialogs: [{text: a}]}}})",
                      Format("{{tutorialGUI: {{}}, {}: true}}", settled));
        TutorialManagerGUI::FinishTutorial("Last", false);
        const Json stored = StoredSave();
        EXPECT_TRUE(IsDone(stored, "Last")) << settled;
        // The done flag keeps the value it was loaded with: true in the first round, and still
        // false for a player who skipped, final lesson or not.
        EXPECT_EQ(stored.Get("doneTutorialGUI", false).ToBool(), std::string_view(settled) == "doneTutorialGUI")
            << settled;
        EXPECT_FALSE(ConfigManager::IsGameEventEverStarted(GameEvent::ftx2)) << settled;
    }
}

// ---- Over the live menus ----

class MenuTutorial : public MenusFixture {
protected:
    /// A table of the test's own, and a player who has done none of it.
    static void Use(std::string_view table) {
        ConfigManager::CONFIG_TutorialsGUI = Yaml(table);
        // A frozen table cannot be written to, so a step's placeholders have to be filled in on a
        // copy.
        ConfigManager::CONFIG_TutorialsGUI.Freeze();
        // Only the record and the done flag start afresh. Whatever else a test has put into the
        // save, the skip flag included, lives on under the new table.
        Save().Set("tutorialGUI", Json::Object());
        Save().Set("doneTutorialGUI", false);
    }
    static TutorialManagerGUI& Tut() { return *TutorialManagerGUI::instance(); }
};

TEST_F(MenuTutorial, LessonsRunInTableOrderAndAStepEndsOnlyOnItsOwnAction) {
    // Ask stands first but has a trigger, so it waits for its event and the ordered run begins
    // with Cube.
    Use(R"({transPresets: {}, Ask: {trigger: true, dialogs: [{text: a, block: true}]},
            Cube: {dialogs: [{text: hello, block: true}, {text: tap the cube, action: OpenScreenCube}]},
            Next: {dialogs: [{text: n, block: true}]}})");
    // A player who skipped the tutorial is offered nothing, and the flag is left alone.
    Save().Set("skippedTutorialGUI", true);
    // Switched on by hand, so that it can be seen whether the refused call touches the switch.
    Tut().SetOn(true);
    Tut().TryShowNextTut();
    EXPECT_TRUE(Tut().currentTutId.empty());
    EXPECT_TRUE(Tut().isOn());
    Save().Set("skippedTutorialGUI", false);

    Tut().TryShowNextTut();
    EXPECT_EQ(Tut().currentTutId, "Cube");
    EXPECT_EQ(Tut().currentDialogIndex, 0);
    EXPECT_TRUE(Tut().isOn() && ConfigManager::isOnGUITutorial);
    // Starting a lesson already makes its record, marked as not done.
    EXPECT_EQ(Save()["tutorialGUI"]["Cube"], Yaml("{isDone: false}"));

    // The first step waits for its continue button, not for an action, so a report of the cube
    // opening too early must not count for the step after it.
    TutorialManagerGUI::OnFinishAction(Action::OpenScreenCube);
    EXPECT_EQ(Tut().currentDialogIndex, 0);
    Tut().OnDialogNext();
    EXPECT_EQ(Tut().listeningTutAction, Action::OpenScreenCube);
    // An action the step does not listen for changes nothing.
    TutorialManagerGUI::OnFinishAction(Action::GoBack);
    EXPECT_EQ(Tut().currentDialogIndex, 1);

    // The last step's own action ends the lesson, which also stops the listening and writes the
    // save.
    TutorialManagerGUI::OnFinishAction(Action::OpenScreenCube);
    EXPECT_TRUE(Tut().currentTutId.empty());
    EXPECT_FALSE(Tut().isOn() || ConfigManager::isOnGUITutorial);
    EXPECT_EQ(Tut().listeningTutAction, Action::None);
    EXPECT_TRUE(IsDone(StoredSave(), "Cube"));

    Tut().TryShowNextTut();
    EXPECT_EQ(Tut().currentTutId, "Next");
    // Cube is finished a second time while Next is running: only the lesson with that id may be
    // closed, so Next stays.
    TutorialManagerGUI::FinishTutorial("Cube", false);
    EXPECT_EQ(Tut().currentTutId, "Next");
}

TEST_F(MenuTutorial, ASecondReportDuringTheDelayDoesNotRestartIt) {
    Use(R"({transPresets: {}, Spin: {dialogs: [{text: stop it, action: StopRollingCube}, {text: there, block: true}]}})");
    Tut().TryShowNextTut();
    TutorialManagerGUI::OnFinishAction(Action::StopRollingCube);
    // Half of the six-second delay has passed when the second report comes. If that restarted it,
    // the next step would come at 9 seconds.
    game.Run("wait 3");
    TutorialManagerGUI::OnFinishAction(Action::StopRollingCube);
    // The delay runs in game time: a pause holds it.
    Time::SetScale(0);
    // These five seconds pass at time scale 0 and count for nothing.
    game.Run("wait 5");
    Time::SetScale(1);
    // 3 and 2.9 make 5.9 seconds of game time, just short of the end; the 0.2 below go past it.
    // The blocker covers the screen for as long as the delay lasts.
    game.Run("wait 2.9");
    EXPECT_EQ(Tut().currentDialogIndex, 0);
    game.Run("expect active TutorialManagerGUI/Blocker");
    game.Run("wait 0.2");
    EXPECT_EQ(Tut().currentDialogIndex, 1);
    game.Run("expect inactive TutorialManagerGUI/Blocker");
}

TEST_F(MenuTutorial, SkippingClearsTheStepAndGoesOnToTheNextLesson) {
    // The boxes are anchored to opposite sides, A at the right and B at the left, so a skip button
    // that stayed put would miss the second one.
    Use(R"({transPresets: {}, A: {dialogs: [{text: first, action: OpenScreenCube, anchorX: 1, pos: [-200, 700]},
                                           {text: second, block: true}]},
            B: {dialogs: [{text: b, block: true, anchorX: 0, pos: [100, 300], size: [900, 200], transDur: 0.2}]}})");
    game.Run("expect inactive Button_Skip");
    Tut().TryShowNextTut();
    game.Run("wait 0.1\n expect active Button_Skip\n expect inactive Button_SkipAsleep");
    ExpectSkipOnTheBox();
    // Skipping on the first of two steps books the whole lesson, and B starts from the same tap.
    game.Run("tap Button_Skip");
    EXPECT_TRUE(IsDone(Save(), "A"));
    EXPECT_EQ(Tut().currentTutId, "B");
    // B's step waits for no action, so what A was listening for has to be cleared.
    EXPECT_EQ(Tut().listeningTutAction, Action::None);
    // The box takes 0.2 seconds to move to its new place, so it is measured only after that.
    game.Run("until shown b\n wait 0.5");
    ExpectSkipOnTheBox();
    // No lesson is left after B: the box and the button go, and with both lessons booked the
    // tutorial is done.
    game.Run("tap Button_Skip\n wait 0.5\n expect inactive Button_Skip");
    EXPECT_FALSE(Tut().dialogBox->isShown);
    EXPECT_TRUE(Save()["doneTutorialGUI"].ToBool());
}

TEST_F(MenuTutorial, TheHomeScreenStartsTheEventLessonWhoseConditionHolds) {
    const std::string lesson = "{trigger: true, dialogs: [{text: x, block: true}]}";
    // shown is the lesson that should be running after the event, empty for none; marked are the
    // lessons that should be booked by then, shown or not.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string shown;
        std::vector<std::string> marked;
    };
    // Index 1 is the second skill; it is set for every hero, so that no other one can decide the
    // case.
    const auto secondSkills = [](bool isOpen) {
        for (const Json& hero : Save()["bosses"].Values()) hero["unlockSkill"].Set(1, isOpen);
    };
    const auto quest = [](int progress, bool isClaimed) {
        GetOrAddObject(Save(), "dailyQuests")
            .Set("tutorialQuest1", Json::Object({{"progress", progress}, {"isClaimed", isClaimed}}));
    };
    // The cases build on each other. Use clears only the lesson records, so the claimed quest, the
    // emblems and the heroes set by one case still hold in the next, and the cases called "after
    // the run" rely on that. Keep the order.
    const std::vector<Case> cases = {
        {"a loss, with a second skill open", [&] { secondSkills(true); }, "", {"E3"}},
        {"a loss, with no second skill", [&] { secondSkills(false); }, "E3", {"E3"}},
        {"a finished quest",
         [&] {
             // The loop sets one loss before each case; taking it back keeps E3 from being chosen
             // first.
             Save().Set("lossesGalaxy", 0);
             quest(100, false);
         },
         "E5",
         {}},
        {"a claimed quest",
         [&] {
             Save().Set("lossesGalaxy", 0);
             quest(100, true);
         },
         "",
         {}},
        {"an emblem that is worn",
         [&] {
             Save().Set("lossesGalaxy", 0);
             Save()["bosses"]["Goku"].Set("emblem", "0");
         },
         "",
         {"E6", "E6a"}},
        // The emblem lesson's first step leaves the planet: during a run it waits for the run's end.
        {"an emblem worn by nobody, during a planet run",
         [&] {
             Save().Set("lossesGalaxy", 0);
             for (const Json& hero : Save()["bosses"].Values()) hero.Set("emblem", "");
             // One emblem is owned and no hero wears any, so the emblem lesson has its grounds;
             // only the run holds it back.
             GetOrAddObject(Save(), "equipped").Set("emblems", Json::Array({1}));
             Save().Set("currentPlanet", "TERRA I");
         },
         "",
         {}},
        {"an emblem worn by nobody, after the run",
         [&] {
             Save().Set("lossesGalaxy", 0);
             Save().Set("currentPlanet", "");
         },
         "E6",
         {}},
        // The second-slot lesson's first step leaves the planet too.
        {"an open second slot and one hero, during a planet run",
         [&] {
             Save().Set("lossesGalaxy", 0);
             // Takes the emblem away again. Its lesson has no record under the new table and would
             // otherwise compete with E7.
             GetOrAddObject(Save(), "equipped").Set("emblems", Json::Array());
             const std::vector<std::string> ids = Save()["bosses"].Keys();
             // Leaves just the first hero unlocked, while the second place in the team is open and
             // empty.
             for (const std::string& id : ids) Save()["bosses"][id].Set("unlocked", id == ids.front());
             Save().Set("teamHeroes", Json::Array({ids.front(), ConfigManager::kEmptySlot}));
             Save().Set("currentPlanet", "TERRA I");
         },
         "",
         {}},
        {"an open second slot and one hero, after the run",
         [&] {
             Save().Set("lossesGalaxy", 0);
             Save().Set("currentPlanet", "");
         },
         "E7",
         {}},
        // A planet that no star system holds is no run: leaving it would change nothing.
        {"an open second slot and one hero, on a planet of no star system",
         [&] {
             Save().Set("lossesGalaxy", 0);
             RemoveIfPresent(Save()["tutorialGUI"], "E7");
             // The planet stays set with no star system, which must not hold the lesson back as a
             // real run does.
             Save().Set("currentStarSystem", "");
             Save().Set("currentPlanet", "TERRA I");
         },
         "E7",
         {}},
    };
    for (const Case& c : cases) {
        Use("{transPresets: {}, E3: " + lesson + ", E5: " + lesson + ", E6: " + lesson + ", E6a: " + lesson +
            ", E7: " + lesson + "}");
        Save().Set("lossesGalaxy", 1);
        c.arrange();
        Tut().HandleEvent(TutEventConGUI::Open_HomeScreen);
        EXPECT_EQ(Tut().currentTutId, c.shown) << c.name;
        // Looked at before the lesson is finished below, so E3 in the second case is booked by
        // being shown, not by being completed.
        for (const std::string& id : c.marked) EXPECT_TRUE(IsDone(Save(), id)) << c.name << ": " << id;
        // Frees the current id, or the next case would start with this lesson still running.
        if (!c.shown.empty()) TutorialManagerGUI::FinishTutorial(c.shown, false);
    }
}

TEST_F(MenuTutorial, AStepFillsItsTextAndPresetAndMayPassItselfOver) {
    Use(R"({transPresets: {wide: {textSize: 30, dim: 0.5}},
            Hero: {dialogs: [{text: "{tutorialHero} and {tutorialHero}", transPreset: wide, textSize: 50, block: true},
                             {text: got, action: GotFirstHero, block: true, passTo: end},
                             {text: skipped, block: true}, {text: skipped too, block: true}]},
            Held: {dialogs: [{text: wait, action: OpenScreenCube}, {notAvailable: true}]},
            Cube2: {dialogs: [{text: c, action: OpenScreenCube_second, passTo: joined}, {text: 1}, {text: 2},
                              {name: joined, text: joined, block: true}, {text: after, block: true}]}})");
    Tut().TryShowNextTut();
    const Json first = Tut().ShownStep();
    const std::string name = ConfigManager::GetHeroName(ConfigManager::CONFIG_Game["tutorialHero"].ToString());
    // Both places in the text are filled, not just the first.
    EXPECT_EQ(first["text"].ToString(), name + " and " + name);
    // The step's own size of 50 wins over the preset's 30, while the preset's dim still comes
    // through.
    EXPECT_EQ(first["textSize"].ToInt(), 50);
    EXPECT_EQ(first["transPreset"]["dim"].ToFloat(), 0.5f);
    game.Run("until shown \"" + name + " and " + name + "\" 5");

    // A run in progress passes over the rest of the lesson, which ends it. A planet that no star system holds is no
    // run: the step shows.
    Save().Set("currentPlanet", "TERRA II");
    Save().Set("currentStarSystem", "");
    EXPECT_TRUE(Tut().ShowDialog(1));
    EXPECT_EQ(Tut().currentDialogIndex, 1);
    // Back to the first step, so that the continue button has to move on to step 1 again, this
    // time with a run in progress.
    Tut().ShowDialog(0);
    Save().Set("currentStarSystem", "TERRA");
    // With the run on, step 1 passes to the end, so the two steps after it are never shown and the
    // lesson is booked.
    Tut().OnDialogNext();
    EXPECT_TRUE(IsDone(Save(), "Hero"));
    Tut().TryShowNextTut();
    EXPECT_EQ(Tut().currentTutId, "Held");

    // The second step is marked as not available, so the lesson stays current but shows nothing
    // and listens for nothing.
    TutorialManagerGUI::OnFinishAction(Action::OpenScreenCube);
    EXPECT_FALSE(Tut().ShowDialog(1));
    EXPECT_EQ(Tut().currentTutId, "Held");
    EXPECT_EQ(Tut().listeningTutAction, Action::None);
    TutorialManagerGUI::FinishTutorial("Held", false);

    // Two heroes owned: the cube steps go by, to the step named, wherever it stands.
    Save()["bosses"]["Goku"].Set("unlocked", true);
    Save()["bosses"]["Hulk"].Set("unlocked", true);
    Tut().TryShowNextTut();
    EXPECT_EQ(Tut().currentTutId, "Cube2");
    // "joined" is found by its name at index 3, beyond two steps that a simple move onward would
    // have stopped at.
    EXPECT_EQ(Tut().currentDialogIndex, 3);
    game.Run("until shown joined");
}

// The shipped lessons pass over without naming a step, so the default must land on the very next one.
TEST_F(MenuTutorial, AStepPassedOverWithoutANameGoesOnToTheVeryNextStep) {
    Use(R"({transPresets: {},
            Cube2: {dialogs: [{text: c, action: OpenScreenCube_second}, {name: next, text: next, block: true},
                              {name: after, text: after, block: true}]}})");
    Save()["bosses"]["Goku"].Set("unlocked", true);
    Save()["bosses"]["Hulk"].Set("unlocked", true);
    Tut().TryShowNextTut();
    EXPECT_EQ(Tut().currentTutId, "Cube2");
    // Index 1 is the step right after the one passed over. Landing on 2 would drop a step, with
    // nothing in the table to explain it.
    EXPECT_EQ(Tut().currentDialogIndex, 1);
    game.Run("until shown next");
}

TEST_F(MenuTutorial, TheFirstHeroStepNamesTheHeroTheCubeGaveAtEveryShowing) {
    Use(R"({transPresets: {}, Hero: {dialogs: [{text: "{cubeHero} joins", action: GotFirstHero, block: true}]}})");
    const std::string tutorialHero = ConfigManager::CONFIG_Game["tutorialHero"].ToString();
    std::vector<std::string> given;
    for (const char* hero : {"Hulk", "GreenArrow", "Thor"}) {
        // At most one of the three is the tutorial's own hero, so two others always remain. Using
        // others shows that the text follows the cube and not the setting.
        if (hero != tutorialHero && given.size() < 2) given.emplace_back(hero);
    }
    for (const std::string& hero : given) {
        // Locked first, so that unlocking is a real change and this hero is the latest one given.
        Save()["bosses"][hero].Set("unlocked", false);
        ASSERT_TRUE(ConfigManager::UnlockHero(hero));
        // The first hero starts the lesson, the second shows the same step again, so a name kept
        // from the first showing would be caught.
        if (hero == given.front())
            Tut().TryShowNextTut();
        else
            Tut().ShowDialog(0);
        const std::string joins = ConfigManager::GetHeroName(hero) + " joins";
        EXPECT_EQ(Tut().ShownStep()["text"].ToString(), joins);
        game.Run("until shown \"" + joins + "\" 5");
    }
    // The placeholder has to survive in the table itself, or later showings would have nothing
    // left to fill in.
    EXPECT_EQ(ConfigManager::CONFIG_TutorialsGUI["Hero"]["dialogs"][0]["text"].ToString(), "{cubeHero} joins");
}

TEST_F(MenuTutorial, TheIntroStepGivesWayWhenAHeroIsOwned) {
    Use(R"({transPresets: {}, Intro: {dialogs: [{text: welcome, action: Intro, block: true}, {text: more}]},
            Then: {dialogs: [{text: then, block: true}]}})");
    Tut().TryShowNextTut();
    // The fixture's player already owns a hero. The step takes the whole lesson with it: "more" is
    // never shown, and the next lesson starts at once.
    EXPECT_TRUE(IsDone(Save(), "Intro"));
    EXPECT_EQ(Tut().currentTutId, "Then");
}

TEST_F(MenuTutorial, TheReviveStepPointsAtTheFirstItemThatIsOwnedAndLocksTheRest) {
    const Ref<ListItemChild> revives = At(FormVSGalaxy::instance()->itemGeneral, 1);
    // An empty text and "0" both mean none owned, so the item with 2 is chosen. The one with 5 is
    // owned as well, yet has to be locked like the rest.
    const std::vector<std::string> amounts = {"", "0", "2", "5"};
    for (int i = 0; i < Count(amounts); ++i) At(revives->itemChild, i)->amountText->SetText(At(amounts, i));
    EXPECT_EQ(TutorialManagerGUI::FindReviveItem(true), At(revives->itemChild, 2)->Object());
    for (int i = 0; i < Count(amounts); ++i)
        EXPECT_EQ(At(revives->itemChild, i)->Get<Button>()->interactable, i == 2) << i;
    // The list's own toggle is locked too, which leaves the chosen item as the one thing to tap in
    // it.
    EXPECT_FALSE(revives->toggle->interactable);
}

TEST_F(MenuTutorial, AStepThatCannotBeDoneYetPutsTheLessonToSleepButLeavesItSkippable) {
    Use(R"({transPresets: {}, E5: {trigger: true, dialogs: [{text: quests, action: OpenScreenAchievement}]}})");
    // With no enemy defeated on TERRA II, the step that sends the player to the quests cannot be
    // carried out yet.
    Save()["galaxy"]["TERRA"]["planets"]["TERRA II"].Set("currentDefeatedEnemies", Json::Array());
    Tut().ShowTut("E5");
    EXPECT_EQ(Tut().currentTutId, "E5");
    // Asleep means the id is kept while the lesson is off; the action it would wait for is then
    // ignored.
    EXPECT_FALSE(Tut().isOn());
    TutorialManagerGUI::OnFinishAction(Action::OpenScreenAchievement);
    EXPECT_EQ(Tut().currentDialogIndex, 0);
    // A sleeping lesson has a skip button of its own, outside the one that belongs to a shown
    // step, and it books the lesson all the same.
    game.Run("wait 0.1\n expect inactive TutorialManagerGUI/Button_Skip\n tap Button_SkipAsleep");
    EXPECT_TRUE(IsDone(Save(), "E5"));
}

TEST_F(MenuTutorial, TheArenaScreenPicksItsLessonByItemsAndKnockedOutHeroesAndOneLeadsToTheNext) {
    const std::string lesson = "{trigger: true, dialogs: [{text: x, block: true}]}";
    Use("{transPresets: {}, E9a: " + lesson + ", E10: " + lesson + ", E11: " + lesson + "}");
    FirebaseMP::selectedRankType = ArenaRankType::solo;
    FirebaseMP::myUser = std::make_shared<User>();
    FirebaseMP::myUser->CreateUser("me", "device", "Me", "avatar");
    FirebaseMP::myUser->soloStats->heroes = {HeroStats::GetPlayerHeroStats("Goku", GameType::Arena)};
    FirebaseMP::myArena = std::make_shared<Arena>();
    const Json arena = GetOrAddObject(Save(), "arena");
    arena.Set("solo", Yaml("{inventory: {}}"));
    // The team's three items, and the health of 0 set for the team below, are decoys: with the
    // solo ranking selected neither may influence the choice.
    arena.Set("team", Yaml("{inventory: {hp: 3}}"));
    const Json health = GetOrAddObject(GetOrAddObject(Save()["bosses"], "Goku"), "arena");
    health.Set("healthSolo", 50);
    health.Set("healthTeam", 0);
    const auto open = [&] {
        Tut().HandleEvent(TutEventConGUI::Open_ArenaScreen);
        return Tut().currentTutId;
    };

    // Nothing in the solo bag: the items lesson, once. The team's bag and the team's wounds do not count.
    EXPECT_EQ(open(), "E9a");
    TutorialManagerGUI::FinishTutorial("E9a", false);
    // The bag is still empty, but E9a is booked by now, so opening the screen again offers
    // nothing.
    EXPECT_EQ(open(), "");

    // Items in the bag, and a hero knocked out in solo: finishing the items lesson brings the revive one at once.
    arena["solo"]["inventory"].Set("hp", 2);
    // Goku now has no health left in solo, which gives the revive lesson its reason.
    health.Set("healthSolo", 0);
    EXPECT_EQ(open(), "E10");
    Tut().OnDialogNext();  // its continue button, which finishes the lesson by the current id
    // E11 starts without the screen being opened again; finishing E10 is enough.
    EXPECT_EQ(Tut().currentTutId, "E11");
    TutorialManagerGUI::FinishTutorial("E11", false);
    // The hero is still knocked out, but all three lessons are booked.
    EXPECT_EQ(open(), "");
}
