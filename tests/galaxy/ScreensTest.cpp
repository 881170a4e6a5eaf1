/*
 * Drives the galaxy screens in a headless game and checks what they write to the save, show on
 * screen and open next. A typical test puts the save into a chosen state, opens a form through
 * FormBase2::ChangeForm or a popup through Open, then acts by a game.Run script or by calling the
 * screen's own method. The results are read from the save, the scene tree or another form.
 * Selections such as FormChapter::idChapterSelect are static and shared between screens, so tests
 * that rely on one set it before acting. The star row and the energy figures are checked last,
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "galaxy/FormLanding.h"
#include "galaxy/FormVSGalaxy.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/GalaxyTeam.h"
#include "galaxy/Node.h"
#include "galaxy/PitchZoom.h"
#include "galaxy/PlanetMap.h"
#include "galaxy/PopUpLeavePlanet.h"
#include "galaxy/chart/FormGalaxys.h"
#include "galaxy/chart/StarList.h"
#include "galaxy/planets/FormPlanet.h"
#include "galaxy/planets/LordEnergy.h"
#include "galaxy/planets/Planet.h"
#include "galaxy/systems/FormChapter.h"
#include "galaxy/systems/PopUpScan.h"
#include "galaxy/team/PopUpQuestionLand.h"
#include "host/headless/HeadlessHost.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/MenusFixture.h"
#include "menus/cards/CardHero.h"
#include "store/AdmobManager.h"
#include "support/TableEdit.h"

namespace {
// Shared steps for tests on the planet map. The helpers build on each other: open the map, move
// the team to a named node, and from there reach the fight screen.
class GalaxyScreens : public MenusFixture {
protected:
    void OpenMapAt(const char* location) {
        Save().Set("currentStarSystem", "TERRA");
        Save().Set("currentPlanet", "TERRA I");
        Save().Set("playerLocation", location);
        Save().Set("currentNodeId", "");
        FormBase2::ChangeForm(FormLanding::instance());
    }
    // Returns what NextToNode answers, which the tests read as whether the move was accepted. The
    // node is looked up by name beneath the map at FormLanding::idListMap, so the map must already
    // be open and the name must exist in it.
    static bool MoveTo(const char* name) {
        const Ref<FormLanding> screen = FormLanding::instance();
        return screen->NextToNode(At(screen->listMap, FormLanding::idListMap)->Object()->FindDeep(name)->Get<Node>());
    }
    // Moving onto an enemy node leads to the pre-fight screen. The wait gives that change time to
    // finish, since callers go on to tap buttons there.
    void FaceFirstEnemy() {
        OpenMapAt("Landing Zone");
        MoveTo("Enemy1");
        game.Run("wait 0.6");
    }
};

// An empty location matches no node, so opening the map must write the start node into both the
// position and the selection.
TEST_F(GalaxyScreens, AnUnknownPositionFallsBackToTheLandingZone) {
    OpenMapAt("");
    EXPECT_EQ(Save()["playerLocation"].ToString(), "Landing Zone");
    EXPECT_EQ(Save()["currentNodeId"].ToString(), "Landing Zone");
    // The boss cannot be reached in one step from the start, so the refusal shows that the team
    // really stands there.
    EXPECT_FALSE(MoveTo("Boss"));
}

// Here the location is valid and only the selection is blank: the position must stay as it was and
// the selection must copy it.
TEST_F(GalaxyScreens, AnUnknownSelectionFallsBackToWhereTheTeamStands) {
    OpenMapAt("Enemy1");
    EXPECT_EQ(Save()["playerLocation"].ToString(), "Enemy1");
    EXPECT_EQ(Save()["currentNodeId"].ToString(), "Enemy1");
}

// The gain is checked as "more than before", so the test holds whatever amount the node gives.
// Paying once shows in the second move to the same node being refused.
TEST_F(GalaxyScreens, AnItemNodePaysOnce) {
    const int potions = ConfigManager::GetInventoryItemQuantity("heal_1");
    OpenMapAt("Enemy1");
    EXPECT_TRUE(MoveTo("Item1"));
    EXPECT_GT(ConfigManager::GetInventoryItemQuantity("heal_1"), potions);
    EXPECT_FALSE(MoveTo("Item1"));
}

// Comparing the whole key list, not just looking for Health, makes the test fail if the old Armor
// entry were merged with the new buff instead of dropped.
TEST_F(GalaxyScreens, AShrineReplacesTheBuff) {
    Save().Set("galaxyMatchBuff", Json::Object({{"Armor", -0.1f}}));
    OpenMapAt("Enemy2");
    MoveTo("Shrine1");
    EXPECT_EQ(Save()["galaxyMatchBuff"].Keys(), std::vector<std::string>{"Health"});
}

TEST_F(GalaxyScreens, APotionHealsAndIsSpent) {
    // The first hero is wounded so that healing has room to show.
    Save()["teamHealth"].Set(0, 0.1f);
    // Adding a potion guarantees one to spend. The count is taken after this, so the expected
    // stock at the end is exactly one less.
    ConfigManager::AddItemToInventory("heal_1", 1, "", false, ItemSource::GalaxyNode);
    const int potions = ConfigManager::GetInventoryItemQuantity("heal_1");
    OpenMapAt("Landing Zone");
    MoveTo("Enemy1");
    FormVSGalaxy::instance()->UseConsumableItem("heal_1", "heal", false);
    EXPECT_GT(GalaxyTeam::Health(0), 0.1f);
    EXPECT_EQ(ConfigManager::GetInventoryItemQuantity("heal_1"), potions - 1);
}

// The screen is left and entered again between the two halves, so the second half sees what was
// saved, not what the first visit left on screen. The stock is read only then, when a second
// charge would show in it.
TEST_F(GalaxyScreens, ABoosterIsPaidOnceAndShowsInThePowerTable) {
    FaceFirstEnemy();
    game.Run(R"(tap Group_dmg/Toggle
                wait 0.1
                tap Group_dmg/List/Item1
                key Escape
                wait 0.6)");
    FaceFirstEnemy();
    game.Run(R"(expect inactive Group_dmg
                expect active Boosters/dmg
                expect save inventory.boosts.dmg_1 == 1
                tap Button_Dial
                expect text DetailMine/Lines contains 损害)");
}

// The buff is stored as a fraction under the key Armor. The table must turn -0.1 into -10%, put it
// under the trap heading and use the stat's displayed name in place of the key.
TEST_F(GalaxyScreens, ATrapInThePowerTableNamesItsStatAsThePlayerReadsIt) {
    Save().Set("galaxyMatchBuff", Json::Object({{"Armor", -0.1f}}));
    FaceFirstEnemy();
    game.Run(R"(tap Button_Dial
                expect text DetailMine/Lines contains "陷阱: -10% 防御")");
}

TEST_F(GalaxyScreens, AMissingPotionIsBoughtOnTheSpot) {
    // An empty stock forces the purchase, and half stamina leaves room for the potion to raise it
    // later.
    game.Run(R"(set save inventory.potions.stamina_1 0
                set save bosses.GokuMaster.stamina 0.5)");
    FaceFirstEnemy();
    // Tapping an item that is out of stock leads to payment. The stock must read 1 afterwards:
    // buying adds the potion but does not drink it.
    game.Run(R"(tap Group_stamina/Toggle
                wait 0.1
                tap Group_stamina/List/Item1
                until tappable Button_Pay
                tap Button_Pay
                wait 1
                expect save inventory.potions.stamina_1 == 1)");
    FormVSGalaxy::instance()->UseConsumableItem("stamina_1", "stamina", false);
    // The expected rise comes from the merged config, so a change in the item's strength does not
    // break the test. The tolerance leaves room for rounding and for stamina that refills by the
    // second.
    EXPECT_NEAR(Save()["bosses"]["GokuMaster"]["stamina"].ToFloat(),
                0.5f + ConfigManager::mergedInventoryConfig["stamina_1"]["staminaPerc"].ToFloat(), 0.01f);
}

TEST_F(GalaxyScreens, AVideoRevivesTheFallenHeroForFreeOnceACooldown) {
    // Zeros in both arrays mean that the whole team is down and no revive has been used yet.
    game.Run("set save teamHealth [0,0,0,0,0]\n set save teamRevived [0,0,0,0,0]");
    const int potions = ConfigManager::GetInventoryItemQuantity("revive_1");
    // No video is loaded here, so the tap yields just the toast. The reward callback is then run
    // by hand, in place of a video watched to its end.
    const auto watch = [&] {
        game.Run("tap Button_Video\n expect toast Video is not yet loaded.");
        AdmobManager::instance()->Run(AdmobManager::instance()->ISrcVideoCallback());
        game.Run("wait 0.5");
    };
    FaceFirstEnemy();
    // An empty VideoTime means that no cooldown is running before the first video.
    game.Run("until tappable Button_Video 2\n expect text VideoTime \"\"");
    watch();
    EXPECT_GT(GalaxyTeam::Health(0), 0);
    // The revive is recorded for the slot while the potion count stays the same, so the video paid
    // for it and no revive_1 was spent.
    EXPECT_EQ(Save()["teamRevived"][0].ToInt(), 1);
    EXPECT_EQ(ConfigManager::GetInventoryItemQuantity("revive_1"), potions);
    game.Run("until tappable Button_Fight 2\n expect inactive Button_Video");

    // Fallen again: the video waits out its cooldown.
    game.Run("set save teamHealth.0 0\n set save teamRevived.0 0\n key Escape\n wait 0.6");
    FaceFirstEnemy();
    game.Run("until active Button_Video 2\n expect text VideoTime contains :");
    // The handler is called directly, then the reward callback is run too. Neither may revive the
    // hero or mark the slot while the countdown still shows.
    FormVSGalaxy::instance()->OnClickVideoReward();
    AdmobManager::instance()->Run(AdmobManager::instance()->ISrcVideoCallback());
    game.Run("wait 0.5");
    EXPECT_EQ(GalaxyTeam::Health(0), 0);
    EXPECT_EQ(Save()["teamRevived"][0].ToInt(), 0);
}

TEST_F(GalaxyScreens, ThePreFightScreenPicksWhoCanFightAndWeighsBothSides) {
    // The first hero has fallen after his revive, so the second fights.
    game.Run(R"(set save teamHealth [0,0.5,1,0,0]
                set save teamRevived [1,0,0,0,0])");
    FaceFirstEnemy();
    const auto text = [](const char* path) { return World::Find(path)->Get<Text>()->GetText(); };
    EXPECT_EQ(text("Mine/Name"), ConfigManager::GetHeroName("Thor"));
    EXPECT_FALSE(World::Find("Team/Slot4")->Get<Button>()->interactable) << "a locked slot";

    // The dial leans by the player's share of the two powers, three quarters of a degree a percent.
    const int mine = std::stoi(text("Mine/Power")), theirs = std::stoi(text("Theirs/Power"));
    // The share is a whole percent, because the integer division drops the fraction before the
    // scaling. Powers of 300 and 100 give 75 and a lean of -56.25 degrees; 1 and 2 give 33 and
    // -24.75.
    const float lean = static_cast<float>(100 * mine / (mine + theirs)) * -0.75f;
    // Angles that differ by full turns are the same direction: -56.25 and 303.75 are 360 apart,
    // and the remainder brings that difference to 0.
    EXPECT_NEAR(std::remainder(World::Find("Needle")->LocalEuler().z - lean, 360.0f), 0, 0.01f);

    // The enemy's wounds are carried only on the node where they were dealt.
    const Ref<FormVSGalaxy> screen = FormVSGalaxy::instance();
    // The screen goes on facing Enemy1 while the saved node changes. With Enemy1 saved, the stored
    // 0.25 applies; with Enemy2 saved, the same 0.25 belongs to another fight and the bar must be
    // full.
    for (const auto& [node, carried] : {std::pair{"Enemy1", 0.25f}, {"Enemy2", 1.0f}}) {
        game.Run(Format("set save currentNodeId \"{}\"\n set save currentEnemyHealth 0.25", node));
        screen->ResetPowerUp();
        const std::string health = text("Theirs/Health/Label");
        // The label reads "current/full". The full figure is parsed from it, and the current one
        // must be its share cut to a whole number: a full 1001 at 0.25 gives 250.
        const int full = std::stoi(health.substr(health.find('/') + 1));
        EXPECT_EQ(health, Format("{}/{}", static_cast<int>(carried * static_cast<float>(full)), full)) << node;
        EXPECT_FLOAT_EQ(World::Find("Theirs/Health/Fill")->Get<Image>()->Fill(), carried) << node;
    }

    // Half a bar at 0.0001 a second is 5,000 s from full; a tired hero is weaker and says so.
    ConfigManager::staminaPerSec = 0.0001f;
    Save()["bosses"]["Thor"].Set("stamina", 0.5f);
    screen->ResetPowerUp();
    // 5,000 s is 3,600 + 1,380 + 20: one hour, 23 minutes and 20 seconds.
    EXPECT_EQ(text("Stamina/Label"), "01:23:20");
    // 0.1 lies below the 20% mark that the table line names, so the penalty applies; the 0.5 used
    // before does not reach it.
    Save()["bosses"]["Thor"].Set("stamina", 0.1f);
    screen->ResetPowerUp();
    const Ref<Image> arrow = World::Find("Mine/Shift")->Get<Image>();
    EXPECT_TRUE(arrow->IsActive());
    // The negative y scale turns the arrow upside down, so it points the other way for a loss of
    // power.
    EXPECT_EQ(arrow->Object()->LocalScale(), Vec3(1, -1, 1));
    EXPECT_NEAR(arrow->color.r - arrow->color.g, 1 - 0.353f, 0.01f) << "red";
    screen->OpenTableInfo();
    EXPECT_TRUE(Contains(text("DetailMine/Lines"), "* 耐力(<20%): -80% 伤害\n"));
    screen->CloseTableInfo();
    // At full stamina there is no time left to count, so the label must switch from a countdown to
    // a word.
    Save()["bosses"]["Thor"].Set("stamina", 1);
    screen->ResetPowerUp();
    EXPECT_EQ(text("Stamina/Label"), "满");
}

TEST_F(GalaxyScreens, APlanetIsChosenWithOneTapAndEnteredWithTheNext) {
    // Only the outermost planet of a system that was just reached is open.
    FormChapter::idChapterSelect = 2;
    Save().Set("TX_nextScan", Clock::UtcNow().AddHours(1).Ticks());
    game.Run("set save TX_location \"2_4\"");
    const Ref<FormPlanet> screen = FormPlanet::instance();
    const Ref<PopUpQuestionLand> landing = PopUpQuestionLand::instance();
    FormBase2::ChangeForm(screen);
    game.Run("wait 0.5\n expect active System/Anomaly");
    EXPECT_EQ(FormPlanet::idPlanetSelect, 4);
    // Opening the screen selects planet 4 by itself. That must not count as a tap, or the screen
    // would go straight on to the landing popup.
    EXPECT_FALSE(landing->isOpened) << "the selection made on opening";

    // Two taps are what would enter an open planet, so trying both on planet 3 proves that the
    // lock holds on the second one too.
    for (int tap = 0; tap < 2; ++tap) screen->SelectPlanet(3);
    EXPECT_FALSE(World::Find("Button_Continue")->Get<Button>()->interactable);
    EXPECT_FALSE(landing->isOpened) << "a locked planet";

    // The taps on planet 3 moved the selection away, so the first tap here chooses planet 4 again
    // and the second one enters it.
    for (int tap = 0; tap < 2; ++tap) screen->SelectPlanet(4);
    EXPECT_TRUE(landing->isOpened);
    game.Run("wait 0.1\n expect active Button_Explore");
    landing->Close();

    // An anomaly elsewhere marks nothing and offers nothing here.
    game.Run("set save TX_location \"1_4\"");
    // Switching the screen off and on makes it read the changed location again.
    screen->SetActive(false);
    screen->SetActive(true);
    game.Run("expect inactive System/Anomaly");
    screen->buttonNext();
    game.Run("expect inactive Button_Explore");
    landing->Close();

    // ODIN IV is planet 4 of chapter 2, still the selected one. Without a boss in the table, the
    // screen must show the unexplored warning instead of the landing popup.
    EditTables([&] { ConfigManager::CONFIG_GALAXY["ODIN"]["planets"]["ODIN IV"].Set("boss", ""); });
    screen->buttonNext();
    EXPECT_FALSE(landing->isOpened);
    game.Run("expect text PopUpWarning/Frame/Title 未探索");
}

TEST_F(GalaxyScreens, AFallenTeamCanLeaveEvenTheFirstPlanet) {
    // TERRA II is given no boss kills and the team no health, so neither progress further on nor a
    // hero fit to fight can be the reason that leaving is allowed.
    ConfigManager::GetPlanetData("TERRA", "TERRA II").Set("bossKills", 0);
    game.Run("set save teamHealth [0,0,0,0,0]");
    OpenMapAt("Landing Zone");
    game.Run("until tappable FormLanding/Button_Leave 3");
}

TEST_F(GalaxyScreens, ATapZoomsByAFifth) {
    OpenMapAt("Landing Zone");
    game.Run("wait 1\n tap Button_ZoomPlus\n wait 0.1");
    const PitchZoom& zoom = *At(FormLanding::instance()->listMap, FormLanding::idListMap)->Get<PitchZoom>();
    // The map starts at minValue, so one tap must land a fifth of the range above it. With limits
    // of 1 and 3 that would be 1.4.
    EXPECT_NEAR(zoom.value, zoom.minValue + (zoom.maxValue - zoom.minValue) / 5, 0.01f);
}

TEST_F(GalaxyScreens, AnAnomalyIsFoughtOnItsOwnPlanetAndLeavesAnOpenRunAlone) {
    Save().Set("TX_nextScan", Clock::UtcNow().AddHours(1).Ticks());
    // The node, its GID and the enemy's health describe a run left open elsewhere. The anomaly
    // fight starts from the same screen but must leave all three as they are.
    game.Run(R"(set save TX_location "1_2"
                set save TX_scannedEnemy "Hulk"
                set save TX_scannedItem {"heal_1":1}
                set save currentNodeId "Enemy2"
                set save currentNodeGID "7"
                set save currentEnemyHealth 0.5)");
    // These two selections match the location "1_2", which is why the match handed over below
    // names PYRO II.
    FormChapter::idChapterSelect = 1;
    FormPlanet::idPlanetSelect = 2;
    PopUpQuestionLand::instance()->Open();
    PopUpQuestionLand::instance()->OnClickExplore();
    FormVSGalaxy::instance()->OnClickStartGame();
    EXPECT_EQ(GameManager::handedOver->selectedPlanet, "PYRO II");
    EXPECT_FALSE(GameManager::handedOver->isSystemBoss);
    EXPECT_EQ(Save()["currentNodeId"].ToString(), "Enemy2");
    EXPECT_EQ(Save()["currentNodeGID"].ToString(), "7");
    EXPECT_EQ(Save()["currentEnemyHealth"].ToFloat(), 0.5f);
}

TEST_F(GalaxyScreens, OnlyTheTeamsCardsAreCoveredAfterANewHeroShiftsTheList) {
    const Ref<PopUpQuestionLand> popUp = PopUpQuestionLand::instance();
    // The popup is opened once with the first listed hero locked and once with him won, which
    // changes the order of the cards. Covers set at the first opening must not stay on cards that
    // now show other heroes.
    for (const bool isWon : {false, true}) {
        Save()["bosses"][GUIManager2::listHerosRareUp.front()].Set("unlocked", isWon);
        popUp->Open();
        popUp->Close();
    }
    // Collecting hero ids in a set makes the check independent of where the cards now stand.
    std::set<std::string> covered;
    for (const Ref<CardHero>& card : popUp->listAllHero) {
        if (card->lockObject->IsActiveSelf()) covered.insert(card->idHero);
    }
    EXPECT_EQ(covered, (std::set<std::string>{"GokuMaster", "Thor", "Vivi"}));
}

TEST_F(GalaxyScreens, ExploringAnExpiredAnomalyDoesNothing) {
    const Ref<PopUpQuestionLand> popUp = PopUpQuestionLand::instance();
    popUp->Open();
    // The offer is forced on although the save holds no current anomaly, like one that runs out
    // while the popup is open.
    popUp->OfferExploring(true);
    popUp->OnClickExplore();
    EXPECT_FALSE(FormVSGalaxy::instance()->isOpened);
    // The press withdraws the offer and its time tag but leaves the popup open, so the player can
    // still land normally.
    game.Run("expect inactive Button_Explore\n expect inactive TagLimit\n expect active PopUpQuestionLand");
}

TEST_F(GalaxyScreens, FinishingAnEditPacksTheTeam) {
    const Ref<PopUpQuestionLand> popUp = PopUpQuestionLand::instance();
    // The second hero's name is read before the edit, because packing moves him.
    const std::string second = GalaxyTeam::Slot(1);
    popUp->Open();
    popUp->ClickToSlotHero(0);
    // Card -1 stands for no hero and empties the slot chosen just before. A team of A, B, C
    // becomes Empty, B, C, and closing the edit packs it to B, C, Empty.
    popUp->ClickToCardHero(-1);
    popUp->CloseEditTeam();
    EXPECT_EQ(GalaxyTeam::Slot(0), second);
    EXPECT_EQ(GalaxyTeam::Slot(2), "Empty");
}

TEST_F(GalaxyScreens, AHeroTappedBeforeASlotSaysWhichSlotToTapOrWhyNoneIsFree) {
    const Ref<PopUpQuestionLand> popUp = PopUpQuestionLand::instance();
    // A reference, not a copy, so back() sees the toasts added by later taps.
    const auto& toasts = HeadlessHost::Get().record.toasts;
    // One hero and two locked slots leave nowhere to put another, so the tap must explain the
    // locks.
    Save().Set("teamHeroes", Json::Array({GUIManager2::listHerosRareUp.front(), "Locked", "Locked"}));
    popUp->Open();
    popUp->OpenEditTeam();
    popUp->ClickToCardHero(1);
    ASSERT_FALSE(toasts.empty());
    EXPECT_TRUE(toasts.back().starts_with("其他位置尚未解锁")) << toasts.back();

    // With slot 1 free, the tapped card is remembered and the toast asks for a slot. The tap on
    // slot 1 then places that card's hero without choosing it again.
    GalaxyTeam::Heroes().Set(1, "Empty");
    popUp->ClickToCardHero(2);
    EXPECT_TRUE(toasts.back().starts_with("再点一个空位")) << toasts.back();
    popUp->ClickToSlotHero(1);
    EXPECT_EQ(GalaxyTeam::Slot(1), popUp->listAllHero[2]->idHero);
}

TEST_F(GalaxyScreens, AFinishedSystemPaysOnceAndStoresTheClaim) {
    // Only the claim flag is reset, so the test relies on the fixture's save already holding TERRA
    // as finished.
    Save()["galaxy"]["TERRA"].Set("isClaimed", false);
    const int gold = Save()["gold"].ToInt();
    // The second opening finds the claim made and must add nothing, so the gold below rises by a
    // single reward.
    for (int opening = 0; opening < 2; ++opening) {
        FormChapter::instance()->SetActive(true);
        FormChapter::instance()->SetActive(false);
    }
    EXPECT_EQ(Save()["gold"].ToInt(), gold + ConfigManager::CONFIG_GALAXY["TERRA"]["complete"]["gold"].ToInt());
    // LoadData reads the stored save and not the live one, which shows that the claim was written
    // out along with the payment.
    EXPECT_TRUE(ConfigManager::LoadData("GameSave")["galaxy"]["TERRA"]["isClaimed"].ToBool());
}

TEST_F(GalaxyScreens, AnOpenSystemOpensWithTheGateAndALockedOneRefusesWithTheWarning) {
    Save()["galaxy"][1].Set("isUnlocked", false);
    FormBase2::ChangeForm(FormChapter::instance());
    game.Run("wait 1");
    const Ref<SoundSource> interface = World::Find("AudioManager/Interface")->Get<SoundSource>();
    // Setting the static selection first makes the click fall on the chapter that is already
    // chosen. The same is done for chapter 0 below.
    FormChapter::idChapterSelect = 1;
    FormChapter::instance()->ClickToChapter(1);
    // The interface source keeps the clip it was last given, so its name tells which sound the
    // click chose.
    EXPECT_EQ(interface->clip->Name(), "Error");
    game.Run("wait 1");
    FormChapter::idChapterSelect = 0;
    FormChapter::instance()->ClickToChapter(0);
    EXPECT_EQ(interface->clip->Name(), "Gate");
}

TEST_F(GalaxyScreens, TheScanButtonDropsItsTitleAndDimsItsIconWhileItWaits) {
    // One wait and how the button must look during it; hasTitle also tells whether the countdown
    // keeps its place under the title.
    struct Case {
        double waitSeconds;
        const char* countdown;
        bool hasTitle;
    };
    FormBase2::ChangeForm(FormChapter::instance());
    game.Run("wait 0.5");
    const Ref<Text> countdown = World::Find("Button_Scan/Cooldown")->Get<Text>();
    const Ref<Image> icon = World::Find("Button_Scan/Symbol")->Get<Image>();
    const Ref<SceneObject> title = World::Find("Button_Scan/ScanTitle");
    // This update runs before a wait is set and gives the sprite and position that the rows are
    // compared with.
    FormChapter::instance()->UpdateScan();
    const Ref<Sprite> ready = icon->GetSprite();
    const Vec2 underTitle = countdown->Get<UiRect>()->AnchoredPosition();
    EXPECT_EQ(countdown->GetText(), "准备");
    EXPECT_TRUE(title->IsActiveSelf());

    // 59 s fits into minutes and seconds, so the title stays. 3,725 s is 1 h, 2 min and 5 s: the
    // longer text needs the hours, so the title goes and the countdown moves. The icon changes in
    // both cases.
    for (const Case& row : {Case{59, "00:59", true}, Case{3725, "01:02:05", false}}) {
        Save().Set("TX_nextScan", Clock::UtcNow().AddSeconds(row.waitSeconds).Ticks());
        FormChapter::instance()->UpdateScan();
        EXPECT_EQ(countdown->GetText(), row.countdown);
        EXPECT_EQ(title->IsActiveSelf(), row.hasTitle) << row.countdown;
        EXPECT_EQ(countdown->Get<UiRect>()->AnchoredPosition() == underTitle, row.hasTitle) << row.countdown;
        EXPECT_NE(icon->GetSprite(), ready) << row.countdown;
    }
}

TEST_F(GalaxyScreens, TheScanPopupOpensWithAFlashAndSparksAndLeavesTheRadarToFade) {
    FormBase2::ChangeForm(FormChapter::instance());
    game.Run("wait 1\n tap Button_Scan\n until active PopUpScan");
    for (const char* flash : {"PopUpScan/Frame/Body/Flashes/Flash", "PopUpScan/Frame/Body/Flashes/Ring"})
        EXPECT_TRUE(World::Find(flash)->Get<TweenAlpha>()->IsEnabled()) << flash;
    EXPECT_TRUE(World::Find("PopUpScan/Frame/Body/Sparks")->Get<Particles>()->IsPlaying());

    const Ref<SceneObject> radar = FormChapter::instance()->animScan->Object();
    PopUpScan::instance()->Close();
    EXPECT_TRUE(radar->IsActiveSelf()) << "the radar fades before it goes";
    // At 0.2 s the fade must be under way, neither untouched nor finished; 0.4 s later the radar
    // must be switched off.
    game.Run("wait 0.2");
    const float alpha = radar->Get<UiGroup>()->alpha;
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    game.Run("wait 0.4");
    EXPECT_FALSE(radar->IsActiveSelf());

    game.Run("tap Button_Refresh\n wait 0.1\n tap Button_Scan\n wait 0.1");
    // The fade ends with a transparent group, so without a reset the radar would be active but
    // invisible on the next scan.
    EXPECT_EQ(radar->Get<UiGroup>()->alpha, 1) << "the next scan shows the radar whole";
}

TEST_F(GalaxyScreens, TheGalaxyMapZoomsDownToThePlanetOfTheRun) {
    game.Run(R"(set save currentStarSystem "PYRO"
                set save currentPlanet "PYRO II"
                set save playerLocation "Landing Zone")");
    const Ref<FormGalaxys> map = FormGalaxys::instance();
    FormBase2::ChangeForm(map);
    game.Run("wait 0.5");
    // Star 1 and planet 2 lead to the PYRO II of the saved run, the planet whose map has to open.
    map->ClickToStar(1);
    map->buttonNext(false);
    map->ClickToPlanet(2);
    // Both are zeroed so that the 1 and 2 expected below can only come from OpenFormLanding.
    FormLanding::sttChapter = FormLanding::sttPlanet = 0;
    map->OpenFormLanding();
    game.Run("wait 0.4");
    EXPECT_EQ(FormLanding::sttChapter, 1);
    EXPECT_EQ(FormLanding::sttPlanet, 2);
    // After 0.4 s the target is already set, but the map is still zooming and the landing form
    // must wait for it.
    EXPECT_FALSE(FormLanding::instance()->isOpened);
    game.Run("until active FormLanding 2\n wait 0.5");
    EXPECT_EQ(Save()["currentPlanet"].ToString(), "PYRO II");
    EXPECT_FALSE(map->Object()->IsActiveSelf());
    EXPECT_EQ(World::Find("FormGalaxys/Body/PlanetPage")->LocalScale(), Vec3(1)) << "the next visit starts unzoomed";
}

TEST_F(GalaxyScreens, TheGalaxyMapZoomsIntoASystemAndComesBackToTheStarsWhole) {
    const Ref<FormGalaxys> map = FormGalaxys::instance();
    FormBase2::ChangeForm(map);
    game.Run("wait 0.5");
    const Ref<SceneObject> stars = World::Find("FormGalaxys/Body/StarPage/Markers");
    const Ref<SceneObject> planets = World::Find("FormGalaxys/Body/PlanetPage/Markers");
    const Vec3 rest = stars->LocalPosition();
    // Clicking the star already selected goes into its system. If another star were selected, the
    // zoom checks below would test the wrong thing.
    ASSERT_EQ(map->idStarSelect, 2);
    map->ClickToStar(2);
    game.Run("wait 0.26");
    // Caught halfway, the stars are growing past 1 while the planets are still growing up to it,
    // so both pages move at the same time.
    EXPECT_GT(stars->LocalScale().x, 1);
    EXPECT_LT(stars->LocalScale().x, 11);
    EXPECT_GT(planets->LocalScale().x, 0.5f);
    EXPECT_LT(planets->LocalScale().x, 1);
    game.Run(
        "wait 0.5\n expect inactive StarPage\n key Escape\n wait 0.1\n expect active StarPage\n expect inactive "
        "PlanetPage");
    // Scale and position must both be back, or the star page would return enlarged or shifted on
    // the way out.
    EXPECT_EQ(stars->LocalScale(), Vec3(1));
    EXPECT_EQ(stars->LocalPosition(), rest);

    // The next target: into the first open system, then, 0.8 s later, the landing on its next planet.
    map->buttonAuto();
    // The checks at 0.7 s and 0.9 s lie on either side of the 0.8 s delay, so a popup that comes
    // too early fails as well as one that comes too late.
    game.Run("wait 0.7");
    EXPECT_FALSE(PopUpQuestionLand::instance()->isOpened);
    game.Run("wait 0.2");
    EXPECT_TRUE(PopUpQuestionLand::instance()->isOpened);
    EXPECT_EQ(FormChapter::idChapterSelect, 2);
    EXPECT_EQ(FormPlanet::idPlanetSelect, 4);
}

TEST_F(GalaxyScreens, AConqueredPlanetGlowsAtHalfStrengthAndAnOpenOneFully) {
    // Planets 3 and 4 of the same system get different states, so a single page shows both glows
    // side by side.
    Save()["galaxy"][2]["planets"][3].Set("isUnlocked", true);
    Save()["galaxy"][2]["planets"][4].Set("isConquered", true);
    const Ref<FormGalaxys> map = FormGalaxys::instance();
    FormBase2::ChangeForm(map);
    game.Run("wait 0.5");
    map->buttonNext(true);
    EXPECT_EQ(At(map->planetObj, 4)->imgStatus->color.a, 0.5f) << "conquered";
    EXPECT_EQ(At(map->planetObj, 3)->imgStatus->color.a, 1) << "open";
}

TEST_F(GalaxyScreens, ARunIsLeftFromTheGalaxyMap) {
    // The path holds one finished step, so there is a run under way to leave.
    game.Run(R"(set save currentStarSystem "PYRO"
                set save currentPlanet "PYRO II"
                set save currentPath ["Landing Zone:Enemy1"])");
    FormBase2::ChangeForm(FormGalaxys::instance());
    game.Run(R"(wait 0.5
                call FormGalaxys ClickToStar(1)
                call FormGalaxys buttonNext(false)
                wait 0.6
                tap Button_ChangePlanet
                until tappable PopUpLeavePlanet/Frame/Body/Button_Yes
                tap PopUpLeavePlanet/Frame/Body/Button_Yes)");
    EXPECT_EQ(PopUpLeavePlanet::instance()->title->GetText(), "Leave Planet");
    game.Run("until active FormPlanet 2");
    // Leaving blanks the planet but keeps the system.
    EXPECT_EQ(Save()["currentPlanet"].ToString(), "");
    EXPECT_EQ(Save()["currentStarSystem"].ToString(), "PYRO");
}

TEST(StarList, ShowsAsManyStarsAsTheLevelAndFitsItsWidth) {
    DrivenGame game;
    game.GetDriver().SkipBoot();
    // The row is 135 by 27 with five stars, so each star has a square of 27.
    const Ref<StarList> row = Template::PlaceText(R"(
Canvas: {}
children:
  - {name: Row, UiRect: {size: [135, 27]}, StarList: {stars: $Row/*, rectT: $self}, children: [{repeat: 5, UiRect: {}}]}
)")
                                  ->GetInChildren<StarList>();
    row->Show(3);
    EXPECT_EQ(CountIf(row->stars, [](const Ref<SceneObject>& star) { return star->IsActiveSelf(); }), 3);
    EXPECT_TRUE(At(row->stars, 2)->IsActiveSelf());
    // Three stars of 27 make 81: the width follows the stars shown while the height stays.
    EXPECT_FLOAT_EQ(row->rectT->Width(), 81);
    EXPECT_FLOAT_EQ(row->rectT->Height(), 27);
}

TEST(LordEnergy, FallsWithEachConquest) {
    // The percents follow 50 + 50 * feeding / 4, with halves going to the even number: 87.5
    // becomes 88, but 62.5 becomes 62. The stage jumps from 1 to 3, so it is not a plain count of
    // conquests.
    for (const auto& [feeding, percent, stage] :
         {std::array{4, 100, 0}, {3, 88, 1}, {2, 75, 3}, {1, 62, 4}, {0, 50, 5}}) {
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((LordEnergy{feeding, 4}.Percent()), percent);
        EXPECT_EQ((LordEnergy{feeding, 4}.Stage()), stage);
    }
}
}  // namespace
