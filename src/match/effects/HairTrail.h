#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

class AttachTransform;
class Particles;

/// Hair made of particles, which streams back along its x axis as the fighter advances, and up as it charges.
class HairTrail : public Behaviour {
public:
    Ref<Particles> ps;
    /// For a grey copy of the player's hero.
    Ref<Particles> psGray;
    /// Added in true form.
    Ref<Particles> psUlti;
    Ref<AttachTransform> attachTrans;
    /// Hair speed for each unit moved in one frame.
    float baseSpeed = 1;
    /// The share of the top speed that movement can give.
    float moveSpeedCap = 0.5f;
    std::array<float, 2> speedRange{1, 10};
    /// Unless 0, the speed whatever the fighter does.
    float forcedSpeed = 0;
    bool isCharging = false;
    bool isUlti = false;

    /// `yMult` is the rise as a share of the speed; 0 keeps the template's rise.
    void SetMoveSpeed(float speed, float speedRangeMult = 1, float yMult = 0);
    void SetCharging(bool isOn) { isCharging = isOn; }
    void SetUlti(bool isOn);
    void GrayOut();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { lastX = Position().x; }
    void OnFrame() override;

private:
    float oriMultY = 0;
    float lastX = 0;
};
