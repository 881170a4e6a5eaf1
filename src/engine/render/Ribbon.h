#pragma once

#include <span>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Base of the bands that follow a path, with the sprite's x running along it from its start.
class Ribbon : public Renderer {
public:
    /// None draws plain colour.
    Ref<Sprite> sprite;
    /// Played in place of `sprite`, in game time.
    SpriteSheet sheet;
    float frameRate = 12;
    /// In world units, whatever the object's scale, times `widthCurve` from the start (0) to the end (1).
    float width = 1;
    Curve widthCurve = Curve::Constant(1);
    /// Spread evenly from the start to the end.
    std::vector<Color> colors;
    /// How often the sprite repeats over the whole length; or, if `tileLength` is above 0, once in that distance.
    float tiling = 1;
    float tileLength = 0;
    /// How far the pattern is shifted toward the start, in repeats, and how much that grows each second.
    float offset = 0;
    float scroll = 0;

    void Describe(Fields& fields) override;

protected:
    /// `path` is in the world.
    void DrawAlong(DrawList& list, std::span<const Vec2> path) const;

private:
    Color ColorAt(float progress) const;
};
