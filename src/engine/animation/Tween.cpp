/*
 * Moves a progress between 0 and 1 on each animation step and passes its eased value to the
 * subclass's Apply. A step first goes through SpendDelay, then shifts the progress, then either
 * finishes or wraps and samples. Rewind sets up the start state that Restart, ResetToBeginning and
 * Prepare share.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

/// Hears its object's activation on behalf of tweens that have finished, and so are disabled and hear nothing.
class TweenRestarter : public Behaviour {
public:
    void OnActivate() override {
        for (const Ref<Tween>& tween : RawObject().GetAll<Tween>()) {
            if (tween->restartOnActivate) tween->Restart();
        }
    }
};

REGISTER_BEHAVIOUR(Tween);

void Tween::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    Rewind();
    Sample(0);
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tween::Stop() { SetEnabled(false); }

void Tween::Sample(float progress, bool isFinished) { Apply(curve.Evaluate(Clamp01(progress)), isFinished); }

void Tween::Describe(Fields& fields) {
    OPTIONAL_FIELDS(duration, delay, style, curve, realTime, restartOnActivate, onFinished);
    ACTIONS(PlayForward, PlayReverse, ResetToBeginning, Restart, Stop);
}

void Tween::OnCreate() {
    // All tweens of one object share a single restarter.
    if (restartOnActivate) RawObject().GetOrAdd<TweenRestarter>();
}

void Tween::OnAnimate() {
    const float seconds = SpendDelay(realTime ? Time::RealDelta() : Time::Delta());
    if (seconds < 0) return;
    // With no duration the step is a whole run, so a Once tween ends on its first step past the
    // delay.
    const float step = duration > 0 ? seconds / duration : 1;
    progress_ += forward_ ? step : -step;
    if (style == TweenStyle::Once && (forward_ ? progress_ >= 1 : progress_ <= 0)) return Finish();
    Wrap();
    Sample(progress_);
}

void Tween::OnDeactivate() { RearmDelay(); }

// The tween may be a reused one, so what its last run left is reset; its curve and realTime stay.
void Tween::Prepare(float seconds) {
    duration = seconds;
    delay = 0;
    style = TweenStyle::Once;
    onFinished.Clear();
    Rewind();
    SetEnabled(true);
}

void Tween::Rewind() {
    progress_ = 0;
    forward_ = true;
    RearmDelay();
}

void Tween::RearmDelay() {
    waited_ = 0;
    delayOver_ = false;
}

float Tween::SpendDelay(float seconds) {
    if (delayOver_) return seconds;
    waited_ += seconds;
    delayOver_ = waited_ >= delay;
    // With a delay of 0.5, 0.4 already waited and a step of 0.2, this leaves 0.1 to play.
    return std::min(waited_ - delay, seconds);
}

void Tween::Wrap() {
    if (progress_ >= 0 && progress_ <= 1) return;
    if (style == TweenStyle::Loop) {
        progress_ = Repeat(progress_, 1);
        return;
    }
    // Going forward from 0.9 by 0.3 gives 1.2, which turns the direction and folds back to 0.8.
    // The turn is read from the unfolded progress, so it comes first.
    if (Repeat(progress_, 2) > 1) forward_ = !forward_;
    progress_ = PingPong(progress_, 1);
}

void Tween::Finish() {
    progress_ = Clamp01(progress_);
    Stop();
    Sample(progress_, true);
    onFinished.Emit();
}
