#pragma once

#include "engine/scene/Behaviour.h"

class UiRect;

/// Scales its object by a rectangle's height, whenever that is not the height which it had at first.
class ScaleWithRectTransform : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<UiRect> target;
    float heightRatio = 1;
    float oriHeight = 0;
};
