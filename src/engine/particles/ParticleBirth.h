#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"

/// Where an emitter stands in the plane of the screen.
struct ParticleFrame {
    Vec2 origin{0};
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};

    /// Takes the two axes that lie closest to the plane, so an emitter that is aimed by yaw and pitch has its x axis
    /// along its aim.
    static ParticleFrame Of(const Mat4& toWorld);
    Vec2 Along(Vec2 local) const { return axisX * local.x + axisY * local.y; }
};

/// All that is kept of a particle; the rest follows from its seed.
struct ParticleBirth {
    uint64_t seed = 0;
    float age = 0;
    float life = 0;
    float size = 0;
    Color color;
    /// How far the emitter's velocity has carried it.
    Vec2 drift{0};
    ParticleFrame frame;
};
