#pragma once

#include "engine/scene/SceneObject.h"

/// Two bones and an end piece, such as thigh, shin and foot, posed by where the end is to be. The goal is measured
/// above the bone from which the limb hangs, so that bone can move and turn while the end stays planted.
/// At rest the limb is straight and unturned; the middle joint bends anticlockwise.
class Limb {
public:
    /// `upper` needs a parent.
    Limb(Ref<SceneObject> upper, Ref<SceneObject> lower, Ref<SceneObject> end);

    /// Puts the end this far from its place at rest, or as near as it reaches, and turns it to this angle.
    void Reach(Vec2 offset, float degrees) const;

private:
    Ref<SceneObject> upper_;
    Ref<SceneObject> lower_;
    Ref<SceneObject> end_;
    Vec2 restGoal_;
};
