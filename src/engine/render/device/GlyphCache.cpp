/*
 * Rasterises glyphs on first demand and packs them onto shared coverage pages. Get looks a key up
 * and, on a miss, has Make draw the glyph, find it a place through Reserve and wrap that region in
 * a sprite. Pages fill in shelves, left to right and then downwards, and a new page replaces one
 * without room. BeginFrame drops everything once there are too many pages, so entries must not be
 * held across it.
 */
#include "engine/render/device/GlyphCache.h"

#include "engine/render/device/Texture.h"

namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 6;
/// A clear rim is drawn with each glyph, so that its edge stays soft when it is turned or scaled.
constexpr int kRim = 1;
// Room for the rims of two neighbours and one texel between them: a glyph 20 wide at x 3 has a
// region from 2 to 24, and the next, placed at 26, starts its region at 25.
constexpr int kGap = 2 * kRim + 1;

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Entry& GlyphCache::Get(const Key& key) {
    auto found = entries_.find(key);
    // Blanks are stored too, so they are not rasterised again. Adding to the map leaves entries
    // handed out earlier where they are.
    if (found == entries_.end()) found = entries_.emplace(key, Make(key)).first;
    return found->second;
}

void GlyphCache::BeginFrame() {
    if (pageCount_ <= kMostPages) return;
    // The count of glyphs made outlives the reset.
    const int made = madeCount_;
    *this = {};
    madeCount_ = made;
}

GlyphCache::Entry GlyphCache::Make(const Key& key) {
    ++madeCount_;
    const auto [bitmap, corner] = Font::Get(key.typeface).Rasterise(key.character, key.pixelSize, key.outline);
    if (bitmap.IsEmpty()) return {};
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    const glm::ivec2 place = Reserve(size);
    page_->Paste(bitmap, place.x, place.y);

    const Box region{place - kRim, place + size + kRim};
    // The corner is the glyph's top left with y upwards: for corner (2, 10) and size 8 by 12, the
    // area with its rim runs from (1, -3) to (11, 11).
    const Vec2 lowerLeft = corner - Vec2(kRim, size.y + kRim);
    return {std::make_unique<Sprite>("", page_, Sprite::Shape{region, region.Size()}),
            {lowerLeft, lowerLeft + region.Size()}};
}

glm::ivec2 GlyphCache::Reserve(glm::ivec2 size) {
    if (cursor_.x + size.x + kGap > kPageSide) {
        cursor_ = {kGap, cursor_.y + shelfHeight_ + kGap};
        shelfHeight_ = 0;
    }
    if (!page_ || cursor_.y + size.y + kGap > kPageSide) {
        // A full page is kept on the device alone.
        if (page_) page_->Seal();
        page_ = Texture::ForCoverage(kPageSide, kPageSide);
        ++pageCount_;
        cursor_ = {kGap, kGap};
        shelfHeight_ = 0;
    }
    const glm::ivec2 place = cursor_;
    cursor_.x += size.x + kGap;
    // The tallest glyph so far decides where the next shelf starts.
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return place;
}
