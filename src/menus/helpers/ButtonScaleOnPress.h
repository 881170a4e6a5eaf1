#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

/// Scales its object for as long as a finger holds it.
class ButtonScaleOnPress : public Behaviour, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { oriScale = Object()->LocalScale(); }
    void OnPointerDown(const PointerEvent&) override { Object()->SetLocalScale(oriScale * scaleMult); }
    void OnPointerUp(const PointerEvent&) override { Object()->SetLocalScale(oriScale); }

private:
    float scaleMult = 1.1f;
    Vec3 oriScale{1};
};
