// What the store, the offers, the VIP tab and the gift popups ask of their tables.

#include <array>

#include "data/CurrencyType.h"
#include "data/GameEvent.h"
#include "data/checks/Goods.h"
#include "engine/core/Lists.h"

namespace {

// Also the number of the last pack, since they are looked up as diamond1 to diamond6.
constexpr int kDiamondPacks = 6;
constexpr int kVipLevels = 10;
constexpr int kCalendarDays = 28;
// The first value that is too long: 59 minutes pass, 60 are reported.
constexpr int kMinutesOnACountdown = 60;
constexpr std::array<std::string_view, 5> kBenefits{"dailyGiftReward", "versusLockDur", "galaxyReward", "versusReward",
                                                    "limitedBuys"};

// For items sold for money, whose price is a text. Items with another currency have a whole number
// there, which EveryItemHasAPrice checks itself.
void CheckProduct(const TableEntry& product) {
    product.ExpectTexts("price");
    product.Expect(product["sku"].Text() == product.Key(), "its sku must equal its id");
    product.Expect(!product.Has("lsDiscount"), "a product cannot be in the limited shop");
}

/// The buy popup tells a currency pack from an item by its id alone.
bool IsCurrencyPack(const TableEntry& item) {
    // The two id parts may stand anywhere in the key. Keys such as diamond1 hold neither, so those
    // packs are recognised by their category.
    return Contains(item.Key(), "gold_") || Contains(item.Key(), "ToFragDes") ||
           item["storeCategory"].Text() == "diamond";
}

void CheckOffer(const TableEntry& pack, const TableEntry& groups, const Goods& goods) {
    pack["group"].ExpectKeyOf(groups);
    // Exactly one of the two must hold: "starter" in the key, or the group "daily". A starter pack
    // in "daily" gives true != true and is reported; so is a pack that is neither.
    pack.Expect(Contains(pack.Key(), "starter") != (pack["group"].Text() == "daily"), "is in the wrong group");
    pack.Expect(pack["storeCategory"].Text() == "promo", "belongs in \"promo\"");
    // A missing desc is reported by operator[] and then reads as empty, so it gets no second line
    // here.
    pack.Expect(pack["desc"].Text().empty(), "the shelf shows the bundle only when desc is empty");
    pack.ExpectInts("weight discount");
    pack.ExpectTexts("fullPrice");
    goods.ExpectReward(pack["content"]);
    // A pack without gemWeight has no children here and passes.
    for (const TableEntry& step : pack.Optional("gemWeight").Children()) {
        step.Expect(TryParseInt(step.Key()).has_value(), "its key must be a number of diamonds");
    }
}

// A day is a list of kind, id and amount. The kind decides where the id is looked up: among the
// currency names, the cubes or the items.
void CheckCalendarDay(const TableEntry& day, const TableEntry& cubes, const Goods& goods) {
    const std::string type = day[0].Text();
    if (type == "money") {
        day.ExpectNameOf<CurrencyType>(day[1].Text());
    } else if (type == "gacha") {
        day[1].ExpectKeyOf(cubes);
    } else {
        // Also catches an unknown kind. IsItem is asked only for a potion, because && stops at the
        // first false.
        day.Expect(type == "potion" && goods.IsItem(day[1].Text()), "grants nothing");
    }
    // Tested on the day and not on its third element, so a list that is too short gets this line
    // besides the one about the lacking entry.
    day.Expect(day[2].Int() > 0, "needs an amount above 0");
}

}  // namespace

TABLE_RULE(EveryItemHasAPrice) {
    const Goods goods(check);
    for (const TableEntry& item : goods.Catalogue()) {
        const std::string currency = item["currencyType"].Text();
        item.ExpectNameOf<CurrencyType>(currency);
        if (currency == "money") {
            CheckProduct(item);
        } else {
            item.Expect(item["price"].Int() > 0, "needs a price above 0");
        }
        // Comparing the two answers catches both a currency pack without buyAmount and another
        // item that has one.
        item.Expect(item.Has("buyAmount") == IsCurrencyPack(item), "currency packs, and only they, have a buyAmount");
        // lsGlory is asked for only beside lsDiscount, which CheckProduct forbids on items sold
        // for money.
        if (item.Has("lsDiscount")) item.ExpectInts("lsGlory");
    }
}

TABLE_RULE(EveryProductIsOnSale) {
    const Goods goods(check);
    const TableEntry equips(check, "Equips");
    for (int size = 1; size <= kDiamondPacks; ++size) {
        // A pack that is not there is reported by this lookup, and the checks on it then stay
        // silent.
        const TableEntry pack = equips["diamond_pack"][Format("diamond{}", size)];
        pack.ExpectInts("buyAmount bonus");
        // The blank is part of the text sought: "100 diamonds" passes, "diamonds 100" does not.
        pack.Expect(Contains(pack["desc"].Text(), " diamond"), "a sale writes its bonus before \" diamond\" in desc");
    }

    const TableEntry game(check, "Game");
    const TableEntry packs = equips["promo_pack"];
    // Further packs are allowed, as ExpectKeys asks only that these exist. The literals join into
    // one text, so each but the last must end in a blank or two keys would run together.
    packs.ExpectKeys(
        "ud1_starter_099 ud1_starter_499 ud1_starter_999 ud1_daily_cube_099 ud1_daily_cube_499 ud1_daily_cube_1999 "
        "ud1_daily_potion_099 ud1_daily_potion_499 ud1_daily_potion_999 ud1_daily_money_099 ud1_daily_money_499 "
        "ud1_daily_money_999");
    // Goes over the table's own packs, so one that is not in the list above is checked too.
    for (const TableEntry& pack : packs.Children()) CheckOffer(pack, game["promo"], goods);
    game["starterPacks"].ExpectAtLeast(1);
    for (const TableEntry& id : game["starterPacks"].Children()) id.ExpectKeyOf(packs);
}

TABLE_RULE(EveryEventRepeats) {
    // An event without a repeat time starts again at every launch.
    const TableEntry events = TableEntry(check, "Game")["events"];
    // Walks the enum and not the table, so an event that the table leaves out is reported. A table
    // key without an enumerator is not looked at.
    for (const GameEvent event : EnumValues<GameEvent>())
        events[EnumName(event)].ExpectPositives("duration repeatAfter");
}

TABLE_RULE(VipLevelsFillTheirPanels) {
    const Goods goods(check);
    const TableEntry cubes = TableEntry(check, "Equips")["gacha_pack"];
    const TableEntry levels(check, "VIP");
    levels.ExpectCount(kVipLevels);
    // Starting at 0 makes the first level cost something as well.
    int lastCost = 0;
    for (const TableEntry& level : levels.Children()) {
        // Positions start at 0 and keys at 1, so position 0 must be "vip1".
        level.Expect(level.Key() == Format("vip{}", level.Position() + 1), "is out of order");
        level.Expect(level["cost"].Int() > lastCost, "must cost more than the level before");
        // Kept even when the test fails, so each level is measured against its direct neighbour:
        // of 100, 50, 60 only the 50 is reported.
        lastCost = level["cost"].Int();

        const TableEntry reward = level["reward"];
        goods.ExpectReward(reward);
        reward.ExpectKeys("gold diamond rep");
        // The cube's key differs from the three fixed ones and is found by position, so it must
        // stand fourth. With the cube first, a fixed key would land here and be reported.
        reward.ExpectIn(reward[3].Key(), cubes);
        // The panel leaves a row that it has no benefit for as the last level wrote it.
        level["benefit"].ExpectKeyOrder(levels[0]["benefit"].Keys());
        // The order check compares the first level with itself, so an unknown benefit there would
        // pass it. This loop catches that.
        for (const TableEntry& benefit : level["benefit"].Children()) {
            benefit.Expect(Contains(kBenefits, benefit.Key()), "is no known benefit");
        }
    }
}

TABLE_RULE(VideosPayRealGifts) {
    const Goods goods(check);
    const TableEntry stages = TableEntry(check, "VideoGift")["stage"];
    stages.ExpectKeyOrder({"1", "2", "3", "4", "5"});
    for (const TableEntry& stage : stages.Children()) goods.ExpectReward(stage);

    const TableEntry game(check, "Game");
    for (const char* kind : {"Revive", "VideoGift"}) {
        const TableEntry minutes = game["videoRewardCooldowns"][kind];
        minutes.Expect(minutes.Int() < kMinutesOnACountdown, "the countdown shows no hours");
    }

    const TableEntry bonus = game["bonusVideoReward"];
    for (const char* mode : {"galaxy", "versus"}) {
        const TableEntry tiers = bonus["tier"][mode];
        // Both modes share one reward list, so it must be long enough for the longer of them.
        bonus["reward"].ExpectAtLeast(tiers.Count());
        // Equal neighbours fail too: 30, 20, 10 passes, 30, 30, 10 does not. Fewer than two tiers
        // leave nothing to compare.
        for (int i = 1; i < tiers.Count(); ++i) tiers.Expect(tiers[i - 1].Number() > tiers[i].Number(), "must fall");
    }
    for (const TableEntry& tier : bonus["reward"].Children()) {
        tier.ExpectAtLeast(1);
        // A leading "s_" is cut off before the lookup, so "s_a" must name the good "a".
        for (const std::string& id : tier.Keys()) goods.ExpectGood(tier, id.starts_with("s_") ? id.substr(2) : id);
    }
}

TABLE_RULE(CalendarsAndCodesPayRealGifts) {
    const Goods goods(check);
    const TableEntry cubes = TableEntry(check, "Equips")["gacha_pack"];
    const TableEntry calendars = TableEntry(check, "DailyReward")["dailyReward"];
    calendars.ExpectAtLeast(1);
    for (const TableEntry& calendar : calendars.Children()) {
        calendar.ExpectCount(kCalendarDays);
        for (const TableEntry& day : calendar.Children()) CheckCalendarDay(day, cubes, goods);
    }
    for (const TableEntry& pack : TableEntry(check, "GiftCode")["packs"].Children()) goods.ExpectReward(pack);
    for (const TableEntry& gift : TableEntry(check, "Game")["pushNotification"].Children()) {
        // Fractions are allowed, so "0.5" passes, unlike the gemWeight keys, which must be whole.
        gift.Expect(TryParseDouble(gift.Key()).has_value(), "its key must be a number of days");
        goods.ExpectReward(gift);
    }
}
