#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

/// The colour that animation drives on an object, whichever component holds it.
/// Once that component is gone it reads as white and ignores writes.
class AnimatedTint {
public:
    /// Of the object's group, else as `ForColor`; a UI object that draws nothing is given a group.
    static AnimatedTint ForAlpha(SceneObject& object);
    /// Of its graphic or renderer, else of its render group, which is added if need be.
    static AnimatedTint ForColor(SceneObject& object);

    /// False once the component that held the colour is gone.
    bool IsHeld() const { return static_cast<bool>(holder_); }
    Color Get() const;
    void Set(Color color) const;
    void SetAlpha(float alpha) const;

private:
    AnimatedTint(Ref<Behaviour> holder, Color& color) : holder_(std::move(holder)), color_(&color), alpha_(&color.a) {}
    AnimatedTint(Ref<Behaviour> holder, float& alpha) : holder_(std::move(holder)), alpha_(&alpha) {}

    Ref<Behaviour> holder_;
    /// Both point into the holder; a group has no colour.
    Color* color_ = nullptr;
    float* alpha_;
};
