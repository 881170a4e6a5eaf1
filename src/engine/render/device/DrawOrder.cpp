/*
 * Turns the scene tree into a flat back-to-front list of renderers. Collect walks down from each
 * root, narrowing the draw style at each group it passes, and builds a tree of items in which a
 * group that sorts as one holds its own parts. Flatten then sorts each list of siblings by itself
 * and writes the renderers out depth first, so nothing from outside such a group can land between
 * its parts.
 */
#include "engine/render/device/DrawOrder.h"

#include "engine/render/RenderGroup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace {

/// A renderer, or a group with its parts.
struct Item {
    int order;
    float z;
    StyledRenderer drawn;
    std::vector<Item> parts;
};

template <class T>
T* AsRunning(const std::unique_ptr<Behaviour>& behaviour) {
    return behaviour->IsRunning() ? dynamic_cast<T*>(behaviour.get()) : nullptr;
}

// The first running group on the object counts; later ones are ignored.
const RenderGroup* GroupOn(const SceneObject& object) {
    for (const auto& behaviour : object.RawBehaviours()) {
        if (const RenderGroup* group = AsRunning<RenderGroup>(behaviour)) return group;
    }
    return nullptr;
}

/// A depth that is no number would break the sort.
float DepthOf(const SceneObject& object) {
    const float z = object.Position().z;
    return std::isnan(z) ? 0 : z;
}

void Collect(const SceneObject& object, const DrawStyle& outer, std::vector<Item>& outerItems) {
    if (!object.IsActive()) return;
    const RenderGroup* group = GroupOn(object);
    const DrawStyle style = group ? group->style.Within(outer) : outer;
    // The reference into the new item stays good because everything below this object is added to
    // its parts, and outerItems does not grow again until this call returns.
    std::vector<Item>& items = group && group->sortsAsOne
                                   ? outerItems.emplace_back(Item{group->sortOrder, DepthOf(object)}).parts
                                   : outerItems;

    bool isOverlay = false;
    for (const auto& behaviour : object.RawBehaviours()) {
        if (Renderer* renderer = AsRunning<Renderer>(behaviour)) {
            items.push_back({renderer->sortOrder, DepthOf(object), {renderer, renderer->style.Within(style)}});
            isOverlay |= renderer->IsOverlay();
        }
    }
    // Whatever lies below an overlay is its own to draw.
    if (isOverlay) return;
    for (const auto& child : object.RawChildren()) Collect(*child, style, items);
}

void Flatten(std::vector<Item>& items, std::vector<StyledRenderer>& sorted) {
    // Lower orders come first, then greater depths: order 0 at z 5, order 0 at z 1, order 1 at z
    // 9. Ties keep the order of the walk, a parent before its children, which is why the sort must
    // be stable.
    std::ranges::stable_sort(items, {}, [](const Item& item) { return std::pair(item.order, -item.z); });
    for (Item& item : items) {
        // A group's item has no renderer, only parts, which take its place in the list.
        if (item.drawn.renderer) sorted.push_back(item.drawn);
        Flatten(item.parts, sorted);
    }
}

}  // namespace

std::vector<StyledRenderer> RenderersInDrawOrder() {
    std::vector<Item> items;
    for (const Ref<SceneObject>& root : World::Roots()) Collect(*root, {}, items);
    std::vector<StyledRenderer> sorted;
    Flatten(items, sorted);
    return sorted;
}
