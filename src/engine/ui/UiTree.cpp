/*
 * Turns the object trees under the canvases into one flat list in drawing order. Gather walks each
 * tree depth first, parent before children, handing down by value a context that Inherit updates
 * from the enabled behaviours. ContextOf repeats that inheritance for a single object, from its
 * topmost parent down.
 */
#include "engine/ui/UiTree.h"

#include "engine/render/RenderGroup.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace {

/// Returns whether the object gathers its renderers into one figure.
bool Inherit(const SceneObject& object, UiContext& context) {
    bool isFigure = false;
    for (const auto& behaviour : object.RawBehaviours()) {
        if (!behaviour->IsEnabled()) continue;
        if (const auto* part = dynamic_cast<const UiBehaviour*>(behaviour.get())) {
            part->Affect(context);
        } else if (const auto* group = dynamic_cast<const RenderGroup*>(behaviour.get())) {
            context.style = group->style.Within(context.style);
            // With several enabled groups on one object, the last decides.
            isFigure = group->sortsAsOne;
        }
    }
    return isFigure;
}

// The limbs of a cut-out figure overlap as they do in the world, not as its bones nest.
bool IsBehindInFigure(const UiNode& a, const UiNode& b) {
    const auto keyOf = [](const UiNode& node) {
        const Ref<Renderer> renderer = node.object->Get<Renderer>();
        const float z = node.object->Position().z;
        // Larger z sorts first: at equal sort order, z 2 gives -2 and precedes z 1 with -1. A NaN
        // would break the strict ordering that the sort requires, so it counts as 0.
        return std::pair(renderer ? renderer->sortOrder : 0, std::isnan(z) ? 0 : -z);
    };
    return keyOf(a) < keyOf(b);
}

void Gather(SceneObject& object, UiContext context, std::vector<UiNode>& nodes) {
    // An index, because push_back may invalidate iterators.
    const std::ptrdiff_t first = std::ssize(nodes);
    const bool isFigure = Inherit(object, context);
    if (!object.RawBehaviours().empty()) nodes.push_back({&object, context});
    for (const auto& child : object.RawChildren()) {
        if (child->IsActive()) Gather(*child, context, nodes);
    }
    // Reorders this object's subtree only; ties keep tree order.
    if (isFigure) std::stable_sort(nodes.begin() + first, nodes.end(), IsBehindInFigure);
}

}  // namespace

std::vector<UiNode> UiTree::Flatten() {
    std::vector<UiNode> nodes;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) Gather(canvas->RawObject(), {}, nodes);
    const auto byOrder = [](const UiNode& a, const UiNode& b) { return a.context.order < b.context.order; };
    // Stable, so nodes of equal order keep their sequence from the walk.
    if (!std::is_sorted(nodes.begin(), nodes.end(), byOrder)) std::stable_sort(nodes.begin(), nodes.end(), byOrder);
    return nodes;
}

UiContext UiTree::ContextOf(const SceneObject& object) {
    UiContext context = object.RawParent() ? ContextOf(*object.RawParent()) : UiContext{};
    Inherit(object, context);
    return context;
}
