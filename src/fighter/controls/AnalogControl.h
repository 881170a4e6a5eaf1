#pragma once

#include "fighter/controls/TouchPad.h"

/// The left pad: a shield button ringed by four directions. As a joystick, the directions grow once the finger has
/// moved, so that sliding picks one.
class AnalogControl : public TouchPad {
public:
    enum Id { kCentre, kToRight, kDown, kToLeft, kUpward };
    /// Screen pixels that the finger moves before the joystick activates.
    static constexpr float joystickDeadzone = 30;

    bool isJoystick = true;
    /// The touch areas, by id.
    std::vector<Ref<SceneObject>> joystickHitBoxes;
    /// Screen pixels.
    float maxJoystickOffsetDist = 20;
    Vec2 joystickStartPoint{0};
    bool isJoystickActivated = false;

    void ActivateJoystick(bool isActivated);
    void Refresh();

    void OnButtonUp(int index) override;
    void OnButtonEnter(int index) override;
    void ApplyButtonDown(int index, bool isOrganic) override;
    void ApplyButtonUp(int index) override;
    /// The right pad's glow of the same id follows.
    void FlashButtonG(int index, bool isOn) override;

    void Describe(Fields& fields) override;
    void OnActivate() override { Refresh(); }
    void OnFrame() override;

private:
    bool SwellsWhenPressed(int index) const override { return index != kCentre; }
    void OnFingerPress() override { joystickStartPoint = currentTouch().position; }
    void MoveKnob();
};
