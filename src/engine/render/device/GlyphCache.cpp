#include "engine/render/device/GlyphCache.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/WorkAhead.h"
#include "engine/render/device/Texture.h"

namespace {

constexpr int kPageSide = 1024;
constexpr int kMostPages = 6;
/// A clear rim is drawn with each glyph, so that its edge stays soft when it is turned or scaled.
constexpr int kRim = 1;
constexpr int kGap = 2 * kRim + 1;
/// Fewer new characters than this are rasterised here alone: handing them out would cost more than it saves.
constexpr size_t kFewestShared = 4;
/// This thread and the picture threads.
constexpr size_t kSharers = WorkAhead::kThreads + 1;
/// What a share of glyphs holds until collected, roughly.
constexpr size_t kPieceBytes = size_t{64} << 10;

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Entry& GlyphCache::Get(const Key& key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Make(key)).first;
    return found->second;
}

void GlyphCache::BeginFrame() {
    if (pageCount_ <= kMostPages) return;
    const int made = madeCount_;
    *this = {};
    madeCount_ = made;
}

const GlyphCache::Entry* GlyphCache::Find(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void GlyphCache::MakeAll(std::span<const Key> keys) {
    std::vector<Key> missing;
    for (const Key& key : keys) {
        if (!entries_.contains(key) && std::ranges::find(missing, key) == missing.end()) missing.push_back(key);
    }
    if (missing.size() < kFewestShared) {
        for (const Key& key : missing) Get(key);
        return;
    }
    // Each thread takes every so many, this one too; the glyphs go on the page in their order.
    std::vector<Font::Glyph> glyphs(missing.size());
    const Font* fonts[] = {&Font::Get(Typeface::Body), &Font::Get(Typeface::Title)};
    const auto rasterise = [&missing, &glyphs, &fonts](size_t first) {
        for (size_t i = first; i < missing.size(); i += kSharers) {
            const Key& key = missing[i];
            glyphs[i] = fonts[static_cast<int>(key.typeface)]->Rasterise(key.character, key.pixelSize, key.outline);
        }
    };
    std::vector<std::shared_ptr<WorkAhead::Piece>> shared;
    for (size_t first = 1; first < kSharers; ++first) {
        shared.push_back(WorkAhead::Start([rasterise, first] { rasterise(first); }, kPieceBytes));
    }
    // Every share is collected before any failure goes on: they write into what is here.
    std::exception_ptr failure;
    try {
        rasterise(0);
    } catch (...) {
        failure = std::current_exception();
    }
    for (const auto& piece : shared) {
        try {
            piece->Collect();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    for (size_t i = 0; i < missing.size(); ++i) {
        ++madeCount_;
        entries_.emplace(missing[i], Place(std::move(glyphs[i])));
    }
}

GlyphCache::Entry GlyphCache::Make(const Key& key) {
    ++madeCount_;
    return Place(Font::Get(key.typeface).Rasterise(key.character, key.pixelSize, key.outline));
}

GlyphCache::Entry GlyphCache::Place(Font::Glyph glyph) {
    const auto& [bitmap, corner] = glyph;
    if (bitmap.IsEmpty()) return {};
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    const glm::ivec2 place = Reserve(size);
    page_->Paste(bitmap, place.x, place.y);

    const Box region{place - kRim, place + size + kRim};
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
        page_ = Texture::ForPasting(kPageSide, kPageSide);
        ++pageCount_;
        cursor_ = {kGap, kGap};
        shelfHeight_ = 0;
    }
    const glm::ivec2 place = cursor_;
    cursor_.x += size.x + kGap;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return place;
}
