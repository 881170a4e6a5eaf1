#pragma once

#include "engine/scene/Behaviour.h"

class SkillBomb_Zeus;

/// Leads from a part of a linked bomb to the bomb.
class GravityHit : public Behaviour {
public:
    Ref<SkillBomb_Zeus> ab;

    void Describe(Fields& fields) override;
};
