/*
 * Plays the effect on a chosen avatar. `Play` switches the object on, restarts the flash and frame
 * tweens and then starts the routine that sets the images blinking; `PlaySelectEffect` can also
 * run alone.
 */
#include "menus/notices/AvatarHighlight.h"

#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"
#include "engine/particles/Particles.h"

REGISTER_BEHAVIOUR(AvatarHighlight);

namespace {

constexpr float kBlinkSeconds = 0.3f;
constexpr float kBlinkStagger = 0.15f;

void PrepareBlink(TweenAlpha& blink, int place) {
    blink.Stop();
    blink.from = 0;
    blink.to = 1;
    blink.duration = kBlinkSeconds;
    blink.delay = kBlinkStagger * static_cast<float>(place);
    blink.style = TweenStyle::PingPong;
    blink.curve = Curve::Named("smooth").value();
    blink.ResetToBeginning();
    // Set after the reset, so that the first image starts lit and the others dark while their
    // delays run; at place 2 that is 0.3 seconds.
    blink.SetValue(place == 0 ? 1 : 0);
}

}  // namespace

void AvatarHighlight::Describe(Fields& fields) {
    REQUIRED_FIELDS(twnAlpha_Btn, twnAlpha_F, twnScale_F);
    OPTIONAL_FIELDS(particle, twnAlphas);
    ACTIONS(Play, PlaySelectEffect);
}

void AvatarHighlight::Play() {
    SetActive(true);
    if (particle) particle->Play();
    PlaySelectEffect();
    twnAlpha_F->Restart();
    twnScale_F->Restart();
    Run(StartBlinking());
}

void AvatarHighlight::PlaySelectEffect() const { twnAlpha_Btn->Restart(); }

Routine AvatarHighlight::StartBlinking() {
    // All are prepared before one plays, so no image keeps the state of an earlier run while
    // others already blink.
    for (int place = 0; place < Count(twnAlphas); ++place) PrepareBlink(*At(twnAlphas, place), place);
    for (const Ref<TweenAlpha>& blink : twnAlphas) {
        blink->PlayForward();
        co_await Wait::NextFrame();
    }
}
