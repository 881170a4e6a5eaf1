#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiContext.h"

/// An active object under a canvas, with what it inherits.
struct UiNode {
    SceneObject* object;
    UiContext context;

    /// From the object's own space.
    Mat4 LocalToScreen() const { return context.toScreen * object->WorldMatrix(); }
};

/// The one order that drawing and touching share.
class UiTree {
public:
    /// The objects with components under all canvases, back to front. Good until the scene changes.
    static std::vector<UiNode> Flatten();
    static UiContext ContextOf(const SceneObject& object);
};

/// The object's running behaviours that are a `T`, which may be a mixin.
template <class T>
std::vector<Ref<Behaviour>> RunningAs(const SceneObject& object) {
    std::vector<Ref<Behaviour>> found;
    for (const auto& behaviour : object.RawBehaviours()) {
        if (behaviour->IsRunning() && dynamic_cast<T*>(behaviour.get())) found.emplace_back(behaviour.get());
    }
    return found;
}
