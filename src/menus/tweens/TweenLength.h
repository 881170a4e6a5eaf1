#pragma once

#include "engine/animation/ValueTween.h"
#include "engine/ui/UiRect.h"

/// Moves one side's length of its object's rectangle, and leaves the other alone.
template <int Axis>
class TweenLength : public ValueTween<TweenLength<Axis>, float> {
public:
    TweenLength() : ValueTween<TweenLength, float>(100) {}

    float Value() const;
    void SetValue(float value);
    void SetCurrentValueToStart() { SetValue(this->from); }
    void SetCurrentValueToEnd() { SetValue(this->to); }

    void Describe(Fields& fields) override;
};

extern template class TweenLength<kAxisX>;
extern template class TweenLength<kAxisY>;
using TweenWidthU = TweenLength<kAxisX>;
using TweenHeightU = TweenLength<kAxisY>;
