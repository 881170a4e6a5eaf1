/*
 * Makes the same glyphs in two caches, one by one and all together, and expects equal counts,
 * areas, places on the page and coverage.
 */
#include "engine/render/device/GlyphCache.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/device/Texture.h"

namespace {

/// The coverage of a glyph's place on its page, row by row.
std::vector<uint8_t> CoverageOf(const GlyphCache::Entry& entry) {
    const Box region = entry.sprite->Region();
    const Bitmap& page = entry.sprite->GetTexture().Pixels();
    std::vector<uint8_t> coverage;
    for (int y = static_cast<int>(region.min.y); y < static_cast<int>(region.max.y); ++y) {
        for (int x = static_cast<int>(region.min.x); x < static_cast<int>(region.max.x); ++x) {
            // The region's far edges are left out, and alpha alone is read, as it holds the
            // coverage.
            coverage.push_back(page.At(x, y).a);
        }
    }
    return coverage;
}

TEST(GlyphCache, MakesATextsNewGlyphsTogetherAsItWouldOneByOne) {
    const std::vector<GlyphCache::Key> keys = {
        {U'英', Typeface::Body, 30, 0},     {U'雄', Typeface::Body, 30, 0},  {U'英', Typeface::Body, 30, 0},
        {U' ', Typeface::Body, 30, 0},      {U'战', Typeface::Title, 61, 0}, {U'战', Typeface::Title, 61, 4.5f},
        {U'斗', Typeface::Title, 61, 4.5f}, {U'7', Typeface::Title, 20, 0},  {U'丹', Typeface::Title, 24, 0},
        {U'！', Typeface::Body, 30, 2},
    };
    GlyphCache oneByOne, together;
    for (const GlyphCache::Key& key : keys) oneByOne.Get(key);
    // One glyph is already there when the rest are asked for, and the list repeats it too, so
    // MakeAll has to skip both kinds of duplicate.
    together.Get(keys.front());
    together.MakeAll(keys);
    EXPECT_EQ(together.MadeCount(), oneByOne.MadeCount()) << "each made once";

    for (const GlyphCache::Key& key : keys) {
        const GlyphCache::Entry* made = together.Find(key);
        ASSERT_NE(made, nullptr);
        const GlyphCache::Entry& expected = oneByOne.Get(key);
        // Some entries have no sprite. Both caches must agree on which, and the area is compared
        // even for those.
        ASSERT_EQ(made->sprite == nullptr, expected.sprite == nullptr);
        EXPECT_EQ(made->area, expected.area);
        if (!made->sprite) continue;
        EXPECT_EQ(made->sprite->Region(), expected.sprite->Region()) << "the same place on its page";
        EXPECT_EQ(CoverageOf(*made), CoverageOf(expected));
    }
    // Find only looks: a size that was never asked for gives null and is not made.
    EXPECT_EQ(together.Find({U'英', Typeface::Body, 31, 0}), nullptr);
}

}  // namespace
