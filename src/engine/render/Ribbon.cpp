/*
 * Turns a path into a textured band of separate quads. Measure finds the length and direction at
 * each usable point, Cuts decides where the band is divided, and StationAt gives the position at
 * each cut. DrawAlong then sets two vertices there, half the width to either side, with the colour
 * of that place.
 */
#include "engine/render/Ribbon.h"

#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

REGISTER_BEHAVIOUR(Ribbon);

namespace {

constexpr float kShortestStep = 1e-4f;
/// A ribbon is cut at least this often, so that its width and colour can vary along a straight path.
constexpr int kEvenCuts = 16;
// Bounds the number of seams, and so of vertices, when the tile length is tiny.
constexpr float kMostRepeats = 256;

/// A point of the path, with how far along it lies and which way is left there.
struct Station {
    Vec2 position;
    float distance;
    Vec2 left;
};

std::vector<Station> Measure(std::span<const Vec2> path) {
    std::vector<Station> stations;
    for (const Vec2& point : path) {
        if (stations.empty()) stations.push_back({point, 0});
        Station& last = stations.back();
        const float step = Distance(last.position, point);
        // Near duplicates would make the division below blow up, and a step that is not finite
        // would spoil all later distances. The first point always lands here, being compared with
        // itself.
        if (!std::isfinite(step) || step < kShortestStep) continue;
        // The step turned a quarter left: from (0, 0) to (2, 0) gives (0, 1).
        const Vec2 left = Vec2(last.position.y - point.y, point.x - last.position.x) / step;
        // An inner point gets the mean direction of its two steps, so both meet in one edge.
        // `last` must be finished with before the push below, which may move the stations.
        last.left = Normalized(last.left + left);
        stations.push_back({point, last.distance + step, left});
    }
    return stations;
}

Station StationAt(const std::vector<Station>& stations, float distance) {
    // Leaving out both ends keeps `next` between the second and the last station, so it has a
    // neighbour before it; this needs two stations. With distances 0, 3 and 5, a distance of 4
    // falls halfway between the last two.
    const auto next =
        std::ranges::lower_bound(stations.begin() + 1, stations.end() - 1, distance, {}, &Station::distance);
    const Station& last = *(next - 1);
    const float t = InverseLerp(last.distance, next->distance, distance);
    return {Lerp(last.position, next->position, t), distance, Lerp(last.left, next->left, t)};
}

/// Fractions of the length. A sprite in an atlas cannot wrap, so there is a cut wherever it starts over.
std::vector<float> Cuts(const std::vector<Station>& stations, float phase, float repeats) {
    std::vector<float> cuts;
    // The first and last stations supply the cuts 0 and 1. Cuts may coincide, which only yields
    // quads without area.
    for (const Station& station : stations) cuts.push_back(station.distance / stations.back().distance);
    for (float i = 1; i < kEvenCuts; ++i) cuts.push_back(i / kEvenCuts);
    // With phase 0.25 and 2 repeats, the seams lie at 0.375 and 0.875. With 0 repeats the loop
    // never runs, as the phase is below 1, so nothing is divided by zero.
    for (float seam = 1; seam < phase + repeats; ++seam) cuts.push_back((seam - phase) / repeats);
    std::ranges::sort(cuts);
    return cuts;
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
    Renderer::Describe(fields);
    OPTIONAL_FIELDS(sprite, sheet, frameRate, width, widthCurve, colors, tiling, tileLength, offset, scroll);
}

void Ribbon::DrawAlong(DrawList& list, std::span<const Vec2> path) const {
    const std::vector<Station> stations = Measure(path);
    if (stations.size() < 2) return;
    const float length = stations.back().distance;
    const float repeats = Clamp(tileLength > 0 ? length / tileLength : tiling, 0, kMostRepeats);
    const float phase = Repeat(offset + scroll * Time::Now(), 1);
    const std::vector<float> cuts = Cuts(stations, phase, repeats);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        // Taken before the quad's vertices are added, so the count is the index of its first one.
        // Their order is left and right at the start, then left and right at the end.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(Count(vertices) + corner);
        // Judged at the middle of the piece, since a seam belongs to two repeats: the piece before
        // it ends at u = 1 and the one after starts at u = 0. That is why neighbours do not share
        // vertices.
        const float repeat = std::floor(phase + repeats * (cuts[i] + cuts[i + 1]) / 2);
        for (const float progress : {cuts[i], cuts[i + 1]}) {
            const Station station = StationAt(stations, progress * length);
            const Vec2 side = station.left * (width * widthCurve.Evaluate(progress) / 2);
            const float u = Clamp01(phase + repeats * progress - repeat);
            vertices.push_back({station.position + side, {u, 1}, ColorAt(progress)});
            vertices.push_back({station.position - side, {u, 0}, ColorAt(progress)});
        }
    }
    const Ref<Sprite> shown = sheet.IsEmpty() ? sprite : sheet.Frame(FloorToInt(Time::Now() * frameRate));
    // The stations are in the world already, so the object's transform must not apply again.
    list.ClearTransform();
    list.AddTriangles(shown.Pointer(), vertices, indices);
}

Color Ribbon::ColorAt(float progress) const {
    if (colors.size() < 2) return colors.empty() ? kWhite : colors.front();
    const float place = progress * static_cast<float>(colors.size() - 1);
    // With three colours, progress 0.75 is place 1.5, halfway from the second to the third. At
    // progress 1 the clamp keeps the last pair, and the blend reaches its end.
    const int first = Clamp(FloorToInt(place), 0, Count(colors) - 2);
    return Lerp(colors[first], colors[first + 1], place - static_cast<float>(first));
}
