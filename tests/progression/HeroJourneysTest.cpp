/*
 * Plays two long journeys by scripted input and compares what the menus promise with what the
 * player then has. In the first, a newcomer opens a cube and finds its hero in the roster. In the
 * second, a veteran fights, powers Thor up in three ways and fights again. FightOnTheNodeMap runs
 * before and after those upgrades and brings the game back to the main menu each time, while
 * ShownPower follows the rating between the steps.
 */
#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "menus/cards/CardHero.h"
#include "progression/roster/FormHero.h"
#include "support/DrivenGame.h"

namespace {

Json Save() { return ConfigManager::DATA_GAMESAVE; }

TEST(HeroJourneys, TheHeroOfTheFirstCubeJoinsTheRoster) {
    DrivenGame game({.save = "tests/saves/newcomer.json"});
    game.Run(R"(until scene MainGUI
                wait 1
                tap Fight-Store-Cube-Hero-Inventory/Cube
                wait 0.5
                tap Button_Open
                wait 0.5
                tap Button_Stop
                until active PopUpCongratulation
                wait 0.5
                key Escape
                wait 0.5
                key Escape
                wait 1
                tap Fight-Store-Cube-Hero-Inventory/Hero
                wait 1)");
    // Which hero the cube gives is not fixed, so the name is read from the first team slot. The
    // test stops here if it is no known character, because the checks below look the hero up by
    // that name.
    const std::string hero = Save()["teamHeroes"][0].ToString();
    ASSERT_TRUE(ConfigManager::CONFIG_CHARACTERS.ContainsKey(hero)) << hero;

    // The only hero owned comes first, open and selected, and can be powered up.
    const CardHero& first = *At(FormHero::instance()->cardHero, 0);
    EXPECT_EQ(first.idHero, hero);
    EXPECT_TRUE(first.openObject->IsActiveSelf());
    EXPECT_FALSE(first.lockObject->IsActiveSelf());
    // The lock must be hidden on the won hero's card and shown on every other card, so the cube
    // has unlocked exactly one hero.
    for (const Ref<CardHero>& card : FormHero::instance()->cardHero) {
        EXPECT_EQ(card->lockObject->IsActiveSelf(), card->idHero != hero) << card->idHero;
    }
    game.Run("expect text HeroName " + ConfigManager::GetHeroName(hero) +
             "\n tap Button_Upgrade\n wait 1\n expect active FormUpdate");
}

/// The player's hero as the match has made it, after the galaxy's pre-fight screen.
struct Fighter {
    float maxHealth = 0;
    int powerRating = 0, level = 0;
};

// Must be called from the main menu, with the galaxy journey already at a planet's node map, and
// it ends on the main menu again. That lets the test call it twice with other screens in between.
Fighter FightOnTheNodeMap(DrivenGame& game) {
    game.Run(R"(call FromMainMenu OpenFormFight()
                wait 1
                tap Button_Galaxy
                until tappable Button_Move
                tap Button_Move
                until tappable Button_Fight
                tap Button_Fight
                until scene "Main Ingame"
                wait 5)");
    const HeroStats& stats = *GameManager::SetUp().char0stats;
    EXPECT_EQ(stats.heroId, "Thor");
    // The numbers are copied out while the match is still loaded, since the next line leaves its
    // scene and stats only refers to the match's own data.
    const Fighter seen{GameManager::instance()->char0->maxHealth, stats.powerRating, stats.heroLevel};
    game.Run("scene MainGUI\n until scene MainGUI\n wait 1\n call TopBar HomeForm()\n wait 1");
    return seen;
}

// Works the rating out anew at each call, so it follows every upgrade as soon as it is booked in
// the save.
int ShownPower() { return HeroStats::GetPlayerHeroStats("Thor", GameType::Versus)->powerRating; }

TEST(HeroJourneys, WhatThePowerUpGivesTheFighterHasInTheNextFight) {
    DrivenGame game({.save = kVeteranSave});
    // Thor is put first in the team because the fight is checked to be his. His emblem is cleared
    // so that equipping one later is a real gain, and the experience is set ahead of the rank-up.
    game.Run(R"(set save teamHeroes ["Thor","Empty","Empty","Locked","Locked"]
                set save bosses.Thor.emblem ""
                set save bosses.Thor.exp 12000
                include tests/journeys/galaxy/to_the_planets.lines
                call FormPlanet SelectPlanet(2)
                tap FormPlanet/Button_Continue
                wait 0.5
                tap Button_Land
                until tappable Button_Move
                call TopBar HomeForm()
                wait 1)");
    const Fighter before = FightOnTheNodeMap(game);

    game.Run(R"(tap Fight-Store-Cube-Hero-Inventory/Hero
                wait 1
                tap Content/Thor
                tap Button_Upgrade
                wait 1)");
    int power = ShownPower();
    // Each step is measured against the rating after the step before it, because power is moved on
    // at the end. A step that gives nothing therefore fails under its own name, even if the others
    // raised the total.
    const auto expectRise = [&](const char* what) {
        const int now = ShownPower();
        EXPECT_GT(now, power) << what;
        // The header on the open screen has to show the new rating too, not just the calculation
        // behind it.
        game.Run(Format("expect text Header/Power contains {}", now));
        power = now;
    };
    game.Run(R"(tap 6IndexHero/Health
                wait 0.5
                tap PopUpUpgradeIndex/Frame/Body/Button_Upgrade
                wait 0.5
                expect save bosses.Thor.upgrades.Health == 29)");
    // One step takes Health from 28 to 29, with no change of rank.
    expectRise("a stat step");
    game.Run(R"(tap Tab_Emblem
                wait 1
                wheel -4 Emblems
                wait 1
                tap Emblem_4/Plate/Button_Equip
                expect save bosses.Thor.emblem == 4)");
    expectRise("an emblem");
    game.Run(R"(tap Tab_Rank
                wait 0.5
                tap Feeding/Button_RankUp
                wait 0.5
                tap Prices/Button_Diamond
                expect save bosses.Thor.level == 4
                wait 1
                tap PopUpCongratulationRankUp/Stage/Button_Ok
                wait 0.5)");
    expectRise("a rank-up");
    // FightOnTheNodeMap starts from the main menu, so the power-up screen is left first.
    game.Run("call TopBar HomeForm()\n wait 1");

    const Fighter after = FightOnTheNodeMap(game);
    EXPECT_EQ(before.level, 3);
    EXPECT_EQ(after.level, 4);
    // Health and rating are compared as the match built them, which shows that the upgrades reach
    // the fighter and not only the menus.
    EXPECT_GT(after.maxHealth, before.maxHealth);
    EXPECT_GT(after.powerRating, before.powerRating);
}

}  // namespace
