#pragma once

#include "engine/scene/Behaviour.h"

/// Applies the cap on drawn lines when its scene starts. The window stays as it is.
class SetRez : public Behaviour {
public:
    void OnStart() override;
};
