#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class LineRibbon;

/// Lays out the line of its object each frame, from itself to an end or through nodes, as wide as the power asks and
/// with its pattern running. Further lines on the same object are layers: they follow, and their `width` in the
/// template counts as a share of the first line's. The object's own y scale multiplies the width, so a tween can swell
/// it.
class LineBeamAnimator : public Behaviour {
public:
    /// An end without an object stays where it was put.
    Ref<SceneObject> startObj, endObj;
    Vec3 startPos{0}, endPos{0};
    /// Two or more take the place of the ends; `autoArc` bends them into half an ellipse.
    std::vector<Ref<SceneObject>> chainNodes;
    bool autoArc = false;
    /// Kept at the end.
    Ref<SceneObject> impact;

    bool updateSize = true;
    float widthMult = 1, maxMult = 3;
    float minWidth = 1.5f, maxWidth = 3;
    /// Repeats a second, and the length of one repeat.
    float textureScrollSpeed = 8, textureLengthScale = 3;
    Ref<LineRibbon> line;

    void UpdateBeam();

    void Describe(Fields& fields) override;
    void OnAssembled() override;
    void OnActivate() override;
    /// Late, so that it follows this frame's poses.
    void OnLateFrame() override { UpdateBeam(); }
    void OnDeactivate() override;

private:
    struct Layer {
        Ref<LineRibbon> ribbon;
        float widthShare;
    };

    std::vector<Vec3> LayOutPath();
    void SetNodesActive(bool isActive);

    std::vector<Layer> layers_;
};
