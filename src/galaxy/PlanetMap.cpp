/*
 * Runs a planet's node map: it numbers the nodes, has them draw their links, rolls their content
 * and colours the links by the player's path. A node's index in the cached list serves as its id
 * throughout, in the links as well as in the lists given to `SetStateLinelNodes`. The planet's ids
 * are parsed from the object's name when first asked for.
 */
#include "galaxy/PlanetMap.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/LineNode.h"
#include "galaxy/Node.h"
#include "menus/FactoryObject.h"

REGISTER_BEHAVIOUR(PlanetMap);

std::string PlanetMap::TemplatePath(std::string_view mapId) { return Format("Prefabs/GUI/Galaxy/MapTest/{}", mapId); }

Ref<PlanetMap> PlanetMap::LoadTemplate(std::string_view mapId) {
    const Ref<SceneObject> root = Template::Load(TemplatePath(mapId));
    if (!root) Fail("there is no node map {}", TemplatePath(mapId));
    const Ref<PlanetMap> map = root->Get<PlanetMap>();
    // Rolls only if no node holds a hero yet, so a template that already has its sample is left as
    // it is.
    if (!map->GetFirstEnemy()) map->Roll(nullptr);
    return map;
}

void PlanetMap::Describe(Fields& fields) { REQUIRED_FIELDS(effectNextNode, lineParent); }

void PlanetMap::OnCreate() {
    for (int id = 0; id < Count(nodes()); ++id) {
        NodeById(id)->id = id;
        NodeById(id)->lineParent = lineParent;
        At(nodes(), id)->nodeGID = ToText(id);
    }
    // Needs a second loop: a line copies the id of the node it leads to, which may come later in
    // the list.
    for (int id = 0; id < Count(nodes()); ++id) NodeById(id)->DrawLineNode();
}

void PlanetMap::ReadIdsFromName() {
    // Drops what follows the map id: "3_2(Clone)" and "3_2 (1)" both give "3_2". A name with
    // neither mark is used whole.
    const std::vector<std::string> indexes = Split(Name().substr(0, Name().find_first_of(" (")), '_');
    const int system = ParseInt(At(indexes, 0));
    planetId_ = ConfigManager::GetPlanetIdByIndex(system, ParseInt(At(indexes, 1)));
    systemId_ = ConfigManager::GetStarIdByIndex(system);
}

const std::string& PlanetMap::systemId() {
    if (systemId_.empty()) ReadIdsFromName();
    return systemId_;
}

const std::string& PlanetMap::planetId() {
    if (planetId_.empty()) ReadIdsFromName();
    return planetId_;
}

Json PlanetMap::planetConfig() { return ConfigManager::CONFIG_GALAXY[systemId()]["planets"][planetId()]; }

const std::vector<Ref<GalaxyEnemyNode>>& PlanetMap::nodes() {
    // Searched once and then kept, so nodes added afterwards do not appear in the list.
    if (nodes_.empty()) nodes_ = Object()->GetAllInChildren<GalaxyEnemyNode>();
    return nodes_;
}

Ref<Node> PlanetMap::NodeById(int id) { return At(nodes(), id)->Get<Node>(); }

Ref<GalaxyEnemyNode> PlanetMap::GetFirstEnemy() {
    for (const Ref<GalaxyEnemyNode>& node : nodes()) {
        if (!node->heroId.empty()) return node;
    }
    return nullptr;
}

Ref<GalaxyEnemyNode> PlanetMap::GetBoss() {
    for (const Ref<GalaxyEnemyNode>& node : nodes()) {
        if (!node->heroId.empty() && node->isBoss) return node;
    }
    return nullptr;
}

void PlanetMap::Roll(const Json& planetData) {
    for (int id = 1; id < Count(nodes()); ++id) {
        At(nodes(), id)->RandomizeAll(planetData);
        At(nodes(), id)->RefreshPowerRating();
    }
}

void PlanetMap::Render() {
    for (const Ref<GalaxyEnemyNode>& node : nodes()) node->Render();
}

void PlanetMap::SetStateLinelNodes(const std::vector<int>& starts, const std::vector<int>& ends, int state) {
    for (int i = 0; i < Count(starts); ++i) {
        for (const Ref<LineNode>& line : NodeById(At(starts, i))->lineNode) {
            if (line->idEnd == At(ends, i)) line->SetState(state);
        }
    }
    if (state != LineNode::kOnCurrentPath) return;
    // Waits until all the links are marked, because only those on the current path are spared.
    for (const int start : starts) LineNode_Unable(NodeById(start));
}

void PlanetMap::LineNode_Unable(const Ref<Node>& node) {
    const auto isCutOff = [](const Ref<LineNode>& line) { return line->state == LineNode::kCutOff; };
    for (const Ref<LineNode>& line : node->lineNode) {
        if (line->state == LineNode::kOnCurrentPath) continue;
        line->SetState(LineNode::kCutOff);
        const Ref<Node> target = NodeById(line->idEnd);
        // One incoming line that is not cut off keeps the target reachable and stops the spread.
        // With two, the first cut goes no further, and the second carries on through the target.
        if (std::ranges::all_of(target->lineNodeBehind, isCutOff)) LineNode_Unable(target);
    }
}
