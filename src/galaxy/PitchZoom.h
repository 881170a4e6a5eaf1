#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"

/// The zoom of a planet's map. A pinch sets `targetValue`, and `value` glides after it; the screen applies it.
class PitchZoom : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override { ResetZoom(); }
    void OnFrame() override;

    /// A lord's map settles in the middle of the range, and any other fully zoomed out.
    void ResetZoom();

    Signal<> onZoomStart;
    Signal<> onZoomStop;
    float minValue = 1;
    float maxValue = 2;
    float value = 1;
    float targetValue = 1;
    float speed = 10;

private:
    void FollowPinch(float distance);

    int touchCount = 0;
    float startDistance = 0;
    float startValue = 1;
};
