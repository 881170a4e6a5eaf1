/*
 * Queues the roots of changed layouts and arranges them in two frame systems, or at once when Now
 * is called. Invalidate climbs an unbroken chain of enabled groups to its top, and Arrange walks
 * back down from there, parent before child.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutHint.h"
#include "engine/ui/SizeFitter.h"

namespace {

/// Listeners that keep resizing each other get the rest of their turns in later frames.
constexpr int kMostPasses = 8;

struct Queue {
    std::vector<Ref<const SceneObject>> roots;
    bool busy = false;
    int64_t runs = 0;
};

Queue& Pending() {
    static Queue& queue = *new Queue;
    return queue;
}

template <class T>
T* Enabled(const SceneObject* object) {
    T* component = object ? object->Get<T>().Pointer() : nullptr;
    return component && component->IsEnabled() ? component : nullptr;
}

void Arrange(const SceneObject& object, int axis) {
    const SizeFitter* fitter = Enabled<SizeFitter>(&object);
    // An object placed by a group is left to that group, so the two do not compete over its size.
    if (fitter && fitter->Fits(axis) && !Layout::IsPlacedByGroup(object)) {
        fitter->Rect()->ImposeSize(axis, fitter->FittedSize(axis));
    }
    LayoutGroup* group = Enabled<LayoutGroup>(&object);
    // The descent stops where the climb in Invalidate does: layouts below an object without a
    // group are roots of their own.
    if (!group) return;
    group->Arrange(axis);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child && child->IsActive()) Arrange(*child, axis);
    }
}

void LayOutChanges() { Layout::Now(); }
// Rows destroyed in this frame have only now left their lists, which must close up before they are drawn.
void LayOutAfterDestruction() { Layout::Now(); }

}  // namespace

FRAME_SYSTEM(Layout, LayOutChanges);
FRAME_SYSTEM(End, LayOutAfterDestruction);

void Layout::Invalidate(const SceneObject& object) {
    if (!object.IsActive()) return;
    const SceneObject* root = &object;
    while (Enabled<LayoutGroup>(root->RawParent())) root = root->RawParent();
    if (!Enabled<LayoutGroup>(root) && !Enabled<SizeFitter>(root)) return;
    auto& roots = Pending().roots;
    if (std::find(roots.rbegin(), roots.rend(), root) == roots.rend()) roots.emplace_back(root);
}

void Layout::Now() {
    Queue& queue = Pending();
    // A call from inside a run returns here; what it queued is taken by the next pass.
    if (std::exchange(queue.busy, true)) return;
    for (int pass = 0; pass < kMostPasses && !queue.roots.empty(); ++pass) {
        // The list is taken out whole, so Invalidate can add roots while this one is walked.
        for (const Ref<const SceneObject>& root : std::exchange(queue.roots, {})) {
            if (!root || !root->IsActive()) continue;
            ++queue.runs;
            Shielded("layout", [&] {
                // All widths come before any height, as a height can depend on them: a grid's row
                // count follows from how many cells fit across.
                Arrange(*root, kAxisX);
                Arrange(*root, kAxisY);
            });
        }
    }
    queue.busy = false;
}

bool Layout::IsPlacedByGroup(const SceneObject& object) {
    if (!Enabled<LayoutGroup>(object.RawParent())) return false;
    const LayoutHint* hint = Enabled<LayoutHint>(&object);
    return !hint || !hint->ignore;
}

float Layout::ContentSize(const SceneObject& object, int axis) {
    // A group outranks a graphic on the same object, so a panel with a background image asks for
    // its children's size, not the picture's.
    if (const LayoutGroup* group = Enabled<LayoutGroup>(&object)) return group->PreferredSize(axis);
    const Graphic* graphic = Enabled<Graphic>(&object);
    return graphic ? graphic->PreferredSize(axis) : 0;
}

bool Layout::IsFitted(const SceneObject& object, int axis) {
    const SizeFitter* fitter = Enabled<SizeFitter>(&object);
    return fitter && fitter->Fits(axis);
}

float Layout::PreferredSize(const UiRect& rect, int axis) {
    const SceneObject& object = rect.RawObject();
    // A fitter's size comes first, then the content of an automatic axis, then the rectangle's own
    // size.
    if (IsFitted(object, axis)) return object.Get<SizeFitter>()->FittedSize(axis);
    return rect.IsAutoSized(axis) ? ContentSize(object, axis) : rect.OwnSize(axis);
}

int64_t Layout::RunCount() { return Pending().runs; }
