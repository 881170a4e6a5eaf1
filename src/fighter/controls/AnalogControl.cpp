/*
 * Adds joystick behaviour and a moving knob to the left pad, on top of the presses that TouchPad
 * handles. A finger press stores its start point, OnFrame measures the finger against it to
 * activate the joystick, and a release resets both. A start point of zero means that there is
 * nothing to measure from.
 */
#include "fighter/controls/AnalogControl.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "fighter/controls/AnalogControlV2Right.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"

namespace {

constexpr float kActiveCentreScale = 0.5f, kActiveDirectionScale = 4;
/// How much of the finger's offset the knob follows.
constexpr float kKnobGearing = 0.5f;

}  // namespace

REGISTER_BEHAVIOUR(AnalogControl);

void AnalogControl::Describe(Fields& fields) {
    TouchPad::Describe(fields);
    REQUIRED_FIELDS(joystickHitBoxes);
    OPTIONAL_FIELDS(isJoystick, maxJoystickOffsetDist);
}

void AnalogControl::Refresh() { ResetButtons(); }

void AnalogControl::OnButtonUp(int index) {
    if (index >= 0) ActivateJoystick(false);
    TouchPad::OnButtonUp(index);
}

void AnalogControl::OnButtonEnter(int index) {
    // Without the joystick, sliding onto another button does not press it.
    if (isJoystick) TouchPad::OnButtonEnter(index);
}

void AnalogControl::ApplyButtonDown(int index, bool isOrganic) {
    TouchPad::ApplyButtonDown(index, isOrganic);
    // The centre highlight is also the knob, so it lights up whichever button is pressed.
    Light(kCentre);
}

void AnalogControl::ApplyButtonUp(int index) {
    FlashButton(kCentre, true);
    TouchPad::ApplyButtonUp(index);
}

void AnalogControl::FlashButtonG(int index, bool isOn) {
    TouchPad::FlashButtonG(index, isOn);
    // Ids differ in meaning between the pads: 1 is kToRight here but kBomb there.
    GameManager::instance()->charCtrl->actrlRightV2->FlashButtonG(index, isOn);
}

void AnalogControl::ActivateJoystick(bool isActivated) {
    // With the start point cleared, OnFrame cannot activate the joystick again before the next
    // press.
    if (!isActivated) joystickStartPoint = Vec2(0);
    isJoystickActivated = isActivated;
    for (int id = 0; id < Count(joystickHitBoxes); ++id) {
        const float activeScale = id == kCentre ? kActiveCentreScale : kActiveDirectionScale;
        At(joystickHitBoxes, id)->SetLocalScale(Vec3(isActivated ? activeScale : 1));
    }
}

void AnalogControl::OnFrame() {
    if (buttonDown == kNone) return;
    const bool isWaiting = isJoystick && !isJoystickActivated && joystickStartPoint != Vec2(0);
    if (isWaiting && Distance(currentTouch().position, joystickStartPoint) > joystickDeadzone) ActivateJoystick(true);
    MoveKnob();
}

void AnalogControl::MoveKnob() {
    const Vec3 centre = ButtonAt(kCentre)->Position();
    // A key pushes the knob as a finger on its button would.
    const Vec2 finger = fingerId == kNone ? Flat(ButtonAt(buttonDown)->Position()) : currentTouch().position;
    // A finger 30 pixels out moves the knob 15; at 60 the offset of 30 is cut to the default limit
    // of 20.
    const Vec2 offset = ClampLength((finger - Flat(centre)) * kKnobGearing, maxJoystickOffsetDist);
    // Offsets up to half the limit leave the knob centred, so by default the finger must be more
    // than 20 pixels out.
    const bool isPushed = Length(offset) > maxJoystickOffsetDist / 2;
    At(imgHighlights, kCentre)->SetPosition(isPushed ? centre + WithZ(offset) : centre);
}
