/*
 * Blends the figures' tints toward one colour while playing. Each blend starts from the current
 * tint, so at a progress of 0.5 half of the remaining gap closes.
 */
#include "match/effects/TweenMatsColor.h"

#include "engine/Engine.h"
#include "engine/render/RenderGroup.h"

REGISTER_BEHAVIOUR(TweenMatsColor);

void TweenMatsColor::Play(bool reset) {
    isPlaying = true;
    if (reset) ResetTween();
}

void TweenMatsColor::Describe(Fields& fields) { OPTIONAL_FIELDS(mats, toColor, dur); }

void TweenMatsColor::OnFrame() {
    if (!isPlaying) return;
    for (const Ref<RenderGroup>& figure : mats) {
        if (figure) figure->style.tint = Lerp(figure->style.tint, toColor, progress);
    }
    if (progress < 1) progress += Time::Delta() / dur;
}
