// What the arena league asks of its tables and its items.

#include <array>

#include "data/checks/TableEntry.h"
#include "engine/core/Lists.h"

namespace {

constexpr int kTiers = 5;
constexpr int kLevelsPerTier = 3;
constexpr int kZones = 3;
constexpr int kSpiritUses = 3;
constexpr std::array<std::string_view, 3> kItemTargets{"self", "other", "currentPos"};

// Goes down from levels to currencies to zones, so one tier's table for one mode holds 3 * 3 * 3
// amounts. The third currency differs between solo and team play.
void CheckSeasonRewards(const TableEntry& levels, const std::string& thirdCurrency) {
    levels.ExpectCount(kLevelsPerTier);
    for (const TableEntry& level : levels.Children()) {
        level.ExpectKeyOrder({"gold", "diamond", thirdCurrency});
        for (const TableEntry& amounts : level.Children()) {
            amounts.ExpectCount(kZones);
            // The number read is dropped; the call is made for its check.
            for (const TableEntry& amount : amounts.Children()) amount.Int();
        }
    }
}

// Takes the whole league as well, because the pauses are set there and not in the tier.
void CheckTier(const TableEntry& tier, const TableEntry& arena) {
    for (const char* key : {"powerDif", "promotion", "retention", "revive"}) tier[key].ExpectCount(kLevelsPerTier);
    // The pauses are in minutes and the duration in hours: a `prep` of 30 and a `sum` of 60 make
    // 1.5, so a duration of 1 fails.
    const float pauseHours = (arena["time"]["prep"].Number() + arena["time"]["sum"].Number()) / 60;
    tier.Expect(tier["duration"].Number() > pauseHours, "leaves no time to fight");
    CheckSeasonRewards(tier["Solo"], "frag_destiny");
    CheckSeasonRewards(tier["Team"], "glory");
}

void CheckLeague(const TableEntry& arena) {
    arena.ExpectTexts("serverId");
    arena.ExpectInts("mmrMod maxStreak maxPlayers dropRolls");
    arena.ExpectNumbers("mmrDifRate buffTimeMult deadTime noDropChance");
    arena["time"].ExpectPositives("expire");
    arena["AI"].ExpectRanges("gameDelay itemDelay");
    arena["AI"].ExpectNumbers("itemDelayDecrPerRank winRate winRatePerRank");
    arena["rank"].ExpectCount(kTiers);
    for (const TableEntry& tier : arena["rank"].Children()) CheckTier(tier, arena);

    // The first level of the first tier: with 30 players, promotion 10 and retention 20 pass,
    // while 10 and 15 would leave five places without a zone.
    const TableEntry lowest = arena["rank"][0];
    lowest.Expect(lowest["promotion"][0].Int() + lowest["retention"][0].Int() == arena["maxPlayers"].Int(),
                  "its first level has no relegation zone, so the other two must hold every player");
}

}  // namespace

// Both leagues go through the same checks, and the test league must also list the same tiers in
// the same order.
TABLE_RULE(BothLeaguesAreComplete) {
    const TableEntry release(check, "Arena");
    const TableEntry test(check, "ArenaTest");
    CheckLeague(release);
    CheckLeague(test);
    test["rank"].ExpectKeyOrder(release["rank"].Keys());
}

TABLE_RULE(EveryArenaItemRunsOut) {
    const TableEntry equips(check, "Equips");
    equips["avatars"].ExpectAtLeast(1);
    const TableEntry items = equips["arena"];
    // The order is fixed here, and the default save's arena inventories must follow the table's
    // order. A new item therefore needs a place in this list, in the table and in both
    // inventories.
    items.ExpectKeyOrder({"hyper", "spirit", "cloak", "weak", "bhole", "zhour", "frozen", "poison"});
    for (const TableEntry& item : items.Children()) {
        item.ExpectTexts("name desc");
        item.ExpectInts("duration times");
        item.ExpectNumbers("aiUseWeight dropRate");
        item.Expect(Contains(kItemTargets, item["target"].Text()), "has no known target");
        // A trap with uses may do without a duration: "poison" with 3 uses and duration 0 passes,
        // but with 0 uses it fails, as "hyper" does with duration 0.
        const bool isCountedTrap = (item.Key() == "frozen" || item.Key() == "poison") && item["times"].Int() > 0;
        item.Expect(item["duration"].Int() > 0 || isCountedTrap, "needs a duration");
    }
    for (const char* id : {"hyper", "weak"}) items[id].ExpectNumbers("tfRegen");
    // These two must end by duration alone, so their count of uses has to be 0 or less.
    for (const char* id : {"bhole", "zhour"})
        items[id].Expect(items[id]["times"].Int() <= 0, "never strikes with uses left");
    // The count must match the number that is shown to the player, so the two have to change
    // together.
    items["spirit"].Expect(items["spirit"]["times"].Int() == kSpiritUses, "is shown with {} uses", kSpiritUses);
    items["frozen"].ExpectPositives("speedMult");
    items["poison"].ExpectPositives("healthMult");
}
