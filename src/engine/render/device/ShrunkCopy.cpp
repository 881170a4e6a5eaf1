#include "engine/render/device/ShrunkCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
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

/// A share of a pixel, in 256ths: a row's sums of channels times shares, and a column's of those, fit in 32 bits.
constexpr uint32_t kWhole = 256;

}  // namespace

/// For each pixel of a row `to` wide, the pixels of a row `from` wide that it covers, with the share of each in
/// 256ths, which add up to a whole: those of pixel i are taps first[i] up to first[i + 1].
struct ShrunkCopy::Footprints {
    std::vector<int> first;
    std::vector<int> source;
    std::vector<uint32_t> share;

    Footprints(int from, int to) {
        const double step = static_cast<double>(from) / to;
        for (int i = 0; i < to; ++i) {
            first.push_back(static_cast<int>(source.size()));
            const double start = i * step;
            const double end = std::min((i + 1) * step, static_cast<double>(from));
            // Each tap takes what its end has covered less what the taps before it took, so that none is lost.
            uint32_t taken = 0;
            for (int tap = static_cast<int>(start); tap < end; ++tap) {
                const double covered = std::min(end, tap + 1.0) - start;
                const auto upTo = static_cast<uint32_t>(std::lround(covered / (end - start) * kWhole));
                source.push_back(tap);
                share.push_back(upTo - taken);
                taken = upTo;
            }
        }
        first.push_back(static_cast<int>(source.size()));
    }
};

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

namespace {

using ShrunkCopy::Footprints;

/// A row `across.first.size() - 1` pixels wide of sums of a row's channels times their shares: at most 255 × 256.
void ShrinkRow(const Pixel* row, const Footprints& across, std::vector<std::array<uint16_t, 4>>& into) {
    const auto add = [](std::array<uint16_t, 4>& sum, Pixel pixel, uint32_t share) {
        sum[0] = static_cast<uint16_t>(sum[0] + pixel.r * share);
        sum[1] = static_cast<uint16_t>(sum[1] + pixel.g * share);
        sum[2] = static_cast<uint16_t>(sum[2] + pixel.b * share);
        sum[3] = static_cast<uint16_t>(sum[3] + pixel.a * share);
    };
    const size_t width = into.size();
    // Halves and two thirds, the usual scales, take two old pixels for each new one.
    if (across.source.size() == 2 * width) {
        for (size_t x = 0; x < width; ++x) {
            std::array<uint16_t, 4> sum{};
            add(sum, row[across.source[2 * x]], across.share[2 * x]);
            add(sum, row[across.source[2 * x + 1]], across.share[2 * x + 1]);
            into[x] = sum;
        }
        return;
    }
    for (size_t x = 0; x < width; ++x) {
        std::array<uint16_t, 4> sum{};
        for (int tap = across.first[x]; tap < across.first[x + 1]; ++tap) {
            add(sum, row[across.source[tap]], across.share[tap]);
        }
        into[x] = sum;
    }
}

}  // namespace

ShrunkCopy::Shrinker::Shrinker(glm::ivec2 from, glm::ivec2 size)
    : across_(std::make_unique<Footprints>(from.x, size.x)),
      down_(std::make_unique<Footprints>(from.y, size.y)),
      shrunk_(size.x, size.y),
      sums_(size.x),
      acrossSums_(size.x) {}

ShrunkCopy::Shrinker::~Shrinker() = default;

// Whole numbers throughout, and each old row is shrunk across once, even where it lends to two new ones.
void ShrunkCopy::Shrinker::Add(const Pixel* row) {
    static_assert(UINT8_MAX * kWhole <= UINT16_MAX);
    const int source = rowsIn_++;
    const Footprints& down = *down_;
    bool isShrunkAcross = false;
    while (rowsOut_ < shrunk_.Height()) {
        const int first = down.first[rowsOut_], end = down.first[rowsOut_ + 1];
        if (down.source[first] > source) return;
        for (int tap = first; tap < end; ++tap) {
            if (down.source[tap] != source) continue;
            if (!std::exchange(isShrunkAcross, true)) ShrinkRow(row, *across_, acrossSums_);
            const uint32_t rowShare = down.share[tap];
            for (size_t x = 0; x < sums_.size(); ++x) {
                for (int c = 0; c < 4; ++c) sums_[x][c] += acrossSums_[x][c] * rowShare;
            }
        }
        if (down.source[end - 1] > source) return;
        // The new row is whole.
        Pixel* out = shrunk_.Row(rowsOut_++);
        constexpr uint32_t kHalf = kWhole * kWhole / 2, kShift = 16;
        static_assert(kWhole * kWhole == 1u << kShift);
        for (size_t x = 0; x < sums_.size(); ++x) {
            const std::array<uint32_t, 4>& sum = sums_[x];
            const auto channel = [&](int i) { return static_cast<uint8_t>((sum[i] + kHalf) >> kShift); };
            out[x] = {channel(0), channel(1), channel(2), channel(3)};
        }
        std::ranges::fill(sums_, std::array<uint32_t, 4>{});
    }
}

Bitmap ShrunkCopy::Shrinker::Take() { return std::move(shrunk_); }

// A row at a time: a whole atlas in sums would outweigh the atlas itself.
Bitmap ShrunkCopy::Make(const Bitmap& premultiplied, glm::ivec2 size) {
    Shrinker shrinker({premultiplied.Width(), premultiplied.Height()}, size);
    for (int y = 0; y < premultiplied.Height(); ++y) shrinker.Add(premultiplied.Row(y));
    return shrinker.Take();
}
