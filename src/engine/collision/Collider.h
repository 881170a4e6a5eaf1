#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

/// A shape that casts and overlaps can meet while it runs. It follows its object's position and world scale,
/// mirrored too, and never turns. When two begin to overlap, the behaviours of both objects get `OnContact`.
class Collider : public Behaviour {
public:
    /// A box with rounded corners: a plain box has no radius, a circle no core.
    struct Shape {
        Box core;
        float radius = 0;
    };

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Vec2 Offset() const { return offset_; }
    /// A new offset forgets the present contacts, so they are reported again.
    void SetOffset(Vec2 offset);
    virtual Shape WorldShape() const = 0;
    /// Valid whether or not the collider runs.
    Box Bounds() const;

    /// The layers that it makes contact with; both sides must agree. Casts do not ask.
    LayerMask contactLayers = LayerMask::All();

protected:
    Vec2 WorldCentre() const;

private:
    friend class Collision;
    void ForgetContacts();

    Vec2 offset_;
    std::vector<Ref<Collider>> touching_;
};
