#include "engine/render/device/ShrunkCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr std::array kScales{ShrunkCopy::kCoarsestScale, 2.0f / 3, 1.0f};
/// A copy keeps at least this many texels to a pixel wherever the picture has been drawn.
constexpr float kLeastKeptDensity = 0.76f;

uint8_t Scaled(uint8_t channel, uint8_t alpha) { return (channel * alpha + UINT8_MAX / 2) / UINT8_MAX; }

Pixel Premultiplied(Pixel pixel) {
    // Most pixels of a page are clear or solid.
    if (pixel.a == UINT8_MAX) return pixel;
    if (pixel.a == 0) return {};
    return {Scaled(pixel.r, pixel.a), Scaled(pixel.g, pixel.a), Scaled(pixel.b, pixel.a), pixel.a};
}

/// For each pixel of a row `to` wide, the pixels of a row `from` wide that it covers, with the share of each: those of
/// pixel i are taps first[i] up to first[i + 1].
struct Footprints {
    std::vector<int> first;
    std::vector<int> source;
    std::vector<float> share;

    Footprints(int from, int to) {
        const float step = static_cast<float>(from) / static_cast<float>(to);
        for (int i = 0; i < to; ++i) {
            first.push_back(static_cast<int>(source.size()));
            const float start = static_cast<float>(i) * step;
            const float end = std::min(static_cast<float>(i + 1) * step, static_cast<float>(from));
            for (int tap = static_cast<int>(start); static_cast<float>(tap) < end; ++tap) {
                const float covered = std::min(end, tap + 1.0f) - std::max(start, static_cast<float>(tap));
                source.push_back(tap);
                share.push_back(covered / step);
            }
        }
        first.push_back(static_cast<int>(source.size()));
    }
};

}  // namespace

float ShrunkCopy::ScaleFor(float finestDensity) {
    if (!std::isfinite(finestDensity)) return 1;
    for (const float scale : kScales) {
        if (finestDensity * scale >= kLeastKeptDensity) return scale;
    }
    return 1;
}

void ShrunkCopy::Premultiply(Bitmap& pixels) { Premultiply(pixels.All(), pixels.All().data()); }

void ShrunkCopy::Premultiply(std::span<const Pixel> from, Pixel* into) {
    std::ranges::transform(from, into, Premultiplied);
}

// A row at a time: a whole atlas in floats would outweigh the atlas itself.
Bitmap ShrunkCopy::Make(const Bitmap& premultiplied, glm::ivec2 size) {
    const Footprints across(premultiplied.Width(), size.x), down(premultiplied.Height(), size.y);
    Bitmap shrunk(size.x, size.y);
    std::vector<Vec4> sums(size.x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(sums, Vec4(0));
        for (int tap = down.first[y]; tap < down.first[y + 1]; ++tap) {
            const Pixel* row = premultiplied.Row(down.source[tap]);
            const float rowShare = down.share[tap];
            for (int x = 0; x < size.x; ++x) {
                Vec4 sum(0);
                for (int acrossTap = across.first[x]; acrossTap < across.first[x + 1]; ++acrossTap) {
                    const Pixel pixel = row[across.source[acrossTap]];
                    sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * across.share[acrossTap];
                }
                sums[x] += sum * rowShare;
            }
        }
        Pixel* out = shrunk.Row(y);
        for (int x = 0; x < size.x; ++x) {
            const glm::u8vec4 rounded = glm::clamp(glm::round(sums[x]), 0.0f, 255.0f);
            out[x] = {rounded.r, rounded.g, rounded.b, rounded.a};
        }
    }
    return shrunk;
}
