/*
 * Runs a swing's trail through two timed stages: lifeTime while it follows the target, then
 * hideDelay while it stays in place, after which the object goes off. Show and Hide each stop the
 * other stage's countdown, so a swing shown again while it lingers is not switched off by the old
 * timer.
 */
#include "match/effects/EffectSlash.h"

#include "engine/Engine.h"
#include "engine/render/TrailRibbon.h"

REGISTER_BEHAVIOUR(EffectSlash);

void EffectSlash::Describe(Fields& fields) { OPTIONAL_FIELDS(lifeTime, hideDelay, followTarget, trailRenderers); }

void EffectSlash::Show() {
    currentHideDelay.Stop();
    currentLifeTime = lifeTime;
    for (const auto& trail : trailRenderers) trail->Clear();
    isFollowing = true;
    // The trail must not begin where the last swing ended.
    if (followTarget) SetPosition(followTarget->Position());
    SetActive(true);
}

void EffectSlash::Hide() {
    currentLifeTime.Stop();
    isFollowing = false;
    if (hideDelay <= 0) return ActualHide();
    currentHideDelay = hideDelay;
}

void EffectSlash::ActualHide() {
    currentHideDelay.Stop();
    SetActive(false);
}

void EffectSlash::OnFrame() {
    if (isFollowing && followTarget) SetPosition(followTarget->Position());
    // Hide may load currentHideDelay here, and the next line then already takes this frame's time
    // off it.
    if (currentLifeTime.Expires(Time::Delta())) Hide();
    if (currentHideDelay.Expires(Time::Delta())) ActualHide();
}
