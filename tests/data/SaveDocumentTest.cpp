// Completing an older save from the default one, and where the entries are kept.
#include <set>

#include "data/ConfigManager.h"
#include "engine/storage/KeyValueStore.h"
#include "support/SmallGame.h"

namespace {

using CM = ConfigManager;

TEST(SaveCompletion, AddsWhatIsMissingAtAnyDepthAndKeepsWhatThePlayerHas) {
    const Json save = Json::ParseYaml(R"(
        gold: 5
        lost: null
        team: [Goku]
        galaxy: {TERRA: {isUnlocked: true}}
        kind: text
        own: 1)");
    const Json reference = Json::ParseYaml(R"(
        gold: 0
        lost: 7
        team: [Empty, Locked, Locked]
        galaxy: {TERRA: {isUnlocked: false, bossKills: 0}, ODIN: {isUnlocked: false}}
        kind: {a: 1}
        added: {deep: [1, 2]})");
    const Json done = CM::ValidateDataRecusive(save, reference);
    EXPECT_EQ(done.ToJson(), Json::ParseYaml(R"(
        gold: 5
        lost: {}
        team: [Goku]
        galaxy: {TERRA: {isUnlocked: true, bossKills: 0}, ODIN: {isUnlocked: false}}
        kind: text
        own: 1
        added: {deep: [1, 2]})")
                                 .ToJson());
    // A null becomes a fresh value, not the default's.
    done["lost"].Set("first", 1);
    EXPECT_EQ(done["lost"]["first"].ToInt(), 1);
}

constexpr std::string_view kDefaultSave = R"({gold: 600, timePlayed: 0, accountExp: 0, lastLogin: 0, isFirstTime: true,
  character: Goku, nameAccount: "", teamHealth: [1, 1], userStats: {vipLevel: 0, galaxyWins: 0},
  dailyReward: {day: 0}, tutorialGUI: {}, currentStarSystem: TERRA, currentPlanet: "",
  galaxy: {TERRA: {planets: {TERRA: {isConquered: false}}}},
  bosses: {Goku: {exp: 0, emblem: "", level: 0, upgrades: {Health: 0}}, Hulk: {exp: 0, emblem: "", level: 0, upgrades: {Health: 0}}},
  inventory: {potions: {heal_1: 2}, misc: {}}})";

TEST(SaveRepair, ABadValueTakesItsDefaultAndASoundOneStays) {
    CM::CONFIG_VIP = Yaml("{vip1: {}, vip2: {}}");
    CM::CONFIG_Equips = Yaml("{emblem: {'4': {}, '5': {}}}");
    CM::CONFIG_ACHIEVEMENTS = Yaml("{achievementWin: {label: Win, value: Win, rewards: {gold: 100}}}");
    const struct {
        std::string_view given, kept;
    } cases[] = {
        {"gold: abc", "gold: 600"},
        {"gold: NaN", "gold: 600"},
        {"gold: [5]", "gold: 600"},
        {"gold: '5'", "gold: '5'"},
        {"timePlayed: long", "timePlayed: 0"},
        {"timePlayed: 120.5", "timePlayed: 120.5"},
        {"lastLogin: 639028548000000000", "lastLogin: 639028548000000000"},
        {"isFirstTime: maybe", "isFirstTime: true"},
        {"isFirstTime: 'False'", "isFirstTime: 'False'"},
        {"character: [Goku]", "character: Goku"},
        {"userStats: {vipLevel: -1}", "userStats: {vipLevel: 0}"},
        {"userStats: {vipLevel: 2147483648}", "userStats: {vipLevel: 0}"},
        {"userStats: {vipLevel: 2, own: x}", "userStats: {vipLevel: 2, own: x}"},
        {"bosses: []",
         "bosses: {Goku: {exp: 0, emblem: '', level: 0, upgrades: {Health: 0}}, Hulk: {exp: 0, emblem: '', level: 0, "
         "upgrades: {Health: 0}}}"},
        {"equipped: {emblems: {'4': 1}}, bosses: {Goku: {exp: lots, emblem: 4}}",
         "equipped: {emblems: {'4': 1}}, bosses: {Goku: {exp: 0, emblem: 4}}"},
        // An emblem that the player does not own, or that the tables do not know, would stop every load.
        {"equipped: {emblems: {'4': 1}}, bosses: {Goku: {emblem: 5}, Hulk: {emblem: 999}}",
         "equipped: {emblems: {'4': 1}}, bosses: {Goku: {emblem: ''}, Hulk: {emblem: ''}}"},
        // Levels past the tables' last row would fail the power-up screen at every visit.
        {"bosses: {Goku: {level: 6, upgrades: {Health: 51}}}", "bosses: {Goku: {level: 0, upgrades: {Health: 0}}}"},
        {"bosses: {Goku: {level: -1, upgrades: {Health: -1}}}", "bosses: {Goku: {level: 0, upgrades: {Health: 0}}}"},
        {"bosses: {Goku: {level: 5, upgrades: {Health: 50}}}", "bosses: {Goku: {level: 5, upgrades: {Health: 50}}}"},
        // A hero that the default save lacks is read as the default's first.
        {"bosses: {Zeus: {exp: lots, level: 2}}", "bosses: {Zeus: {exp: 0, level: 2}}"},
        {"teamHealth: [1, x, 0.5]", "teamHealth: [1, 1, 0.5]"},
        {"own: {anything: [1, x]}", "own: {anything: [1, x]}"},
        // Categories of items are no records of one shape, so one that the default lacks is left as it is.
        {"inventory: {boosts: [x], potions: {heal_1: x, heal_2: x, heal_3: 4}}",
         "inventory: {boosts: [x], potions: {heal_1: 2, heal_3: 4}}"},
        // Counts are read as ints: a fraction or a number past an int's range fails every read.
        {"userStats: {galaxyWins: 0.5}", "userStats: {galaxyWins: 0}"},
        {"userStats: {galaxyWins: 2147483648}", "userStats: {galaxyWins: 0}"},
        {"userStats: {galaxyWins: 2147483647}", "userStats: {galaxyWins: 2147483647}"},
        {"gold: 1e30", "gold: 600"},
        // Experience is earned in fractions.
        {"accountExp: 1234.5", "accountExp: 1234.5"},
        {"dailyReward: {day: 0.5}", "dailyReward: {day: 0}"},
        // Dates are ticks, whole and within the calendar.
        {"lastLogin: -1", "lastLogin: 0"},
        {"lastLogin: 0.5", "lastLogin: 0"},
        // A null is no number, bool or text, and a map made afresh for it would lack the default's keys.
        {"bosses: {Goku: {exp: null}, Hulk: {exp: 120.5}}", "bosses: {Goku: {exp: 0}, Hulk: {exp: 120.5}}"},
        {"isFirstTime: null", "isFirstTime: true"},
        {"userStats: null, dailyReward: null", "userStats: {vipLevel: 0, galaxyWins: 0}, dailyReward: {day: 0}"},
        // What the game adds later is read as it writes it.
        {"tutorialGUI: {E3: 5, E4: {isDone: maybe}, E5: {isDone: true}}",
         "tutorialGUI: {E3: {isDone: false}, E4: {isDone: false}, E5: {isDone: true}}"},
        {"achievements: {achievementWin0: {isClaimed: maybe, progress: 0.5, timesDone: 3}}",
         "achievements: {achievementWin0: {isClaimed: false, progress: 0, timesDone: 3}}"},
        {"isEmblemFixed: maybe, settingFixed: null", "isEmblemFixed: true, settingFixed: ''"},
        // The planet that the player stands on must be one of the star system's.
        {"currentPlanet: '-1'", "currentPlanet: ''"},
        {"currentPlanet: TERRA", "currentPlanet: TERRA"},
    };
    for (const auto& [given, kept] : cases) {
        const Json save = Yaml(Format("{{{}}}", given));
        CM::RepairValues(save, Yaml(kDefaultSave));
        EXPECT_EQ(save, Yaml(Format("{{{}}}", kept))) << given;
    }
}

TEST(SaveRepair, ABadValueIsTakenFromTheFirstOlderCopyThatHoldsItSoundlyAndOnlyThenFromTheDefault) {
    CM::CONFIG_VIP = Yaml("{vip1: {}, vip2: {}}");
    const struct {
        std::string_view given;
        std::vector<std::string_view> copies;
        std::string_view kept;
        std::set<std::string> fromCopy, toDefault;
    } cases[] = {
        {"gold: abc", {"{gold: 251460}"}, "gold: 251460", {"gold"}, {}},
        {"gold: abc", {"{gold: x}", "{gold: 77}"}, "gold: 77", {"gold"}, {}},
        {"gold: abc", {"{}", "not a save", "[1]"}, "gold: 600", {}, {"gold"}},
        {"gold: abc", {}, "gold: 600", {}, {"gold"}},
        {"gold: 5", {"{gold: 251460}"}, "gold: 5", {}, {}},
        // A copy's value that is unsound too, or out of range, is passed over.
        {"userStats: {vipLevel: -1}",
         {"{userStats: {vipLevel: 3}}", "{userStats: {vipLevel: 2}}"},
         "userStats: {vipLevel: 2}",
         {"userStats"},
         {}},
        {"bosses: 5",
         {"{bosses: {Goku: {exp: 120.5, level: 2}}}"},
         "bosses: {Goku: {exp: 120.5, level: 2}}",
         {"bosses"},
         {}},
        // A record taken from a copy is repaired in its turn, from the copies after it.
        {"bosses: 5",
         {"{bosses: {Goku: {exp: lots, level: 2}}}", "{bosses: {Goku: {exp: 9}}}"},
         "bosses: {Goku: {exp: 9, level: 2}}",
         {"bosses"},
         {}},
        {"bosses: {Goku: {exp: lots}, Hulk: {exp: 3}}",
         {"{bosses: {Hulk: {exp: 99}}}"},
         "bosses: {Goku: {exp: 0}, Hulk: {exp: 3}}",
         {},
         {"bosses"}},
        {"inventory: {potions: {heal_1: x, heal_2: x, heal_3: x}}",
         {"{inventory: {potions: {heal_1: 5, heal_2: 4}}}"},
         "inventory: {potions: {heal_1: 5, heal_2: 4}}",
         {"inventory"},
         {"inventory"}},
        {"teamHealth: [1, x, 0.5]", {"{teamHealth: [1, 0.25]}"}, "teamHealth: [1, 0.25, 0.5]", {"teamHealth"}, {}},
    };
    for (const auto& [given, copies, kept, fromCopy, toDefault] : cases) {
        const Json save = Yaml(Format("{{{}}}", given));
        std::vector<std::string> texts;
        for (const std::string_view copy : copies) {
            texts.push_back(copy.starts_with("{") ? Yaml(copy).ToJson() : std::string(copy));
        }
        const CM::ValueRepairs repairs = CM::RepairValues(save, Yaml(kDefaultSave), texts);
        EXPECT_EQ(save, Yaml(Format("{{{}}}", kept))) << given;
        EXPECT_EQ(repairs.fromCopy, fromCopy) << given;
        EXPECT_EQ(repairs.toDefault, toDefault) << given;
    }
}

TEST(SaveRepair, AFirstLaunchFlagThatCannotBeReadFollowsWhatThePlayerHasDone) {
    const struct {
        std::string_view rest;
        bool isFirstTime;
    } cases[] = {
        {"", true},
        // What a first launch leaves when the app dies in the opening fight.
        {"timePlayed: 60, firstLaunch: 639028656000200000, bosses: {GreenArrow: {fightsAgainst: 1}}", true},
        {"tutorial: {Level1: {isDone: false}, Level2: {isDone: false}}, openedScreens: [], wins: 0", true},
        {"bosses: {Goku: {unlocked: false, level: 0}}, userStats: {userExp: 0}", true},
        {"tutorial: {Level1: {isDone: true}}", false},
        {"doneTutorial: true", false},
        {"skippedTutorialGUI: 'True'", false},
        {"tutorialGUI: {FirstHero: {isDone: true}}", false},
        {"openedScreens: [Home]", false},
        {"wins: 3", false},
        {"versusPlays: 1", false},
        {"accountExp: 0.5", false},
        {"userStats: {userExp: 120}", false},
        {"bosses: {Goku: {unlocked: false}, Hulk: {unlocked: true}}", false},
    };
    for (const std::string_view bad : {"maybe", "-1", "0.5", "9e30", "null", "[]", "{}"}) {
        for (const auto& [rest, isFirstTime] : cases) {
            const Json save = Yaml(Format("{{isFirstTime: {}, {}}}", bad, rest));
            CM::RepairValues(save, Yaml(kDefaultSave));
            EXPECT_EQ(save["isFirstTime"], Json(isFirstTime)) << bad << ", " << rest;
        }
    }
}

TEST(SaveRepair, AHugeTextIsDroppedWhereverItLiesAndANameIsCut) {
    const std::string huge(50'000, 'x');
    const std::u32string longName(100, U'名');
    const Json save = Json::Object({{"character", huge},
                                    {"own", huge},
                                    {"titles", Json::Array({"Veteran", huge})},
                                    {"nameAccount", EncodeUtf8(longName)}});
    CM::RepairValues(save, Yaml(kDefaultSave));
    EXPECT_EQ(save["character"].ToString(), "Goku");
    EXPECT_FALSE(save.ContainsKey("own"));
    EXPECT_EQ(save["titles"], Yaml("[Veteran]"));
    EXPECT_EQ(save["nameAccount"].ToString(), EncodeUtf8(longName.substr(0, 64)));
}

TEST(SaveStore, EntriesLiveUnderThePrefixUnlessTheCallerSaysOtherwise) {
    CM::SetStoreString("Probe", "a", true);
    CM::SetStoreString("Probe", "b", true, true);
    EXPECT_EQ(KeyValueStore::Current().GetText("beta20171225Probe"), "a");
    EXPECT_EQ(CM::GetStoreString("Probe"), "a");
    EXPECT_EQ(CM::GetStoreString("Probe", true), "b");
    EXPECT_FALSE(CM::HasStoreKey("Other"));
    CM::SetStoreInt("Other", 3, false, true);
    EXPECT_FALSE(CM::HasStoreKey("Other"));
    EXPECT_TRUE(CM::HasStoreKey("Other", true));
}

}  // namespace
