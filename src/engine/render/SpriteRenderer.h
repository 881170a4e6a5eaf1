#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

enum class SpriteFill { Stretched, Sliced, Tiled };
ENUM_NAMES(SpriteFill, Stretched, Sliced, Tiled);

/// Shows a sprite, or plays a sheet in game time, with the pivot at its object.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// In world units; an axis left at 0 takes the sprite's own. With a size and no sprite it is a plain rectangle.
    Vec2 size;
    SpriteFill fill = SpriteFill::Stretched;
    /// For a tiled fill: how far the pattern is shifted, in tiles, and how many tiles that grows by each second.
    Vec2 offset;
    Vec2 scroll;
    /// Shown in place of `sprite`, from its first frame at each activation.
    SpriteSheet sheet;
    float frameRate = 12;
    bool loop = true;

    /// The sprite or the frame that shows now.
    Ref<Sprite> Shown() const;
    void Restart();

    void Describe(Fields& fields) override;
    void OnActivate() override { Restart(); }
    void Draw(DrawList& list) override;

protected:
    std::optional<Box> LocalBounds() const override;

private:
    Box AreaOf(const Sprite* shown) const;
    Vec2 Flip() const;
    float Age() const;

    float startedAt_ = 0;
};
