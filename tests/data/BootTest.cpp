/*
 * Starts the game from its boot scene on the shipped tables and checks where the start ends, what
 * the store holds afterwards and what the player is told. A test usually stores a save or
 * overrides a resource, launches, and then reads the stored save, the failure screen or the
 * headless host's record. Three texts in the store matter throughout: the current save, the copy
 * of the last one that loaded, and the damaged ones kept aside under numbered keys. Store contents
 * and resource overrides outlast World::Quit, which is how a test plays several runs in a row. A
 * test that breaks a resource and then needs a good start must therefore put the sound text back
 * itself.
 */
#include "data/ResourceRegistry.h"
#include "data/SaveKinds.h"
#include "data/VideoReward.h"
#include "engine/core/Files.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DiskStore.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Text.h"
#include "host/headless/HeadlessHost.h"
#include "match/GameManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "support/DrivenGame.h"
#include "support/SmallGame.h"

namespace {

using CM = ConfigManager;

/// Boots the real boot scene on the shipped tables, into empty menu and match scenes.
class Boot : public testing::Test {
protected:
    void SetUp() override {
        Log::SetThreshold(Log::Level::Problem);
        // The scenes after the boot are emptied, so a launch tests the start alone, and a fault in
        // a menu or a match cannot fail it.
        Resources::Override("Scenes/MainGUI.yaml", "children: []");
        Resources::Override("Scenes/Main Ingame.yaml", "children: []");
    }

    /// Returns the scene in which the boot ends. The empty scenes hand the game to the player as the real ones do, by
    /// hiding the loading bar.
    static std::string Launch() {
        // The flag is static and stays set after a run, so it is lowered to let each launch go
        // through the start's steps anew.
        CM::checkedPushNotification = false;
        Scenes::Load("Buffer");
        RunFrames(5);
        // A start that is still in the boot scene after these frames has failed or been stopped.
        // The bar stays up in that case, because the failure panel that ShownFailure reads hangs
        // below it.
        if (Scenes::CurrentName() == "Buffer") return "Buffer";
        SceneLoadingBar::Show(false, 0);
        RunFrames(1);
        return Scenes::CurrentName();
    }
    // Writes the text as it stands, without parsing it, so that tests can store damaged saves.
    static void Store(const std::string& text) { CM::SetStoreString("GameSave", text, true); }
    static Json Veteran() { return Json::Parse(ReadFile(Resources::ProjectFolder() + "/" + kVeteranSave).value()); }
    /// The reason on the failure screen, or empty while the screen is not up.
    static std::string ShownFailure() {
        if (!SceneLoadingBar::instance()) return "";
        const Ref<SceneObject> panel = SceneLoadingBar::instance()->Object()->FindDeep("Failure");
        return panel->IsActive() ? panel->FindDeep("Reason")->Get<Text>()->GetText() : "";
    }
    /// The line on which `piece` first stands in `text`.
    static int LineOf(const std::string& text, const std::string& piece) {
        // Counts the line breaks before the piece, so a piece in the first line gives 1. The piece
        // must occur in the text. An empty piece is found at the very start and also gives 1.
        return 1 + static_cast<int>(
                       std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(text.find(piece)), '\n'));
    }
    // Json is a handle on shared data, so what the callback sets through its const reference shows
    // up in the table that is then written as the override.
    static void ChangeTable(const char* name, const std::function<void(const Json&)>& change) {
        const Json table = CM::LoadConfig(name);
        change(table);
        Resources::Override(Format("Configs/{}.json", name), table.ToJson());
    }
};

// A new game has isFirstTime set and opens in the tutorial fight. Clearing the flag before
// quitting makes the second start that of a returning player, who goes to the menus under the same
// player id.
TEST_F(Boot, AFirstRunGoesToTheTutorialFightAndASecondToTheMenus) {
    EXPECT_EQ(Launch(), "Main Ingame");
    const std::string playerId = StoredSave()["playerId"].ToString();
    EXPECT_EQ(playerId.size(), 36u);
    EXPECT_EQ(StoredSave()["startVersion"].ToString(), Host::AppVersion());
    EXPECT_EQ(StoredSave()["dailyQuests"].Keys(), std::vector<std::string>{"tutorialQuest1"});
    CM::DATA_GAMESAVE.Set("isFirstTime", false);
    CM::SETTING_HD(true);
    World::Quit();

    HeadlessHost::Get().displayHeight = 1440;
    // Forty days away are long enough for a comeback reward. It is reckoned from the last login,
    // so the start must read that date before storing the new one.
    Clock::Advance(TimeSpan::FromDays(40));
    EXPECT_EQ(Launch(), "MainGUI");
    EXPECT_EQ(StoredSave()["playerId"].ToString(), playerId);
    EXPECT_GE(CM::DATA_GAMESAVE["comebackReward"].ToInt(), 0) << "the last login is read before it is overwritten";
    EXPECT_EQ(HeadlessHost::Get().record.renderHeightCap, 1440);
    EXPECT_TRUE(HeadlessHost::Get().record.toasts.empty());
}

// The second pass through the boot scene happens without a quit in between. It must find the
// loaded save unchanged and leave one ConfigManager, not two.
TEST_F(Boot, TheBootSceneASecondTimeKeepsTheLoadedData) {
    Launch();
    const Json save = CM::DATA_GAMESAVE;
    Launch();
    EXPECT_TRUE(CM::DATA_GAMESAVE.IsSame(save));
    EXPECT_EQ(World::FindAll<ConfigManager>().size(), 1u);
    // The registry replaces the one kept from the first boot; the game gives it no names.
    EXPECT_EQ(World::FindAll<ResourceRegistry>().size(), 1u);
    EXPECT_FALSE(ResourceRegistry::Load("Prefabs/Characters/Goku"));
}

// The tables are shared by the whole game, so after the start a write to one is an error that
// names the file. The lock reaches nested values too, and code that needs to change one works on a
// clone, which is not locked.
TEST_F(Boot, OnceStartedEveryTableRefusesAWriteAndNamesItsFile) {
    Launch();
    for (const auto& [table, name] : CM::NamedTables()) {
        const std::string error = ErrorOf([&] { table->Set("written", 1); });
        EXPECT_TRUE(error.starts_with(Format("Configs/{}.json:", name))) << name << ": " << error;
        EXPECT_FALSE(table->ContainsKey("written")) << name;
    }
    const Json step = CM::CONFIG_TutorialsGUI[CM::CONFIG_TutorialsGUI.GetKeyByIndex(1)]["dialogs"][0];
    EXPECT_TRUE(ErrorOf([&] { step.Set("text", ""); }).starts_with("Configs/TutorialGUI.json:"));
    const Json copy = step.Clone();
    copy.Set("text", "");
    EXPECT_NE(step["text"].ToString(), "");
}

TEST_F(Boot, PlayTimeIsStoredEveryMinuteOfGameTime) {
    Launch();
    // The extra second lets the second store, due at 120, happen before the check. A save that is
    // written once a minute holds 120 by then, not 121.
    RunSeconds(121);
    EXPECT_NEAR(StoredSave()["timePlayed"].ToFloat(), 120, 0.5);
}

TEST_F(Boot, AnOldSaveTakesEveryMigration) {
    // Fixed prices make the refund predictable whatever the shipped table says. The save below has
    // two Health upgrades, which give back 100 and 110 gold on top of its 5.
    ChangeTable("Game",
                [](const Json& game) { game.Set("upgradePriceBase", 100), game.Set("upgradePriceRate", 1.14); });
    // The text is not valid JSON: versusCooldown is followed by another key where its value should
    // be. The start still has to read dmgBooster as 3 from it, without setting the save aside as
    // damaged. Each of the other entries is in an old form that one migration changes.
    Store(R"({"isFirstTime": false, "timePlayed": 120, "gold": 5, "glory": 2, "gloryRate": 180, "settingFixed": "2.0.0",
        "versusCooldown":"dmgBooster": 3, "consumable": {"old": {"heal_1": 4, "revive_1": 0}},
        "bosses": {"Goku": {"exp": 100, "upgrades": {"Health": 2}},
                   "Green Arrow": {"exp": 250, "unlocked": true, "upgrades": {}}},
        "equipped": {"emblems": {"0": 1, "1": 1}}, "teamHeroes": ["Goku", "Empty", "Empty", "Empty", "Empty", "Hulk"],
        "teamHealth": [1, 1, 1, 1, 1, 1], "teamRevived": [0, 0, 0, 0, 0, 0],
        "currentStarSystem": "TERRA", "currentPlanet": "TERRA",
        "galaxy": {"TERRA": {"planets": {"TERRA": {}, "TERRA I": {}, "TERRA II": {"bossKills": 1}}}}})");
    ASSERT_EQ(Launch(), "MainGUI");
    ASSERT_FALSE(CM::HasStoreKey("GameSaveDamaged1"));

    const Json save = StoredSave();
    EXPECT_EQ(save["gold"].ToInt(), 5 + 100 + 110);
    EXPECT_EQ(save["bosses"]["Goku"]["upgrades"]["Health"].ToInt(), 0);
    EXPECT_FALSE(CM::SETTING_HD());
    EXPECT_TRUE(save["bosses"]["GreenArrow"]["unlocked"].ToBool());
    EXPECT_FALSE(save["bosses"].ContainsKey("Green Arrow"));
    // One emblem of a kind sat in two slots, and the first slot keeps it. The account's experience
    // is the sum over the heroes, 100 + 250, and glory is multiplied by its old rate, 2 x 180. The
    // team is cut from six places to five, and items with a count of 0 are dropped.
    EXPECT_EQ(save["equipped"]["emblems"]["0"].ToInt(), 1);
    EXPECT_EQ(save["equipped"]["emblems"]["1"].ToInt(), 0);
    EXPECT_EQ(save["accountExp"].ToInt(), 350);
    EXPECT_EQ(save["teamHeroes"], Yaml("[Goku, Empty, Empty, Empty, Empty]"));
    EXPECT_EQ(save["dmgBooster"].ToInt(), 3);
    EXPECT_TRUE(save["galaxy"]["TERRA"]["planets"]["TERRA I"]["isUnlocked"].ToBool());
    EXPECT_EQ(save["currentPlanet"].ToString(), "");
    EXPECT_EQ(save["glory"].ToInt(), 360);
    EXPECT_EQ(save["inventory"], Yaml("potions: {heal_1: 4}"));

    // The default save holds the versus marker, so only a save that lacks it after completion takes that fix.
    CM::DATA_GAMESAVE.Remove("versusCooldownFixed");
    CM::DATA_GAMESAVE.Set("versusCooldown", Json::Object());
    // Called directly, without another start, so that the marker just removed is still missing
    // when the migration looks for it.
    CM::MigrateSave();
    EXPECT_FALSE(CM::DATA_GAMESAVE.ContainsKey("versusCooldown"));
    EXPECT_TRUE(CM::DATA_GAMESAVE.ContainsKey("versusCooldownFixed"));
}

// A save that a later version wrote keeps what that version fixed and added; an older one still takes the fix.
TEST_F(Boot, ANewerSavesSettingsFixAndUnknownKeysAreLeftAsTheyAre) {
    // Versions compare number by number and not as text, so 2.10.0 is later than 2.1.37 and 2.1.9
    // is earlier. A shorter "2.1" counts as earlier, and so does a word that is no version. An
    // earlier marker is replaced by 2.1.37 and high definition is switched off.
    const struct {
        std::string_view marker, kept;
        bool isHdKept;
    } cases[] = {
        {"2.1.40", "2.1.40", true}, {"2.10.0", "2.10.0", true}, {"3.0", "3.0", true},      {"2.1.37", "2.1.37", true},
        {"2.1.9", "2.1.37", false}, {"2.1", "2.1.37", false},   {"next", "2.1.37", false},
    };
    const Json later = Yaml("{seasonPass: {tier: 3, claimed: [1, 2], note: from a later version}}");
    for (const auto& [marker, kept, isHdKept] : cases) {
        const Json save = Veteran();
        save.Set("settingFixed", marker);
        // Two keys that the game does not know, one at the top level and one inside a hero's
        // record, must come through loading and storing.
        save["bosses"]["Goku"].Set("prestige", 2);
        save.Set("seasonPass", later["seasonPass"].Clone());
        Store(save.ToJson());
        CM::SETTING_HD(true);
        ASSERT_EQ(Launch(), "MainGUI") << marker;
        World::Quit();
        EXPECT_EQ(StoredSave()["settingFixed"].ToString(), kept) << marker;
        EXPECT_EQ(CM::SETTING_HD(), isHdKept) << marker;
        EXPECT_EQ(StoredSave()["seasonPass"], later["seasonPass"]) << marker;
        EXPECT_EQ(StoredSave()["bosses"]["Goku"]["prestige"].ToInt(), 2) << marker;
    }
}

TEST_F(Boot, AVipLevelOwedFromTheLastRunIsGranted) {
    const Json firstLevel = CM::LoadConfig("VIP")[0];
    // The save has paid for the first level but does not hold it yet. Starting from 0 gold, the
    // amount stored afterwards is exactly the reward, which also shows that it was granted once.
    Store(Json::Object({{"isFirstTime", false}, {"gold", 0}, {"boughtDiamonds", firstLevel["cost"]}}).ToJson());
    EXPECT_EQ(Launch(), "MainGUI");
    EXPECT_EQ(StoredSave()["userStats"]["vipLevel"].ToInt(), 1);
    EXPECT_EQ(StoredSave()["gold"], firstLevel["reward"]["gold"]);
}

// The first damaged save has no earlier copy to fall back on, so the player starts anew. The sound
// save with 777 gold then loads and becomes the copy that the second damaged one gives way to.
// Both damaged texts stay in the store under their own numbers.
TEST_F(Boot, ADamagedSaveIsKeptAsideAndTheLastOneThatLoadedTakesOver) {
    Store("{first damage");
    EXPECT_EQ(Launch(), "Main Ingame");
    World::Quit();
    Store(R"({"isFirstTime": false, "gold": 777})");
    Launch();
    World::Quit();
    Store(R"({"gold": 7, "second damage)");
    EXPECT_EQ(Launch(), "MainGUI");

    EXPECT_EQ(StoredSave()["gold"].ToInt(), 777);
    EXPECT_EQ(CM::GetStoreString("GameSaveDamaged1"), "{first damage");
    EXPECT_EQ(CM::GetStoreString("GameSaveDamaged2"), R"({"gold": 7, "second damage)");
    EXPECT_EQ(HeadlessHost::Get().record.toasts.size(), 2u);
}

TEST_F(Boot, ABrokenTableStopsTheStartNamesItsKeyAndLeavesTheSaveAlone) {
    const std::pair<const char*, const char*> faults[] = {
        {"Game", "switchDelay"}, {"Game", "baseHealth"}, {"AI", "UnlockSkill"}, {"Upgrades", "Melee"}};
    const std::string text = Veteran().ToJson();
    Store(text);
    for (const auto& [table, key] : faults) {
        // The table is read before it is broken, so that it can be put back for the next row.
        // Otherwise the faults would add up, and a later row could fail on an earlier row's key.
        const std::string sound = CM::LoadConfig(table).ToJson();
        ChangeTable(table, [name = key](const Json& json) { json.Remove(name); });
        EXPECT_EQ(Launch(), "Buffer");
        EXPECT_TRUE(World::Find("SceneLoadingBar/Failure")->IsActive());
        EXPECT_TRUE(Contains(CM::loadFailure, Format("{}.json", table)) && Contains(CM::loadFailure, key))
            << CM::loadFailure;
        // Losing the focus and quitting are moments at which a running game stores its save. After
        // a stopped start neither may do so, or a half-loaded state would replace the player's
        // progress.
        World::SetFocus(false);
        World::Quit();
        EXPECT_EQ(CM::GetStoreString("GameSave"), text);
        Resources::Override(Format("Configs/{}.json", table), sound);
    }
    // Each stopped start reports one engine error. They are announced here because they belong to
    // the test.
    ExpectEngineErrors(Count(faults));
}

TEST_F(Boot, ABadValueInATableThatOnlyALaterScreenReadsStopsTheStartNamingItsFileAndLine) {
    // One fault replaces the sound piece of a table's text by the broken one. The sound text also
    // gives the line that the failure screen must name, so it has to be found in the shipped
    // table.
    struct Fault {
        const char* table;
        const char* sound;
        const char* broken;
    };
    const Fault faults[] = {
        {"DailyReward", R"(["money", "gold", 500])", R"(["money", "gold", "oops"])"},
        {"TutorialGUI", "", ""},
        {"Tips", R"("minLoadTime": 0.5)", R"("minLoadTime": "soon")"},
        {"Game", R"("switchDelay": 4)", R"("switchDelay": "four")"},
        {"TutorialGUI", R"("at": [0.95, 0.15])", R"("at": [0.95, "oops"])"},
        {"Tutorial", R"("textStretchX": [200, 30], "flipped": true)",
         R"("textStretchX": [200, "oops"], "flipped": true)"},
        {"Skills", R"("maxLevel": 3, "hpPerSecond": -2})", R"("maxLevel": 3, "hpPerSecond": "oops"})"},
        {"Arena", R"("glory": [64, 128, 256])", R"("glory": [64, 128, "oops"])"},
        {"Achievements", R"("rewards": {"diamond": 50, "gold": 1000})",
         R"("rewards": {"diamond": "oops", "gold": 1000})"},
    };
    const std::string text = Veteran().ToJson();
    for (const Fault& fault : faults) {
        const std::string file = Format("Configs/{}.json", fault.table);
        const std::string sound = *Resources::ReadText(file);
        // An empty fault makes the whole table a list.
        ASSERT_TRUE(Contains(sound, fault.sound)) << file;
        const int line = LineOf(sound, fault.sound);
        Store(text);
        // The replacement contains no line break, so the line number taken from the sound text
        // still holds for the broken one.
        Resources::Override(file, *fault.sound ? Replace(sound, fault.sound, fault.broken) : "[" + sound + "]");
        EXPECT_EQ(Launch(), "Buffer") << file;
        EXPECT_TRUE(Contains(ShownFailure(), Format("{}:{}", file, line)))
            << file << ":" << line << " " << ShownFailure();
        World::SetFocus(false);
        World::Quit();
        EXPECT_TRUE(CM::GetStoreString("GameSave") == text) << file;
        Resources::Override(file, sound);
    }
    ExpectEngineErrors(Count(faults));
}

TEST_F(Boot, ATableThatEveryCopyOfTheSaveTripsOverStopsTheStartAndLeavesTheStoreAlone) {
    Store(Veteran().ToJson());
    Launch();
    World::Quit();
    // Taken after one good launch, so both the save and its last loaded copy exist and can be
    // compared word for word after the failed start.
    const std::string stored = CM::GetStoreString("GameSave");
    const std::string lastLoaded = CM::GetStoreString("GameSaveLastLoaded");
    const std::string file = "Configs/Achievements.json";
    const std::string sound = *Resources::ReadText(file);
    // The start's table check passes over how an achievement's tiers are ordered, and the save's repair reads it to
    // build the records as the game writes them, so every copy of the save trips over a bad one.
    const std::string fault = R"("ordered": true)";
    const int line = LineOf(sound, fault);
    Resources::Override(file, Replace(sound, fault, R"("ordered": "oops")"));
    ASSERT_EQ(ContentCheck::RunTableRules(), std::vector<std::string>{}) << "the fault must come past the table check";

    EXPECT_EQ(Launch(), "Buffer");
    EXPECT_TRUE(Contains(ShownFailure(), Format("{}:{}", file, line))) << ShownFailure();
    // One recorded failure means that the start gave up on the table at once. Taking the save for
    // damaged would have meant trying its copies one after another, and setting the text aside.
    EXPECT_EQ(HeadlessHost::Get().record.startFailures.size(), 1u);
    World::SetFocus(false);
    World::Quit();
    EXPECT_EQ(CM::GetStoreString("GameSave"), stored);
    EXPECT_EQ(CM::GetStoreString("GameSaveLastLoaded"), lastLoaded);
    EXPECT_FALSE(CM::HasStoreKey("GameSaveDamaged1"));

    // With the table mended, the untouched save loads as before. No notice appears, because
    // nothing in the save had to be recovered.
    Resources::Override(file, sound);
    EXPECT_EQ(Launch(), "MainGUI");
    EXPECT_EQ(CM::DATA_GAMESAVE["playerId"], Veteran()["playerId"]);
    EXPECT_TRUE(HeadlessHost::Get().record.toasts.empty());
    ExpectEngineErrors(1);
}

TEST_F(Boot, ABrokenTemplateStopsTheStartOnAScreenThatNamesIt) {
    const std::string text = Veteran().ToJson();
    for (const char* file : {"Widgets/Field.yaml", "Scenes/MainGUI.yaml"}) {
        const std::string sound = *Resources::ReadText(file);
        Store(text);
        // An unclosed bracket makes the template unreadable. One of the two files is needed by the
        // boot scene itself and the other by the menus, so the start fails once before and once
        // after the save is loaded.
        Resources::Override(file, "children: [");
        Launch();
        EXPECT_TRUE(Contains(ShownFailure(), Format("{}:", file))) << file << ": " << ShownFailure();
        EXPECT_TRUE(Contains(HeadlessHost::Get().record.startFailures.back(), file));
        World::Quit();
        // The boot scene fails before anything is read; the menus fail after the same player was loaded and saved.
        EXPECT_EQ(StoredSave()["playerId"], Veteran()["playerId"]) << file;
        EXPECT_FALSE(CM::HasStoreKey("GameSaveDamaged1")) << file;
        Resources::Override(file, sound);
    }
    ExpectEngineErrors(2);
}

// Only a launch that reached the menus or the match shows that the save it loaded can be played, so only such a launch
// renews the copy that a damaged save gives way to. Their scene is read after the save has loaded.
TEST_F(Boot, ALaunchThatFailsAfterTheSaveLoadedKeepsTheCopyOfTheLastOneThatReachedTheMenus) {
    Store(Veteran().ToJson());
    ASSERT_EQ(Launch(), "MainGUI");
    World::Quit();
    const struct {
        std::string scene;
        bool isFirstTime;
        int gold;
    } cases[] = {{"MainGUI", false, 4321}, {"Main Ingame", true, 5432}};
    for (const auto& [scene, isFirstTime, gold] : cases) {
        const std::string file = Format("Scenes/{}.yaml", scene);
        const std::string lastLoaded = CM::GetStoreString("GameSaveLastLoaded");
        ASSERT_FALSE(lastLoaded.empty());
        const Json played = StoredSave();
        played.Set("gold", gold);
        played.Set("isFirstTime", isFirstTime);
        Store(played.ToJson());
        Resources::Override(file, "children: [");
        EXPECT_EQ(Launch(), "Buffer") << file;
        EXPECT_TRUE(Contains(ShownFailure(), file + ":")) << file << ": " << ShownFailure();
        World::Quit();
        EXPECT_TRUE(CM::GetStoreString("GameSaveLastLoaded") == lastLoaded) << file;

        // The same save is stored again, so the second launch differs from the first in the scene
        // alone.
        Store(played.ToJson());
        Resources::Override(file, "children: []");
        EXPECT_EQ(Launch(), scene);
        World::Quit();
        EXPECT_EQ(Json::Parse(CM::GetStoreString("GameSaveLastLoaded"))["gold"].ToInt(), gold) << file;
    }
    ExpectEngineErrors(Count(cases));
}

TEST_F(Boot, ABadValueComesBackFromTheCopyThatLoadedAtTheLastStartAndThePlayerIsToldOnce) {
    Store(Veteran().ToJson());
    ASSERT_EQ(Launch(), "MainGUI");
    World::Quit();
    // The last loaded copy is the source of the repair, so the expected values are read from it
    // and not from the veteran's file.
    const Json copy = Json::Parse(CM::GetStoreString("GameSaveLastLoaded"));
    const Json damaged = StoredSave();
    // Gold and the heroes' records get values of the wrong type while the rest of the save stays
    // sound. The game therefore repairs two entries and keeps everything else, and the notice
    // names both groups, resources and heroes.
    damaged.Set("gold", "abc");
    damaged.Set("bosses", 5);
    Store(damaged.ToJson());
    HeadlessHost::Get().record.toasts.clear();

    ASSERT_EQ(Launch(), "MainGUI");
    EXPECT_EQ(StoredSave()["gold"], copy["gold"]);
    EXPECT_EQ(StoredSave()["bosses"], copy["bosses"]);
    EXPECT_EQ(HeadlessHost::Get().record.toasts,
              std::vector<std::string>{"存档中的部分资源、英雄数据已损坏，已按较早的存档找回。"});
    World::Quit();
    // The repaired save was stored, so the next start finds nothing wrong and the number of
    // notices stays at one.
    Launch();
    EXPECT_EQ(HeadlessHost::Get().record.toasts.size(), 1u);
}

// No save has loaded before this one, so there is no copy to repair from. The five broken parts go
// back to their initial values and are listed in the notice, and the whole damaged text is kept
// because something was lost for good.
TEST_F(Boot, ProgressThatNoCopyCanGiveBackIsToldPartByPartAndItsTextIsKeptAside) {
    const Json damaged = Veteran();
    damaged.Set("galaxy", "x");
    damaged.Set("teamHeroes", "abc");
    damaged.Set("tutorial", 1);
    damaged.Set("achievements", true);
    damaged.Set("timePlayed", "long");
    Store(damaged.ToJson());

    ASSERT_EQ(Launch(), "MainGUI");
    EXPECT_EQ(HeadlessHost::Get().record.toasts,
              std::vector<std::string>{"存档中的部分星系进度、队伍、教程、成就、游戏时长数据已损坏且无法找回，已恢复为"
                                       "初始值。原存档另有保留。"});
    EXPECT_EQ(CM::GetStoreString("GameSaveDamaged1"), damaged.ToJson());
    EXPECT_EQ(StoredSave()["gold"], Veteran()["gold"]) << "the rest of the save stays the player's";
}

// A notice shown under the loading bar has faded by the time the menus appear.
TEST_F(Boot, TheRecoveryIsToldOnceTheLoadingBarIsDown) {
    Store(Veteran().ToJson());
    ASSERT_EQ(Launch(), "MainGUI");
    World::Quit();
    Store("{}");
    HeadlessHost::Get().record.toasts.clear();
    // These are the first steps of Launch, done by hand to stop while the loading bar still covers
    // the screen. The notice has to wait until the bar is taken down.
    CM::checkedPushNotification = false;
    Scenes::Load("Buffer");
    RunFrames(5);
    ASSERT_TRUE(SceneLoadingBar::isShown);
    EXPECT_TRUE(HeadlessHost::Get().record.toasts.empty());
    SceneLoadingBar::Show(false, 0);
    RunFrames(1);
    EXPECT_EQ(HeadlessHost::Get().record.toasts, std::vector<std::string>{"存档已损坏，已恢复到上次启动时的进度。"});
}

// An empty text and an empty object, with or without blanks, count as a lost save and not as a new
// player. Each round leaves a good last copy behind, so the next one can fall back on it again.
TEST_F(Boot, AnEmptiedSaveIsDamagedAndTheLastCopyThatLoadedTakesOver) {
    Store(Veteran().ToJson());
    Launch();
    for (const char* emptied : {"", "{}", " { }\n"}) {
        World::Quit();
        HeadlessHost::Get().record.toasts.clear();
        Store(emptied);
        EXPECT_EQ(Launch(), "MainGUI") << "a new player would go to the tutorial fight";
        EXPECT_EQ(StoredSave()["playerId"], Veteran()["playerId"]);
        EXPECT_EQ(StoredSave()["gold"], Veteran()["gold"]);
        ASSERT_EQ(HeadlessHost::Get().record.toasts.size(), 1u);
        EXPECT_EQ(HeadlessHost::Get().record.toasts[0], "存档已损坏，已恢复到上次启动时的进度。");
    }
}

/// A store whose older copy holds `older`, as the disk's spare does.
class StoreWithOlderCopy : public KeyValueStore {
public:
    explicit StoreWithOlderCopy(Entries older) : older_(std::move(older)) {}
    // Only the older copy differs from the plain store. Reading and writing the current entries
    // stay with the base class.
    Entries Older() const override { return older_; }

private:
    Entries older_;
};

TEST_F(Boot, WithBothCopiesEmptiedTheStoresOlderCopyTakesOver) {
    // Entries in the store carry the prefix in front of their name. SetStoreString takes the bare
    // name, but the older copy is filled directly, so the prefix has to be added here.
    const std::string entry = std::string(CM::betaPrefix) + "GameSave";
    // The store is replaced before anything is saved, because Store writes into whichever store is
    // installed at that moment.
    KeyValueStore::Install(std::make_unique<StoreWithOlderCopy>(KeyValueStore::Entries{{entry, Veteran().ToJson()}}));
    Store("{}");
    CM::SetStoreString("GameSaveLastLoaded", "", true);
    EXPECT_EQ(Launch(), "MainGUI") << "a new player would go to the tutorial fight";
    EXPECT_EQ(StoredSave()["playerId"], Veteran()["playerId"]);
    EXPECT_EQ(StoredSave()["wins"], Veteran()["wins"]);
    ASSERT_EQ(HeadlessHost::Get().record.toasts.size(), 1u);
    EXPECT_EQ(HeadlessHost::Get().record.toasts[0], "存档已损坏，已恢复到上次启动时的进度。");
    World::Quit();
    // Takes the store out again, so that the next test does not find the veteran in its older
    // copy.
    KeyValueStore::Install(nullptr);
}

// Each value is looked up in the copies by itself, the last loaded one first. There rep is sound,
// and its 777 differs from the spare's value to show where it came from. The copy's glory is as
// bad as the save's, so that one comes from the spare.
TEST_F(Boot, ABadValueThatTheLastLoadedCopyCannotGiveComesBackFromTheSpare) {
    const std::string entry = std::string(CM::betaPrefix) + "GameSave";
    KeyValueStore::Install(std::make_unique<StoreWithOlderCopy>(KeyValueStore::Entries{{entry, Veteran().ToJson()}}));
    const Json lastLoaded = Veteran();
    lastLoaded.Set("rep", 777);
    lastLoaded.Set("glory", "abc");
    CM::SetStoreString("GameSaveLastLoaded", lastLoaded.ToJson(), true);
    const Json damaged = Veteran();
    damaged.Set("rep", "abc");
    damaged.Set("glory", "abc");
    Store(damaged.ToJson());
    EXPECT_EQ(Launch(), "MainGUI");
    EXPECT_EQ(StoredSave()["rep"].ToInt(), 777);
    EXPECT_EQ(StoredSave()["glory"], Veteran()["glory"]);
    World::Quit();
    KeyValueStore::Install(nullptr);
}

// The store falls back on its own, below the save, so the save cannot show the player what was lost.
TEST_F(Boot, APlayerWhoseStoreFellBackOnOpeningIsTold) {
    // With only the main file wrecked, the store opens its spare and the veteran goes on. With
    // both wrecked nothing is left to read, and the game begins anew with a notice of its own.
    const std::tuple<std::vector<std::string>, std::string, std::string> cases[] = {
        {{"store.db"}, "MainGUI", "存档已损坏，已改用备份，最近的进度可能丢失。"},
        {{"store.db", "store.spare.db"}, "Main Ingame", "存档已损坏，游戏从头开始。原存档另有保留。"},
    };
    for (const auto& [wrecked, scene, notice] : cases) {
        SCOPED_TRACE(notice);
        const TemporaryFolder folder;
        {
            // The inner block closes the store before its files are overwritten, so that the first
            // store cannot write over the wreck.
            DiskStore store(folder.Path());
            store.SetText(std::string(CM::betaPrefix) + "GameSave", Veteran().ToJson());
            store.Flush();
        }
        for (const std::string& file : wrecked) WriteFile(folder.Path() / file, "a wreck");
        KeyValueStore::Install(std::make_unique<DiskStore>(folder.Path()));
        HeadlessHost::Get().record.toasts.clear();

        EXPECT_EQ(Launch(), scene);
        EXPECT_EQ(std::ranges::count(HeadlessHost::Get().record.toasts, notice), 1);
        World::Quit();
        // The store works on files in the temporary folder, so it is dropped before the folder
        // goes at the end of the round.
        KeyValueStore::Install(nullptr);
    }
}

/// Replaces one value, at a random depth below the top-level `key`, by something of the wrong kind or size.
void Mutate(Json parent, const std::string& key, Random& random) {
    // The junk covers each kind of JSON value as well as numbers that break a conversion: 9e30 is
    // beyond a 64-bit integer, and 9000000000000000000 fits one but not a 32-bit one.
    const std::vector<Json> junk =
        Json::Parse(R"([null, "x", -1, 0.5, 9e30, 9000000000000000000, true, [], [1], {}])").Values();
    int position = parent.GetIndexByKey(key);
    const auto hasChildren = [](const Json& value) {
        return (value.IsObject() || value.IsArray()) && value.Count() > 0;
    };
    // Goes down one level at a time with a chance of 0.8, and stops early at a value without
    // children. An empty object or array counts as such a value, since no position could be drawn
    // from it.
    while (hasChildren(parent[position]) && random.Value() < 0.8f) {
        parent = parent[position];
        position = random.Int(0, parent.Count());
    }
    parent.Set(position, random.Pick(junk));
}

// A fixed seed makes a failure repeatable. Each top-level key is broken once, and the five with
// deep contents twenty times more, as one try would reach few of their nested values.
TEST_F(Boot, AMutatedSaveEitherLoadsAsTheVeteranOrIsKeptWordForWord) {
    Store(Veteran().ToJson());
    Launch();
    const Json sound = StoredSave();
    Random random(7);
    std::vector<std::string> keys = sound.Keys();
    for (const char* deepKey : {"galaxy", "bosses", "userStats", "events", "achievements"}) {
        keys.insert(keys.end(), 20, deepKey);
    }
    for (const std::string& key : keys) {
        World::Quit();
        const Json save = sound.Clone();
        Mutate(save, key, random);
        // Emptying the store removes the last loaded copy and the damaged texts of the round
        // before. Each mutated save must cope without any help from them.
        KeyValueStore::Current().Clear();
        Store(save.ToJson());

        const std::string scene = Launch();
        ASSERT_EQ(Errors::Count(), 0) << key << ": " << Errors::First();
        // A mutation touches one top-level key, so at least one of rep and glory is still the
        // veteran's when the save was loaded. If both differ, a new game has replaced it, and then
        // its text must have been kept.
        const bool isLoaded = CM::DATA_GAMESAVE["rep"] == save["rep"] || CM::DATA_GAMESAVE["glory"] == save["glory"];
        EXPECT_TRUE(isLoaded || CM::GetStoreString("GameSaveDamaged1") == save.ToJson()) << key;
        // Only a flag that reads as true sends the veteran to the opening fight; a save kept aside leaves a new game.
        const bool saysFirstLaunch = save["isFirstTime"].IsBool() && save["isFirstTime"].ToBool();
        EXPECT_EQ(scene, isLoaded && !saysFirstLaunch ? "MainGUI" : "Main Ingame") << key << ": " << save[key].ToJson();
    }
}

// The flag alone cannot say who is playing when its value is unreadable, so the rest of the save
// decides: the veteran goes to the menus and a barely started game to its opening fight. Neither
// is taken for a damaged save.
TEST_F(Boot, AnUnreadableFirstLaunchFlagKeepsAVeteranInTheMenusAndANewGameInItsOpeningFight) {
    ASSERT_EQ(Launch(), "Main Ingame");
    const Json newGame = StoredSave();
    for (const Json& bad : {Json("x"), Json(nullptr), Json(-1), Json::Array({})}) {
        // The pairs are built anew for each bad value. The new game is cloned because setting the
        // flag would otherwise change the shared original.
        for (const auto& [save, scene] : {std::pair{Veteran(), "MainGUI"}, {newGame.Clone(), "Main Ingame"}}) {
            World::Quit();
            KeyValueStore::Current().Clear();
            save.Set("isFirstTime", bad);
            Store(save.ToJson());
            EXPECT_EQ(Launch(), scene) << bad.ToJson();
            // The first launch's date is overwritten only on a first launch.
            EXPECT_EQ(StoredSave()["firstLaunch"] == save["firstLaunch"], scene == std::string("MainGUI"))
                << bad.ToJson();
            EXPECT_FALSE(CM::HasStoreKey("GameSaveDamaged1")) << bad.ToJson();
        }
    }
    ExpectEngineErrors(0);
}

TEST_F(Boot, EveryCheatRunsAndAResetLeavesAPlayableNewGame) {
    Launch();
    for (const auto cheat :
         {CM::DebugUnlockHeroes, CM::DebugUnlockStarSystems, CM::DebugUnlockHeroSlots, CM::DebugAddHeroesExp,
          CM::DebugSetHeroesMaxLevel, CM::DebugAddResources, CM::DebugResetCooldowns, CM::UnlockAll}) {
        cheat();
    }
    // The cheats run one after another on the same save, so these two totals show their combined
    // effect.
    EXPECT_EQ(CM::GetTotalHeroesHaveMinUpgrade(50), 14);
    EXPECT_EQ(CM::GetInventoryItemQuantity("heroFrag_GokuMaster"), 100);

    CM::ResetAll();
    EXPECT_TRUE(StoredSave().IsNull());
    // After the reset nothing is stored at all. Adding an item and some experience shows that the
    // emptied data can be written to at once, without another start.
    CM::AddItemToInventory("heroFrag_GokuMaster", 1, "", true, ItemSource::NONE);
    EXPECT_EQ(StoredSave()["inventory"]["misc"]["heroFrag_GokuMaster"].ToInt(), 1);
    CM::AddAccountExp(AccountExpType::winVersus, 0, true);
    EXPECT_EQ(StoredSave()["userStats"]["userExp"], CM::CONFIG_Game["accountExp"]["winVersus"][0]);
}

TEST(Tables, MultipliersScaleDiamondsAndCostsUpward) {
    LoadSmallGame(R"(
Game: {bonusVideoReward: {reward: [{s_diamond: 3, gold: 3}]}}
VideoGift: {stage: {"1": {diamond: 1}, "2": {gold: 1}}}
Arena: {rank: {Iron: {Solo: [{diamond: [1, 2]}], Team: [{gold: [1]}]}}}
DailyReward: {dailyReward: [[[a, diamond, 5], [a, gold, 5]]]}
Equips: {promo_pack: {daily: {group: daily, content: {diamond: 25}}}, fragExp: {small: {useCost: 7}}})");
    CM::diamondGainMult_VideoGift = CM::diamondGainMult_APBonusVideo = CM::diamondGainMult_ArenaSeason = 1.5f;
    CM::diamondGainMult_StorePromo = CM::diamondGainMult_DailyReward = CM::goldCostMult_UseExpFrag = 1.5f;
    CM::ApplyDiamondGainMult();
    CM::ApplyGoldCostMult();
    EXPECT_EQ(CM::CONFIG_Game["bonusVideoReward"]["reward"], Yaml("[{s_diamond: 5, gold: 3}]"));
    EXPECT_EQ(CM::CONFIG_VideoGift["stage"], Yaml(R"({"1": {diamond: 2}, "2": {gold: 1}})"));
    EXPECT_EQ(CM::CONFIG_Arena["rank"]["Iron"], Yaml("{Solo: [{diamond: [2, 3]}], Team: [{gold: [1]}]}"));
    EXPECT_EQ(CM::CONFIG_DailyReward["dailyReward"][0], Yaml("[[a, diamond, 8], [a, gold, 5]]"));
    EXPECT_EQ(CM::CONFIG_Equips["promo_pack"]["daily"]["content"]["diamond"].ToInt(), 38);
    EXPECT_EQ(CM::CONFIG_Equips["fragExp"]["small"]["useCost"].ToInt(), 11);
}

TEST_F(Boot, OnlyTheFirstLaunchOfADateIsTheDaysFirst) {
    // The days add up from row to row: two launches on the same date and a third on the next. The
    // flag is static, so it is lowered before each launch to show what that launch made of it.
    for (const auto& [daysLater, isFirstOfDay] : {std::pair{0, true}, {0, false}, {1, true}}) {
        Clock::Advance(TimeSpan::FromDays(daysLater));
        GUIManager2::isFirstDailyAppLaunch = false;
        Launch();
        EXPECT_EQ(GUIManager2::isFirstDailyAppLaunch, isFirstOfDay) << daysLater;
        CM::DATA_GAMESAVE.Set("isFirstTime", false);
        World::Quit();
    }
}

// A clock set back a day neither starts a new day of launches, which offers a sale, nor moves a time the save holds.
TEST_F(Boot, AClockSetBackMovesNoStoredTimeAndOffersNothing) {
    Store(Veteran().ToJson());
    ASSERT_EQ(Launch(), "MainGUI");
    // The claim starts a waiting time, which gives the save a fresh moment that the earlier clock
    // could disturb.
    ASSERT_TRUE(CM::ClaimVideoReward(VideoReward::VideoGift));
    CM::SaveGame();
    World::SetFocus(false);
    World::Quit();
    const Json before = StoredSave();

    Clock::Advance(TimeSpan::FromDays(-1));
    GUIManager2::isFirstDailyAppLaunch = false;
    ASSERT_EQ(Launch(), "MainGUI");
    EXPECT_FALSE(GUIManager2::isFirstDailyAppLaunch);
    // By the clock set back, the claim lies in the future. The video must still count as claimed,
    // and the stored time must not be moved to the present.
    EXPECT_FALSE(CM::ClaimVideoReward(VideoReward::VideoGift));
    EXPECT_EQ(CM::GetVideoRewardCooldown(VideoReward::VideoGift).size(), 5u);
    CM::SaveGame();
    World::SetFocus(false);
    World::Quit();
    const Json after = StoredSave();
    for (const auto& [path, kind] : kSaveKinds) {
        // Only entries kept as ticks are moments in time. A path with a star stands for many
        // entries and cannot be looked up directly; the video rewards are therefore compared as a
        // whole below.
        if (kind != SaveKind::Ticks || Contains(path, "*")) continue;
        EXPECT_EQ(after.Get(path), before.Get(path)) << path;
    }
    EXPECT_EQ(after["videoReward"], before["videoReward"]);
}

TEST_F(Boot, AFirstLaunchWithTheTutorialSwitchedOffGoesToTheMenus) {
    GameManager::debugDisableTut = true;
    EXPECT_EQ(Launch(), "MainGUI");
    // Skipping the opening fight does not mark it as played, so the flag stays set in the save.
    EXPECT_TRUE(CM::DATA_GAMESAVE["isFirstTime"].ToBool());
}

}  // namespace
