#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

class FactoryObject;
class GalaxyEnemyNode;
class Node;

/// The root of a planet's node map. A template gives only nodes and where they lead: a placed map numbers its nodes and
/// draws its links when it wakes. `ConfigManager::InitMap` makes the maps that are played.
class PlanetMap : public Behaviour {
public:
    static constexpr const char* kLandingZone = "Landing Zone";
    static constexpr const char* kBoss = "Boss";

    static std::string TemplatePath(std::string_view mapId);
    /// The unplaced template, for a look at a planet before landing. Its enemy nodes hold a sample hero and a power
    /// rating worked out from the current tables; nothing is written to the save.
    static Ref<PlanetMap> LoadTemplate(std::string_view mapId);

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// These follow from the object's name, which begins with the map id.
    const std::string& systemId();
    const std::string& planetId();
    Json planetConfig();

    /// In hierarchy order, so a node's id is its index.
    const std::vector<Ref<GalaxyEnemyNode>>& nodes();
    Ref<Node> NodeById(int id);
    /// These two see only nodes that hold a hero.
    Ref<GalaxyEnemyNode> GetFirstEnemy();
    Ref<GalaxyEnemyNode> GetBoss();
    /// Rolls and rates every node but the landing zone, restoring what `planetData` (which may be null) holds.
    void Roll(const Json& planetData);
    void Render();

    /// Gives `state` to the link from each of `starts` to the node at the same place in `ends`. Links that become the
    /// current path cut off the branches not taken.
    void SetStateLinelNodes(const std::vector<int>& starts, const std::vector<int>& ends, int state);
    /// Cuts off the node's links that are not on the current path, and all that can be reached only through them.
    void LineNode_Unable(const Ref<Node>& node);

    /// Markers for the nodes that the player can move to.
    Ref<FactoryObject> effectNextNode;
    Ref<SceneObject> lineParent;

private:
    void ReadIdsFromName();

    std::string systemId_;
    std::string planetId_;
    std::vector<Ref<GalaxyEnemyNode>> nodes_;
};
