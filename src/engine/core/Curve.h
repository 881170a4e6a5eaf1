#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// A Hermite curve through keys in time order, flat before the first and after the last. Starts as the line y = t.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    std::vector<Key> keys{{0, 0, 1, 1}, {1, 1, 1, 1}};

    static Curve Constant(float value);
    /// Straight lines through the keys; their tangents are worked out.
    static Curve Through(std::vector<Key> points);
    /// "linear", "accelerate", "decelerate", "smooth" or "overshoot", each from (0, 0) to (1, 1).
    static std::optional<Curve> Named(std::string_view name);

    float Evaluate(float time) const;
};
