/*
 * Draws repeatable numbers from a 64-bit state, with Bits as the one step that advances it. Game
 * and Cosmetic are separate shared streams, seeded with complementary values so that they differ.
 */
#include "engine/core/Random.h"

#include <random>

Random& Random::Game() {
    static Random stream(1);
    return stream;
}

Random& Random::Cosmetic() {
    static Random stream(~uint64_t{1});
    return stream;
}

void Random::Seed(uint64_t seed) {
    Game() = Random(seed);
    Cosmetic() = Random(~seed);
}

uint64_t Random::Entropy() {
    std::random_device device;
    return static_cast<uint64_t>(device()) << 32 | device();
}

// SplitMix64. The standard library's distributions differ between implementations, so none is used.
uint64_t Random::Bits() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest result stays below 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

int Random::Int(int min, int max) {
    // Equal ends draw nothing, so the stream does not advance.
    if (min == max) return min;
    // Widened because the difference can overflow int. Reversed ends count down: Int(5, 2) gives
    // 5, 4 or 3.
    const int64_t span = static_cast<int64_t>(max) - min;
    const auto offset = static_cast<int64_t>(Bits() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Float(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InUnitCircle() {
    const float angle = Float(0, 2 * kPi);
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}
