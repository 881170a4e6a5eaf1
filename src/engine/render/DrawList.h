#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/render/DrawStyle.h"

class Batcher;
class Sprite;
class Texture;

struct Vertex {
    Vec2 position;
    /// The point of the sprite, in 0..1 from its lower left corner.
    Vec2 uv;
    Color color;
};

inline const Box kWholeSprite{{0, 0}, {1, 1}};

/// What a renderer draws into. Later shapes cover earlier ones, and those out of view are dropped.
/// Positions pass through the current transform. A null sprite draws plain colour.
class DrawList {
public:
    /// `view` is the part of the world that fills `viewport`, which is in pixels of the target.
    DrawList(Batcher& batcher, const Box& view, const Box& viewport);

    /// From the positions given here to the world; z is dropped afterwards.
    void SetTransform(const Mat4& toWorld);
    /// For positions that are already in the world.
    void ClearTransform() { SetTransform(world_); }
    /// What a cleared transform stands for, where the view is not the world's own: a canvas maps it to the screen.
    void SetWorld(const Mat4& worldToView) { world_ = worldToView; }
    const DrawStyle& Style() const { return style_; }
    void SetStyle(const DrawStyle& style);
    /// Until the matching pop, shows only what lies in the upright box around `area`. Clips nest.
    void PushClip(const Box& area);
    void PopClip();
    /// What has been added so far is a backdrop, which may be kept as a picture while `key` stays the same.
    void MarkBackdrop(uint64_t key);

    /// Stretches `part` of the sprite over `area`.
    void AddSprite(const Sprite* sprite, const Box& area, Color color = kWhite, const Box& part = kWholeSprite);
    /// The whole of a sprite that has no clear texel, drawn over what is behind with nothing of that showing.
    void AddOpaque(const Sprite* sprite, const Box& area);
    /// Keeps the sprite's borders at their size times `borderScale`, or smaller where they do not fit.
    void AddSliced(const Sprite* sprite, const Box& area, Color color = kWhite, float borderScale = 1);
    /// Repeats the sprite from the lower left corner, shifted by `offset` tiles.
    void AddTiled(const Sprite* sprite, const Box& area, Vec2 tileSize, Color color = kWhite, Vec2 offset = {});
    /// The corners go round the quad, either way.
    void AddQuad(const Sprite* sprite, const std::array<Vertex, 4>& corners);
    /// Three indices a triangle. A bad index throws.
    void AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices);

    /// Whether anything inside `area` could show.
    bool IsVisible(const Box& area) const;
    /// How many pixels of the target one unit covers, along the axis that is stretched most.
    float PixelsPerUnit() const;
    /// The nearest point that falls between pixels, unless the transform turns things.
    Vec2 SnapToPixel(Vec2 point) const;

private:
    Vec2 ToPixels(Vec2 point) const { return origin_ + axisX_ * point.x + axisY_ * point.y; }
    Box ToPixels(const Box& area) const;
    bool IsUpright() const;
    float AlphaOf(Color color) const;
    void AddBox(const Sprite* sprite, const Box& area, Color color, const Box& part, bool solid);
    void AddByCoverage(const Sprite& sprite, const Box& area, Color color, const Box& part);
    void Submit(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices, bool solid);

    Batcher& batcher_;
    Mat4 world_{1};
    Vec2 viewScale_;
    Vec2 viewOffset_;
    Vec2 origin_;
    Vec2 axisX_;
    Vec2 axisY_;
    DrawStyle style_;
    Color coat_ = kClear;
    std::vector<Box> clips_;
    /// While drawing the stretched cells of a sliced sprite.
    bool isStretching_ = false;
};
