#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class Particles;
class TrailRibbon;

/// Wipes emitters and trails, wherever they lie, when it stops running.
class AutoResetEffect : public Behaviour {
public:
    std::vector<Ref<Particles>> particles;
    std::vector<Ref<TrailRibbon>> trails;

    void Describe(Fields& fields) override;
    void OnDeactivate() override;
};
