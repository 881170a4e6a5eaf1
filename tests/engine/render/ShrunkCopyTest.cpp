#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/device/ShrunkCopy.h"

TEST(ShrunkCopy, IsAsSmallAsTheFinestDrawAllows) {
    // A copy keeps at least 0.76 texels to a pixel: two thirds from 1.14, half from 1.52.
    const std::pair<float, float> kCases[] = {{INFINITY, 1},     {0.3f, 1},     {1.13f, 1}, {1.15f, 2.0f / 3},
                                              {1.51f, 2.0f / 3}, {1.53f, 0.5f}, {8, 0.5f}};
    for (const auto& [density, scale] : kCases) EXPECT_FLOAT_EQ(ShrunkCopy::ScaleFor(density), scale) << density;
}

TEST(ShrunkCopy, AveragesPremultipliedSoClearPixelsLendNoColour) {
    Bitmap picture(2, 1, {255, 0, 0, 255});
    picture.At(1, 0) = {0, 255, 0, 0};
    ShrunkCopy::Premultiply(picture);
    const Pixel half = ShrunkCopy::Make(picture, {1, 1}).At(0, 0);
    EXPECT_EQ(half, (Pixel{128, 0, 0, 128}));
}

TEST(ShrunkCopy, ThirdsShareTheMiddlePixelAndKeepAFlatColourFlat) {
    Bitmap stripes(3, 3, {0, 0, 0, 255});
    for (int y = 0; y < 3; ++y) stripes.At(1, y) = {255, 255, 255, 255};
    const Bitmap shrunk = ShrunkCopy::Make(stripes, {2, 2});
    // Each new pixel covers one and a half old ones: a whole black and half the white.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) EXPECT_EQ(shrunk.At(x, y), (Pixel{85, 85, 85, 255})) << x << "," << y;
    }
    Bitmap flat = ShrunkCopy::Make(Bitmap(5, 4, {10, 20, 30, 255}), {3, 2});
    for (const Pixel& pixel : flat.All()) EXPECT_EQ(pixel, (Pixel{10, 20, 30, 255}));
}

/// Each new pixel the mean of the old ones it covers, weighted by how much of each it covers.
Pixel CoveredMean(const Bitmap& from, glm::ivec2 size, int x, int y) {
    const double stepX = static_cast<double>(from.Width()) / size.x,
                 stepY = static_cast<double>(from.Height()) / size.y;
    const auto overlap = [](double start, double end, int pixel) {
        return std::max(0.0, std::min(end, pixel + 1.0) - std::max(start, static_cast<double>(pixel)));
    };
    std::array<double, 4> sum{};
    for (int fromY = 0; fromY < from.Height(); ++fromY) {
        for (int fromX = 0; fromX < from.Width(); ++fromX) {
            const double share =
                overlap(x * stepX, (x + 1) * stepX, fromX) * overlap(y * stepY, (y + 1) * stepY, fromY);
            const Pixel pixel = from.At(fromX, fromY);
            for (int c = 0; c < 4; ++c) sum[c] += share * std::array{pixel.r, pixel.g, pixel.b, pixel.a}[c];
        }
    }
    const auto channel = [&](int c) { return static_cast<uint8_t>(std::lround(sum[c] / (stepX * stepY))); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

TEST(ShrunkCopy, EveryNewPixelIsTheMeanOfWhatItCoversAtOddSizesAndFromOnePixel) {
    // Halves and two thirds rounded up, as copies are made, smaller versions halved down, and sources one pixel wide
    // or high, whose other side alone shrinks.
    const std::pair<glm::ivec2, glm::ivec2> kCases[] = {
        {{5, 7}, {3, 4}}, {{7, 5}, {5, 4}}, {{9, 9}, {6, 6}}, {{5, 3}, {2, 1}}, {{3, 3}, {1, 1}},
        {{1, 1}, {1, 1}}, {{1, 9}, {1, 5}}, {{9, 1}, {6, 1}}, {{2, 1}, {1, 1}}, {{13, 11}, {4, 3}},
    };
    uint32_t state = 12345;
    const auto next = [&] { return static_cast<uint8_t>((state = state * 1664525 + 1013904223) >> 24); };
    for (const auto& [from, size] : kCases) {
        Bitmap picture(from.x, from.y);
        // Clear, solid and translucent pixels, the edges among them.
        for (Pixel& pixel : picture.All()) {
            const uint8_t kind = next() % 3;
            pixel = {next(), next(), next(), kind == 0 ? uint8_t{0} : kind == 1 ? uint8_t{255} : next()};
        }
        ShrunkCopy::Premultiply(picture);
        const Bitmap shrunk = ShrunkCopy::Make(picture, size);
        ASSERT_EQ(glm::ivec2(shrunk.Width(), shrunk.Height()), size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Pixel got = shrunk.At(x, y), mean = CoveredMean(picture, size, x, y);
                // Shares are whole 256ths of a pixel along each side: at most a step or two off.
                for (int c = 0; c < 4; ++c) {
                    const int gotChannel = std::array{got.r, got.g, got.b, got.a}[c];
                    const int meanChannel = std::array{mean.r, mean.g, mean.b, mean.a}[c];
                    EXPECT_NEAR(gotChannel, meanChannel, 2) << from.x << "x" << from.y << " at " << x << "," << y;
                }
                // Premultiplied stays premultiplied.
                EXPECT_LE(std::max({got.r, got.g, got.b}), got.a);
            }
        }
    }
}
