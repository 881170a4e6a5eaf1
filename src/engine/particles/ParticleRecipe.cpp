/*
 * Reads an emitter's settings from a template and works out how long a one-shot lasts.
 */
#include "engine/particles/ParticleRecipe.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

float Spread::Pick(Random& random) const { return random.Float(low, high); }

void ReadField(Spread& field, const FieldValue& value) {
    Vec2 ends;
    ReadField(ends, value);
    // Sorted, so [5, 2] becomes 2 to 5. PlayTime and the prewarm rely on `high` being the upper
    // end.
    field = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ReadField(ParticleBurst& field, const FieldValue& value) {
    const Json& json = value.json;
    if (json.IsArray() && json.Count() != 2) json.Reject("a burst is a count, or [time, count]");
    field = json.IsArray() ? ParticleBurst{json[0].ToFloat(), json[1].ToInt()} : ParticleBurst{0, json.ToInt()};
}

// The last possible birth plus the longest life. A stream over duration 2, a burst at 3 and lives
// up to 1.5 give 4.5. With bursts alone, `duration` does not count.
float ParticleRecipe::PlayTime() const {
    if (rate <= 0 && burst.empty()) return duration;
    float lastBirth = rate > 0 ? duration : 0;
    for (const ParticleBurst& one : burst) lastBirth = std::max(lastBirth, one.time);
    return lastBirth + life.high;
}

void ParticleRecipe::Describe(Fields& fields) {
    OPTIONAL_FIELDS(delay, duration, loop, prewarm, rate, burst, limit);
    OPTIONAL_FIELDS(box, radius, direction, spread, squash, space);
    OPTIONAL_FIELDS(life, speed, velocity, gravity, drag, pull, orbit, sway);
    OPTIONAL_FIELDS(sprite, frameRate, randomFrame, size, length, angle, spin, align, stretch);
    OPTIONAL_FIELDS(color, colors, colorOverLife, sizeOverLife, alphaOverLife);
}
