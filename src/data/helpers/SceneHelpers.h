#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Signal.h"

class Particles;
class PointerEvents;
class Tween;
class UiRect;

/// Resets the chosen parts of the local transform.
void ZeroToParent(const Ref<SceneObject>& object, bool pos = true, bool rot = true, bool scale = true);
/// For every renderer at or below the object.
void SetSortingOrder(const Ref<SceneObject>& object, int order);
/// A copy of `original` that keeps its place in the world as it becomes a child of `parent`.
Ref<SceneObject> InstantiatePrefab(const Ref<SceneObject>& parent, const Ref<SceneObject>& original, bool resetScale,
                                   bool resetPos);
/// Listens for as long as `owner` lives: `AttachEventTrigger(card, &PointerEvents::onDown, this, [this] { ... })`.
Ref<PointerEvents> AttachEventTrigger(const Ref<SceneObject>& object, Signal<> PointerEvents::*event,
                                      Ref<const Tracked> owner, std::function<void()> handler);

/// Each inset is measured inward from the rectangle's anchors.
void SetLeftRightTopBottom(const Ref<UiRect>& rect, float left, float right, float top, float bottom);
void SetLeft(const Ref<UiRect>& rect, float inset);
void SetRight(const Ref<UiRect>& rect, float inset);
void SetTop(const Ref<UiRect>& rect, float inset);
void SetBottom(const Ref<UiRect>& rect, float inset);

/// Changes the start colour but keeps each emitter's own alpha.
void TintColor(const Ref<Particles>& particles, Color color, bool withChildren);
void SetStartColor(const Ref<Particles>& particles, Color color, bool withChildren);

void SetTangents(Curve& curve, int index, float inTangent, float outTangent);
/// Starts fast and comes to rest.
void EaseIn(Curve& curve);
/// Starts at rest and ends fast.
void EaseOut(Curve& curve);
/// Rewinds and plays forward; `resetAfter` swaps the two.
void PlayFromStart(const Ref<Tween>& tween, bool resetAfter = false);

void SetLocalX(const Ref<SceneObject>& object, float x);
