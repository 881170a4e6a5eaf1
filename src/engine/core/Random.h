#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/core/Maths.h"

/// A seeded stream of numbers, the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    /// The stream of the rules. The same seed gives the same run.
    static Random& Game();
    /// For whatever only changes looks or sound, so that drawing or not drawing never changes a fight.
    static Random& Cosmetic();
    /// Restarts both streams.
    static void Seed(uint64_t seed);
    /// An unguessable seed from the operating system.
    static uint64_t Entropy();

    uint64_t Bits();
    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when the two are equal.
    int Int(int min, int max);
    /// Between the two ends.
    float Float(float min, float max);
    Vec2 InUnitCircle();

    template <class List>
    auto Pick(const List& list) {
        return At(list, Int(0, Count(list)));
    }
    template <class List>
    void Shuffle(List& list) {
        for (int left = Count(list); left > 1; --left) std::swap(At(list, Int(0, left)), At(list, left - 1));
    }

private:
    uint64_t state_;
};
