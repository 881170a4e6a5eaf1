// Every picture and template whose path the game builds from a table's ids exists.

#include "data/ConfigManager.h"
#include "data/CurrencyType.h"
#include "data/HeroSprite.h"
#include "data/Rarity.h"
#include "data/StoreCategory.h"
#include "data/checks/Goods.h"
#include "engine/core/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace {

using Ids = std::vector<std::string>;
/// The path of a resource, with "{}" in place of the id.
using Patterns = std::initializer_list<std::string_view>;

/// Reports one line a pattern, however many of its resources are missing.
void ExpectEach(ContentCheck& check, Patterns patterns, const Ids& ids, bool (*exists)(std::string_view)) {
    for (const std::string_view pattern : patterns) {
        // Starts empty for each pattern, so a report names just the ids that fail that one path.
        // An empty id list passes.
        Ids missing;
        for (const std::string& id : ids) {
            // The id takes the place of "{}": "Prefabs/GUI2/Vip/{}" with "vip1" asks for
            // "Prefabs/GUI2/Vip/vip1".
            if (!exists(Replace(pattern, "{}", id))) missing.push_back(id);
        }
        check.Expect(missing.empty(), "{} is missing for {}", pattern, Join(missing, ", "));
    }
}

void ExpectSprites(ContentCheck& check, Patterns patterns, const Ids& ids) {
    // The lambda must capture nothing, since ExpectEach takes a plain function pointer.
    ExpectEach(check, patterns, ids, [](std::string_view path) { return Sprite::Load(path) != nullptr; });
}

void ExpectTemplates(ContentCheck& check, Patterns patterns, const Ids& ids) {
    ExpectEach(check, patterns, ids, Template::Exists);
}

template <NamedEnum E>
Ids NamesOf() {
    Ids names;
    for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
    return names;
}

// Passes when the sheet has exactly as many sprites as HeroSprite has values, so one too many
// fails like one too few. Names and order are not compared, and ExpectEach words either failure as
// "is missing".
bool IsHeroSheet(std::string_view path) { return Count(Sprite::LoadSheet(path)) == Count(EnumValues<HeroSprite>()); }

}  // namespace

CONTENT_RULE(EveryItemHasAnIcon) {
    const Goods goods(check);
    const TableEntry equips(check, "Equips");
    Ids items{"exp"};
    for (const TableEntry& item : goods.Catalogue()) items.push_back(item.Key());
    // Each source of ids gets its own call, so a missing icon that two sources name is reported
    // once for each.
    for (const Ids& ids : {items, equips["gacha_pack"].Keys(), equips["arena"].Keys(), NamesOf<CurrencyType>(),
                           NamesOf<StoreCategory>(), TableEntry(check, "GachaComponent").Keys()}) {
        ExpectSprites(check, {"Prefabs/GUI2/ItemIcons/{}"}, ids);
    }
    // An emblem needs all six: key "a" asks for emblem_a, Base_a and a plain "a" in four folders.
    ExpectSprites(check,
                  {"Prefabs/GUI2/ItemIcons/emblem_{}", "Prefabs/GUI/Equip/Emblem/FormEmblem/{}",
                   "Prefabs/GUI/Equip/Emblem/FormEmblem/Base_{}", "Prefabs/GUI/Equip/Emblem/FormEmblem/Active/{}",
                   "Prefabs/GUI/Equip/Emblem/FormHero/{}", "Prefabs/GUI/Equip/Emblem/Ingame/{}"},
                  equips["emblem"].Keys());
}

CONTENT_RULE(EveryRankHasABadge) {
    ExpectSprites(check, {"Prefabs/GUI2/Vip/{}"}, TableEntry(check, "VIP").Keys());
    const Ids tiers = TableEntry(check, "Arena")["rank"].Keys();
    Ids levels;
    // Adds three ids per tier, so a tier "a" gives "a0", "a1" and "a2". The bare tier is checked
    // apart from them because it needs no SampleSize picture.
    for (const std::string& tier : tiers) levels.insert(levels.end(), {tier + "0", tier + "1", tier + "2"});
    ExpectSprites(check, {"Prefabs/GUI2/Rank/{}"}, tiers);
    ExpectSprites(check, {"Prefabs/GUI2/Rank/{}", "Prefabs/GUI2/Rank/SampleSize/{}"}, levels);
}

CONTENT_RULE(EveryHeroHasItsPictures) {
    // These ids come from ConfigManager and not from a TableEntry, so the list must be filled
    // before the rule runs. An empty one would pass the hero checks below.
    const Ids& heroes = ConfigManager::baseHeroIds;
    ExpectEach(check, {"Prefabs/GUI2/HeroFull/{}"}, heroes, IsHeroSheet);
    ExpectSprites(check, {"Prefabs/GUI2/HeroFull/FormLanding/{}", "Prefabs/GUI/Avatar/{}"}, heroes);
    ExpectSprites(check, {"Prefabs/GUI/Avatar/{}"}, {"HellPortal"});
    ExpectSprites(check, {"Prefabs/GUI2/UserAvatars/{}"}, TableEntry(check, "Equips")["avatars"].Keys());
    ExpectSprites(check, {"Prefabs/GUI2/HeroRare/{}", "Prefabs/GUI2/HeroRare/{}Frame", "Prefabs/GUI2/HeroRare/QL_{}"},
                  NamesOf<Rarity>());
    // The names are written out here, so a picture "6" would go unchecked until it is added.
    ExpectSprites(check, {"Prefabs/GUI2/HeroClass/{}"}, {"0", "1", "2", "3", "4", "5"});
    ExpectTemplates(check, {"Prefabs/GUI2/HeroAnim/{}"}, heroes);
    ExpectTemplates(check, {"Prefabs/GUI2/ClassIntroAnim/{}"}, ConfigManager::heroClasses);
}

CONTENT_RULE(EveryFighterAndSkillHasATemplate) {
    const TableEntry characters(check, "Characters");
    Ids fighters;
    for (const TableEntry& character : characters.Children()) {
        // HellPortal is left out because its template is looked for under Effects, further down.
        if (character.Key() != "HellPortal") fighters.push_back(character.Key());
        // Optional keeps a character without hasPet from being reported; it reads as false. With
        // the flag set, "a" needs both "a" and "aPet".
        if (character.Optional("hasPet").Flag()) fighters.push_back(character.Key() + "Pet");
    }
    ExpectTemplates(check, {"Prefabs/Characters/{}"}, fighters);

    const TableEntry skills(check, "Skills");
    Ids effects{"HellPortal", "Mini Kame 2 T Add"};
    Ids charges;
    for (const TableEntry& skill : skills["small"].Children()) {
        const std::string type = skill["type"].Text();
        // A "break" skill needs neither an effect nor a charge template.
        if (type == "break") continue;
        effects.push_back(skill.Key());
        // A skill without hasChargeEffect counts as charged. Has is asked first because operator[]
        // would report the missing key.
        const bool isCharged = !skill.Has("hasChargeEffect") || skill["hasChargeEffect"].Flag();
        if (type != "shield" && isCharged) charges.push_back(skill.Key());
    }
    ExpectTemplates(check, {"Prefabs/Effects/{}"}, effects);
    ExpectTemplates(check, {"Prefabs/Effects/Charges/{}"}, charges);
    ExpectTemplates(check, {"Prefabs/Effects/Buffs/{}"}, skills["debuff"].Keys());
}

CONTENT_RULE(EveryPlanetHasItsMaps) {
    // Types are not made unique, so a missing map is named once for each planet that uses it.
    Ids types;
    for (const TableEntry& system : TableEntry(check, "Galaxy").Children()) {
        for (const TableEntry& planet : system["planets"].Children()) types.push_back(planet["type"].Text());
    }
    ExpectSprites(check, {"Prefabs/GUI/Galaxy/PlanetIcons/{}"}, types);
    ExpectTemplates(check, {"Prefabs/GUI/Galaxy/MapTest/{}", "Prefabs/Environment/Maps/Map{}"}, types);
}
