#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Maths.h"
#include "engine/render/Sprite.h"

class Fields;
class Random;
struct FieldValue;

/// A number that differs from particle to particle. In a template: one number, or `[low, high]`.
struct Spread {
    float low = 0;
    float high = 0;

    float Pick(Random& random) const;
    void ScaleTo(float newHigh) { *this = {high == 0 ? newHigh : low / high * newHigh, newHigh}; }
};

/// In a template: a count at time 0, or `[time, count]`.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

void ReadField(Spread& field, const FieldValue& value);
void ReadField(ParticleBurst& field, const FieldValue& value);

enum class ParticleSpace { Local, World };
ENUM_NAMES(ParticleSpace, Local, World);

/// What an emitter emits. Lengths are in the emitter's own units and angles in degrees, 0 along its x axis.
struct ParticleRecipe {
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// A loop starts as if it had long been playing.
    bool prewarm = false;
    float rate = 0;
    std::vector<ParticleBurst> burst;
    int limit = 300;

    /// A particle starts somewhere in `box`, then `radius` away from there along its direction.
    Vec2 box{0};
    Spread radius;
    float direction = 90;
    float spread = 360;
    /// Flattens the pattern, as for a ring on the ground.
    Vec2 squash{1};
    ParticleSpace space = ParticleSpace::Local;

    Spread life{1, 1};
    Spread speed;
    Vec2 velocity{0};
    /// Pulls down the screen, however the emitter is turned.
    float gravity = 0;
    float drag = 0;
    /// The share of its distance from the centre that a particle has lost when it dies.
    float pull = 0;
    /// Degrees a second about the centre.
    Spread orbit;
    /// How far it wanders to either side.
    float sway = 0;

    /// A sheet plays once over a life unless it has a frame rate.
    SpriteSheet sprite;
    float frameRate = 0;
    bool randomFrame = false;
    /// The height is `size` and the width follows the sprite's shape, times `length`.
    Spread size{1, 1};
    float length = 1;
    Spread angle;
    Spread spin;
    /// Points the sprite's x axis along the motion.
    bool align = false;
    /// Aligns too, and adds this many seconds of travel to the width.
    float stretch = 0;
    Color color;
    /// Each particle takes one of these, times `color`.
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);

    /// How long a one-shot counts as playing, its delay aside.
    float PlayTime() const;
    void Describe(Fields& fields);
};
