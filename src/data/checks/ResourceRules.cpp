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
        Ids missing;
        for (const std::string& id : ids) {
            if (!exists("Prefabs/" + Replace(pattern, "{}", id))) missing.push_back(id);
        }
        check.Expect(missing.empty(), "Prefabs/{} is missing for {}", pattern, Join(missing, ", "));
    }
}

void ExpectSprites(ContentCheck& check, Patterns patterns, const Ids& ids) {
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

bool IsHeroSheet(std::string_view path) { return Count(Sprite::LoadSheet(path)) == Count(EnumValues<HeroSprite>()); }

}  // namespace

CONTENT_RULE(EveryItemHasAnIcon) {
    const Goods goods(check);
    const TableEntry equips(check, "Equips");
    Ids items{"exp"};
    for (const TableEntry& item : goods.Catalogue()) items.push_back(item.Key());
    for (const Ids& ids : {items, equips["gacha_pack"].Keys(), equips["arena"].Keys(), NamesOf<CurrencyType>(),
                           NamesOf<StoreCategory>(), TableEntry(check, "GachaComponent").Keys()}) {
        ExpectSprites(check, {"GUI2/ItemIcons/{}"}, ids);
    }
    ExpectSprites(
        check,
        {"GUI2/ItemIcons/emblem_{}", "GUI/Equip/Emblem/FormEmblem/{}", "GUI/Equip/Emblem/FormEmblem/Base_{}",
         "GUI/Equip/Emblem/FormEmblem/Active/{}", "GUI/Equip/Emblem/FormHero/{}", "GUI/Equip/Emblem/Ingame/{}"},
        equips["emblem"].Keys());
}

CONTENT_RULE(EveryRankHasABadge) {
    ExpectSprites(check, {"GUI2/Vip/{}"}, TableEntry(check, "VIP").Keys());
    const Ids tiers = TableEntry(check, "Arena")["rank"].Keys();
    Ids levels;
    for (const std::string& tier : tiers) levels.insert(levels.end(), {tier + "0", tier + "1", tier + "2"});
    ExpectSprites(check, {"GUI2/Rank/{}"}, tiers);
    ExpectSprites(check, {"GUI2/Rank/{}", "GUI2/Rank/SampleSize/{}"}, levels);
}

CONTENT_RULE(EveryHeroHasItsPictures) {
    const Ids& heroes = ConfigManager::baseHeroIds;
    ExpectEach(check, {"GUI2/HeroFull/{}"}, heroes, IsHeroSheet);
    ExpectSprites(check, {"GUI2/HeroFull/FormLanding/{}", "GUI/Avatar/{}"}, heroes);
    ExpectSprites(check, {"GUI/Avatar/{}"}, {"HellPortal"});
    ExpectSprites(check, {"GUI2/UserAvatars/{}"}, TableEntry(check, "Equips")["avatars"].Keys());
    ExpectSprites(check, {"GUI2/HeroRare/{}", "GUI2/HeroRare/{}Frame", "GUI2/HeroRare/QL_{}"}, NamesOf<Rarity>());
    ExpectSprites(check, {"GUI2/HeroClass/{}"}, {"0", "1", "2", "3", "4", "5"});
    ExpectTemplates(check, {"GUI2/HeroAnim/{}"}, heroes);
    ExpectTemplates(check, {"GUI2/ClassIntroAnim/{}"}, ConfigManager::heroClasses);
}

CONTENT_RULE(EveryFighterAndSkillHasATemplate) {
    const TableEntry characters(check, "Characters");
    Ids fighters;
    for (const TableEntry& character : characters.Children()) {
        if (character.Key() != "HellPortal") fighters.push_back(character.Key());
        if (character.Optional("hasPet").Flag()) fighters.push_back(character.Key() + "Pet");
    }
    ExpectTemplates(check, {"Characters/{}"}, fighters);

    const TableEntry skills(check, "Skills");
    Ids effects{"HellPortal", "Mini Kame 2 T Add"};
    Ids charges;
    for (const TableEntry& skill : skills["small"].Children()) {
        const std::string type = skill["type"].Text();
        if (type == "break") continue;
        effects.push_back(skill.Key());
        const bool isCharged = !skill.Has("hasChargeEffect") || skill["hasChargeEffect"].Flag();
        if (type != "shield" && isCharged) charges.push_back(skill.Key());
    }
    ExpectTemplates(check, {"Effects/{}"}, effects);
    ExpectTemplates(check, {"Effects/Charges/{}"}, charges);
    ExpectTemplates(check, {"Effects/Buffs/{}"}, skills["debuff"].Keys());
}

CONTENT_RULE(EveryPlanetHasItsMaps) {
    Ids types;
    for (const TableEntry& system : TableEntry(check, "Galaxy").Children()) {
        for (const TableEntry& planet : system["planets"].Children()) types.push_back(planet["type"].Text());
    }
    ExpectSprites(check, {"GUI/Galaxy/PlanetIcons/{}"}, types);
    ExpectTemplates(check, {"GUI/Galaxy/MapTest/{}", "Environment/Maps/Map{}"}, types);
}
