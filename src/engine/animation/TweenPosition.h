#pragma once

#include <optional>

#include "engine/animation/Tween.h"

/// Moves the object: its anchored position in a UI, else its local position.
class TweenPosition : public Tween {
public:
    Vec3 from{0};
    Vec3 to{0};
    bool worldSpace = false;
    /// `from` and `to` are offsets from where the object stood when first tweened.
    bool relative = false;

    Vec3 Value() const;
    void SetValue(Vec3 value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    /// Tweens the object from its current value to `target`; at once when `seconds` is not above 0.
    static Ref<TweenPosition> Begin(const Ref<SceneObject>& object, float seconds, Vec3 target) {
        return BeginTowards<TweenPosition>(object, seconds, target);
    }

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor, bool) override { SetValue(Blend(from, to, factor)); }

private:
    Vec3 Current() const;
    Vec3 Origin() const;

    mutable std::optional<Vec3> origin_;
};
