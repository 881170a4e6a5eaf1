#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

class Text;

/// Questions about what is on the screen now. Points and boxes are in screen pixels.
class UiQuery {
public:
    /// The frontmost object that takes a touch at the point, or none.
    static Ref<SceneObject> HitAt(Vec2 screenPoint);
    /// The object that would be told of that press: the hit one or an ancestor. None when nothing handles it.
    static Ref<SceneObject> PressTargetAt(Vec2 screenPoint);
    static Ref<SceneObject> PressTargetOf(Ref<SceneObject> hit);
    /// The bounds of the object's rectangle; a point for an object without one.
    static Box ScreenBox(const SceneObject& object);
    /// A screen point in the object's own space.
    static Vec2 ToLocal(const SceneObject& object, Vec2 screenPoint);
    /// A point where a touch reaches the object, a descendant or the control that it is part of; its middle if that
    /// does. None when it is hidden, clipped away or covered.
    static std::optional<Vec2> TapPoint(const SceneObject& object);
    /// Every object that a tap can reach and that would react, back to front.
    static std::vector<Ref<SceneObject>> Tappable();
    /// The texts that are drawn and not empty, back to front.
    static std::vector<Ref<Text>> VisibleTexts();
};
