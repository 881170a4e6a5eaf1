#include "engine/animation/AnimatedTint.h"

#include "engine/render/RenderGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

AnimatedTint AnimatedTint::ForAlpha(SceneObject& object) {
    if (const Ref<UiGroup> group = object.Get<UiGroup>()) return {group, group->alpha};
    if (const Ref<RenderGroup> group = object.Get<RenderGroup>()) return {group, group->style.opacity};
    if (object.Get<Graphic>() || object.Get<Renderer>()) return ForColor(object);
    if (object.GetInParents<UiRect>()) {
        object.Add<UiGroup>();
    } else {
        object.Add<RenderGroup>()->sortsAsOne = false;
    }
    return ForAlpha(object);
}

AnimatedTint AnimatedTint::ForColor(SceneObject& object) {
    if (const Ref<Graphic> graphic = object.Get<Graphic>()) return {graphic, graphic->color};
    if (const Ref<SpriteRenderer> sprite = object.Get<SpriteRenderer>()) return {sprite, sprite->color};
    if (const Ref<TextRenderer> text = object.Get<TextRenderer>()) return {text, text->color};
    if (const Ref<Renderer> renderer = object.Get<Renderer>()) return {renderer, renderer->style.tint};
    if (!object.Get<RenderGroup>()) object.Add<RenderGroup>()->sortsAsOne = false;
    const Ref<RenderGroup> group = object.Get<RenderGroup>();
    return {group, group->style.tint};
}

Color AnimatedTint::Get() const {
    if (!holder_) return kWhite;
    return color_ ? *color_ : kWhite.WithAlpha(*alpha_);
}

void AnimatedTint::Set(Color color) const {
    if (holder_ && color_) *color_ = color;
    SetAlpha(color.a);
}

void AnimatedTint::SetAlpha(float alpha) const {
    if (holder_) *alpha_ = alpha;
}
