/*
 * Gives a collider a box shape, with its size before scaling.
 */
#pragma once

#include "engine/collision/Collider.h"

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    Vec2 size{1, 1};
};
