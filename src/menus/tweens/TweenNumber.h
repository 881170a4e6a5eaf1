#pragma once

#include "engine/animation/ValueTween.h"

class Text;

/// Counts in its object's text, which shows the value rounded down.
class TweenNumber : public ValueTween<TweenNumber, float> {
public:
    TweenNumber() : ValueTween(100) {}

    /// Counts from the number that the text shows.
    static Ref<TweenNumber> Begin(const Ref<Text>& text, float seconds, float target);
    float Value() const { return currentVal; }
    void SetValue(float value);
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    void Describe(Fields& fields) override;

private:
    float currentVal = 0;
};
