/*
 * Delays a bar's fill after a change: HoldAt starts the wait, Follow counts it down and then eases
 * the fill towards the real value, and SnapTo cancels the wait and the fade.
 */
#include "match/hud/TrailingBar.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

void TrailingBar::Describe(Fields& fields) {
    REQUIRED_FIELDS(image, fade);
    OPTIONAL_FIELDS(delay, speed);
}

void TrailingBar::HoldAt(float from) {
    // A further call during the wait only restarts the countdown, so the fill and the fade are
    // reset just once.
    if (wait == Countdown::kOff) {
        image->SetFill(from);
        fade->ResetToBeginning();
        fade->Stop();
    }
    wait = delay;
}

void TrailingBar::SnapTo(float progress) {
    wait.Stop();
    fade->Stop();
    image->SetFill(progress);
}

void TrailingBar::Follow(float progress, float dt) {
    if (wait == Countdown::kOff) {
        image->SetFill(Lerp(image->Fill(), progress, dt * speed));
    } else if (wait.Expires(dt)) {
        fade->Restart();
    }
}
