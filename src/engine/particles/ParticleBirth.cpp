#include "engine/particles/ParticleBirth.h"

namespace {

/// How far an axis points out of the screen's plane, in 0..1.
float Steepness(Vec3 axis) { return std::abs(Normalized(axis).z); }

}  // namespace

ParticleFrame ParticleFrame::Of(const Mat4& toWorld) {
    Vec3 x(toWorld[0]);
    Vec3 y(toWorld[1]);
    const Vec3 z(toWorld[2]);
    if (Steepness(z) < std::max(Steepness(x), Steepness(y)) && Length(z) > 0) {
        if (Steepness(y) > Steepness(x)) y = x;
        x = z;
    }
    const Vec2 along = Normalized(Flat(x));
    const Vec2 across(-along.y, along.x);
    return {Vec2(toWorld[3]), along * Length(x), across * Sign(Dot(across, Flat(y))) * Length(y)};
}
