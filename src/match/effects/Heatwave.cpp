/*
 * StartEffect restarts the scale tween and refills currentDistortion, which OnFrame drains and
 * shows as opacity. Once it is used up, frames do nothing until the next start.
 */
#include "match/effects/Heatwave.h"

#include "engine/Engine.h"
#include "engine/animation/TweenScale.h"
#include "engine/render/Renderer.h"

REGISTER_BEHAVIOUR(Heatwave);

namespace {

constexpr float kWeakeningPerSecond = 60;

}  // namespace

void Heatwave::Describe(Fields& fields) {
    OPTIONAL_FIELDS(twnScale, startDistortion);
    ACTIONS(StartEffect);
}

void Heatwave::OnCreate() {
    if (!twnScale) twnScale = Get<TweenScale>();
}

void Heatwave::StartEffect() {
    twnScale->Restart();
    currentDistortion = startDistortion;
}

void Heatwave::OnFrame() {
    if (currentDistortion <= 0) return;
    currentDistortion -= kWeakeningPerSecond * Time::Delta();
    // From 40, losing 60 a second, the ring is gone after about 0.67 s. The clamp catches the last
    // step, which can fall below 0.
    Get<Renderer>()->style.opacity = Clamp01(currentDistortion / startDistortion);
}
