#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/Lists.h"

/// Both ends of the pair are included.
int GetRandomBetween(const std::vector<int>& range);
/// 0 unless `range` is a pair.
float GetRandomWithin(const std::vector<float>& range);
/// `a`, scaled by a random factor within `offset` of 1.
int ApplyOffset(int a, float offset);

/// Grows the magnitude and keeps the sign; 0 counts as negative.
constexpr float PlusAbsolute(float a, float increment) { return a > 0 ? a + increment : a - increment; }
constexpr int PlusAbsolute(int a, int increment) { return a > 0 ? a + increment : a - increment; }
constexpr bool IsInRange(float x, float min, float max) { return min <= x && x <= max; }
inline bool In(int x, std::initializer_list<int> values) { return Contains(values, x); }
inline bool In(float x, std::initializer_list<float> values) { return Contains(values, x); }

/// The list with a section of it moved in front of the element at `insertionPoint`, or to the end.
template <class T>
std::vector<T> MoveSection(const std::vector<T>& list, int insertionPoint, int startIndex, int numElements) {
    const auto inSection = [&](int i) { return i >= startIndex && i - startIndex < numElements; };
    std::vector<T> moved;
    for (int i = 0; i <= Count(list); ++i) {
        for (int j = 0; i == insertionPoint && j < Count(list); ++j) {
            if (inSection(j)) moved.push_back(At(list, j));
        }
        if (i < Count(list) && !inSection(i)) moved.push_back(At(list, i));
    }
    return moved;
}
