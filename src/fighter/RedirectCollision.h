#pragma once

#include "engine/scene/Behaviour.h"

class AttackBox;

/// Makes its object's collider a further part of an attack box.
class RedirectCollision : public Behaviour {
public:
    Ref<AttackBox> targetAB;

    void Describe(Fields& fields) override;
    void OnContact(Ref<Collider> other) override;
};
