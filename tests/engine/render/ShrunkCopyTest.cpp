#include <gtest/gtest.h>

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
