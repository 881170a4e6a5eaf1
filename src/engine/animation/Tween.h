#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

enum class TweenStyle { Once, Loop, PingPong };
ENUM_NAMES(TweenStyle, Once, Loop, PingPong);

/// Moves a progress between 0 and 1 over time and hands it, eased, to `Apply`.
/// It runs exactly while it is enabled, so a template's tween starts by itself unless it says `enabled: false`.
class Tween : public Behaviour {
public:
    float duration = 1;
    /// Waited, without sampling, each time the tween starts from rest or is rewound.
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Curve curve;
    bool realTime = false;
    /// Plays from the start whenever its object is switched on, as pooled effects and decoration want.
    bool restartOnActivate = false;
    /// A `Once` tween reached either end. It is already disabled, so a listener may play it again.
    Signal<> onFinished;

    /// The `T` on `object`, added if need be, set to run once from the start with no delay and no listeners.
    template <class T>
    static Ref<T> Begin(const Ref<SceneObject>& object, float seconds) {
        const Ref<T> tween = object->GetOrAdd<T>();
        tween->Prepare(seconds);
        return tween;
    }

    /// These go on from the current point. At the end already, the next step still samples it and finishes.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Rewinds to progress 0, facing forward, and samples at once. It neither starts nor stops the tween.
    void ResetToBeginning();
    /// Rewinds and plays forward.
    void Restart();
    void Stop();
    /// Shows this progress without moving the tween's own.
    void Sample(float progress, bool isFinished = false);

    float Progress() const { return progress_; }
    void SetProgress(float progress) { progress_ = Clamp01(progress); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnAnimate() override;
    void OnDeactivate() override;

protected:
    /// `factor` is the eased progress; a curve may carry it outside 0..1.
    virtual void Apply(float factor, bool isFinished) = 0;

    /// `Begin` for a tween with `from`, `to` and `Value`: from the current value, at once when there is no time.
    template <class T, class Target>
    static Ref<T> BeginTowards(const Ref<SceneObject>& object, float seconds, const Target& target) {
        const Ref<T> tween = Begin<T>(object, seconds);
        tween->from = tween->Value();
        tween->to = target;
        if (seconds <= 0) {
            tween->Sample(1, true);
            tween->Stop();
        }
        return tween;
    }

    /// Exact at both ends.
    template <class T>
    static T Blend(const T& from, const T& to, float factor) {
        return from * (1 - factor) + to * factor;
    }

private:
    void Prepare(float seconds);
    void Rewind();
    void RearmDelay();
    /// The part of this step that is left once the delay is over; negative while it lasts.
    float SpendDelay(float seconds);
    void Wrap();
    void Finish();

    float progress_ = 0;
    float waited_ = 0;
    bool delayOver_ = false;
    bool forward_ = true;
};
