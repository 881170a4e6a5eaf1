// The default save starts a new player, and is also merged into every stored save at every load.

#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "data/CurrencyType.h"
#include "data/SaveKinds.h"
#include "data/checks/TableEntry.h"

namespace {

constexpr int kTeamSlots = 5;
constexpr int kSkillSlots = 3;

// The upgrades must follow the order of `statIds`, so a new stat also needs a place in each
// default hero.
void CheckHeroRecord(const TableEntry& hero) {
    hero["upgrades"].ExpectKeyOrder(ConfigManager::statIds);
    hero["unlockSkill"].ExpectCount(kSkillSlots);
}

// `saved` is the save's record and `system` the galaxy table's entry for the same star system;
// their planets must match in order.
void CheckSystemRecord(const TableEntry& saved, const TableEntry& system) {
    saved.ExpectPositives("totalEnemies");
    saved["planets"].ExpectKeyOrder(system["planets"].Keys());
    for (const TableEntry& planet : saved["planets"].Children()) planet.ExpectPositives("totalEnemies");
}

/// The values at a path of the save's description.
std::vector<TableEntry> Find(const TableEntry& save, std::string_view path) {
    std::vector<TableEntry> found{save};
    // Both wildcards become a plain `*` step, so "teamHealth[*]" is walked as "teamHealth" and
    // then "*".
    for (const std::string& step : Split(Replace(path, "[*]", ".*"), '.')) {
        std::vector<TableEntry> next;
        // Each step replaces the whole set: "bosses.*.exp" goes from the save to the bosses, to
        // each hero, to each hero's experience. A `*` over an empty entry finds nothing, so what
        // lies below it goes unchecked.
        for (const TableEntry& entry : found) {
            if (step != "*") {
                next.push_back(entry[step]);
                continue;
            }
            for (const TableEntry& child : entry.Children()) next.push_back(child);
        }
        found = std::move(next);
    }
    return found;
}

void ExpectKind(const TableEntry& value, SaveKind kind) {
    switch (kind) {
        case SaveKind::Flag: value.Flag(); break;
        case SaveKind::Int: value.Int(); break;
        // A whole number may stand for either kind, so both ask just for a number.
        case SaveKind::Fraction:
        case SaveKind::Ticks: value.Number(); break;
        case SaveKind::Text: value.Expect(value.IsText(), "is not a text"); break;
        // Nothing is asked of its shape; `Find` has already looked up its path.
        case SaveKind::Held: break;
    }
}

}  // namespace

TABLE_RULE(DefaultSaveHoldsWhatIsReadUntested) {
    const TableEntry save(check, "GameSave");
    // Amounts of currency lie at the top of the save under their enum names, so a new currency
    // needs a default there.
    for (const CurrencyType currency : EnumValues<CurrencyType>()) save.ExpectInts(EnumName(currency));
    for (const auto& [path, kind] : kSaveKinds) {
        for (const TableEntry& value : Find(save, path)) ExpectKind(value, kind);
    }

    const TableEntry stats = save["userStats"];
    // Checked in both directions: each stat type needs a whole number, and each key must name a
    // stat type, apart from "mostPlayed". A renamed type thus shows up on both sides.
    for (const UserStatType type : EnumValues<UserStatType>()) stats.ExpectInts(EnumName(type));
    for (const std::string& key : stats.Keys()) {
        if (key != "mostPlayed") stats.ExpectNameOf<UserStatType>(key);
    }
}

TABLE_RULE(DefaultSaveDoesNoHarmWhenMergedIn) {
    const TableEntry save(check, "GameSave");
    for (const char* key : {"achievements", "consumable", "versusCooldown", "galaxyMatchBuff", "activeBoosters",
                            "justCompensated", "debugLogin", "displayedWelcome21"}) {
        // The condition is a constant false, so a key that is present fails, whatever its value.
        save.Optional(key).Expect(false, "its presence alone means something, so it must be left out");
    }
    // An old save is known by lacking these markers. Merging one in from the default would make
    // that save look migrated.
    for (const char* marker : {"isV20", "settingFixed", "isEmblemFixed", "planetLockFixed20180203"}) {
        save.Optional(marker).Expect(false, "would keep an old save from being migrated");
    }
    // These must exist but be empty, since entries placed here would be merged into the saves of
    // existing players too.
    for (const char* key : {"dailyQuests", "promo", "upgrading"}) save[key].ExpectCount(0);
}

TABLE_RULE(DefaultSaveStartsAtTheBeginning) {
    const TableEntry save(check, "GameSave");
    const std::vector<std::pair<std::string_view, Json>> starts{{"isFirstTime", true},
                                                                {"skippedTutorial", false},
                                                                {"skippedTutorialGUI", false},
                                                                {"sureWinNextMatch_galaxy", false},
                                                                {"sureLoseNextMatch_galaxy", false},
                                                                {"gloryRate", 1},
                                                                {"dailyQuestRandomTime", 0},
                                                                {"comebackReward", -1},
                                                                {"playerLocation", "Landing Zone"},
                                                                {"currentNodeId", "Landing Zone"}};
    for (const auto& [key, value] : starts) {
        // Comparing as text lets one list cover flags, numbers and names. The message uses the
        // JSON form, which puts quotes around texts.
        save[key].Expect(save[key].Text() == value.ToString(), "must be {}", value.ToJson());
    }
    save["gacha"].Expect(save["gacha"]["gacha_tutorial"].Int() == 1,
                         "must hold the one cube that gives the first hero");
    // The three lists run side by side, with one element for each team slot.
    for (const char* key : {"teamHeroes", "teamHealth", "teamRevived"}) save[key].ExpectCount(kTeamSlots);
}

TABLE_RULE(DefaultSaveMirrorsTheTables) {
    const TableEntry save(check, "GameSave");
    // The save's heroes must keep the order of `baseHeroIds`, so adding a hero means adding its
    // record at the same position.
    save["bosses"].ExpectKeyOrder(ConfigManager::baseHeroIds);
    for (const TableEntry& hero : save["bosses"].Children()) CheckHeroRecord(hero);

    const TableEntry galaxy(check, "Galaxy");
    save["galaxy"].ExpectKeyOrder(galaxy.Keys());
    // Goes through the table's systems and looks each up in the save by key, so the planets
    // compared belong to the same system.
    for (const TableEntry& system : galaxy.Children()) CheckSystemRecord(save["galaxy"][system.Key()], system);

    const TableEntry equips(check, "Equips");
    save["gacha"].ExpectKeyOrder(equips["gacha_pack"].Keys());
    save["equipped"]["emblems"].ExpectKeyOrder(equips["emblem"].Keys());
    save["inventory"].ExpectKeys("potions");
    // Each kind of hero fragment needs its own count under "misc".
    for (const std::string& id : equips["heroFrag"].Keys()) save["inventory"]["misc"].ExpectInts(id);
    // The chosen avatar and those in the list below are stored as ids, which must be keys of the
    // avatar table.
    save["avatar"].ExpectKeyOf(equips["avatars"]);
    save["avatars"].ExpectAtLeast(1);
    for (const TableEntry& avatar : save["avatars"].Children()) avatar.ExpectKeyOf(equips["avatars"]);

    const TableEntry arena = save["arena"];
    arena.ExpectTexts("heroSolo");
    arena["heroes"].ExpectCount(3);
    // Solo and team play keep separate inventories, and each must list the table's arena items in
    // order.
    for (const char* rankType : {"solo", "team"}) {
        arena[rankType].ExpectTexts("arenaId");
        arena[rankType]["inventory"].ExpectKeyOrder(equips["arena"].Keys());
    }
}
