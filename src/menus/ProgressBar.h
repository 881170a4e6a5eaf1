#pragma once

#include "engine/scene/Behaviour.h"

class Image;
class Text;
class TweenProg;

/// A fill bar, which can also show its progress as a percentage or as a count.
class ProgressBar : public Behaviour {
public:
    Ref<Image> fill;
    /// A second fill that callers set themselves.
    Ref<Image> subFill;
    /// The count of a full bar.
    int maxCount = 0;
    Ref<Text> txtCount;
    Ref<Text> txtPercent;
    Ref<TweenProg> twnProg;

    void Describe(Fields& fields) override;

    /// From 0 to 1.
    float progress() const { return storedProgress; }
    void SetProgress(float value);
    /// Runs the fill from empty up to the progress, if there is a tween.
    void PlayAnimFill();

private:
    float storedProgress = 0;
};
