/*
 * Lays out its text at each draw and paints it scaled down, so font size 32 becomes 0.32 world
 * units before the object's own scale.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(TextRenderer);

namespace {

constexpr float kWorldUnitsPerTextUnit = 0.01f;

}  // namespace

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    OPTIONAL_FIELDS(text, typeface, size, color, outlineColor, outlineWidth);
}

void TextRenderer::Draw(DrawList& list) {
    list.SetTransform(glm::scale(RawObject().WorldMatrix(), Vec3(kWorldUnitsPerTextUnit)));
    const TextLayout layout(text, {.typeface = typeface, .size = size, .wrap = false}, {0, 0});
    layout.Draw(list, {0, 0}, {color, outlineColor, outlineWidth});
}
