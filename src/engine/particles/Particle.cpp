/*
 * Rebuilds a particle from its recipe, birth and frame each time it is drawn. The constructor
 * replays the random picks from the seed; Draw then derives colour, sprite, position and sides
 * from the age and emits one quad. Nothing is carried from one draw to the next, so motion is a
 * formula of age rather than a step-by-step simulation.
 */
#include "engine/particles/Particle.h"

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"

namespace {

constexpr float kSwaysPerSecond = 0.6f;
constexpr float kVelocityProbeSeconds = 0.01f;

Vec2 Turned(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float cosine = std::cos(degrees * kDegreesToRadians);
    const float sine = std::sin(degrees * kDegreesToRadians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

// Stops are evenly spaced over 0..1. With three stops, a share of 0.75 gives place 1.5, halfway
// between the second and the third. At share 1 both indices are the last stop.
Color Gradient(const std::vector<Color>& stops, float share) {
    if (stops.empty()) return kWhite;
    const float place = Clamp01(share) * static_cast<float>(Count(stops) - 1);
    const int before = FloorToInt(place);
    return Lerp(At(stops, before), At(stops, std::min(before + 1, Count(stops) - 1)), place - std::floor(place));
}

// A share of 1 would give `count` itself, so it is clamped to the last index.
int IndexAt(float share, int count) { return Clamp(FloorToInt(share * static_cast<float>(count)), 0, count - 1); }

}  // namespace

Particle::Particle(const ParticleRecipe& recipe, const ParticleBirth& birth, const ParticleFrame& frame)
    : recipe_(recipe), birth_(birth), frame_(frame) {
    // The same seed must give the same values at every draw, so the order of these picks is part
    // of the result. A pick that came and went during a life would shift all later ones and make
    // the particle jump.
    Random random(birth.seed);
    const auto centred = [&random] { return random.Value() - 0.5f; };
    heading_ = Turned({1, 0}, recipe.direction + recipe.spread * centred());
    start_ = recipe.box * Vec2{centred(), centred()};
    start_ += heading_ * recipe.radius.Pick(random);
    speed_ = recipe.speed.Pick(random);
    orbit_ = recipe.orbit.Pick(random);
    angle_ = recipe.angle.Pick(random);
    spin_ = recipe.spin.Pick(random);
    colorPick_ = random.Value();
    framePick_ = random.Value();
    swayPhase_ = random.Value();
}

void Particle::Draw(DrawList& list) const {
    const Color color = CurrentColor();
    if (color.a <= 0) return;
    const Sprite* sprite = CurrentSprite();
    const Vec2 position = Position();
    const auto [width, height] = Sides(sprite, position);
    const Vec2 pivot = sprite ? sprite->Pivot() : Vec2(0.5f);
    // The pivot is a fraction of the sides, so it stays on `position` however they are turned or
    // stretched.
    const Vec2 corner = position - width * pivot.x - height * pivot.y;
    list.AddQuad(sprite, {Vertex{corner, {0, 0}, color}, Vertex{corner + width, {1, 0}, color},
                          Vertex{corner + width + height, {1, 1}, color}, Vertex{corner + height, {0, 1}, color}});
}

Vec2 Particle::PositionAt(float age) const {
    // The integral of a speed that decays by exp(-drag * t). With drag 2 a particle never coasts
    // further than speed / 2. Zero drag would divide by zero, so it takes the plain age.
    const float coasted = recipe_.drag > 0 ? (1 - std::exp(-recipe_.drag * age)) / recipe_.drag : age;
    const float share = age / birth_.life;
    Vec2 local = Turned(start_ + heading_ * speed_ * coasted, orbit_ * age) * (1 - recipe_.pull * share * share);
    // `drift` already covers the time up to `birth_.age`, so the last term is zero for Position()
    // and counts only when Sides looks ahead.
    local = local * recipe_.squash + birth_.drift + recipe_.velocity * (age - birth_.age);
    if (recipe_.sway != 0) {
        const float phase = 2 * kPi * swayPhase_;
        // Subtracting the sine at age 0 makes each particle set out from its own start, whatever
        // its phase.
        local.x += recipe_.sway * (std::sin(phase + 2 * kPi * kSwaysPerSecond * age) - std::sin(phase));
    }
    // Falls along the world's y axis, so it is added after the frame's axes; their length still
    // scales it with the emitter.
    const float fall = recipe_.gravity * age * age / 2 * Length(frame_.axisY);
    return frame_.origin + frame_.Along(local) - Vec2(0, fall);
}

std::pair<Vec2, Vec2> Particle::Sides(const Sprite* sprite, Vec2 position) const {
    const float height = birth_.size * recipe_.sizeOverLife.Evaluate(LifeShare());
    const float width = height * recipe_.length * (sprite ? sprite->Size().x / sprite->Size().y : 1);
    const float angle = angle_ + spin_ * birth_.age;
    if (!recipe_.align && recipe_.stretch == 0) {
        // Turned in the emitter's own units first, so a mirrored or unevenly scaled frame acts on
        // the sprite as well.
        return {frame_.Along(Turned({width, 0}, angle)), frame_.Along(Turned({0, height}, angle))};
    }
    // Measured from two positions, so drag, orbit, pull, sway and gravity all count towards the
    // direction.
    const Vec2 velocity = (PositionAt(birth_.age + kVelocityProbeSeconds) - position) / kVelocityProbeSeconds;
    // A particle at rest has no direction of motion and keeps its heading.
    const Vec2 along = Turned(Normalized(Near(velocity, Vec2(0)) ? frame_.Along(heading_) : velocity), angle);
    const float scale = Length(frame_.axisY);
    // `along` has length 1, so width and height need the frame's scale. The velocity is in world
    // units already and does not.
    return {along * (width * scale + Length(velocity) * recipe_.stretch), Vec2(-along.y, along.x) * height * scale};
}

const Sprite* Particle::CurrentSprite() const {
    const int frames = Count(recipe_.sprite.frames);
    if (frames == 0) return nullptr;
    int index = recipe_.randomFrame ? IndexAt(framePick_, frames) : 0;
    // A frame rate loops the sheet: at 10 a second, age 0.55 adds 5 % 4 = 1 in a sheet of four.
    // Without one, the sheet is spread over the life, unless the frame was picked at random and
    // stays.
    if (recipe_.frameRate > 0) {
        index += FloorToInt(birth_.age * recipe_.frameRate) % frames;
    } else if (!recipe_.randomFrame) {
        index = IndexAt(LifeShare(), frames);
    }
    return recipe_.sprite.Frame(index).Pointer();
}

Color Particle::CurrentColor() const {
    Color color = birth_.color * Gradient(recipe_.colorOverLife, LifeShare());
    if (!recipe_.colors.empty()) color = color * At(recipe_.colors, IndexAt(colorPick_, Count(recipe_.colors)));
    return color.WithAlpha(Clamp01(color.a * recipe_.alphaOverLife.Evaluate(LifeShare())));
}
