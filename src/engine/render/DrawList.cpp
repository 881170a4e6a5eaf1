/*
 * Turns sprites, boxes and triangles given in local units into vertices in pixels for a batcher.
 * The drawing methods all end in Submit, which applies the style and the clip, drops what cannot
 * show and hands over the rest. Sliced and tiled sprites are first cut into plain ones, and a
 * large upright sprite into its covered patches. Transform, style and clip are state of the list,
 * so they affect only what is added after they are set.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Texture.h"

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2, so corners must be given in order
// around the quad.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
/// In square pixels: from here on it pays to skip a sprite's clear parts and not to blend its solid ones.
constexpr float kLargeArea = 250 * 250;
/// Texels to a pixel, by area, above which plain filtering starts to sparkle.
constexpr float kShrunkArea = Texture::kShrunkDensity * Texture::kShrunkDensity;
constexpr float kMostTiles = 4096;
constexpr float kUprightTolerance = 1e-4f;

/// Not-a-number gives 0.
uint8_t ToByte(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * UINT8_MAX + 0.5f) : 0; }

Pixel Premultiplied(Color color, float strength, float alpha) {
    return {ToByte(color.r * strength), ToByte(color.g * strength), ToByte(color.b * strength), ToByte(alpha)};
}

bool HasArea(const Box& box) { return box.max.x > box.min.x && box.max.y > box.min.y; }

/// The box that lies in `to` as `box` lies in `from`.
Box Remapped(const Box& box, const Box& from, const Box& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {to.min + (box.min - from.min) * scale, to.min + (box.max - from.min) * scale};
}

/// The sprite's lower left and upper right corners in pixels of its texture, which count from the top.
Box TexelsOf(const Sprite& sprite) {
    const Box& region = sprite.Region();
    return {{region.min.x, region.max.y}, {region.max.x, region.min.y}};
}

float Spanned(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

/// Also tells the texture how finely it is drawn, so that the device can keep a smaller copy of one always shrunk.
/// A draw that shows no detail, of a soft sprite or of a sliced one's stretched parts, leaves it alone.
bool IsShrunk(Texture& texture, std::span<const DeviceVertex> corners, std::span<const int> indices, bool showsDetail) {
    if (texture.GetSource() != Texture::Source::File) return false;
    // The first triangle stands for the whole shape. 400 by 400 texels on 200 by 200 pixels give a
    // density of 2.
    const DeviceVertex &a = corners[indices[0]], &b = corners[indices[1]], &c = corners[indices[2]];
    const Vec2 size = texture.Size();
    const float texels = Spanned(a.uv, b.uv, c.uv) * size.x * size.y, pixels = Spanned(a.pixel, b.pixel, c.pixel);
    if (pixels > 0 && texels > 0) {
        const float density = std::sqrt(texels / pixels);
        texture.NoteDraw(density, showsDetail);
    }
    return texels > kShrunkArea * pixels;
}

}  // namespace

// A view from (-10, -5) to (10, 5) on a viewport of 1000 by 500 at the origin gives a scale of 50
// and an offset of (500, 250), which is where world (0, 0) lands.
DrawList::DrawList(Batcher& batcher, const Box& view, const Box& viewport)
    : batcher_(batcher),
      viewScale_(viewport.Size() / view.Size()),
      viewOffset_(viewport.min - view.min * viewScale_),
      clips_{viewport} {
    ClearTransform();
}

void DrawList::SetTransform(const Mat4& toWorld) {
    axisX_ = Vec2(toWorld[0]) * viewScale_;
    axisY_ = Vec2(toWorld[1]) * viewScale_;
    origin_ = Vec2(toWorld[3]) * viewScale_ + viewOffset_;
}

void DrawList::SetStyle(const DrawStyle& style) {
    style_ = style;
    coat_ = style.Coat();
}

void DrawList::PushClip(const Box& area) {
    const Box pixels = ToPixels(area);
    // Overlapped with the clip before it, so an inner clip can narrow the area but never widen it.
    clips_.push_back(Overlap(clips_.back(), {glm::round(pixels.min), glm::round(pixels.max)}));
}

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::AddSprite(const Sprite* sprite, const Box& area, Color color, const Box& part) {
    const Box pixels = ToPixels(area);
    if (!HasArea(Overlap(pixels, clips_.back()))) return;
    const bool isLarge = pixels.Area() >= kLargeArea;
    // AddByCoverage divides by the size of the part and cuts along the axes, hence both tests.
    if (sprite && isLarge && HasArea(part) && IsUpright()) return AddByCoverage(*sprite, area, color, part);
    AddBox(sprite, area, color, part, isLarge && !sprite);
}

void DrawList::AddByCoverage(const Sprite& sprite, const Box& area, Color color, const Box& part) {
    const std::vector<Texture::Patch>* patches = sprite.GetTexture().PatchesOf(sprite.Region());
    if (!patches) return AddBox(&sprite, area, color, part, false);
    for (const auto& [texels, solid] : *patches) {
        // Texture rows count from the top, so the box comes out upside down: rows 0 to 25 of a
        // 100-row region give y from 1 to 0.75, which the swap puts in order.
        Box piece = Remapped(texels, TexelsOf(sprite), kWholeSprite);
        std::swap(piece.min.y, piece.max.y);
        piece = Overlap(piece, part);
        if (HasArea(piece)) AddBox(&sprite, Remapped(piece, part, area), color, piece, solid);
    }
}

void DrawList::AddSliced(const Sprite* sprite, const Box& area, Color color, float borderScale) {
    if (!sprite || !sprite->HasBorder()) return AddSprite(sprite, area, color);
    const Vec4 border = sprite->Border();
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // Both borders on an axis shrink together when the area is too small: at a border scale of 1,
    // borders of 10 and 10 in a width of 12 are scaled by 0.6, leaving no middle. The sign below
    // keeps a mirrored area mirrored.
    const Vec2 room = glm::abs(area.Size()) / glm::max(low + high, 1.0f);
    const Vec2 scale = glm::min(room, borderScale) * glm::sign(area.Size());
    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    const auto cell = [](const auto& lines, size_t x, size_t y) {
        return Box{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (size_t y = 0; y + 1 < cuts.size(); ++y) {
        for (size_t x = 0; x + 1 < cuts.size(); ++x) {
            // The corners keep their shape; the edges and the middle are stretched to fit.
            isStretching_ = x == 1 || y == 1;
            AddSprite(sprite, cell(cuts, x, y), color, cell(uvs, x, y));
        }
    }
    isStretching_ = false;
}

void DrawList::AddTiled(const Sprite* sprite, const Box& area, Vec2 tileSize, Color color, Vec2 offset) {
    const Vec2 start = glm::fract(offset);
    // In units of tiles: an offset of 0.25 over three tiles runs from 0.25 to 3.25, so four are
    // drawn, the first and last cut.
    const Box tiles{start, start + area.Size() / tileSize};
    const Vec2 count = glm::ceil(tiles.max);
    // Negated so that a count that is not a number also falls back to one stretched sprite, as too
    // many tiles do.
    if (!HasArea(tiles) || !(count.x * count.y <= kMostTiles)) return AddSprite(sprite, area, color);
    for (Vec2 tile; tile.y < count.y; ++tile.y) {
        for (tile.x = 0; tile.x < count.x; ++tile.x) {
            const Box piece = Overlap(tiles, {tile, tile + 1.0f});
            AddSprite(sprite, Remapped(piece, tiles, area), color, {piece.min - tile, piece.max - tile});
        }
    }
}

void DrawList::AddQuad(const Sprite* sprite, const std::array<Vertex, 4>& corners) {
    Submit(sprite, corners, kQuadIndices, false);
}

void DrawList::AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
    for (const int index : indices) {
        if (!HasIndex(vertices, index)) ThrowBadIndex(index, vertices.size());
    }
    // Indices that do not make up a whole triangle are ignored: 8 are cut to 6.
    if (indices.size() >= 3) Submit(sprite, vertices, indices.first(indices.size() / 3 * 3), false);
}

bool DrawList::IsVisible(const Box& area) const {
    return HasArea(clips_.back()) && ToPixels(area).Intersects(clips_.back());
}

float DrawList::PixelsPerUnit() const { return std::max(Length(axisX_), Length(axisY_)); }

Vec2 DrawList::SnapToPixel(Vec2 point) const {
    if (!IsUpright()) return point;
    const Vec2 pixel = ToPixels(point);
    // A scale of zero never reaches this division, since IsUpright compares strictly.
    return point + (glm::round(pixel) - pixel) / Vec2(axisX_.x, axisY_.y);
}

bool DrawList::IsUpright() const {
    // Half turns and mirrorings count as upright; quarter turns do not.
    return std::abs(axisX_.y) < std::abs(axisX_.x) * kUprightTolerance &&
           std::abs(axisY_.x) < std::abs(axisY_.y) * kUprightTolerance;
}

Box DrawList::ToPixels(const Box& area) const {
    const Vec2 extents = area.Extents();
    // For a turned area this is the enclosing box, so tests against the clip err towards drawing.
    return Box::Around(ToPixels(area.Centre()), 2.0f * (glm::abs(axisX_ * extents.x) + glm::abs(axisY_ * extents.y)));
}

void DrawList::AddOpaque(const Sprite* sprite, const Box& area) { AddBox(sprite, area, kWhite, kWholeSprite, true); }

void DrawList::AddBox(const Sprite* sprite, const Box& area, Color color, const Box& part, bool solid) {
    const std::array<Vertex, 4> corners{{{area.min, part.min, color},
                                         {{area.max.x, area.min.y}, {part.max.x, part.min.y}, color},
                                         {area.max, part.max, color},
                                         {{area.min.x, area.max.y}, {part.min.x, part.max.y}, color}}};
    // A solid shape is not blended, so the mark is dropped for additive or see-through colours.
    Submit(sprite, corners, kQuadIndices, solid && !style_.additive && AlphaOf(color) >= 1);
}

float DrawList::AlphaOf(Color color) const { return Clamp01(color.a * style_.tint.a * style_.opacity); }

void DrawList::Submit(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                      bool solid) {
    // Reused between calls to save allocating, so its contents last only until the next Submit,
    // and lists must not submit from two threads at once.
    static std::vector<DeviceVertex> corners;
    corners.clear();
    Box bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    bool shows = false;
    for (const Vertex& vertex : vertices) {
        const Vec2 pixel = ToPixels(vertex.position);
        // One bad vertex drops the whole shape; the sum is infinite or not a number if either part
        // is.
        if (!std::isfinite(pixel.x + pixel.y)) return;
        const float alpha = AlphaOf(vertex.color);
        // White at an opacity of 0.5 becomes 128 in all four channels. Additive keeps the colours
        // but writes alpha 0, which under premultiplied blending adds without covering.
        corners.push_back({pixel, vertex.uv,
                           Premultiplied(vertex.color * style_.tint, alpha, style_.additive ? 0 : alpha),
                           Premultiplied(coat_, coat_.a * alpha, coat_.a), Clamp01(style_.grey)});
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
        shows |= alpha > 0;
    }
    bounds = Overlap(bounds, clips_.back());
    if (!shows || !HasArea(bounds)) return;

    Texture& texture = sprite ? sprite->GetTexture() : Texture::White();
    if (sprite) {
        const Box texels = TexelsOf(*sprite);
        const Vec2 size = texture.Size();
        // From fractions of the sprite to fractions of the texture, which IsShrunk below needs to
        // count texels.
        for (DeviceVertex& corner : corners) corner.uv = (texels.min + corner.uv * texels.Size()) / size;
    }
    const bool styled = style_.grey > 0 || coat_.a > 0;
    const bool shrunk = IsShrunk(texture, corners, indices, !isStretching_ && !(sprite && sprite->IsSoft()));
    batcher_.Add({&texture, clips_.back(), solid, styled, shrunk}, bounds, corners, indices);
}

void DrawList::MarkBackdrop(uint64_t key) { batcher_.MarkBackdrop(key); }
