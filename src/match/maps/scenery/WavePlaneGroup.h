#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class WavePlane;

/// Names the waving meshes that belong together.
class WavePlaneGroup : public Behaviour {
public:
    std::vector<Ref<WavePlane>> planes;

    void Describe(Fields& fields) override;
};
