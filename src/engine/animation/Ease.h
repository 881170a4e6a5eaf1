#pragma once

#include <optional>
#include <string_view>

/// How a value travels from one key to the next.
enum class Ease {
    Linear,
    Smooth,   ///< Slow at both ends.
    In,       ///< Gathers speed.
    Out,      ///< Comes to rest.
    Snap,     ///< Covers nearly all the way at once, then settles.
    Back,     ///< Overshoots a little and returns.
    Windup,   ///< Draws back before it goes.
    Elastic,  ///< Overshoots and rings.
    Step,     ///< Holds the old value until the key.
};

/// The ease that content calls by this name: its own, in lower case.
std::optional<Ease> EaseNamed(std::string_view name);

/// The share of the way covered at progress `t` of 0..1.
float Eased(Ease ease, float t);
