/*
 * Decides what a map node holds and draws it. RandomizeAll tries an item, then a buff, then a
 * hero, and stops at the first that yields something. Each attempt looks in the planet's record
 * under the node's name and rolls only when it finds no usable outcome there, writing the roll
 * back so that the next load repeats it. The kind that wins clears the ids of the other two.
 * Render draws from the fields as they stand, and RefreshPowerRating needs heroId to be settled
 * before it is called.
 */
#include "galaxy/GalaxyEnemyNode.h"

#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetMap.h"

namespace {

/// A roll avoids the heroes of this many enemy nodes on either side.
constexpr int kNeighboursBefore = 2;
constexpr int kNeighboursAfter = 3;

template <class Set>
bool HasBit(Set set, Set bit) {
    // Any shared bit is enough: a mask of 6 matches bit 2. An empty mask matches nothing, so a
    // template that sets none offers no candidates.
    return (static_cast<int>(set) & static_cast<int>(bit)) != 0;
}

/// What the planet's record keeps for a node in one of its sections; null when there is nothing.
Json SavedEntry(const Json& planetData, std::string_view section, const std::string& node) {
    return planetData.Get(section).Get(node);
}

std::string SavedName(const Json& entry, std::string_view key) {
    // A missing entry and a value that is not a string both come back as an empty name, which the
    // callers treat as nothing saved.
    return entry.Get(key).IsString() ? entry[key].ToString() : "";
}

/// The entry to write to; without a record it is one that nobody keeps.
Json EntryToSave(const Json& planetData, std::string_view section, const std::string& node) {
    // Creates the section and the node's entry on demand. The returned Json refers into the
    // record, so a caller's Set on it changes the save data itself.
    return planetData.IsNull() ? Json::Object() : GetOrAddObject(GetOrAddObject(planetData, section), node);
}

std::string ItemLabel(NodeItem item) {
    if (item == NodeItem::gold) return "Gold";
    if (item == NodeItem::rp) return "Reputation";
    // Other items are looked up by enum name, so each NodeItem beyond the two above needs a key of
    // the same spelling in the consumable table.
    return ConfigManager::CONFIG_Equips["consumable"][EnumName(item)]["name"].ToString();
}

}  // namespace

REGISTER_BEHAVIOUR(GalaxyEnemyNode);

void GalaxyEnemyNode::Describe(Fields& fields) {
    OPTIONAL_FIELDS(itemId, itemIds, itemQuantity, itemQuantityMin, itemQuantityMax);
    OPTIONAL_FIELDS(buffId, buffAmount, buffHealthAmount, buffManaAmount, buffManaGenAmount, buffArmorAmount,
                    buffResistAmount, buffMeleeAmount, buffSpellAmount, buffCritRateAmount, buffCritMultAmount,
                    buffP1EffDurAmount);
    OPTIONAL_FIELDS(heroId, fixedHeroId, heroes, classes, isBoss, level, upgrade, powerMult, powerRating, isAwaken,
                    isSonicBlastUnlocked);
    OPTIONAL_FIELDS(aiLevel, aiLevelAdd, canKnockdown, canUseHeavy, canDefMultiKnockdown, canUseMultiKnockdown,
                    canUseShield, canUseSkill1, canUseSkill2, canUseSkill3);
    OPTIONAL_FIELDS(nextNodes, nodeGID, textName, textPower, textNameBoss2, imgCore, imgAvatar, imgItemTrap, imgClass,
                    basicObj, detailObj, xMark);
}

void GalaxyEnemyNode::OnCreate() {
    const Ref<SceneObject> core = Object()->Find("Core");
    if (!imgCore && core) imgCore = core->Get<Image>();
    if (!imgAvatar) return;
    // Enemies face the player, who comes from the left.
    imgAvatar->keepAspect = true;
    imgAvatar->Object()->SetLocalScale(imgAvatar->Object()->LocalScale() * Vec3(-1, 1, 1));
}

Ref<PlanetMap> GalaxyEnemyNode::planet() { return Object()->GetInParents<PlanetMap>(); }

void GalaxyEnemyNode::RandomizeAll(const Json& planetData) {
    if (!RandomizeItem(planetData) && !RandomizeBuff(planetData)) RandomizeHero(planetData);
}

bool GalaxyEnemyNode::RandomizeItem(const Json& planetData) {
    const Json saved = SavedEntry(planetData, "items", Name());
    // A saved name that no longer parses as a NodeItem counts as no save, and the node rolls
    // again.
    if (const std::optional<NodeItem> item = TryParseEnum<NodeItem>(SavedName(saved, "itemId"))) {
        itemId = *item;
        itemQuantity = saved["amount"].ToInt();
    } else {
        RollItem(planetData);
    }
    // Returning false here is what gives the buff and then the hero their turn in RandomizeAll.
    if (itemId == NodeItem::NONE) return false;
    heroId.clear();
    buffId = NodeBuff::NONE;
    ShowItem();
    return true;
}

std::vector<NodeItem> GalaxyEnemyNode::ItemCandidates() const {
    std::vector<NodeItem> items = EnumValues<NodeItem>();
    // The enum's value is the bit's position: the item with value 3 is allowed when itemIds
    // contains 8. The two enums must therefore stay in step.
    std::erase_if(items,
                  [&](NodeItem item) { return !HasBit(itemIds, static_cast<NodeItems>(1 << static_cast<int>(item))); });
    return items;
}

void GalaxyEnemyNode::RollItem(const Json& planetData) {
    const std::vector<NodeItem> candidates = ItemCandidates();
    // Without candidates, itemId keeps what the map set. A preset item thus still makes
    // RandomizeItem succeed, though nothing is written to the record.
    if (candidates.empty()) return;
    itemId = Random::Game().Pick(candidates);
    itemQuantity = GetRandomBetween({itemQuantityMin, itemQuantityMax});
    const Json entry = EntryToSave(planetData, "items", Name());
    entry.Set("itemId", EnumName(itemId));
    entry.Set("amount", itemQuantity);
}

bool GalaxyEnemyNode::RandomizeBuff(const Json& planetData) {
    const Json saved = SavedEntry(planetData, "buffs", Name());
    if (const std::optional<NodeBuff> buff = TryParseEnum<NodeBuff>(SavedName(saved, "buffId"))) {
        buffId = *buff;
        buffAmount = saved["amount"].ToFloat();
    } else {
        RollBuff(planetData);
    }
    if (buffId == NodeBuff::NONE) {
        // Drops an amount left from the template, so a node without a buff carries no stray
        // number.
        buffAmount = 0;
        return false;
    }
    heroId.clear();
    itemId = NodeItem::NONE;
    return true;
}

float GalaxyEnemyNode::BuffAmountOf(NodeBuff buff) const {
    // Indexed by the value of NodeBuff, so the order here must follow that enum, with 0 for its
    // first value. A new buff needs its amount at the matching place.
    const std::array amounts{0.0f,
                             buffHealthAmount,
                             buffManaAmount,
                             buffArmorAmount,
                             buffResistAmount,
                             buffMeleeAmount,
                             buffSpellAmount,
                             buffCritRateAmount,
                             buffCritMultAmount,
                             buffP1EffDurAmount};
    return At(amounts, static_cast<int>(buff));
}

void GalaxyEnemyNode::RollBuff(const Json& planetData) {
    std::vector<NodeBuff> candidates = EnumValues<NodeBuff>();
    std::erase_if(candidates, [&](NodeBuff buff) { return BuffAmountOf(buff) <= 0; });
    // As with items, a buff preset by the map survives when there is nothing to roll from.
    if (candidates.empty()) return;
    buffId = Random::Game().Pick(candidates);
    buffAmount = BuffAmountOf(buffId);
    const Json entry = EntryToSave(planetData, "buffs", Name());
    entry.Set("buffId", EnumName(buffId));
    entry.Set("amount", buffAmount);
}

bool GalaxyEnemyNode::RandomizeHero(const Json& planetData) {
    const std::string saved = SavedName(SavedEntry(planetData, "enemies", Name()), "enemyId");
    // A fixed hero beats the record, so changing it in the map also takes effect on planets
    // already saved.
    if (!fixedHeroId.empty()) {
        heroId = fixedHeroId;
    } else {
        // A saved id that the character table no longer has is replaced by a new roll.
        heroId = ConfigManager::CONFIG_CHARACTERS.ContainsKey(saved) ? saved : RollHero();
    }
    // Leaves before the record is touched, so a node that stays empty gets no enemy entry.
    if (heroId.empty()) return false;
    SaveHero(planetData);
    itemId = NodeItem::NONE;
    buffId = NodeBuff::NONE;
    ShowHero();
    return true;
}

std::vector<std::string> GalaxyEnemyNode::HeroCandidates() const {
    std::vector<std::string> candidates;
    for (const HeroId hero : EnumValues<HeroId>()) {
        // The last lord is met only where a map names him.
        if (hero == HeroId::GokuMasterDark || !HasBit(heroes, hero)) continue;
        // Both masks must admit the hero: its own bit in heroes and its class in classes.
        if (HasBit(classes, ConfigManager::GetHeroClass(EnumName(hero)))) candidates.push_back(EnumName(hero));
    }
    return candidates;
}

std::string GalaxyEnemyNode::RollHero() const {
    std::vector<std::string> candidates = HeroCandidates();
    if (candidates.empty()) return "";
    for (const std::string& neighbour : NeighbourHeroes()) {
        // The last candidate is never removed, so Pick has something to choose from. A node that
        // allows a single hero may therefore repeat its neighbour.
        if (candidates.size() > 1) RemoveFirst(candidates, neighbour);
    }
    return Random::Game().Pick(candidates);
}

std::vector<std::string> GalaxyEnemyNode::NeighbourHeroes() const {
    if (!Object()->Parent()) return {};
    std::vector<std::string> enemies;
    int before = 0;
    // Collects the siblings' heroes in child order. Nodes that hold no hero yet are passed over
    // and do not use up a place in the window.
    for (const Ref<GalaxyEnemyNode>& node : Object()->Parent()->GetAllInChildren<GalaxyEnemyNode>()) {
        if (node == this) {
            // This node is left out of the list, so the count so far is also the index of the
            // first enemy after it.
            before = Count(enemies);
        } else if (!node->heroId.empty()) {
            enemies.push_back(node->heroId);
        }
    }
    // With 3 enemies before this node and 8 in the list, indexes 1 to 5 are returned: two before
    // and three after. The bounds are clamped for nodes near either end.
    return {enemies.begin() + std::max(before - kNeighboursBefore, 0),
            enemies.begin() + std::min(before + kNeighboursAfter, Count(enemies))};
}

void GalaxyEnemyNode::SaveHero(const Json& planetData) const {
    const Json entry = EntryToSave(planetData, "enemies", Name());
    // The counters are set up once. An entry that already has 3 defeats keeps them when another
    // hero is written to it.
    if (!entry.ContainsKey("defeats")) {
        entry.Set("defeats", 0);
        entry.Set("highscore", 0);
    }
    entry.Set("enemyId", heroId);
}

void GalaxyEnemyNode::Render() {
    // An item takes precedence over a hero. A node with only a buff matches neither branch and its
    // display is left alone.
    if (itemId != NodeItem::NONE) {
        heroId.clear();
        ShowItem();
    } else if (!heroId.empty()) {
        ShowHero();
    }
}

void GalaxyEnemyNode::ShowItem() {
    if (textName) textName->SetText(Format("{}: {}", ItemLabel(itemId), itemQuantity));
    // The reputation icon is stored as "rep", unlike the enum name "rp", so it has to be mapped by
    // hand.
    if (imgAvatar)
        imgAvatar->LoadSprite(
            Format("{}{}", ConfigManager::iconPath_item, itemId == NodeItem::rp ? "rep" : EnumName(itemId)));
}

void GalaxyEnemyNode::ShowHero() {
    if (textName) textName->SetText(ConfigManager::GetHeroName(heroId));
    if (imgAvatar) imgAvatar->LoadSprite("Prefabs/GUI2/HeroFull/FormLanding/" + heroId);
    if (imgClass) imgClass->LoadSprite(Format("Prefabs/GUI2/HeroClass/{}", ConfigManager::GetHeroClassIndex(heroId)));
}

void GalaxyEnemyNode::RefreshPowerRating() {
    if (heroId.empty()) return;
    // Existing stats are updated in place, so whoever shares the pointer sees the new numbers. The
    // id is set again because a later roll may have changed the hero.
    if (heroStats) {
        heroStats->heroId = heroId;
        heroStats->CalcStats();
    } else {
        heroStats = HeroStats::GetEnemyHeroStats(heroId, GameType::Galaxy, "", this);
    }
    powerRating = heroStats->powerRating;
    if (textPower) textPower->SetText(ToText(powerRating));
    if (isBoss && textNameBoss2) textNameBoss2->SetText(ConfigManager::GetHeroName(heroId));
}
