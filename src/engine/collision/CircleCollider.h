#pragma once

#include "engine/collision/Collider.h"

/// Its radius follows the larger of the object's x and y scale.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float radius = 0.5f;
};
