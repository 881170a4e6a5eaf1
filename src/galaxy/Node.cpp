/*
 * Draws the links of a map's graph as line objects and hands a tap on a node to the landing
 * screen. `PlanetMap::OnCreate` numbers the nodes before it asks them to draw. Both ends of a link
 * keep the same line, as outgoing or incoming.
 */
#include "galaxy/Node.h"

#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "galaxy/FormLanding.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/LineNode.h"

REGISTER_BEHAVIOUR(Node);

void Node::Describe(Fields& fields) {
    REQUIRED_FIELDS(linePrefab, objNode);
    OPTIONAL_FIELDS(id, lineParent, lineNode, lineNodeBehind);
}

void Node::OnCreate() {
    Get<Button>()->onClick.Connect(this, [this] { FormLanding::instance()->ClickToNode(this); });
}

void Node::DrawLineNode() {
    if (!lineNode.empty()) return;
    for (const Ref<GalaxyEnemyNode>& next : objNode->nextNodes) lineNode.push_back(DrawLineTo(*next->Get<Node>()));
}

Ref<LineNode> Node::DrawLineTo(Node& next) {
    const Vec3 from = lineParent->ToLocal(Position());
    const Vec3 to = lineParent->ToLocal(next.Position());
    const Ref<SceneObject> object = linePrefab->Copy(lineParent);
    object->SetLocalPosition(from);
    object->SetLocalEuler({0, 0, Utils::Get2DRotationToward(to, from)});
    object->Child(0)->Get<UiRect>()->SetSize({Distance(from, to), object->Get<UiRect>()->Height()});

    const Ref<LineNode> line = object->Get<LineNode>();
    line->idStart = id;
    line->idEnd = next.id;
    // `PlanetMap::LineNode_Unable` reads these incoming lines to tell whether the node can still
    // be reached.
    next.lineNodeBehind.push_back(line);
    return line;
}
