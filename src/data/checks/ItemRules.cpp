// What the inventory, the pre-fight screen, the emblems and the cubes ask of the Equips table.

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/CurrencyType.h"
#include "data/HeroStatId.h"
#include "data/StoreCategory.h"
#include "data/checks/Goods.h"
#include "engine/core/Lists.h"

namespace {

/// The pre-fight screen puts an item in the group whose word its id contains.
struct ConsumableGroup {
    std::string_view word;
    // The number of slots in the group. Its items are numbered from 1 up to this count without a
    // gap.
    int count;
    std::string_view category;
    // An item needs at least one of these keys, not all of them.
    std::vector<std::string_view> effects;
};

// This must stay above kConsumableGroups, which copies it: objects in one source file are built in
// the order in which they are defined.
const std::vector<std::string_view> kHealing{"addHealth", "teamAddHealth", "healthPerc", "teamHealthPerc"};
const std::vector<ConsumableGroup> kConsumableGroups{
    {"heal", 7, "potions", kHealing},
    {"revive", 4, "potions", kHealing},
    {"stamina", 3, "potions", {"staminaPerc", "teamStamPerc"}},
    {"exp", 3, "boosts", {"statBoost"}},
    {"dmg", 3, "boosts", {"statBoost"}},
    {"tf", 3, "boosts", {"statBoost"}},
};

/// The stats that each emblem's card names in its fixed text.
const std::vector<std::vector<std::string>> kEmblemStats{
    {"Mana", "Melee", "Spell"}, {"Health", "Armor", "Resist"}, {"Health", "Melee"},
    {"CritRate", "CritMult"},   {"Health", "Armor"},           {"Mana", "Spell"},
    {"Health", "Resist"},       {"Mana", "GenMPPerSec"},
};

void ExpectCategory(const TableEntry& item, std::string_view category) {
    item.Expect(item["storeCategory"].Text() == category, "belongs in \"{}\"", category);
}

void CheckConsumable(const TableEntry& item, const ConsumableGroup& group) {
    ExpectCategory(item, group.category);
    item.Expect(std::ranges::any_of(group.effects, [&](auto key) { return item.Has(key); }), "has no effect");
    // These keys are stat names, so a misspelt one is caught here. An item without statBoost
    // passes through the loop untouched.
    for (const TableEntry& boost : item.Optional("statBoost").Children()) boost.ExpectNameOf<HeroStatId>(boost.Key());
}

// The type of a prize group decides where its ids must be found: among the heroes, in
// GachaComponent, in the Equips section of the same name, or in the catalogue for potions.
void CheckPrizes(ContentCheck& check, const TableEntry& cube, const Goods& goods) {
    const TableEntry equips(check, "Equips");
    cube["component"].ExpectAtLeast(1);
    for (const TableEntry& prizes : cube["component"].Children()) {
        const std::string& type = prizes.Key();
        prizes.ExpectAtLeast(1);
        for (const TableEntry& prize : prizes.Children()) {
            const std::string& id = prize.Key();
            prize.Expect(prize.Int() > 0, "needs a weight above 0");
            if (type == "character") {
                prize.Expect(Contains(ConfigManager::baseHeroIds, id), "is no hero");
            } else if (type == "gacha_pack") {
                prize.ExpectIn(id, TableEntry(check, "GachaComponent"));
            } else if (type == "fragExp" || type == "heroFrag") {
                prize.ExpectIn(id, equips[type]);
            } else {
                // A group of any other type fails here whatever its ids are, so a new kind of
                // prize needs its own branch above.
                prize.Expect(type == "potion" && goods.IsItem(id), "is no prize that can be booked");
            }
        }
    }
}

bool HoldsOnlyHeroes(const TableEntry& cube) {
    // The key lists are compared as a whole, so a cube with potions beside its heroes does not
    // qualify.
    return cube["component"].Keys() == std::vector<std::string>{"character"};
}

}  // namespace

TABLE_RULE(EveryItemHasItsOwnId) {
    const Goods goods(check);
    // Heroes and currencies share one space of ids with the items, so the list starts out with
    // both.
    std::vector<std::string> taken = ConfigManager::baseHeroIds;
    for (const CurrencyType currency : EnumValues<CurrencyType>()) taken.push_back(EnumName(currency));
    for (const TableEntry& item : goods.Catalogue()) {
        item.Expect(!Contains(taken, item.Key()), "shares its id with a hero, a currency or another item");
        // The id is added after its own check, or each item would clash with itself. Of two items
        // with the same id, the second one is reported.
        taken.push_back(item.Key());
        item.ExpectTexts("name desc");
        item.ExpectNameOf<StoreCategory>(item["storeCategory"].Text());
        item.Expect(!item.Has("canUse"), "canUse offers a button that does nothing");
    }
}

TABLE_RULE(ConsumablesFillTheirGroups) {
    const Goods goods(check);
    const TableEntry consumables = TableEntry(check, "Equips")["consumable"];
    for (const ConsumableGroup& group : kConsumableGroups) {
        std::vector<std::string> members;
        for (int tier = 1; tier <= group.count; ++tier) {
            // The group "heal" with a count of 7 needs heal_1 to heal_7.
            members.push_back(Format("{}_{}", group.word, tier));
            CheckConsumable(consumables[members.back()], group);
        }
        for (const TableEntry& item : goods.Catalogue()) {
            // An item passes if its id lacks the word or is one of the members just built. An item
            // heal_8 contains "heal" but is no member, so a further tier needs a higher count
            // first. The whole catalogue is searched, because an item from another section can
            // contain the word as well.
            item.Expect(!Contains(item.Key(), group.word) || Contains(members, item.Key()),
                        "its id puts it in the group \"{}\", which has no slot for it", group.word);
        }
    }
    TableEntry(check, "Game")["videoReviveItemId"].ExpectKeyOf(consumables);
}

TABLE_RULE(EveryExperienceDropExists) {
    const TableEntry items = TableEntry(check, "Equips")["fragExp"];
    // The neutral fragments need only exist here; their values are checked in the last loop,
    // together with the rest.
    for (int grade = 1; grade <= ConfigManager::expFragNeutralCount; ++grade) items[Format("fragExp_{}", grade)];
    for (const std::string& heroClass : ConfigManager::heroClasses) {
        // Class names are in capitals, while ids and the "class" key keep only the first one: a
        // class "ICE" becomes "Ice", and its first fragment is fragExp_Ice1.
        const std::string word = heroClass.front() + ToLower(heroClass.substr(1));
        for (int grade = 1; grade <= ConfigManager::expFragClassCount; ++grade) {
            const TableEntry item = items[Format("fragExp_{}{}", word, grade)];
            item.Expect(item["class"].Text() == word, "its class must be \"{}\"", word);
            item.ExpectPositives("addExpClass");
        }
    }
    // This covers every record of the section, including those that the loops above do not ask for
    // by name.
    for (const TableEntry& item : items.Children()) {
        ExpectCategory(item, "misc");
        item.ExpectInts("useCost");
        item.ExpectPositives("addExp");
    }
}

TABLE_RULE(EmblemsRaiseWhatTheirCardsSay) {
    const TableEntry emblems = TableEntry(check, "Equips")["emblem"];
    // The loop below indexes kEmblemStats by position, so a new emblem needs a new row there.
    emblems.ExpectCount(Count(kEmblemStats));
    for (const TableEntry& emblem : emblems.Children()) {
        emblem.Expect(emblem.Key() == ToText(emblem.Position()), "its id must be its position");
        emblem.ExpectTexts("name desc");
        emblem.ExpectNumbers("dropChance");
        // All emblems list the same stats in the same order as the first one. That keeps the
        // raised stats in a fixed order for the comparison below.
        emblem["stats"].ExpectKeyOrder(emblems[0]["stats"].Keys());

        std::vector<std::string> raised;
        for (const TableEntry& stat : emblem["stats"].Children()) {
            stat.ExpectNameOf<HeroStatId>(stat.Key());
            // Since every emblem lists every stat, a value of 0 means that the emblem leaves that
            // stat alone.
            if (stat.Number() != 0) raised.push_back(stat.Key());
        }
        const std::vector<std::string>& named = At(kEmblemStats, emblem.Position());
        // The emblem at position 3 must raise CritRate and CritMult and nothing else; a Health of
        // 5 on top would fail. Order counts in this comparison, so the rows of kEmblemStats must
        // follow the order of the table.
        emblem.Expect(raised == named, "must raise exactly {}", Join(named, ", "));
    }
    TableEntry(check, "Game")["freeEmblemDropType"].ExpectKeyOf(emblems);
}

TABLE_RULE(EveryCubeCanBeOpened) {
    const Goods goods(check);
    for (const TableEntry& cube : TableEntry(check, "Equips")["gacha_pack"].Children()) {
        cube.Expect(Contains(cube.Key(), "gacha_"), "its id must contain \"gacha_\"");
        cube.ExpectTexts("name shortDesc desc");
        cube.ExpectFlags("isLocked");
        if (cube.Has("price")) cube.ExpectNameOf<CurrencyType>(cube["currencyType"].Text());
        CheckPrizes(check, cube, goods);
        for (const TableEntry& prize : cube["topPrizes"].Children()) {
            // A hero may be listed with the ending "_gacha", so that Goku_gacha is looked up as
            // Goku. What is no hero after that must be a currency or a catalogue item under its
            // full id.
            const bool isHero = Contains(ConfigManager::baseHeroIds, Replace(prize.Key(), "_gacha", ""));
            if (!isHero) goods.ExpectGood(prize, prize.Key());
        }
    }
    for (const TableEntry& pack : TableEntry(check, "GachaComponent").Children()) {
        pack.ExpectNameOf<CurrencyType>(pack["type"].Text());
        pack.ExpectInts("amount");
    }
}

TABLE_RULE(SpecialCubesKeepTheirPlaces) {
    // This cube is found by its place and not by its id, so a cube inserted before it puts another
    // one under the rule.
    constexpr int kHeroCubePosition = 4;
    const TableEntry cubes = TableEntry(check, "Equips")["gacha_pack"];
    cubes.ExpectKeys("gacha_green gacha_platinum");

    const TableEntry tutorial = cubes["gacha_tutorial"];
    tutorial.Expect(tutorial.Position() == 0 && tutorial["isLocked"].Flag(), "must come first and be locked");
    tutorial.Expect(HoldsOnlyHeroes(tutorial), "must hold only heroes");
    // With fewer than two heroes the draw would have no choice to make.
    tutorial["component"]["character"].ExpectAtLeast(2);

    const TableEntry daily = cubes["gacha_daily"];
    daily.Expect(daily.Position() == 1 && !daily.Has("price"), "must come second and have no price");
    cubes[kHeroCubePosition].Expect(HoldsOnlyHeroes(cubes[kHeroCubePosition]), "must hold only heroes");
}
