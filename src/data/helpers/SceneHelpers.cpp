/*
 * Small edits to scene objects, UI rectangles, particles, curves and tweens, each done at once on
 * the object passed in. Nothing is kept here between calls. Where an engine setter takes a whole
 * value, such as a position or a set of insets, the helper reads the current one, changes one part
 * and writes it back. The particle helpers share one way of choosing which emitters to touch.
 */
#include "data/helpers/SceneHelpers.h"

#include "data/Utils.h"
#include "engine/animation/Tween.h"
#include "engine/particles/Particles.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr float kSteepTangent = 2;

// `edge` picks the member to change, so the four single-edge setters share this code. The other
// three insets are read first and written back as they were.
void SetInset(const Ref<UiRect>& rect, float Insets::*edge, float inset) {
    Insets insets = rect->GetInsets();
    insets.*edge = inset;
    rect->SetInsets(insets);
}

// With children, the search starts at the object that holds `particles`, so its own emitter is in
// the list too.
std::vector<Ref<Particles>> Emitters(const Ref<Particles>& particles, bool withChildren) {
    return withChildren ? particles->Object()->GetAllInChildren<Particles>() : std::vector{particles};
}

}  // namespace

void ZeroToParent(const Ref<SceneObject>& object, bool pos, bool rot, bool scale) {
    if (pos) object->SetLocalPosition(Vec3(0));
    // The identity rotation, with w given first.
    if (rot) object->SetLocalRotation(Quat(1, 0, 0, 0));
    if (scale) object->SetLocalScale(Vec3(1));
}

void SetSortingOrder(const Ref<SceneObject>& object, int order) {
    // Every renderer gets the same number, so differences in order between parts of the object are
    // lost.
    for (const Ref<Renderer>& renderer : object->GetAllInChildren<Renderer>()) renderer->sortOrder = order;
}

Ref<SceneObject> InstantiatePrefab(const Ref<SceneObject>& parent, const Ref<SceneObject>& original, bool resetScale,
                                   bool resetPos) {
    const Ref<SceneObject> copy = original->Copy();
    copy->SetParent(parent);
    // This has to follow `SetParent`: that call keeps the world placement by rewriting the local
    // values, which would undo an earlier reset. Rotation is left as it came out.
    ZeroToParent(copy, resetPos, false, resetScale);
    return copy;
}

Ref<PointerEvents> AttachEventTrigger(const Ref<SceneObject>& object, Signal<> PointerEvents::*event,
                                      Ref<const Tracked> owner, std::function<void()> handler) {
    // An object that already has the component keeps it, so several handlers can be attached to
    // one object.
    const Ref<PointerEvents> events = object->GetOrAdd<PointerEvents>();
    ((*events).*event).Connect(std::move(owner), std::move(handler));
    return events;
}

void SetLeftRightTopBottom(const Ref<UiRect>& rect, float left, float right, float top, float bottom) {
    // The initialisers must follow the order in which `Insets` declares its members, which differs
    // from the order of the parameters.
    rect->SetInsets({.left = left, .top = top, .right = right, .bottom = bottom});
}

void SetLeft(const Ref<UiRect>& rect, float inset) { SetInset(rect, &Insets::left, inset); }

void SetRight(const Ref<UiRect>& rect, float inset) { SetInset(rect, &Insets::right, inset); }

void SetTop(const Ref<UiRect>& rect, float inset) { SetInset(rect, &Insets::top, inset); }

void SetBottom(const Ref<UiRect>& rect, float inset) { SetInset(rect, &Insets::bottom, inset); }

void TintColor(const Ref<Particles>& particles, Color color, bool withChildren) {
    for (const Ref<Particles>& emitter : Emitters(particles, withChildren)) {
        emitter->SetStartColor(Utils::TintColor(emitter->StartColor(), color));
    }
}

void SetStartColor(const Ref<Particles>& particles, Color color, bool withChildren) {
    for (const Ref<Particles>& emitter : Emitters(particles, withChildren)) emitter->SetStartColor(color);
}

void SetTangents(Curve& curve, int index, float inTangent, float outTangent) {
    Curve::Key& key = At(curve.keys, index);
    key.inTangent = inTangent;
    key.outTangent = outTangent;
}

// Shapes the first two keys only, so the curve needs at least two. The tangent of 2 at key 0 makes
// it leave quickly, and the 0 at key 1 flattens its arrival.
void EaseIn(Curve& curve) {
    SetTangents(curve, 0, kSteepTangent, kSteepTangent);
    SetTangents(curve, 1, 0, 0);
}

void EaseOut(Curve& curve) {
    SetTangents(curve, 0, 0, 0);
    SetTangents(curve, 1, kSteepTangent, kSteepTangent);
}

void PlayFromStart(const Ref<Tween>& tween, bool resetAfter) {
    // Without `resetAfter` the tween is rewound before it is started; with it, the rewind comes
    // once forward play has been set.
    if (!resetAfter) tween->ResetToBeginning();
    tween->PlayForward();
    if (resetAfter) tween->ResetToBeginning();
}

void SetLocalX(const Ref<SceneObject>& object, float x) {
    Vec3 position = object->LocalPosition();
    position.x = x;
    object->SetLocalPosition(position);
}
