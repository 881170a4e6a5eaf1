#pragma once

#include <vector>

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

class AnalogControl;
class AnalogControlV2Right;
class BaseCharacter;

/// Turns the two pads into orders for the player's fighter. An order that is not allowed is dropped silently.
class CharController : public Behaviour {
public:
    /// How far each order of a held direction dashes.
    static inline float minAnalogDashRange = 2;
    /// A point farther to the side than this changes no height.
    static constexpr float changeHeightXoffset = 99;

    Ref<BaseCharacter> targetBC;
    Ref<AnalogControl> actrlLeft;
    Ref<AnalogControlV2Right> actrlRightV2;
    /// Holds both pads.
    Ref<SceneObject> analogContainer;
    /// The overlays of the three skill slots, the true form and the sonic blast.
    std::vector<Ref<SceneObject>> skillLocks;

    /// The most recent comes last.
    std::vector<int> leftButtonsDown;
    int rightButtonDownIndex = -1;
    /// A skill button is held.
    bool isAnalogOffBtnDown = false;
    /// Aims at the mouse as if a skill button were held.
    bool isFreeTrackPressed = false;
    /// The skill aims itself until the finger is `autoTrackDeadzone` pixels from `oriAutoTrackMousePos`.
    bool isAutoTrack = false;
    float autoTrackDeadzone = 50;
    Vec2 oriAutoTrackMousePos{0};
    /// Noted by the tutorial; aiming by finger is always possible.
    bool canDragAim = true;

    /// Where the shown controls lie on the screen: the joystick and each button of the right pad.
    std::vector<Box> ScreenBoxes() const;
    Countdown dashCooldown = 0;

    /// By the flag, or by fear.
    bool isBlocked() const;
    void SetIsBlocked(bool blocked) { _isBlocked = blocked; }

    void aLeft_onButtonDown(int index, bool isOrganic);
    void aLeft_onButtonUp(int index);
    void aRight_onButtonDown(int index, bool isOrganic);
    void aRight_onButtonUp(int index);
    /// Changes to the point's height level, or else dashes toward it. A point of zero means the pointer's.
    void DashToClick(bool isAttack, Vec3 clickedPos);
    void SetSkillUnlock(int index, bool isUnlocked);
    bool isMouseNearEdge() const;
    void UnsubscribeEvent();

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override { UnsubscribeEvent(); }

private:
    bool RefusesPress() const;
    void RepeatLeftOrder(int index);
    void OrderMelee(bool prefersHeavy);
    void StartAiming(int slot);
    void StopAiming();
    void Aim();
    void TryStartCharge();
    bool ChangeHeightToward(float y);
    void DashAlongLevel(bool isAttack, float x);

    bool _isBlocked = false;
};
