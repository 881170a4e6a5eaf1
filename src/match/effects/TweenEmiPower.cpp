/*
 * Steps a flash value each frame while playing. ResetTween fixes the span that OnFrame reads, so a
 * new `to` counts only from the next reset.
 */
#include "match/effects/TweenEmiPower.h"

#include "engine/Engine.h"
#include "engine/render/RenderGroup.h"

REGISTER_BEHAVIOUR(TweenEmiPower);

void TweenEmiPower::Play(bool reset) {
    isPlaying = true;
    if (reset) ResetTween();
}

void TweenEmiPower::ResetTween() {
    progress = 0;
    dif = to - from;
    SetFlash(from);
}

void TweenEmiPower::Describe(Fields& fields) { OPTIONAL_FIELDS(mats, from, to, dur); }

void TweenEmiPower::OnFrame() {
    if (!isPlaying) return;
    // Progress beyond 1 is clamped, so the last write before the stop lands on the end.
    SetFlash(from + Clamp01(progress) * dif);
    if (progress < 1) {
        progress += Time::Delta() / dur;
    } else {
        Stop();
    }
}

void TweenEmiPower::SetFlash(float flash) const {
    for (const Ref<RenderGroup>& figure : mats) {
        if (figure) figure->style.flash = flash;
    }
}
