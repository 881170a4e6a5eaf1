#pragma once

#include "engine/scene/Behaviour.h"

class Toggle;

/// The parts of one galaxy team slot, for whoever lays a slot out: the hero it holds, the way to add one, its lock.
class SlotHeroMyTeamGalaxy : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Toggle> soltHero;
    Ref<SceneObject> activeHero, iconHero, addHero, lockHero;
};
