/*
 * Turns an ease's name into its value, and a progress of 0..1 into the share of the way covered.
 * At t = 0 the curves give 0 and at t = 1 they give 1, but Back, Windup and Elastic leave that
 * range in between.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"linear", Ease::Linear}, {"smooth", Ease::Smooth},   {"in", Ease::In},
    {"out", Ease::Out},       {"snap", Ease::Snap},       {"back", Ease::Back},
    {"windup", Ease::Windup}, {"elastic", Ease::Elastic}, {"step", Ease::Step}};

constexpr float kOvershoot = 1.7f;
constexpr float kRingRadians = 4.5f * std::numbers::pi_v<float>;

// Below zero until t = 1.7 / 2.7, about 0.63: at t = 0.5 it is 0.25 * (1.35 - 1.7) = -0.0875.
float DrawBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

}  // namespace

std::optional<Ease> EaseNamed(std::string_view name) {
    for (const auto& [text, ease] : kNames) {
        if (text == name) return ease;
    }
    return std::nullopt;
}

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::Snap: return 1 - left * left * left * left * left;
        case Ease::Back: return 1 - DrawBack(left);
        case Ease::Windup: return DrawBack(t);
        // The cosine makes 2.25 turns while the cubed factor shrinks to 0.
        case Ease::Elastic: return 1 - left * left * left * std::cos(t * kRingRadians);
        case Ease::Step: return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}
