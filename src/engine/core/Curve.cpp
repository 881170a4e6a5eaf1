/*
 * Builds cubic curves from keys and samples them: the makers differ only in the tangents they set,
 * and Evaluate blends the two keys around a time, which it finds by relying on time order.
 */
#include "engine/core/Curve.h"

namespace {

Curve Ease(float startTangent, float endTangent) {
    return {{{0, 0, startTangent, startTangent}, {1, 1, endTangent, endTangent}}};
}

}  // namespace

Curve Curve::Constant(float value) { return {{Key{0, value}}}; }

Curve Curve::Through(std::vector<Key> points) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float span = points[i].time - points[i - 1].time;
        // Two points at one time get slope 0 instead of a division by zero.
        const float slope = span > 0 ? (points[i].value - points[i - 1].value) / span : 0;
        points[i - 1].outTangent = points[i].inTangent = slope;
    }
    return {std::move(points)};
}

std::optional<Curve> Curve::Named(std::string_view name) {
    if (name == "linear") return Ease(1, 1);
    if (name == "accelerate") return Ease(0, 2);
    if (name == "decelerate") return Ease(2, 0);
    if (name == "smooth") return Ease(0, 0);
    if (name == "overshoot") return Ease(4.7f, 0);
    return std::nullopt;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also ends here. Past both guards the time lies strictly
    // between the end keys, so the search below stops inside the list.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    size_t next = 1;
    while (keys[next].time <= time) ++next;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With "accelerate" at t = 0.5 the first term gives 0.5 and the tangents take off 0.25, so the
    // result is 0.25.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}
