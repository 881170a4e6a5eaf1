/*
 * Draws a landing mark from two halves. `StartTracking` shows it closed, `SetMult` parts the
 * halves and records their places, and `PlayAnimDropDelay` restarts the fades, slides the halves
 * to those places and starts the countdown after which `OnFrame` calls `Hide`. The recorded places
 * link the two phases, so tracking has to come before the drop.
 */
#include "skills/BombTarget.h"

#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/animation/TweenPosition.h"
#include "engine/render/SpriteRenderer.h"
#include "fighter/BaseCharacter.h"

REGISTER_BEHAVIOUR(BombTarget);

namespace {

constexpr float kTrackingAlpha = 0.25f;
/// Each half moves this far for a step of charge, when the skill has `kUsualMaxMult` of them.
constexpr float kPartingStep = 0.35f, kUsualMaxMult = 3;
constexpr float kClosingTime = 0.2f;

// Changes x alone and returns the whole position, which the caller keeps as the end of the later
// slide.
Vec3 PlaceHalf(const Ref<SpriteRenderer>& half, float x) {
    Vec3 place = half->Object()->LocalPosition();
    place.x = x;
    half->Object()->SetLocalPosition(place);
    return place;
}

}  // namespace

void BombTarget::Describe(Fields& fields) {
    REQUIRED_FIELDS(srs, twnDropDelayAlpha, twnDropDelayPos);
    OPTIONAL_FIELDS(lifeTime, maxMult);
}

void BombTarget::OnActivate() {
    // The object is active from the start, so zero alpha is what keeps it unseen until tracking
    // begins.
    SetAlpha(0);
    isTracking = false;
    currentLifeTime.Stop();
}

void BombTarget::OnFrame() {
    if (currentLifeTime.Expires(Time::Delta())) Hide();
}

void BombTarget::SetAlpha(float alpha) {
    for (const auto& half : srs) half->color.a = alpha;
}

void BombTarget::StartTracking(bool visible) {
    isTracking = true;
    if (visible) {
        // A fade left running from an earlier drop could overwrite the alpha set below.
        for (const auto& fade : twnDropDelayAlpha) fade->Stop();
    }
    SetAlpha(visible ? kTrackingAlpha : 0);
    SetMult(1);
}

void BombTarget::SetMult(float newMult) {
    // Zero or less counts as 1, which puts both halves at x = 0.
    mult = newMult > 0 ? newMult : 1;
    // Scaled by the skill's own maximum: a charge of 3 out of 3 parts each half by 2 * 0.35 = 0.7,
    // and 3 out of 6 by 0.35. `maxMult` must not be zero.
    const float parting = (mult - 1) * kPartingStep * (kUsualMaxMult / maxMult);
    targetLeft = PlaceHalf(At(srs, 0), -parting);
    targetRight = PlaceHalf(At(srs, 1), parting);
}

void BombTarget::PlayAnimDropDelay(float /*delay*/) {
    owner->castTimeLasted = 0;
    isTracking = false;
    for (const auto& fade : twnDropDelayAlpha) fade->Restart();
    for (int i = 0; i < Count(twnDropDelayPos); ++i) {
        const Ref<TweenPosition> slide = At(twnDropDelayPos, i);
        // The first slide belongs to the left half and the next to the right, the same order as in
        // `srs`.
        slide->to = i == 0 ? targetLeft : targetRight;
        slide->duration = kClosingTime;
        slide->Restart();
    }
    currentLifeTime = lifeTime;
}

void BombTarget::Hide() {
    for (const auto& fade : twnDropDelayAlpha) fade->PlayReverse();
    isTracking = false;
    // Stopped here too, because `Hide` is public and may be called before the time has run out.
    currentLifeTime.Stop();
}

void BombTarget::StopAnimDelay() {
    for (const auto& fade : twnDropDelayAlpha) fade->Stop();
    for (const auto& slide : twnDropDelayPos) slide->Stop();
}
