/*
 * Picks the sprite or sheet frame for the current game time, sizes its box around the pivot and
 * hands it to the draw list stretched, sliced or tiled. Draw and LocalBounds both go through Shown
 * and AreaOf, so the bounds follow the picture that is drawn. Frame choice and tile scroll count
 * from the same start time, which Restart resets.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

REGISTER_BEHAVIOUR(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    OPTIONAL_FIELDS(sprite, color, flipX, flipY, size, fill, offset, scroll, sheet, frameRate, loop);
    ACTIONS(Restart);
}

Ref<Sprite> SpriteRenderer::Shown() const {
    return sheet.IsEmpty() ? sprite : sheet.Frame(FloorToInt(Age() * frameRate), loop);
}

void SpriteRenderer::Restart() { startedAt_ = Time::Now(); }

void SpriteRenderer::Draw(DrawList& list) {
    const Sprite* shown = Shown().Pointer();
    const Box area = AreaOf(shown);
    if (flipX || flipY) list.SetTransform(glm::scale(RawObject().WorldMatrix(), WithZ(Flip(), 1)));
    if (!shown || fill == SpriteFill::Stretched) {
        list.AddSprite(shown, area, color);
    } else if (fill == SpriteFill::Sliced) {
        list.AddSliced(shown, area, color, 1 / shown->UnitsPerWorldUnit());
    } else {
        list.AddTiled(shown, area, shown->WorldSize(), color, offset + scroll * Age());
    }
}

std::optional<Box> SpriteRenderer::LocalBounds() const {
    const Box area = AreaOf(Shown().Pointer());
    // Flipping mirrors the centre only, as the size must stay positive: a box from x 0 to 2
    // becomes -2 to 0.
    return Box::Around(area.Centre() * Flip(), area.Size());
}

Box SpriteRenderer::AreaOf(const Sprite* shown) const {
    if (!shown) return Box::Around({0, 0}, size);
    const Vec2 extent(size.x != 0 ? size.x : shown->WorldSize().x, size.y != 0 ? size.y : shown->WorldSize().y);
    return {-shown->Pivot() * extent, (1.0f - shown->Pivot()) * extent};
}

Vec2 SpriteRenderer::Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

float SpriteRenderer::Age() const { return Time::Now() - startedAt_; }
