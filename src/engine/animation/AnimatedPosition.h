#pragma once

#include "engine/scene/SceneObject.h"

class UiRect;

/// An object's position as animation means it: anchored in a UI, else local.
class AnimatedPosition {
public:
    explicit AnimatedPosition(SceneObject& object);

    Vec3 Get() const;
    void Set(Vec3 position) const;

private:
    Ref<SceneObject> object_;
    Ref<UiRect> rect_;
};
