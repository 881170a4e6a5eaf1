#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/HeroClass.h"
#include "engine/scene/Behaviour.h"
#include "galaxy/NodeContent.h"

class HeroStats;
class Image;
class PlanetMap;
class Text;

/// What one node of a planet's map holds: an enemy, an item, a change of stats, or nothing. The template says what it
/// may hold; a roll decides, and the planet's save record keeps the outcome under the node's name until the player
/// leaves. Every display part is optional.
class GalaxyEnemyNode : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// `planetData` is the planet's save record, or null to roll without one. The first roll that yields content wins.
    void RandomizeAll(const Json& planetData);
    bool RandomizeItem(const Json& planetData);
    bool RandomizeBuff(const Json& planetData);
    bool RandomizeHero(const Json& planetData);
    /// What a roll may choose from, neighbours aside.
    std::vector<NodeItem> ItemCandidates() const;
    std::vector<std::string> HeroCandidates() const;
    /// The configured amount for one stat; negative ones make a trap.
    float BuffAmountOf(NodeBuff buff) const;

    /// Shows the item or hero that the node holds, without rolling.
    void Render();
    void RefreshPowerRating();

    /// None for a node outside any map, such as a scanned anomaly's.
    Ref<PlanetMap> planet();

    // An item.
    NodeItem itemId = NodeItem::NONE;
    NodeItems itemIds{};
    int itemQuantity = 1;
    int itemQuantityMin = 1;
    int itemQuantityMax = 1;

    // A change of stats, in rates: 0.1 is 10 %.
    NodeBuff buffId = NodeBuff::NONE;
    float buffAmount = 0;
    float buffHealthAmount = 0, buffManaAmount = 0, buffManaGenAmount = 0, buffArmorAmount = 0, buffResistAmount = 0,
          buffMeleeAmount = 0, buffSpellAmount = 0, buffCritRateAmount = 0, buffCritMultAmount = 0,
          buffP1EffDurAmount = 0;

    // An enemy.
    std::string heroId;
    std::string fixedHeroId;
    HeroId heroes{};
    HeroClass classes{};
    bool isBoss = false;
    bool isSystemBoss = false;
    bool isScanned = false;
    int level = 0;
    int upgrade = 0;
    float powerMult = 1;
    int powerRating = 0;
    std::shared_ptr<HeroStats> heroStats;
    bool isAwaken = true;
    bool isSonicBlastUnlocked = true;
    /// -1 leaves it to the match.
    int aiLevel = -1;
    int aiLevelAdd = 0;
    /// -1 leaves it to the AI level, 0 forbids, and anything else allows.
    int canKnockdown = -1, canUseHeavy = -1, canDefMultiKnockdown = -1, canUseMultiKnockdown = -1, canUseShield = -1,
        canUseSkill1 = -1, canUseSkill2 = -1, canUseSkill3 = -1;
    /// When not empty, these replace the usual rewards.
    std::map<std::string, int> fixedRewards;

    std::vector<Ref<GalaxyEnemyNode>> nextNodes;
    /// The node's id as text, given by its map.
    std::string nodeGID;

    Ref<Text> textName;
    Ref<Text> textPower;
    Ref<Text> textNameBoss2;
    Ref<Image> imgCore;
    Ref<Image> imgAvatar;
    Ref<Image> imgItemTrap;
    Ref<Image> imgClass;
    /// Its parent is the hero panel.
    Ref<Image> basicObj;
    Ref<SceneObject> detailObj;
    /// Shown on an enemy node won in the current run, which the planet's defeat count takes in only once it is won.
    Ref<SceneObject> xMark;

private:
    void RollItem(const Json& planetData);
    void RollBuff(const Json& planetData);
    std::string RollHero() const;
    std::vector<std::string> NeighbourHeroes() const;
    void SaveHero(const Json& planetData) const;
    void ShowItem();
    void ShowHero();
};
