#include "engine/render/device/ShrunkCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr std::array kScales{0.5f, 2.0f / 3, 1.0f};
/// A copy keeps at least this many texels to a pixel wherever the picture has been drawn.
constexpr float kLeastKeptDensity = 0.9f;

uint8_t Scaled(uint8_t channel, uint8_t alpha) { return (channel * alpha + UINT8_MAX / 2) / UINT8_MAX; }

using Footprint = std::vector<std::pair<int, float>>;

/// For each pixel of a row `to` wide, the pixels of a row `from` wide that it covers, with the share of each.
std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> footprints(to);
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float start = static_cast<float>(i) * step;
        const float end = std::min(static_cast<float>(i + 1) * step, static_cast<float>(from));
        for (int source = static_cast<int>(start); static_cast<float>(source) < end; ++source) {
            const float covered = std::min(end, source + 1.0f) - std::max(start, static_cast<float>(source));
            footprints[i].emplace_back(source, covered / step);
        }
    }
    return footprints;
}

}  // namespace

float ShrunkCopy::ScaleFor(float finestDensity) {
    if (!std::isfinite(finestDensity)) return 1;
    for (const float scale : kScales) {
        if (finestDensity * scale >= kLeastKeptDensity) return scale;
    }
    return 1;
}

Pixel ShrunkCopy::Premultiplied(Pixel pixel) {
    return {Scaled(pixel.r, pixel.a), Scaled(pixel.g, pixel.a), Scaled(pixel.b, pixel.a), pixel.a};
}

// A row at a time: a whole atlas in floats would outweigh the atlas itself.
Bitmap ShrunkCopy::Make(const Bitmap& pixels, glm::ivec2 size) {
    const auto across = Footprints(pixels.Width(), size.x), down = Footprints(pixels.Height(), size.y);
    Bitmap shrunk(size.x, size.y);
    std::vector<Vec4> sums(size.x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(sums, Vec4(0));
        for (const auto& [sourceRow, rowShare] : down[y]) {
            const Pixel* row = pixels.Row(sourceRow);
            for (int x = 0; x < size.x; ++x) {
                for (const auto& [source, share] : across[x]) {
                    const Pixel pixel = Premultiplied(row[source]);
                    sums[x] += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (share * rowShare);
                }
            }
        }
        for (int x = 0; x < size.x; ++x) {
            const glm::u8vec4 rounded = glm::clamp(glm::round(sums[x]), 0.0f, 255.0f);
            shrunk.At(x, y) = {rounded.r, rounded.g, rounded.b, rounded.a};
        }
    }
    return shrunk;
}
