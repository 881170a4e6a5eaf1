/*
 * Lays out a beam between two points or along chain nodes. OnAssembled takes the object's main
 * ribbon and collects the others as layers; UpdateBeam then works out path, width and texture
 * offset for the main one and hands the path and a scaled width to each layer. Activation updates
 * at once, so the beam does not first show an old path.
 */
#include "match/effects/LineBeamAnimator.h"

#include "engine/Engine.h"
#include "engine/render/LineRibbon.h"

REGISTER_BEHAVIOUR(LineBeamAnimator);

void LineBeamAnimator::Describe(Fields& fields) {
    OPTIONAL_FIELDS(startObj, endObj, endPos, chainNodes, autoArc, impact, updateSize, widthMult, maxMult, minWidth,
                    maxWidth, textureScrollSpeed, textureLengthScale);
}

void LineBeamAnimator::OnAssembled() {
    line = Get<LineRibbon>();
    for (const auto& ribbon : Object()->GetAll<LineRibbon>()) {
        // The width a layer starts with is read as its share of the main ribbon's width.
        if (ribbon != line) layers_.push_back({ribbon, ribbon->width});
    }
}

void LineBeamAnimator::OnActivate() {
    SetNodesActive(true);
    UpdateBeam();
}

void LineBeamAnimator::OnDeactivate() { SetNodesActive(false); }

void LineBeamAnimator::SetNodesActive(bool isActive) {
    for (const auto& node : chainNodes) {
        if (node) node->SetActive(isActive);
    }
}

void LineBeamAnimator::UpdateBeam() {
    // Only x and y follow the start object; the beam keeps its own depth.
    if (startObj) SetPosition(WithZ(Flat(startObj->Position()), Position().z));
    startPos = Position();
    if (endObj) endPos = endObj->Position();
    if (impact) impact->SetPosition(WithZ(Flat(endPos), impact->Position().z));

    if (updateSize) {
        // Maps widthMult from 1 to maxMult onto minWidth to maxWidth. With widths of 0.2 and 1 and
        // a maxMult of 5 the slope is 0.2, so a widthMult of 3 gives 0.6 before scaling. A maxMult
        // of 1 would divide by 0, so the width then stays at minWidth.
        const float slope = maxMult > 1 ? (maxWidth - minWidth) / (maxMult - 1) : 0;
        line->width = (minWidth + slope * (widthMult - 1)) * Object()->LocalScale().y;
    }
    line->points = LayOutPath();
    line->tileLength = textureLengthScale;
    // Wrapping keeps the offset below 1 however long the beam runs.
    line->offset = Repeat(line->offset - Time::Delta() * textureScrollSpeed, 1);
    for (const Layer& layer : layers_) {
        layer.ribbon->points = line->points;
        layer.ribbon->width = line->width * layer.widthShare;
    }
}

std::vector<Vec3> LineBeamAnimator::LayOutPath() {
    const int nodes = Count(chainNodes);
    // A single node makes no path, and would divide by 0 below.
    if (nodes < 2) return {startPos, endPos};
    std::vector<Vec3> path;
    const int step = 180 / (nodes - 1);
    for (int i = 0; i < nodes; ++i) {
        const Ref<SceneObject> node = At(chainNodes, i);
        const float angle = static_cast<float>(step * i) * kDegreesToRadians;
        // Five nodes are 45 degrees apart, from (0, 2) through (1, 0) to (0, -2): half an ellipse.
        if (autoArc) node->SetLocalPosition({std::sin(angle), 2 * std::cos(angle), 0});
        path.push_back(node->Position());
    }
    return path;
}
