#pragma once

#include "engine/particles/ParticleBirth.h"
#include "engine/particles/ParticleRecipe.h"

class DrawList;

/// One particle as it looks now, worked out from its birth. It lives for the length of a draw.
class Particle {
public:
    Particle(const ParticleRecipe& recipe, const ParticleBirth& birth, const ParticleFrame& frame);

    /// In the world.
    Vec2 Position() const { return PositionAt(birth_.age); }
    void Draw(DrawList& list) const;

private:
    Vec2 PositionAt(float age) const;
    /// The world vectors that span the sprite's width and height.
    std::pair<Vec2, Vec2> Sides(const Sprite* sprite, Vec2 position) const;
    const Sprite* CurrentSprite() const;
    Color CurrentColor() const;
    float LifeShare() const { return birth_.age / birth_.life; }

    const ParticleRecipe& recipe_;
    const ParticleBirth& birth_;
    const ParticleFrame& frame_;
    Vec2 heading_;
    Vec2 start_;
    float speed_;
    float orbit_;
    float angle_;
    float spin_;
    /// In 0..1: which colour, which frame, and where in its sway.
    float colorPick_;
    float framePick_;
    float swayPhase_;
};
