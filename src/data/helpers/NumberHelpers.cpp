/*
 * Random draws go through the game's one generator, `Random::Game()`.
 */
#include "data/helpers/NumberHelpers.h"

#include "engine/core/Random.h"

// `Int` leaves out its upper bound, hence the 1 added: {2, 5} can give 5.
int GetRandomBetween(const std::vector<int>& range) { return Random::Game().Int(At(range, 0), At(range, 1) + 1); }

float GetRandomWithin(const std::vector<float>& range) {
    return range.size() == 2 ? Random::Game().Float(range[0], range[1]) : 0;
}

int ApplyOffset(int a, float offset) {
    return RoundToInt(static_cast<float>(a) * Random::Game().Float(1 - offset, 1 + offset));
}
