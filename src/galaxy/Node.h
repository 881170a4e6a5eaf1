#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class GalaxyEnemyNode;
class LineNode;

/// A node's place in the graph of its map: its id, its links and its tap. `GalaxyEnemyNode` holds its content.
class Node : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Makes one line to each next node, unless it has lines already. Every node must have its id by then.
    void DrawLineNode();

    /// The node's position among the nodes of its map.
    int id = 0;
    /// Its first child is stretched to the line's length.
    Ref<SceneObject> linePrefab;
    Ref<SceneObject> lineParent;
    Ref<GalaxyEnemyNode> objNode;
    /// Outgoing, in the order of `objNode->nextNodes`.
    std::vector<Ref<LineNode>> lineNode;
    /// Incoming.
    std::vector<Ref<LineNode>> lineNodeBehind;

private:
    Ref<LineNode> DrawLineTo(Node& next);
};
